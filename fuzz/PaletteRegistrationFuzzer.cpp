// Runs a package's registration entry as the designer runs it, with the calls the entry makes
// chosen by the input: RegisterComponents with any page name (empty, long, not UTF-8) and any
// list of classes, a null among them, the same class twice or on two pages; an entry that raises
// after some calls; icons of any size. Besides not crashing, it checks what the palette
// promises: an entry that raises leaves the palette as it was; otherwise every class is on it
// once, the classes it had stay where they were, and the count returned is what was added.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DesignerPalette.h"
#include "HeadlessClasses.h"
#include "controls/Button.h"
#include "controls/Edit.h"
#include "core/Exceptions.h"
#include "core/TypeInfo.h"
#include "designer/Designer.h"
#include "graphics/Bitmap.h"
#include "samples/CGauge.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_palette_registration: %s\n", what);
  std::abort();
}

// Reads the input a byte at a time; past its end every byte is 0.
struct TReader {
  const std::uint8_t* Data;
  std::size_t Size;
  std::size_t At = 0;
  bool More() const { return At < Size; }
  std::uint8_t Byte() { return At < Size ? Data[At++] : 0; }
  std::string Text() {
    const std::size_t n = std::min<std::size_t>(Byte(), Size - std::min(At, Size));
    std::string s(reinterpret_cast<const char*>(Data + At), n);
    At += n;
    return s;
  }
};

using TLayout = std::vector<std::pair<std::string, std::vector<const TClassInfo*>>>;

TLayout LayoutOf(const TDesignerPalette& palette) {
  TLayout layout;
  for (const auto& page : palette.Pages()) {
    layout.emplace_back(page.Name, std::vector<const TClassInfo*>{});
    for (const auto& item : page.Items) layout.back().second.push_back(item.Class);
  }
  return layout;
}

std::size_t ItemCount(const TLayout& layout) {
  std::size_t n = 0;
  for (const auto& page : layout) n += page.second.size();
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static THeadlessBackend& backend = InstallHeadlessClasses();
  (void)backend;
  // The classes an entry may name; the null one is a package's mistake.
  const std::array<const TClassInfo*, 6> classes = {
      nullptr,
      &uUserColorGauge::TUserColorGauge::ClassInfo(),
      &TCGauge::ClassInfo(),
      &TButton::ClassInfo(),
      &TEdit::ClassInfo(),
      &TComponent::ClassInfo()};

  TDesignerPalette palette;
  const TLayout before = LayoutOf(palette);
  TReader in{data, size};
  const int iconSize = in.Byte() % 64;
  const bool withIcons = iconSize != 0;
  TBitmap icon;
  if (withIcons) icon.SetSize(iconSize, 1 + in.Byte() % 64);
  const auto icons = [&](const TClassInfo&) -> const TBitmap* { return withIcons ? &icon : nullptr; };

  bool raised = false;
  int added = 0;
  try {
    added = palette.Receive(
        [&] {
          for (int calls = 0; in.More() && calls < 64; ++calls) {
            const std::uint8_t op = in.Byte();
            if (op % 8 == 7) throw Exception("the entry failed");
            std::string page = in.Text();
            std::vector<const TClassInfo*> list;
            for (int n = in.Byte() % 8; n > 0; --n) list.push_back(classes[in.Byte() % classes.size()]);
            RegisterComponents(page, list);
          }
        },
        icons);
  } catch (const Exception&) {
    raised = true;
  }

  const TLayout after = LayoutOf(palette);
  if (raised) {
    if (after != before) Fail("an entry that raised changed the palette");
    return 0;
  }
  if (ItemCount(after) != ItemCount(before) + static_cast<std::size_t>(added))
    Fail("the count returned is not what was added");
  for (std::size_t p = 0; p < before.size(); ++p) {
    if (p >= after.size() || after[p].first != before[p].first) Fail("a page moved");
    for (std::size_t i = 0; i < before[p].second.size(); ++i)
      if (i >= after[p].second.size() || after[p].second[i] != before[p].second[i])
        Fail("a class that was on the palette moved");
  }
  std::vector<const TClassInfo*> seen;
  for (const auto& page : palette.Pages())
    for (const auto& item : page.Items) {
      if (!item.Class || !item.Icon) Fail("an item without a class or an icon");
      for (const TClassInfo* s : seen)
        if (s == item.Class) Fail("a class twice on the palette");
      seen.push_back(item.Class);
    }
  return 0;
}
