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

}  // namespace
