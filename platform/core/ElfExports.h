#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of the defined global functions in the dynamic symbol table of a 64-bit ELF image,
// in the order the table lists them. The dynamic loader keeps no list of a library's exports,
// so a package's file is read for it. The image may be anything: every offset and size in it is
// checked against the image before it is used, and what does not fit is skipped, so a damaged
// or hostile file gives fewer names, never a read outside the image. Only the first dynamic
// symbol table is read, and the names listed hold in all no more bytes than the image, so that
// what the scan makes stays as large as the file.
std::vector<std::string> ElfExportedFunctions(std::string_view image);
