#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TBitmap;
class TClassInfo;

// The designer's component palette: one page per registration page, in the order the pages
// first came, each with its classes in registration order and an icon for each. The layer's own
// controls are on "Standard" and the stock gauge on "Samples" from the start; a package adds
// what its registration entry registers.
class TDesignerPalette {
 public:
  static constexpr int kIconSize = 24;

  struct TItem {
    const TClassInfo* Class;
    std::shared_ptr<const TBitmap> Icon;
    bool OwnIcon;  // the package supplied it, rather than the designer's default
  };
  struct TPage {
    std::string Name;
    std::vector<TItem> Items;
  };
  // Finds the icon a package supplies for a class, or nullptr for the default one.
  using TIconSource = std::function<const TBitmap*(const TClassInfo&)>;

  TDesignerPalette();
  ~TDesignerPalette();
  TDesignerPalette(const TDesignerPalette&) = delete;
  TDesignerPalette& operator=(const TDesignerPalette&) = delete;

  const std::vector<TPage>& Pages() const { return FPages; }
  // A page by name, compared without regard to case; nullptr when there is none.
  const TPage* FindPage(std::string_view name) const;
  // The palette item of a class name ("TUserColorGauge"), on whatever page; nullptr if absent.
  const TItem* FindItem(std::string_view className) const;

  // Runs registration with this palette as the registration handler and adds what it
  // registers. When registration raises, the palette is left as it was and the exception goes
  // on to the caller. A class already on the palette stays where it is. Returns the number of
  // classes added.
  int Receive(const std::function<void()>& registration, const TIconSource& icons = {});

 private:
  // Whether the class was added; one already on the palette is not.
  bool Add(const std::string& page, const TClassInfo& cls, const TIconSource& icons);

  std::vector<TPage> FPages;
};

// The designer's icon for a class that brings none: a framed tile in a colour of the class's
// own, with a mark that tells windowed controls from others.
std::shared_ptr<const TBitmap> DefaultPaletteIcon(const TClassInfo& cls);
