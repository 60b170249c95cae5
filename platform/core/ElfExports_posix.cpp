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
  // An image has one dynamic symbol table; a hostile one could name the same table in every
  // section header, so the first is the only one read.
  std::uint64_t i = 0;
  Elf64_Shdr symbols, strings;
  while (section(i, symbols) && symbols.sh_type != SHT_DYNSYM) ++i;
  if (i >= header.e_shnum || !section(symbols.sh_link, strings) ||
      !Fits(symbols.sh_offset, symbols.sh_size, image.size()) ||
      !Fits(strings.sh_offset, strings.sh_size, image.size()))
    return names;
  const std::string_view table = image.substr(strings.sh_offset, strings.sh_size);
  const std::uint64_t count = symbols.sh_size / sizeof(Elf64_Sym);
  // The names together hold no more bytes than the image: a real table's names are its own
  // strings, while thousands of symbols naming one long string would copy it thousands of
  // times, gigabytes from a file of kilobytes.
  std::size_t budget = image.size();
  for (std::uint64_t n = 0; n < count; ++n) {
    Elf64_Sym sym;
    std::memcpy(&sym, image.data() + symbols.sh_offset + n * sizeof(Elf64_Sym), sizeof sym);
    if (ELF64_ST_TYPE(sym.st_info) != STT_FUNC || ELF64_ST_BIND(sym.st_info) != STB_GLOBAL ||
        sym.st_shndx == SHN_UNDEF || sym.st_name >= table.size())
      continue;
    const std::string_view rest = table.substr(sym.st_name);
    const std::string_view name = rest.substr(0, rest.find('\0'));
    if (name.size() > budget) break;
    budget -= name.size();
    names.emplace_back(name);
  }
  return names;
}
