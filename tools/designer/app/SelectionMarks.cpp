#include "SelectionMarks.h"

#include "DesignSurface.h"
#include "graphics/Brush.h"
#include "graphics/Canvas.h"
#include "ui/CustomControl.h"
#include "ui/Form.h"

class TSelectionMark : public TCustomControl {
 public:
  // A mark is no tab stop of the form and takes no place in its tab order, which the form's
  // own controls keep as they are written.
  TSelectionMark() : TCustomControl(nullptr) { SetControlStyle(ControlStyle().Include(csNoTabOrder)); }
  bool Solid = true;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetStyle(bsSolid);
    Canvas()->Brush()->SetColor(Solid ? clBlack : clGray);
    Canvas()->FillRect(ClientRect());
  }
};

TSelectionMarks::~TSelectionMarks() {
  for (TSelectionMark* m : FMarks) delete m;
}

void TSelectionMarks::Mark(TForm& form, std::size_t& used, const TRect& r, bool solid) {
  if (used == FMarks.size()) {
    auto* m = new TSelectionMark;
    m->SetParent(&form);
    FMarks.push_back(m);
  }
  TSelectionMark* m = FMarks[used++];
  m->Solid = solid;
  m->SetBoundsRect(r);
  m->SetVisible(true);
  // Above every control, those placed or pasted after the marks were made among them.
  m->BringToFront();
  m->Invalidate();
}

void TSelectionMarks::Update(TForm& form) {
  std::size_t used = 0;
  const std::vector<TControl*> selected = FSurface.Selection();
  if (selected.size() == 1) {
    for (int h = TDesignSurface::hTopLeft; h <= TDesignSurface::hLeft; ++h)
      Mark(form, used,
           TDesignSurface::HandleRect(*selected[0], static_cast<TDesignSurface::THandle>(h)), true);
  } else {
    for (TControl* c : selected)
      for (auto h : {TDesignSurface::hTopLeft, TDesignSurface::hTopRight,
                     TDesignSurface::hBottomRight, TDesignSurface::hBottomLeft})
        Mark(form, used, TDesignSurface::HandleRect(*c, h), false);
  }
  if (FSurface.Outlining()) {
    const TRect b = FSurface.BandRect();
    Mark(form, used, {b.Left, b.Top, b.Right, b.Top + 1}, false);
    Mark(form, used, {b.Left, b.Bottom - 1, b.Right, b.Bottom}, false);
    Mark(form, used, {b.Left, b.Top, b.Left + 1, b.Bottom}, false);
    Mark(form, used, {b.Right - 1, b.Top, b.Right, b.Bottom}, false);
  }
  for (std::size_t i = used; i < FMarks.size(); ++i) FMarks[i]->SetVisible(false);
}
