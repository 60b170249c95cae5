# Compiles the program's icon into it: add_icon_resource(target picture.bmp) turns the picture,
# at build time, into a generated source that hands its bytes to the application before main
# runs, so that Initialize sets it on every window. Rebuilding picks up an edited picture.

if(CMAKE_SCRIPT_MODE_FILE)
  # Run by the build step: INPUT and OUTPUT come on the command line.
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  file(WRITE "${OUTPUT}.tmp"
       "// Generated from ${INPUT} by add_icon_resource; edit the picture instead.\n"
       "#include \"ui/Application.h\"\n\n"
       "namespace {\n\n"
       "const std::uint8_t kPicture[${size}] = {\n    ${bytes}};\n\n"
       "const bool kRegistered = (TApplication::RegisterIconResource(kPicture), true);\n\n"
       "}  // namespace\n")
  file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.tmp")
  return()
endif()

set(ICON_RESOURCE_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(add_icon_resource target picture)
  get_filename_component(input "${picture}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/icon_resources/${target}_icon.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${input} -DOUTPUT=${output} -P "${ICON_RESOURCE_SCRIPT}"
    DEPENDS "${input}" "${ICON_RESOURCE_SCRIPT}"
    COMMENT "Compiling the icon ${picture} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
