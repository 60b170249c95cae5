#include "core/ElfExports.h"

#include <elf.h>

#include <cstdint>
#include <cstring>

namespace {

// Whether [offset, offset + size) lies inside an image of the given size; written so that no
// sum can wrap, as a hostile header's offsets near 2^64 would.
bool Fits(std::uint64_t offset, std::uint64_t size, std::size_t imageSize) {
  return offset <= imageSize && size <= imageSize - offset;
}

}  // namespace

std::vector<std::string> ElfExportedFunctions(std::string_view image) {
  std::vector<std::string> names;
  if (image.size() < sizeof(Elf64_Ehdr) || std::memcmp(image.data(), ELFMAG, SELFMAG) != 0 ||
      image[EI_CLASS] != ELFCLASS64)
    return names;
  Elf64_Ehdr header;
  std::memcpy(&header, image.data(), sizeof header);
  // Every section header lies inside the image, or none is read.
  if (header.e_shnum == 0 ||
      !Fits(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(Elf64_Shdr), image.size()))
    return names;
  auto section = [&](std::uint64_t index, Elf64_Shdr& out) {
    if (index >= header.e_shnum) return false;
    std::memcpy(&out, image.data() + header.e_shoff + index * sizeof(Elf64_Shdr), sizeof out);
    return true;
  };
  for (std::uint64_t i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr symbols, strings;
    if (!section(i, symbols) || symbols.sh_type != SHT_DYNSYM) continue;
    if (!section(symbols.sh_link, strings)) continue;
    if (!Fits(symbols.sh_offset, symbols.sh_size, image.size()) ||
        !Fits(strings.sh_offset, strings.sh_size, image.size()))
      continue;
    const std::string_view table = image.substr(strings.sh_offset, strings.sh_size);
    const std::uint64_t count = symbols.sh_size / sizeof(Elf64_Sym);
    for (std::uint64_t n = 0; n < count; ++n) {
      Elf64_Sym sym;
      std::memcpy(&sym, image.data() + symbols.sh_offset + n * sizeof(Elf64_Sym), sizeof sym);
      if (ELF64_ST_TYPE(sym.st_info) != STT_FUNC || ELF64_ST_BIND(sym.st_info) != STB_GLOBAL ||
          sym.st_shndx == SHN_UNDEF || sym.st_name >= table.size())
        continue;
      const std::string_view rest = table.substr(sym.st_name);
      names.emplace_back(rest.substr(0, rest.find('\0')));
    }
  }
  return names;
}
