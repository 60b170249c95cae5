/*
 * Keeps the palette's pages and items. Registration code runs under a temporary handler that only
 * collects what it registers, and each class is then added once. A class without a supplied icon
 * gets a generated tile whose colour is fixed by its name.
 */
#include "DesignerPalette.h"

#include <span>
#include <utility>

#include "core/ClassRegistry.h"
#include "core/TypeInfo.h"
#include "designer/Designer.h"
#include "graphics/Bitmap.h"
#include "ui/WinControl.h"

namespace {

// The layer's own controls, by the names the controls library registers; a control that this
// build does not have is left out.
constexpr const char* kStandardClasses[] = {"TLabel",    "TEdit",     "TMemo",      "TButton",
                                            "TCheckBox", "TListBox",  "TComboBox",  "TPanel",
                                            "TImage",    "TTrackBar", "TTabControl"};
constexpr const char* kSampleClasses[] = {"TCGauge"};

// Looks each name up in the class registry, keeping the given order and dropping names the build
// does not register.
std::vector<const TClassInfo*> Registered(std::span<const char* const> names) {
  std::vector<const TClassInfo*> classes;
  for (const char* name : names)
    if (const TClassInfo* cls = GetClass(name)) classes.push_back(cls);
  return classes;
}

}  // namespace

TDesignerPalette::TDesignerPalette() {
  Receive([] {
    RegisterComponents("Standard", Registered(kStandardClasses));
    RegisterComponents("Samples", Registered(kSampleClasses));
  });
}

TDesignerPalette::~TDesignerPalette() = default;

const TDesignerPalette::TPage* TDesignerPalette::FindPage(std::string_view name) const {
  for (const TPage& page : FPages)
    if (SameText(page.Name, name)) return &page;
  return nullptr;
}

const TDesignerPalette::TItem* TDesignerPalette::FindItem(std::string_view className) const {
  for (const TPage& page : FPages)
    for (const TItem& item : page.Items)
      if (SameText(item.Class->Name(), className)) return &item;
  return nullptr;
}

int TDesignerPalette::Receive(const std::function<void()>& registration, const TIconSource& icons) {
  std::vector<std::pair<std::string, const TClassInfo*>> received;
  TRegistrationHandler previous = SetRegistrationHandler(
      [&received](const std::string& page, const std::vector<const TClassInfo*>& classes) {
        for (const TClassInfo* c : classes) received.emplace_back(page, c);
      });
  try {
    registration();
  } catch (...) {
    SetRegistrationHandler(std::move(previous));
    throw;
  }
  // The handler is put back before any class is added, on the throwing path as well, so a
  // registration that fails adds nothing and leaves the earlier handler in place.
  SetRegistrationHandler(std::move(previous));
  int added = 0;
  for (const auto& [page, cls] : received) added += Add(page, *cls, icons) ? 1 : 0;
  return added;
}

bool TDesignerPalette::Add(const std::string& page, const TClassInfo& cls,
                           const TIconSource& icons) {
  // A class whose name, ignoring case, is on any page already is not added again and is not
  // counted.
  if (FindItem(cls.Name())) return false;
  TPage* target = nullptr;
  for (TPage& p : FPages)
    if (SameText(p.Name, page)) target = &p;
  // A page is created only when no name matches, so each page name occurs once and new pages go at
  // the end.
  if (!target) target = &FPages.emplace_back(TPage{page, {}});
  const TBitmap* own = icons ? icons(cls) : nullptr;
  if (own) {
    // The package's bitmap is copied into one the palette owns, so the item keeps no pointer to
    // the package's own bitmap.
    auto copy = std::make_shared<TBitmap>();
    copy->Assign(own);
    target->Items.push_back({&cls, std::move(copy), true});
  } else {
    target->Items.push_back({&cls, DefaultPaletteIcon(cls), false});
  }
  return true;
}

std::shared_ptr<const TBitmap> DefaultPaletteIcon(const TClassInfo& cls) {
  // The tile's colour comes from the class name, so that neighbouring icons differ and the
  // same class looks the same every time.
  std::uint32_t hash = 2166136261u;
  // Each character is XORed into the hash, which is then multiplied, wrapping modulo 2^32.
  for (const char* p = cls.Name(); *p; ++p)
    hash = (hash ^ static_cast<unsigned char>(*p)) * 16777619u;
  // Each channel is 0x60 plus seven bits of the hash, so it lies between 0x60 and 0xDF. That is
  // never as dark as the 0x40 frame nor as white as the bar.
  const std::uint32_t fill = 0xFF000000u | (0x60 + (hash & 0x7F)) << 16 |
                             (0x60 + ((hash >> 8) & 0x7F)) << 8 | (0x60 + ((hash >> 16) & 0x7F));
  const bool windowed = cls.InheritsFrom(TWinControl::ClassInfo());
  auto icon = std::make_shared<TBitmap>();
  const int n = TDesignerPalette::kIconSize;
  icon->SetSize(n, n);
  for (int y = 0; y < n; ++y) {
    std::uint32_t* row = icon->ScanLine(y);
    for (int x = 0; x < n; ++x) {
      // With n = 24, the frame is the two outermost pixels on each side (x or y of 0, 1, 22 or
      // 23), and the bar covers rows 4 to 7 and columns 4 to 19.
      const bool frame = x <= 1 || y <= 1 || x >= n - 2 || y >= n - 2;
      // A windowed control's tile has a bar across its top, like a window's caption.
      const bool bar = windowed && y >= 4 && y <= 7 && x >= 4 && x < n - 4;
      row[x] = frame ? 0xFF404040u : bar ? 0xFFFFFFFFu : fill;
    }
  }
  return icon;
}
