/*
 * Builds a message box form: it splits the text into lines, and the constructor lays out the icon,
 * the text and the buttons once. Buttons appear in the order of kButtons, whatever order the set
 * lists them in. The first button is the default and gets the focus, and the one whose result
 * CancelDialogResult picks answers cancel. Paint draws the icon and the lines at the places Layout
 * computed.
 */
#include "MessageForm.h"

#include <algorithm>
#include <cmath>

#include "Button.h"
#include "Dialogs.h"
#include "graphics/Canvas.h"

PUBLISH_CLASS(TMessageForm, TForm)

namespace {

struct TButtonEntry {
  TMsgDlgBtn Button;
  const char* Caption;
  TModalResult Result;
};
// The order of this table sets the left-to-right order of the buttons.
constexpr TButtonEntry kButtons[] = {
    {mbYes, "&Yes", mrYes},
    {mbNo, "&No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
    {mbAbort, "&Abort", mrAbort},
    {mbRetry, "&Retry", mrRetry},
    {mbIgnore, "&Ignore", mrIgnore},
    {mbAll, "&All", mrAll},
    {mbNoToAll, "N&o to All", mrNoToAll},
    {mbYesToAll, "Yes to &All", mrYesToAll},
    {mbHelp, "&Help", mrNone},
};

// Splits at '\n' and drops one trailing '\r', so "a\r\nb\n" gives "a", "b" and "". An empty text
// gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

TMessageForm::TMessageForm(TComponent* owner, const std::string& text, const std::string& caption,
                           TMsgDlgType type, TMsgDlgButtons buttons)
    : TForm(owner), FText(text), FLines(SplitLines(text)), FType(type), FButtons(buttons) {
  SetCaption(caption);
  SetPosition(poScreenCenter);
  Layout();
}

TMessageForm::~TMessageForm() = default;

void TMessageForm::Layout() {
  TCanvas& canvas = *Canvas();
  canvas.SetFont(Font());
  std::int32_t textWidth = 0;
  // The height is at least 1, so an empty font height still advances lines.
  FLineHeight = std::max(1, canvas.TextHeight("Ag"));
  for (const std::string& line : FLines) textWidth = std::max(textWidth, canvas.TextWidth(line));
  const std::int32_t textHeight = FLineHeight * static_cast<std::int32_t>(FLines.size());

  const bool icon = FType != mtCustom;
  FIconRect = icon ? Bounds(kMargin, kMargin, kIconSize, kIconSize) : TRect{};
  const std::int32_t textLeft = icon ? kMargin + kIconSize + kMargin : kMargin;
  // Text shorter than the icon is centred against it; taller text starts at the icon's top.
  const std::int32_t top = icon ? kMargin + std::max(0, (kIconSize - textHeight) / 2) : kMargin;
  FTextPos = {textLeft, top};

  std::vector<const TButtonEntry*> entries;
  for (const TButtonEntry& b : kButtons)
    if (FButtons.Contains(b.Button)) entries.push_back(&b);
  const std::int32_t n = static_cast<std::int32_t>(entries.size());
  // With no buttons n is 0, and the max keeps the gap term at 0, so the row is 0 wide.
  const std::int32_t rowWidth = n * kButtonWidth + std::max(0, n - 1) * kButtonGap;
  const std::int32_t contentBottom = std::max(icon ? FIconRect.Bottom : 0, top + textHeight);
  const std::int32_t buttonTop = contentBottom + kMargin + 2;
  const std::int32_t clientWidth =
      std::max({textLeft + textWidth + kMargin, rowWidth + 2 * kMargin, 150});
  SetClientWidth(clientWidth);
  SetClientHeight(buttonTop + kButtonHeight + kMargin);

  const TModalResult cancel = CancelDialogResult(FButtons);
  // Buttons are centred by starting the row at half the spare width.
  std::int32_t x = (clientWidth - rowWidth) / 2;
  for (const TButtonEntry* entry : entries) {
    auto* button = new TButton(this);
    button->SetParent(this);
    button->SetCaption(entry->Caption);
    button->SetModalResult(entry->Result);
    button->SetDefault(entry == entries.front());
    button->SetCancel(entry->Result == cancel);
    button->SetBounds(x, buttonTop, kButtonWidth, kButtonHeight);
    if (entry == entries.front()) SetActiveControl(button);
    x += kButtonWidth + kButtonGap;
  }
}

void TMessageForm::Paint() {
  TCanvas& canvas = *Canvas();
  if (!FIconRect.IsEmpty()) PaintIcon();
  canvas.SetFont(Font());
  // With a clear brush the lines are drawn over the form without a filled background box; the
  // solid brush is set back afterwards.
  canvas.Brush()->SetStyle(bsClear);
  std::int32_t y = FTextPos.Y;
  for (const std::string& line : FLines) {
    canvas.TextOut(FTextPos.X, y, line);
    y += FLineHeight;
  }
  canvas.Brush()->SetStyle(bsSolid);
}

void TMessageForm::PaintIcon() {
  TCanvas& canvas = *Canvas();
  const TColor fill = FType == mtError     ? RGB(0xD0, 0x20, 0x20)
                      : FType == mtWarning ? RGB(0xF0, 0xC0, 0x20)
                                           : RGB(0x20, 0x50, 0xC0);
  const std::int32_t l = FIconRect.Left, t = FIconRect.Top, s = kIconSize;
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(fill);
  // A disc, filled one row at a time.
  const double r = s / 2.0;
  for (std::int32_t y = 0; y < s; ++y) {
    // dy measures from the centre of row y to the disc's centre. For a size of 32, row 0 has dy =
    // -15.5 and half = round(sqrt(256 - 240.25)) = 4, an 8-pixel span.
    const double dy = y + 0.5 - r;
    const auto half =
        static_cast<std::int32_t>(std::lround(std::sqrt(std::max(0.0, r * r - dy * dy))));
    if (half > 0)
      canvas.FillRect({l + static_cast<std::int32_t>(r) - half, t + y,
                       l + static_cast<std::int32_t>(r) + half, t + y + 1});
  }
  canvas.Pen()->SetColor(clWhite);
  canvas.Pen()->SetWidth(3);
  // The error mark is a cross made of two diagonals; the pen width is set back to 1 afterwards.
  if (FType == mtError) {
    canvas.MoveTo(l + 10, t + 10);
    canvas.LineTo(l + 22, t + 22);
    canvas.MoveTo(l + 21, t + 10);
    canvas.LineTo(l + 9, t + 22);
  } else {
    // A mark in the middle: "!" for a warning, "i" and "?" drawn as a bar with a dot.
    canvas.MoveTo(l + 16, t + 8);
    canvas.LineTo(l + 16, t + 19);
    canvas.MoveTo(l + 16, t + 23);
    canvas.LineTo(l + 16, t + 25);
  }
  canvas.Pen()->SetWidth(1);
}

// A reader announces the box with its caption and reads its message as the description and as
// a read-only text; the buttons are its children.
void TMessageForm::DescribeAccessible(TAccessibleDescription& d) const {
  // The base description is filled first, so the role and description set here override it.
  TForm::DescribeAccessible(d);
  d.Role = TAccessibleRole::Alert;
  d.Description = FText;
}

bool TMessageForm::AccessibleText(TAccessibleText& t) const {
  // The whole message, line breaks included, is exposed rather than the split lines.
  t.Content = FText;
  return true;
}
