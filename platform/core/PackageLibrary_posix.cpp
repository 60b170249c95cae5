#include "core/PackageLibrary.h"

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// The names of the defined global functions in an ELF file's dynamic symbol table. The loader
// keeps no list of a library's exports, so the file itself is read; a file that is not a 64-bit
// ELF object gives none.
std::vector<std::string> ElfExportedFunctions(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> names;
  if (image.size() < sizeof(Elf64_Ehdr) || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0 ||
      image[EI_CLASS] != ELFCLASS64)
    return names;
  Elf64_Ehdr header;
  std::memcpy(&header, image.data(), sizeof header);
  auto section = [&](std::size_t index, Elf64_Shdr& out) {
    const std::size_t at = header.e_shoff + index * sizeof(Elf64_Shdr);
    if (index >= header.e_shnum || at + sizeof out > image.size()) return false;
    std::memcpy(&out, image.data() + at, sizeof out);
    return true;
  };
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr symbols, strings;
    if (!section(i, symbols) || symbols.sh_type != SHT_DYNSYM) continue;
    if (!section(symbols.sh_link, strings)) continue;
    if (symbols.sh_offset + symbols.sh_size > image.size() ||
        strings.sh_offset + strings.sh_size > image.size())
      continue;
    for (std::size_t at = symbols.sh_offset;
         at + sizeof(Elf64_Sym) <= symbols.sh_offset + symbols.sh_size; at += sizeof(Elf64_Sym)) {
      Elf64_Sym sym;
      std::memcpy(&sym, image.data() + at, sizeof sym);
      if (ELF64_ST_TYPE(sym.st_info) != STT_FUNC || ELF64_ST_BIND(sym.st_info) != STB_GLOBAL ||
          sym.st_shndx == SHN_UNDEF || sym.st_name >= strings.sh_size)
        continue;
      const char* name = image.data() + strings.sh_offset + sym.st_name;
      names.emplace_back(name, strnlen(name, strings.sh_size - sym.st_name));
    }
  }
  return names;
}

}  // namespace

TPackageLibrary::TPackageLibrary(const std::string& path) : FPath(path) {
  // RTLD_LOCAL: a package's own symbols do not become candidates for the next package's links.
  FHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!FHandle) {
    const char* why = dlerror();
    FError = why ? why : path + ": cannot be loaded";
  }
}

void* TPackageLibrary::Symbol(const std::string& name) const {
  return FHandle ? dlsym(FHandle, name.c_str()) : nullptr;
}

std::vector<std::string> TPackageLibrary::ExportedFunctions() const {
  return FHandle ? ElfExportedFunctions(FPath) : std::vector<std::string>{};
}
