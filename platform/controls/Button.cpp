#include "Button.h"

#include "core/ClassRegistry.h"
#include "graphics/Canvas.h"
#include "ui/Form.h"
#include "ui/InheritedProps.h"

PUBLISH_CLASS(TButton, TCustomControl,
              PROPERTIES(InheritedProps<Self, ipCaption, ipEnabled, ipFont, ipParentFont,
                                        ipTabOrder, ipTabStop, ipVisible>(),
                         Prop<&Self::Cancel, &Self::SetCancel>("Cancel", kDefaultCancel),
                         Prop<&Self::Default, &Self::SetDefault>("Default", kDefaultDefault),
                         Prop<&Self::ModalResult, &Self::SetModalResult>("ModalResult",
                                                                         kDefaultModalResult),
                         EventProp<&Self::OnClick>("OnClick")))
REGISTER_CLASS(TButton)

TButton::TButton(TComponent* owner) : TCustomControl(owner) {
  SetTabStop(kDefaultTabStop);
  SetColor(clBtnFace);
  FControlStyle = {csCaptureMouse, csClickEvents, csOpaque};
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool v) {
  if (v == FDefault) return;
  FDefault = v;
  Invalidate();
}

void TButton::Click() {
  // Released before the handler runs, so a handler that raises leaves no button pressed.
  if (Pressed()) {
    FMousePressed = false;
    FSpacePressed = false;
    Repaint();
  }
  // The form learns its result before the handler runs, as the platform orders it.
  if (FModalResult != mrNone)
    if (TForm* form = GetParentForm()) form->SetModalResult(FModalResult);
  TCustomControl::Click();
}

void TButton::SetPressedLook(bool& flag, bool v) {
  if (flag == v) return;
  flag = v;
  Repaint();
}

void TButton::KeyDown(std::uint16_t& key, TShiftState shift) {
  if (key == vk::Return) {
    key = 0;
    Click();
  } else if (key == vk::Space) {
    key = 0;
    SetPressedLook(FSpacePressed, true);
  }
}

void TButton::KeyUp(std::uint16_t& key, TShiftState shift) {
  if (key == vk::Space && FSpacePressed) {
    key = 0;
    SetPressedLook(FSpacePressed, false);
    Click();
  }
}

void TButton::MouseDown(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == mbLeft) SetPressedLook(FMousePressed, true);
}

void TButton::MouseUp(TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
  if (button == mbLeft) SetPressedLook(FMousePressed, false);
}

void TButton::DoEnter() {
  Invalidate();
  TCustomControl::DoEnter();
}

void TButton::DoExit() {
  FSpacePressed = false;
  Invalidate();
  TCustomControl::DoExit();
}

void TButton::CMDialogKey(TCMDialogKey& m) {
  const bool mine = (m.CharCode == vk::Return && FDefault) || (m.CharCode == vk::Escape && FCancel);
  if (mine && CanFocus()) {
    Click();
    m.Message.Result = 1;
  }
}

void TButton::Paint() {
  TCanvas& c = *Canvas();
  const std::int32_t w = Width(), h = Height();
  const bool down = Pressed();
  c.Brush()->SetStyle(bsSolid);
  c.Brush()->SetColor(Color());
  c.FillRect({0, 0, w, h});
  TRect face{0, 0, w, h};
  // The default button, and the focused one, wear a black outline outside the bevel.
  if (FDefault || Focused()) {
    c.Brush()->SetColor(clWindowFrame);
    c.FrameRect(face);
    face = {1, 1, w - 1, h - 1};
  }
  const TColor light = down ? clBtnShadow : clBtnHighlight;
  const TColor dark = down ? clBtnHighlight : cl3DDkShadow;
  c.Pen()->SetStyle(psSolid);
  c.Pen()->SetWidth(1);
  c.Pen()->SetColor(light);
  c.MoveTo(face.Left, face.Bottom - 1);
  c.LineTo(face.Left, face.Top);
  c.LineTo(face.Right - 1, face.Top);
  c.Pen()->SetColor(dark);
  c.LineTo(face.Right - 1, face.Bottom - 1);
  c.LineTo(face.Left - 1, face.Bottom - 1);
  if (!down) {
    c.Pen()->SetColor(clBtnShadow);
    c.MoveTo(face.Right - 2, face.Top + 1);
    c.LineTo(face.Right - 2, face.Bottom - 2);
    c.LineTo(face.Left, face.Bottom - 2);
  }

  c.SetFont(Font());
  if (!Enabled()) c.Font()->SetColor(clGrayText);
  std::string text;
  for (std::size_t i = 0; i < Caption().size(); ++i) {
    // An ampersand marks the access key; two stand for one.
    if (Caption()[i] == '&' && i + 1 < Caption().size() && Caption()[i + 1] != '&') continue;
    if (Caption()[i] == '&') ++i;
    text += Caption()[i];
  }
  const TSize extent = c.TextExtent(text);
  const std::int32_t shift = down ? 1 : 0;
  c.Brush()->SetStyle(bsClear);
  c.TextOut((w - extent.cx) / 2 + shift, (h - extent.cy) / 2 + shift, text);
  c.Brush()->SetStyle(bsSolid);

  if (Focused()) {
    // The focus cue: every other pixel of a rectangle inset by four.
    const TRect f{4, 4, w - 4, h - 4};
    for (std::int32_t x = f.Left; x < f.Right; ++x) {
      if ((x - f.Left) % 2) continue;
      c.SetPixel(x, f.Top, clBlack);
      c.SetPixel(x, f.Bottom - 1, clBlack);
    }
    for (std::int32_t y = f.Top; y < f.Bottom; ++y) {
      if ((y - f.Top) % 2) continue;
      c.SetPixel(f.Left, y, clBlack);
      c.SetPixel(f.Right - 1, y, clBlack);
    }
  }
}
