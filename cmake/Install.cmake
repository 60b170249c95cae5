# What `cmake --install build --prefix P` puts under P, in the GNU layout (GNUInstallDirs; LIBDIR
# is lib/x86_64-linux-gnu on Debian). Every path in it is relative to P, so the tree works
# wherever it is moved:
#
#   bin/                             the demo colorgauge, the form tool formtool and the form
#                                    designer designer, which find LIBDIR as $ORIGIN/../LIBDIR
#   include/usercolorgauge/          the layer's headers by folder (ui/Form.h) and the gauge's
#                                    (uUserColorGauge.h)
#   LIBDIR/                          the layer's libraries (libusercolorgauge-core.so.1 and so
#                                    on), the gauge's package libusercolorgauge.so.1, the demo's
#                                    unit and the archive that lists a program's Install functions
#   LIBDIR/cmake/UserColorGauge/     the CMake package, for find_package(UserColorGauge)
#   LIBDIR/pkgconfig/                usercolorgauge.pc, the same for pkg-config
#   share/usercolorgauge/fonts/      the font aliases, which the text engine finds from its
#                                    library's folder (graphics/text/AliasFile.h)
#   share/applications/, share/icons/hicolor/32x32/apps/
#                                    the demo's and the designer's desktop entries and icons
#   share/man/man1/                  a manual page for each program
#   share/doc/usercolorgauge/        the licence (Debian's copyright file) and the change log
#
# Every installed library carries the project's prefix, an SONAME with the major version and
# the version's symbolic links, so that it can sit in a system folder beside others'. Windows
# keeps its DLLs' plain names, beside the programs in one folder.

set(USERCOLORGAUGE_VERSION ${PROJECT_VERSION})
set(ucg_output_names
    platform_core=usercolorgauge-core platform_graphics=usercolorgauge-graphics
    platform_backend=usercolorgauge-backend platform_backend_sdl=usercolorgauge-backend-sdl
    platform_ui=usercolorgauge-ui platform_controls=usercolorgauge-controls
    platform_samples=usercolorgauge-samples platform_streaming=usercolorgauge-streaming
    platform_designer=usercolorgauge-designer platform_a11y_atk=usercolorgauge-atk
    colorgauge_unit1=usercolorgauge-demo usercolorgauge=usercolorgauge)
if(NOT WIN32)
  foreach(pair IN LISTS ucg_output_names)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 target)
    list(GET pair 1 output_name)
    if(TARGET ${target})
      # A library finds the others it needs beside itself.
      set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output_name}
                            VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                            INSTALL_RPATH "$ORIGIN")
    endif()
  endforeach()
endif()

