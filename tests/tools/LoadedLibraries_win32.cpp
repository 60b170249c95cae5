#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "LoadedLibraries.h"

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The names of the DLLs a PE file imports, read from its import directory; none for a file that
// is missing or not a PE image.
std::vector<std::string> ImportedNames(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> file((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> names;
  // Reads a T at offset when it lies wholly in the file.
  auto at = [&file](std::size_t offset, auto& value) {
    if (offset > file.size() || file.size() - offset < sizeof value) return false;
    std::memcpy(&value, file.data() + offset, sizeof value);
    return true;
  };
  IMAGE_DOS_HEADER dos{};
  IMAGE_NT_HEADERS64 nt{};
  if (!at(0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE) return names;
  const std::size_t ntOffset = static_cast<std::size_t>(dos.e_lfanew);
  if (!at(ntOffset, nt) || nt.Signature != IMAGE_NT_SIGNATURE) return names;
  const std::size_t sections =
      ntOffset + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  // A relative virtual address as an offset in the file, through the section that holds it.
  auto fileOffset = [&](DWORD rva) -> std::size_t {
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
      IMAGE_SECTION_HEADER s{};
      if (!at(sections + i * sizeof s, s)) break;
      if (rva >= s.VirtualAddress && rva < s.VirtualAddress + s.SizeOfRawData)
        return rva - s.VirtualAddress + s.PointerToRawData;
    }
    return file.size();
  };
  const DWORD imports =
      nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  if (imports == 0) return names;
  for (std::size_t d = fileOffset(imports);; d += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    IMAGE_IMPORT_DESCRIPTOR entry{};
    if (!at(d, entry) || entry.Name == 0) break;
    const std::size_t name = fileOffset(entry.Name);
    if (name >= file.size()) break;
    const char* start = file.data() + name;
    names.emplace_back(start, strnlen(start, file.size() - name));
  }
  return names;
}

}  // namespace

// The Windows build links SDL into the SDL backend's DLL.
const char* const kSdlLibraryName = "platform_backend_sdl";

// As the loader would load them: the imports of the program, and of each imported DLL that lies
// beside it, transitively; the system's own DLLs are named but not followed.
std::string LoadedLibraries(const std::string& program) {
  const std::size_t slash = program.find_last_of("\\/");
  const std::string folder = slash == std::string::npos ? "." : program.substr(0, slash);
  std::set<std::string> seen;
  std::vector<std::string> pending = {program};
  std::string out;
  while (!pending.empty()) {
    const std::string path = pending.back();
    pending.pop_back();
    for (const std::string& name : ImportedNames(path)) {
      if (!seen.insert(Lower(name)).second) continue;
      out += name + "\n";
      pending.push_back(folder + "/" + name);
    }
  }
  return out;
}
