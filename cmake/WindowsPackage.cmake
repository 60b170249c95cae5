# The Windows build's folder beside its programs and its zip (make windows):
#
#   bin/                 the demo (no console), the form tool (a console program), the gauge's
#                        package usercolorgauge.dll, the layer's DLLs and the compiler's runtime
#                        DLLs, which a Windows machine does not have
#   bin/fonts/           fonts.conf, which fontconfig reads beside the program, and the layer's
#                        font aliases, which it includes
#   colorgauge-win64.zip those, without their debugging information, with a short read-me
#
# The libraries under the layer (SDL2, FreeType, HarfBuzz, fontconfig, libpng) are linked in
# statically, each into the one layer DLL that uses it.

configure_file(${PROJECT_SOURCE_DIR}/fonts/windows/fonts.conf
               ${CMAKE_BINARY_DIR}/bin/fonts/fonts.conf COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/fonts/aliases.conf
               ${CMAKE_BINARY_DIR}/bin/fonts/aliases.conf COPYONLY)

# The C++ runtime of the compiler, found where the compiler itself looks for it.
set(windows_runtime_dlls "")
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The compiler's ${dll} was not found")
  endif()
  configure_file(${found} ${CMAKE_BINARY_DIR}/bin/${dll} COPYONLY)
  list(APPEND windows_runtime_dlls ${dll})
endforeach()

set(windows_zip ${CMAKE_BINARY_DIR}/colorgauge-win64.zip)
configure_file(${PROJECT_SOURCE_DIR}/docs/windows-readme.txt ${CMAKE_BINARY_DIR}/bin/README.txt
               COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/bin/LICENSE.txt COPYONLY)
set(windows_zip_programs colorgauge formtool)
set(windows_zip_libraries usercolorgauge colorgauge_unit1 platform_core platform_graphics
    platform_backend platform_backend_sdl platform_ui platform_controls platform_samples
    platform_streaming platform_designer)
# The zip is packed from a folder of its own, where the programs and DLLs are stripped copies.
set(windows_zip_dir ${CMAKE_BINARY_DIR}/zip)
set(windows_binaries "")
foreach(t IN LISTS windows_zip_programs windows_zip_libraries)
  list(APPEND windows_binaries $<TARGET_FILE_NAME:${t}>)
endforeach()
list(APPEND windows_binaries ${windows_runtime_dlls})
set(windows_zip_files ${windows_binaries} fonts/fonts.conf fonts/aliases.conf README.txt
    LICENSE.txt)
add_custom_command(OUTPUT ${windows_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${windows_zip_dir} ${windows_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${windows_zip_dir}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${windows_binaries} README.txt LICENSE.txt ${windows_zip_dir}
  COMMAND ${CMAKE_COMMAND} -E copy fonts/fonts.conf fonts/aliases.conf ${windows_zip_dir}/fonts
  COMMAND ${CMAKE_COMMAND} -E chdir ${windows_zip_dir} ${CMAKE_STRIP} --strip-debug ${windows_binaries}
  COMMAND ${CMAKE_COMMAND} -E chdir ${windows_zip_dir}
          ${CMAKE_COMMAND} -E tar cf ${windows_zip} --format=zip ${windows_zip_files}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
  DEPENDS ${windows_zip_programs} ${windows_zip_libraries}
          ${PROJECT_SOURCE_DIR}/fonts/windows/fonts.conf ${PROJECT_SOURCE_DIR}/fonts/aliases.conf
          ${PROJECT_SOURCE_DIR}/docs/windows-readme.txt ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Packing colorgauge-win64.zip"
  VERBATIM)
add_custom_target(windows_zip DEPENDS ${windows_zip})
