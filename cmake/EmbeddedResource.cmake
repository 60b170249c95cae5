# Compiles a file's bytes into a target, registered before main runs:
#
#   include(${PROJECT_SOURCE_DIR}/cmake/EmbeddedResource.cmake)
#   add_form_resource(demo TForm1 Unit1.form)  # a form description, under its class's name
#   add_icon_resource(demo Icon.bmp)           # the program's window icon
#
# At build time the file becomes a generated source holding it as a byte array, which keeps any
# content exactly, and the registration call of its kind. Rebuilding picks up an edited file.

if(CMAKE_SCRIPT_MODE_FILE)
  # Run by the build step: INPUT, OUTPUT, KIND (form or icon) and, for a form, CLASS_NAME come
  # on the command line.
  file(READ "${INPUT}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes a line; the regular expressions here have no repetition counts.
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  if(KIND STREQUAL "form")
    set(header "core/FormResources.h")
    set(registration
        "RegisterFormResource(\"${CLASS_NAME}\",\n"
        "                         std::string_view(reinterpret_cast<const char*>(kBytes), ${size}))")
  else()
    set(header "ui/Application.h")
    set(registration
        "TApplication::RegisterIconResource(std::span<const std::uint8_t>(kBytes, ${size}))")
  endif()
  string(JOIN "" registration ${registration})
  file(WRITE "${OUTPUT}.tmp"
       "// Generated from ${INPUT} by add_${KIND}_resource; edit that file instead.\n"
       "#include \"${header}\"\n\n"
       "namespace {\n\n"
       "// One byte more than the file, so that an empty file still makes an array.\n"
       "const unsigned char kBytes[${size} + 1] = {\n    ${bytes}0};\n\n"
       "const bool kRegistered = (${registration}, true);\n\n"
       "}  // namespace\n")
  file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.tmp")
  return()
endif()

set(EMBEDDED_RESOURCE_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(embed_resource target kind input output what)
  get_filename_component(input "${input}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${input} -DOUTPUT=${output} -DKIND=${kind} ${ARGN}
            -P "${EMBEDDED_RESOURCE_SCRIPT}"
    DEPENDS "${input}" "${EMBEDDED_RESOURCE_SCRIPT}"
    COMMENT "Compiling the ${what} into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()

function(add_form_resource target class_name form_file)
  if(NOT class_name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "add_form_resource: '${class_name}' is not a class name")
  endif()
  embed_resource(${target} form "${form_file}"
                 "${CMAKE_CURRENT_BINARY_DIR}/form_resources/${target}_${class_name}.cpp"
                 "form ${form_file}" -DCLASS_NAME=${class_name})
endfunction()

function(add_icon_resource target picture)
  embed_resource(${target} icon "${picture}"
                 "${CMAKE_CURRENT_BINARY_DIR}/icon_resources/${target}_icon.cpp"
                 "icon ${picture}")
endfunction()
