# What a Linux install adds to the programs and libraries of cmake/Install.cmake, and the Debian
# package made of it all:
#
#   cpack --config build/CPackConfig.cmake -B DIR     (or `cpack` in build/; -G DEB is the default)
#
# gives DIR/usercolorgauge_<version>_<arch>.deb, with the install tree under /usr. Its
# dependencies are read from what the binaries link (dpkg-shlibdeps), the fonts the aliases
# name first are recommended, and it tells dpkg the SONAMEs of its own libraries (a shlibs file).
# tests/package/deb-test.sh installs it into a scratch root and uses it there.

# The manual pages, compressed as Debian installs them.
set(ucg_man_pages colorgauge formtool designer)
set(ucg_man_outputs "")
foreach(page IN LISTS ucg_man_pages)
  set(source ${PROJECT_SOURCE_DIR}/packaging/man/${page}.1)
  set(output ${CMAKE_BINARY_DIR}/package/man/${page}.1.gz)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package/man
                     COMMAND gzip -9nc ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
  list(APPEND ucg_man_outputs ${output})
endforeach()
set(ucg_changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${ucg_changelog}
                   COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${ucg_changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(usercolorgauge_package_files ALL DEPENDS ${ucg_man_outputs} ${ucg_changelog})

install(FILES ${ucg_man_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/colorgauge.desktop
              ${PROJECT_SOURCE_DIR}/packaging/usercolorgauge-designer.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT programs)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/colorgauge.png
              ${PROJECT_SOURCE_DIR}/packaging/usercolorgauge-designer.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps COMPONENT programs)

# The packages, one a component. Each carries the copyright file and the change log in its own
# documentation folder, as Debian asks of every package; a plain install gets the programs'
# package's (DOCDIR, share/doc/usercolorgauge).
set(ucg_deb_runtime libusercolorgauge${PROJECT_VERSION_MAJOR})
set(ucg_deb_dev libusercolorgauge-dev)
set(ucg_deb_programs usercolorgauge)
foreach(component runtime dev programs)
  if(component STREQUAL "programs")
    set(doc_dir ${CMAKE_INSTALL_DOCDIR})
  else()
    set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${ucg_deb_${component}})
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${ucg_changelog}
          DESTINATION ${doc_dir} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev programs)
set(CPACK_PACKAGE_NAME usercolorgauge)
set(CPACK_PACKAGE_VENDOR "The UserColorGauge developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "UserColorGauge maintainers <maintainers@users.noreply.c-seed-78ad165d.example>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# dpkg-shlibdeps runs in each package's staging folder; the programs' package finds the
# libraries it needs in the runtime package's, beside it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "../runtime/usr/${CMAKE_INSTALL_LIBDIR}")
set(ucg_same_version "${ucg_deb_runtime} (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${ucg_deb_runtime})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "fonts-unfonts-core, fonts-dejavu-core")
# The shlibs file tells dpkg-shlibdeps of other packages which package holds each SONAME. The
# loader's cache is refreshed by dpkg's ldconfig trigger, as a library package built by Debian's
# own tools does, with no maintainer scripts: CPack writes postinst and postrm scripts that call
# ldconfig unless the extra control files name a postinst and a postrm, and it passes over a
# named file that does not exist, so naming two that never do leaves the package without them.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY "=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers
    ${CMAKE_BINARY_DIR}/package/no-maintainer-scripts/postinst
    ${CMAKE_BINARY_DIR}/package/no-maintainer-scripts/postrm)
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "two-colour progress gauge control (shared libraries)
TUserColorGauge is a progress bar in two colours whose centred percentage
changes colour exactly where the bar ends. This package holds the gauge's
package libusercolorgauge.so.1, which a form designer loads, and the small
component layer it runs on: forms and standard controls, canvases, fonts
through fontconfig, FreeType and HarfBuzz, and windows through SDL2.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${ucg_deb_dev})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${ucg_same_version}")
set(CPACK_COMPONENT_DEV_DESCRIPTION "two-colour progress gauge control (development files)
The headers of the colour gauge TUserColorGauge and of the component layer it
runs on, with the CMake package (find_package(UserColorGauge 1)) and the
pkg-config file (usercolorgauge) that a program of one's own builds with.")

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME ${ucg_deb_programs})
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "${ucg_same_version}")
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SUGGESTS "xvfb")
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "two-colour progress gauge: demo, form tool and form designer
The demo colorgauge shows the colour gauge TUserColorGauge beside the stock
gauge, both set by one track bar. The form tool formtool renders, writes back
and inspects form files without a display. The form designer (the program
named designer) lays out forms and installs component packages, the gauge's
among them, onto its palette.")
include(CPack)
