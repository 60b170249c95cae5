#include "Label.h"

#include <algorithm>

#include "graphics/Canvas.h"
#include "ui/DestroyWatch.h"
#include "ui/InheritedProps.h"
#include "ui/StyleCaption.h"
#include "ui/WinControl.h"

PUBLISH_CLASS(
    TLabel, TGraphicControl,
    PROPERTIES(
        InheritedProps<Self, ipCaption, ipColor, ipEnabled, ipFont, ipParentFont, ipVisible>(),
        Prop<&Self::Alignment, &Self::SetAlignment>("Alignment", kDefaultAlignment),
        Prop<&Self::AutoSize, &Self::SetAutoSize>("AutoSize", kDefaultAutoSize),
        Prop<&Self::FocusControl, &Self::SetFocusControl>("FocusControl"),
        Prop<&Self::Layout, &Self::SetLayout>("Layout", kDefaultLayout),
        Prop<&Self::ParentColor, &Self::SetParentColor>("ParentColor", kDefaultParentColor),
        Prop<&Self::ShowAccelChar, &Self::SetShowAccelChar>("ShowAccelChar", kDefaultShowAccelChar),
        Prop<&Self::Transparent, &Self::SetTransparent>("Transparent", kDefaultTransparent),
        Prop<&Self::WordWrap, &Self::SetWordWrap>("WordWrap", kDefaultWordWrap),
        EventProp<&Self::OnClick>("OnClick")))

std::vector<std::string> CaptionLines(TCanvas& canvas, std::string_view caption,
                                      std::int32_t wrapWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = caption.find('\n', start);
    std::string_view para =
        caption.substr(start, end == std::string_view::npos ? end : end - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (wrapWidth < 1) {
      lines.emplace_back(para);
    } else {
      // Greedy breaking at spaces: a line takes words while they fit, and the spaces at a break
      // go with neither line.
      std::string line;
      std::size_t i = 0;
      while (i <= para.size()) {
        const std::size_t sp = std::min(para.find(' ', i), para.size());
        const std::string_view word = para.substr(i, sp - i);
        const std::string candidate =
            line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && CaptionExtent(canvas, candidate).cx > wrapWidth) {
          lines.push_back(line);
          line = std::string(word);
        } else {
          line = candidate;
        }
        i = sp + 1;
      }
      lines.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
  SetColor(kDefaultColor);
  FParentColor = kDefaultParentColor;
  FControlStyle = {csCaptureMouse, csClickEvents, csOpaque};
  SetBounds(0, 0, 65, 17);
}

TLabel::~TLabel() = default;

void TLabel::SetAutoSize(bool v) {
  if (v == FAutoSize) return;
  FAutoSize = v;
  Changed();
}

void TLabel::SetAlignment(TAlignment v) {
  if (v == FAlignment) return;
  FAlignment = v;
  Invalidate();
}

void TLabel::SetLayout(TTextLayout v) {
  if (v == FLayout) return;
  FLayout = v;
  Invalidate();
}

void TLabel::SetWordWrap(bool v) {
  if (v == FWordWrap) return;
  FWordWrap = v;
  Changed();
}

void TLabel::SetTransparent(bool v) {
  if (v == FTransparent) return;
  FTransparent = v;
  // A transparent label leaves its background to the parent, which must then paint its
  // rectangle first; an opaque one repaints alone.
  if (v)
    FControlStyle.Exclude(csOpaque);
  else
    FControlStyle.Include(csOpaque);
  Invalidate();
}

void TLabel::SetShowAccelChar(bool v) {
  if (v == FShowAccelChar) return;
  FShowAccelChar = v;
  Changed();
}

void TLabel::SetParentColor(bool v) {
  if (v == FParentColor) return;
  FParentColor = v;
  if (v && Parent()) {
    FAdoptingColor = true;
    SetColor(Parent()->Color());
    FAdoptingColor = false;
  }
  Invalidate();
}

TWinControl* TLabel::FocusControl() const {
  return FFocusWatch && !FFocusWatch->Destroyed() ? FFocusControl : nullptr;
}

void TLabel::SetFocusControl(TWinControl* v) {
  FFocusControl = v;
  FFocusWatch = v ? std::make_unique<TDestroyWatch>(v) : nullptr;
}

void TLabel::SetParent(TWinControl* parent) {
  TGraphicControl::SetParent(parent);
  if (FParentColor && parent) {
    FAdoptingColor = true;
    SetColor(parent->Color());
    FAdoptingColor = false;
  }
  Changed();
}

void TLabel::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height) {
  const bool rewrap = FWordWrap && width != Width();
  TGraphicControl::SetBounds(left, top, width, height);
  // A word-wrapped label breaks its lines at its width, so a new width may change its height.
  if (rewrap) AdjustSize();
}

