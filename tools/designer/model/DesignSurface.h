#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Types.h"

class TClassInfo;
class TControl;
class TDesignDocument;

// What the user does to the designed form with the mouse and the keyboard: placing components
// from the palette, selecting, moving and resizing them on an 8-pixel grid, deleting, the
// clipboard, tab order and creation order. Points are in the form's client coordinates and
// shift holds the backend's TShiftStateItem bits. Every change goes through the document, so
// it can be undone.
class TDesignSurface {
 public:
  static constexpr int kGrid = 8;
  static constexpr int kHandleSize = 6;
  // The size a control placed by a click gets when its class gives it none (the gauge).
  static constexpr int kPlaceWidth = 120, kPlaceHeight = 32;
  // The eight sizing handles of a single selection, clockwise from the top left.
  enum THandle {
    hNone = -1,
    hTopLeft,
    hTop,
    hTopRight,
    hRight,
    hBottomRight,
    hBottom,
    hBottomLeft,
    hLeft
  };

  explicit TDesignSurface(TDesignDocument& document);

  // The selected controls, in the order they were selected; they are kept by name, so the
  // selection outlives an undo that makes the form anew.
  std::vector<TControl*> Selection() const;
  void Select(TControl* control, bool add = false);
  void ClearSelection();

  // The palette class that the next press on the form places, or nullptr to select.
  void SetPlacing(const TClassInfo* cls) { FPlacing = cls; }
  const TClassInfo* Placing() const { return FPlacing; }
  // Places a component of the class with its top left at p snapped to the grid, at its own
  // size (kPlaceWidth x kPlaceHeight without one), or over the snapped rectangle when one is
  // given, named after its class with the next free ordinal (UserColorGauge1,
  // UserColorGauge2, ...), and selects it.
  TControl* Place(const TClassInfo& cls, TPoint p, const TRect* area = nullptr);
  // The name a new component of the class gets.
  std::string NextFreeName(const TClassInfo& cls) const;

  void MouseDown(TPoint p, std::uint32_t shift);
  void MouseMove(TPoint p, std::uint32_t shift);
  void MouseUp(TPoint p, std::uint32_t shift);
  // Arrows move the selection by one pixel, Ctrl+arrows by the grid, Shift+arrows resize it;
  // Delete deletes it. Returns whether the key was used.
  bool KeyDown(std::uint16_t key, std::uint32_t shift);

  // Where each handle of a control is drawn, in form client coordinates.
  static TRect HandleRect(const TControl& control, THandle handle);
  THandle HandleAt(TPoint p) const;
  // The topmost control of the form under p, or nullptr for the form itself.
  TControl* ControlAt(TPoint p) const;
  bool Banding() const { return FDrag == dBand; }
  // A rectangle is being dragged out: the rubber band, or the area of a control being placed.
  bool Outlining() const { return FDrag == dBand || FDrag == dPlace; }
  TRect BandRect() const;

  void DeleteSelection();
  // The selection as form-file text on the backend's clipboard.
  void Copy();
  void Cut();
  // Adds the components on the clipboard; a name already taken gets the next free ordinal, and
  // such a copy lands a grid step down and right of where it was copied.
  // Text that is not form-file components is reported in an error box.
  void Paste();

  // Tab order among the parent's tab stops and place among the form's components (the order
  // they are created in, and written in).
  void SetTabOrder(TControl& control, int order);
  void SetCreationOrder(TControl& control, int index);

  std::function<void()> OnSelectionChanged;

 private:
  enum TDrag { dNone, dPlace, dMove, dResize, dBand };
  static int Snap(int v) { return (v + (v >= 0 ? kGrid / 2 : -kGrid / 2)) / kGrid * kGrid; }
  void SelectionChanged();
  void MoveBy(int dx, int dy, int dw, int dh);

  TDesignDocument& FDocument;
  std::vector<std::string> FSelected;
  const TClassInfo* FPlacing = nullptr;
  TDrag FDrag = dNone;
  TPoint FStart, FCurrent;
  THandle FHandle = hNone;
  std::vector<TRect> FOrigin;  // the selection's bounds when the drag started
};
