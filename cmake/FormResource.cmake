# Compiles a form file into a program: add_form_resource(target ClassName file.form) turns the
# file, at build time, into a generated source that registers its text under ClassName when the
# program starts, so that the form class reads it in its constructor. The text is embedded as a
# byte array, which holds any content exactly. Rebuilding picks up an edited form file.
#
#   include(${PROJECT_SOURCE_DIR}/cmake/FormResource.cmake)
#   add_form_resource(demo TForm1 Unit1.form)

if(CMAKE_SCRIPT_MODE_FILE)
  # Run by the build step: INPUT, OUTPUT and CLASS_NAME come on the command line.
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes a line; the regular expressions here have no repetition counts.
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  file(WRITE "${OUTPUT}.tmp"
       "// Generated from ${INPUT} by add_form_resource; edit the form file instead.\n"
       "#include \"core/FormResources.h\"\n\n"
       "namespace {\n\n"
       "// One byte more than the text, so that an empty file still makes an array.\n"
       "const unsigned char kText[${size} + 1] = {\n    ${bytes}0};\n\n"
       "const bool kRegistered = (RegisterFormResource(\"${CLASS_NAME}\",\n"
       "                                               std::string_view(reinterpret_cast<const char*>(kText), ${size})),\n"
       "                          true);\n\n"
       "}  // namespace\n")
  file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.tmp")
  return()
endif()

set(FORM_RESOURCE_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(add_form_resource target class_name form_file)
  if(NOT class_name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "add_form_resource: '${class_name}' is not a class name")
  endif()
  get_filename_component(input "${form_file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/form_resources/${target}_${class_name}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${input} -DOUTPUT=${output} -DCLASS_NAME=${class_name}
            -P "${FORM_RESOURCE_SCRIPT}"
    DEPENDS "${input}" "${FORM_RESOURCE_SCRIPT}"
    COMMENT "Compiling the form ${form_file} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
