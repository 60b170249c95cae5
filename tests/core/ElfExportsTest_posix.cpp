#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "core/ElfExports.h"

namespace {

// The smallest image the scan reads: a header, a dynamic symbol table with one null symbol, a
// global function "Unit_Register" and a global object "Unit_Data", their string table, and the
// two section headers after a null one.
struct TImage {
  Elf64_Ehdr Header{};
  Elf64_Sym Symbols[3]{};
  char Strings[32] = "\0Unit_Register\0Unit_Data";
  Elf64_Shdr Sections[3]{};

  TImage() {
    std::memcpy(Header.e_ident, ELFMAG, SELFMAG);
    Header.e_ident[EI_CLASS] = ELFCLASS64;
    Header.e_shoff = offsetof(TImage, Sections);
    Header.e_shnum = 3;
    Symbols[1].st_name = 1;
    Symbols[1].st_info = ELF64_ST_INFO(STB_GLOBAL, STT_FUNC);
    Symbols[1].st_shndx = 1;
    Symbols[2].st_name = 15;
    Symbols[2].st_info = ELF64_ST_INFO(STB_GLOBAL, STT_OBJECT);
    Symbols[2].st_shndx = 1;
    Elf64_Shdr& dynsym = Sections[1];
    dynsym.sh_type = SHT_DYNSYM;
    dynsym.sh_offset = offsetof(TImage, Symbols);
    dynsym.sh_size = sizeof Symbols;
    dynsym.sh_link = 2;
    Elf64_Shdr& dynstr = Sections[2];
    dynstr.sh_type = SHT_STRTAB;
    dynstr.sh_offset = offsetof(TImage, Strings);
    dynstr.sh_size = sizeof Strings;
  }
  std::string_view Bytes() const { return {reinterpret_cast<const char*>(this), sizeof *this}; }
};

TEST(ElfExports, TheSmallestImageListsItsGlobalFunctionOnly) {
  const TImage image;
  EXPECT_EQ(ElfExportedFunctions(image.Bytes()), std::vector<std::string>{"Unit_Register"});
}

TEST(ElfExports, TheGaugesPackageListsItsRegistrationEntry) {
  std::ifstream in(GAUGE_PACKAGE, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  const std::vector<std::string> names = ElfExportedFunctions(file);
  EXPECT_NE(std::find(names.begin(), names.end(), "uUserColorGauge_Register"), names.end());
}

// Offsets and sizes that point past the image, many of them so large that an unchecked sum
// wraps around to a small number inside it: each is skipped, nothing is read outside the image
// (the sanitizer build reports any read that is), and what still fits is listed.
TEST(ElfExports, OffsetsAndSizesPastTheImageAreSkipped) {
  constexpr std::uint64_t kHuge = std::numeric_limits<std::uint64_t>::max();
  const std::vector<std::string> none, entry{"Unit_Register"};
  const struct {
    const char* What;
    std::function<void(TImage&)> Damage;
    std::vector<std::string> Lists;
  } cases[] = {
      {"section headers wrap", [](TImage& i) { i.Header.e_shoff = kHuge - 8; }, none},
      {"section headers past the end", [](TImage& i) { i.Header.e_shoff = sizeof(TImage); }, none},
      {"too many section headers", [](TImage& i) { i.Header.e_shnum = 0xFFFF; }, none},
      {"symbols wrap", [](TImage& i) { i.Sections[1].sh_offset = kHuge - 16; }, none},
      {"symbol size wraps", [](TImage& i) { i.Sections[1].sh_size = kHuge - 8; }, none},
      {"strings wrap", [](TImage& i) { i.Sections[2].sh_offset = kHuge; }, none},
      {"string size wraps", [](TImage& i) { i.Sections[2].sh_size = kHuge - 4; }, none},
      {"string table link out of range", [](TImage& i) { i.Sections[1].sh_link = 0xFFFFFFFF; },
       none},
      {"name past its table", [](TImage& i) { i.Symbols[1].st_name = 0xFFFFFFFF; }, none},
      {"a symbol table with a part symbol",
       [](TImage& i) { i.Sections[1].sh_size = 2 * sizeof(Elf64_Sym) + 5; }, entry},
      {"a name without its terminator",
       [](TImage& i) {
         i.Sections[2].sh_offset += 1;
         i.Sections[2].sh_size = 8;
         i.Symbols[1].st_name = 0;
       },
       std::vector<std::string>{"Unit_Reg"}},
      // A file has one such table; every section header naming it would list it again and again.
      {"a second dynamic symbol table", [](TImage& i) { i.Sections[0] = i.Sections[1]; }, entry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TImage image;
    c.Damage(image);
    EXPECT_EQ(ElfExportedFunctions(image.Bytes()), c.Lists);
  }
  // And anything cut short, at every length.
  const TImage whole;
  for (std::size_t n = 0; n < sizeof whole; ++n)
    EXPECT_LE(ElfExportedFunctions(whole.Bytes().substr(0, n)).size(), 1u) << n;
}

// Every symbol of a table naming the same long string: listed whole, a file of kilobytes would
// make gigabytes of names. The listing stops once the names would hold more than the image.
TEST(ElfExports, TheNamesListedHoldNoMoreThanTheImage) {
  struct TWideImage {
    Elf64_Ehdr Header{};
    Elf64_Sym Symbols[64]{};
    char Strings[512]{};
    Elf64_Shdr Sections[3]{};
  } image;
  std::memcpy(image.Header.e_ident, ELFMAG, SELFMAG);
  image.Header.e_ident[EI_CLASS] = ELFCLASS64;
  image.Header.e_shoff = offsetof(TWideImage, Sections);
  image.Header.e_shnum = 3;
  std::memset(image.Strings + 1, 'A', sizeof image.Strings - 2);
  for (Elf64_Sym& sym : image.Symbols) {
    sym.st_name = 1;
    sym.st_info = ELF64_ST_INFO(STB_GLOBAL, STT_FUNC);
    sym.st_shndx = 1;
  }
  image.Sections[1] = {.sh_type = SHT_DYNSYM, .sh_offset = offsetof(TWideImage, Symbols),
                       .sh_size = sizeof image.Symbols, .sh_link = 2};
  image.Sections[2] = {.sh_type = SHT_STRTAB, .sh_offset = offsetof(TWideImage, Strings),
                       .sh_size = sizeof image.Strings};
  const std::vector<std::string> names =
      ElfExportedFunctions({reinterpret_cast<const char*>(&image), sizeof image});
  std::size_t bytes = 0;
  for (const std::string& name : names) bytes += name.size();
  EXPECT_LE(bytes, sizeof image);
  // What fits is still listed, in the table's order.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names[0], std::string(sizeof image.Strings - 2, 'A'));
}

}  // namespace