void TLabel::ChangeScale(std::int32_t multiplier, std::int32_t divisor) {
  TGraphicControl::ChangeScale(multiplier, divisor);
  // The parent's scaled font may have resized the label before its own bounds scaled; the text
  // in the font it now has decides its size.
  AdjustSize();
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustSize();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  Changed();
}

void TLabel::TextChanged() {
  TGraphicControl::TextChanged();
  Changed();
}

void TLabel::ColorChanged() {
  if (!FAdoptingColor) FParentColor = false;
  TGraphicControl::ColorChanged();
}

void TLabel::Changed() {
  AdjustSize();
  Invalidate();
}

std::string TLabel::DrawnCaption() const {
  if (FShowAccelChar) return Caption();
  std::string s;
  for (const char c : Caption()) {
    s += c;
    if (c == '&') s += '&';
  }
  return s;
}

std::vector<std::string> TLabel::Lines() {
  Canvas()->SetFont(Font());
  // Without word wrap an auto-sized label grows to its text, so only word wrap breaks lines.
  return CaptionLines(*Canvas(), DrawnCaption(), FWordWrap ? std::max(Width(), 1) : 0);
}

TSize TLabel::TextSize() {
  const std::vector<std::string> lines = Lines();
  TSize size{0, 0};
  const std::int32_t lineHeight = Canvas()->TextHeight("Ag");
  for (const std::string& line : lines)
    size.cx = std::max(size.cx, CaptionExtent(*Canvas(), line).cx);
  size.cy = lineHeight * static_cast<std::int32_t>(lines.size());
  return size;
}

void TLabel::AdjustSize() {
  // While a form file is read, the stored size and the properties that decide it arrive in
  // any order; the label sizes itself once they are all in (Loaded).
  if (!FAutoSize || FAdjusting || ComponentState().Contains(csLoading)) return;
  const TSize size = TextSize();
  FAdjusting = true;
  SetBounds(Left(), Top(), FWordWrap ? Width() : size.cx, size.cy);
  FAdjusting = false;
}

// The parent tells its children nothing when its colour changes, so a label with ParentColor
// reads it at every paint.
TColor TLabel::BackgroundColor() const {
  return FParentColor && Parent() ? Parent()->Color() : Color();
}

void TLabel::Dispatch(TMessage& message) {
  if (message.Msg != CM_DIALOGCHAR) return TGraphicControl::Dispatch(message);
  // The access key is compared case-blind; only ASCII letters and digits arrive here.
  TWinControl* target = FocusControl();
  if (!FShowAccelChar || !target || !target->CanFocus()) return;
  if (!IsAccessKey(Caption(), message.WParam)) return;
  target->SetFocus();
  message.Result = 1;
}

void TLabel::Paint() {
  TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  if (!FTransparent) {
    canvas.Brush()->SetColor(BackgroundColor());
    canvas.Brush()->SetStyle(bsSolid);
    canvas.FillRect(client);
  }
  const std::vector<std::string> lines = Lines();
  const std::int32_t lineHeight = canvas.TextHeight("Ag");
  const std::int32_t textHeight = lineHeight * static_cast<std::int32_t>(lines.size());
  std::int32_t y = 0;
  if (FLayout == tlCenter) y = (client.Height() - textHeight) / 2;
  if (FLayout == tlBottom) y = client.Height() - textHeight;
  for (const std::string& line : lines) {
    const std::int32_t w = CaptionExtent(canvas, line).cx;
    std::int32_t x = 0;
    if (FAlignment == taCenter) x = (client.Width() - w) / 2;
    if (FAlignment == taRightJustify) x = client.Width() - w;
    DrawCaption(canvas, {x, y}, client, line, Enabled());
    y += lineHeight;
  }
}