# Debian's tools ask every shared library to name the C library it runs on, which the demo's
# unit, calling nothing of it directly, would otherwise drop from its link.
if(NOT WIN32)
  target_link_options(colorgauge_unit1 PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
endif()

# The gauge's headers are included by their name alone (uUserColorGauge.h), as from the installed
# include folder, by a program built against the build tree too.
target_include_directories(usercolorgauge PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/gauge>)

# The text engine's way from its installed library to the font aliases, when the library folder
# is not lib/ (the build tree's place, which it tries first).
file(RELATIVE_PATH ucg_lib_to_aliases "/${CMAKE_INSTALL_LIBDIR}"
     "/${CMAKE_INSTALL_DATADIR}/usercolorgauge/fonts/aliases.conf")
target_compile_definitions(platform_graphics PRIVATE
                           ALIAS_FILE_FROM_INSTALLED_LIBRARY="${ucg_lib_to_aliases}")

# The programs say which version they are (--version).
foreach(program colorgauge formtool designer)
  if(TARGET ${program})
    target_compile_definitions(${program} PRIVATE USERCOLORGAUGE_VERSION="${PROJECT_VERSION}")
  endif()
endforeach()

# A program built against the installed package has no target_link_layer to make its list of
# Install functions for Application->Initialize, so the package brings one: a small static
# archive whose one object puts the Install functions of the gauge, the standard controls, the
# form reader and the SDL backend on the list, in that order. The program refers to nothing in
# it, so its link is told to pull the object in by the symbol it defines.
set(ucg_program_libraries usercolorgauge platform_controls platform_streaming platform_backend_sdl)
set(ucg_installers_symbol UserColorGaugeInstallers)
set(ucg_declarations "")
set(ucg_additions "")
foreach(lib IN LISTS ucg_program_libraries)
  get_target_property(installer ${lib} LAYER_INSTALLER)
  string(APPEND ucg_declarations "void ${installer}();\n")
  string(APPEND ucg_additions "  AddLibraryInstaller(&${installer});\n")
endforeach()
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/package/UserColorGaugeInstallers.cpp" @ONLY CONTENT
"// Generated by cmake/Install.cmake: the Install functions of the libraries that a program built
// against the installed package links, for Application->Initialize to run.
#include \"core/LibraryInstallers.h\"

@ucg_declarations@
// Defined with external linkage and a plain name, so that the link can ask for it by name.
bool @ucg_installers_symbol@ = [] {
@ucg_additions@  return true;
}();
")
add_library(usercolorgauge_installers STATIC "${CMAKE_BINARY_DIR}/package/UserColorGaugeInstallers.cpp")
target_link_libraries(usercolorgauge_installers PUBLIC ${ucg_program_libraries})
# Debug information would name the build tree in the installed archive.
target_compile_options(usercolorgauge_installers PRIVATE -g0)
set_target_properties(usercolorgauge_installers PROPERTIES EXPORT_NAME Installers)
if(NOT WIN32)
  set_target_properties(usercolorgauge_installers PROPERTIES OUTPUT_NAME usercolorgauge-installers)
endif()

# The one target a program links: the gauge with the layer libraries it needs, real windows and
# the form reader included.
add_library(usercolorgauge_program INTERFACE)
add_library(UserColorGauge::UserColorGauge ALIAS usercolorgauge_program)
target_link_libraries(usercolorgauge_program INTERFACE usercolorgauge_installers)
target_link_options(usercolorgauge_program INTERFACE "LINKER:-u,${ucg_installers_symbol}")
target_compile_features(usercolorgauge_program INTERFACE cxx_std_20)
set_target_properties(usercolorgauge_program PROPERTIES EXPORT_NAME UserColorGauge)

# The pkg-config file lists every library a program built that way links directly: the headers'
# inline functions reach into the layer below the gauge as well.
set(ucg_pc_libraries usercolorgauge_installers usercolorgauge platform_controls
                     platform_streaming platform_backend_sdl platform_designer platform_ui
                     platform_backend platform_graphics platform_core)
set(ucg_pc_libs "")
foreach(lib IN LISTS ucg_pc_libraries)
  get_target_property(output_name ${lib} OUTPUT_NAME)
  if(NOT output_name)
    set(output_name ${lib})
  endif()
  list(APPEND ucg_pc_libs "-l${output_name}")
endforeach()
list(JOIN ucg_pc_libs " " ucg_pc_libs)
set(ucg_cmake_dir "${CMAKE_INSTALL_LIBDIR}/cmake/UserColorGauge")
set(ucg_pkgconfig_dir "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
# The .pc file finds the prefix from its own folder, so the installed tree can be moved.
file(RELATIVE_PATH ucg_pc_to_prefix "/${ucg_pkgconfig_dir}" "/")
string(REGEX REPLACE "/$" "" ucg_pc_to_prefix "${ucg_pc_to_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/usercolorgauge.pc.in
               ${CMAKE_BINARY_DIR}/package/usercolorgauge.pc @ONLY)

# The CMake package, installed and for the build tree, which find_package takes as well
# (-DUserColorGauge_DIR=build or CMAKE_PREFIX_PATH=build). Its components are the libraries a
# program may link one by one; a component it does not have fails a REQUIRED find.
include(CMakePackageConfigHelpers)
set(ucg_components "")
foreach(pair IN LISTS ucg_output_names)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 target)
  if(TARGET ${target} AND NOT target MATCHES "^(colorgauge_unit1|platform_a11y_atk)$")
    list(APPEND ucg_components ${target})
  endif()
endforeach()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/UserColorGaugeConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/package/UserColorGaugeConfig.cmake
                              INSTALL_DESTINATION ${ucg_cmake_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/UserColorGaugeConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/UserColorGaugeConfig.cmake
                              INSTALL_DESTINATION ${CMAKE_BINARY_DIR}
                              INSTALL_PREFIX ${CMAKE_BINARY_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/UserColorGaugeConfigVersion.cmake
                                 VERSION ${USERCOLORGAUGE_VERSION} COMPATIBILITY SameMajorVersion)
configure_file(${CMAKE_BINARY_DIR}/package/UserColorGaugeConfigVersion.cmake
               ${CMAKE_BINARY_DIR}/UserColorGaugeConfigVersion.cmake COPYONLY)

# Installed binaries are stripped unless the install asks otherwise
# (cmake -DCMAKE_INSTALL_DO_STRIP=0 -P build/cmake_install.cmake): their debug information
# names the folders they were compiled in, which an installed tree must not refer to.
install(CODE "if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)\n  set(CMAKE_INSTALL_DO_STRIP 1)\nendif()"
        ALL_COMPONENTS)

# Three install components, which the Debian packages follow (cmake/DebianPackage.cmake):
# runtime (the shared libraries with their SONAME links, and the font aliases), dev (what a
# program is built with: headers, the libraries' plain .so links, the archive, the CMake and
# pkg-config packages) and programs (the demo, the form tool and the designer, with their
# manual pages, desktop entries and icons). A plain `cmake --install` installs all three.

set(ucg_exported platform_core platform_graphics platform_backend platform_backend_sdl
                 platform_ui platform_controls platform_samples platform_streaming
                 platform_designer usercolorgauge usercolorgauge_installers usercolorgauge_program)
install(TARGETS ${ucg_exported} EXPORT UserColorGaugeTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
export(EXPORT UserColorGaugeTargets NAMESPACE UserColorGauge::
       FILE ${CMAKE_BINARY_DIR}/UserColorGaugeTargets.cmake)
set(ucg_programs colorgauge formtool)
if(TARGET designer)
  list(APPEND ucg_programs designer)
endif()
install(TARGETS colorgauge_unit1
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_SKIP)
install(TARGETS ${ucg_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
# The installed demo and designer reach the accessibility bus through the provider they were
# built with.
if(TARGET platform_a11y_atk)
  install(TARGETS platform_a11y_atk
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_SKIP)
endif()

# The accessibility provider is a part of the build tree's programs only, so its headers, which
# need ATK's, are not installed; a header named for a system serves only that system's files of
# a seam, and is no interface.
set(ucg_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/usercolorgauge)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/ DESTINATION ${ucg_include_dir} COMPONENT dev
        FILES_MATCHING PATTERN "*.h" PATTERN "a11y" EXCLUDE PATTERN "*_win32.h" EXCLUDE
        PATTERN "*_posix.h" EXCLUDE)
file(GLOB ucg_gauge_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/gauge/*.h)
install(FILES ${ucg_gauge_headers} DESTINATION ${ucg_include_dir} COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/fonts/aliases.conf
        DESTINATION ${CMAKE_INSTALL_DATADIR}/usercolorgauge/fonts COMPONENT runtime)

install(EXPORT UserColorGaugeTargets NAMESPACE UserColorGauge:: DESTINATION ${ucg_cmake_dir}
        COMPONENT dev)
install(FILES ${CMAKE_BINARY_DIR}/package/UserColorGaugeConfig.cmake
              ${CMAKE_BINARY_DIR}/package/UserColorGaugeConfigVersion.cmake
        DESTINATION ${ucg_cmake_dir} COMPONENT dev)
install(FILES ${CMAKE_BINARY_DIR}/package/usercolorgauge.pc DESTINATION ${ucg_pkgconfig_dir}
        COMPONENT dev)
