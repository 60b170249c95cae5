/*
 * Parses access-key marks out of captions and draws what remains. Measuring, key matching and
 * drawing all go through ParseAccessKey, so the ampersands are never measured or shown.
 * DrawCaption and DrawCaptionCentered both end in DrawParsedCaption, which saves the canvas tools.
 * It then draws the text once, or twice for the embossed look, through DrawCaptionIn with its
 * underline.
 */
#include "StyleCaption.h"

#include "core/Utf8.h"

namespace {

void DrawCaptionIn(TCanvas& canvas, TPoint at, const TRect& clip, const TAccessKeyText& caption,
                   TColor color) {
  canvas.Font()->SetColor(color);
  // A clear brush leaves the background behind the glyphs as it is.
  canvas.Brush()->SetStyle(bsClear);
  canvas.TextRect(clip, at.X, at.Y, caption.Text);
  if (caption.KeyLength == 0) return;
  const std::string_view text = caption.Text;
  const std::int32_t left = canvas.TextWidth(text.substr(0, caption.KeyStart));
  // The underline runs from the width of the text before the key to the width through it, so it
  // sits under the key's glyph as the font places it.
  const std::int32_t right = canvas.TextWidth(text.substr(0, caption.KeyStart + caption.KeyLength));
  const std::int64_t y = std::int64_t{at.Y} + canvas.TextAscent(text) + 1;
  const TRect line{ClampToInt32(std::int64_t{at.X} + left), ClampToInt32(y),
                   ClampToInt32(std::int64_t{at.X} + right), ClampToInt32(y + 1)};
  // Intersecting with clip keeps the filled line inside the same rectangle as the text.
  FillSolid(canvas, IntersectRect(line, clip), color);
}

}  // namespace

TAccessKeyText ParseAccessKey(std::string_view caption) {
  TAccessKeyText out;
  out.Text.reserve(caption.size());
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      out.Text += caption[i];
      continue;
    }
    // A lone ampersand at the end is dropped.
    if (++i == caption.size()) break;
    if (caption[i] == '&') {
      out.Text += '&';
      continue;
    }
    // The whole character, so that a key outside ASCII is underlined whole.
    const std::size_t length = DecodeUtf8Char(caption.substr(i)).Length;
    // Only the first mark sets the key; characters of later marks stay in the text without one.
    if (out.KeyLength == 0) {
      out.KeyStart = out.Text.size();
      out.KeyLength = length;
    }
    out.Text.append(caption.substr(i, length));
    // The loop's own increment covers the last byte. Example: "&File" gives Text "File" with
    // KeyStart 0 and KeyLength 1, and "A&&B" gives "A&B" with no key.
    i += length - 1;
  }
  return out;
}

bool IsAccessKey(std::string_view caption, std::uintptr_t key) {
  const TAccessKeyText parsed = ParseAccessKey(caption);
  // A key of more than one byte, or no key, never matches a single code.
  if (parsed.KeyLength != 1) return false;
  const char c = parsed.Text[parsed.KeyStart];
  // Only ASCII lowercase is raised, so "&save" matches key 'S'.
  const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return static_cast<std::uintptr_t>(static_cast<unsigned char>(upper)) == key;
}

TSize CaptionExtent(TCanvas& canvas, std::string_view caption) {
  return canvas.TextExtent(ParseAccessKey(caption).Text);
}

namespace {

void DrawParsedCaption(TCanvas& canvas, TPoint at, const TRect& clip, const TAccessKeyText& text,
                       bool enabled) {
  // The saver undoes the font colour and brush style that DrawCaptionIn sets.
  TStyleToolSaver saver(canvas);
  if (enabled) {
    DrawCaptionIn(canvas, at, clip, text, canvas.Font()->Color());
    return;
  }
  DrawCaptionIn(canvas,
                {ClampToInt32(std::int64_t{at.X} + 1), ClampToInt32(std::int64_t{at.Y} + 1)}, clip,
                text, clBtnHighlight);
  // Drawn last, the shadow copy covers most of the highlight one, which shows only as a rim to the
  // right and below.
  DrawCaptionIn(canvas, at, clip, text, clBtnShadow);
}

}  // namespace

void DrawCaption(TCanvas& canvas, TPoint at, const TRect& clip, std::string_view caption,
                 bool enabled) {
  DrawParsedCaption(canvas, at, clip, ParseAccessKey(caption), enabled);
}

void DrawCaptionCentered(TCanvas& canvas, const TRect& r, std::string_view caption, bool enabled) {
  // Parsed once for both the measure and the drawing: a button does this at every paint.
  const TAccessKeyText text = ParseAccessKey(caption);
  const TSize extent = canvas.TextExtent(text.Text);
  // 64-bit sums keep wide rectangles from overflowing. Text larger than r gives a negative half
  // that starts it before r's edge, and the clip trims both sides.
  const std::int64_t x = r.Left + (std::int64_t{r.Right} - r.Left - extent.cx) / 2;
  const std::int64_t y = r.Top + (std::int64_t{r.Bottom} - r.Top - extent.cy) / 2;
  DrawParsedCaption(canvas, {ClampToInt32(x), ClampToInt32(y)}, r, text, enabled);
}
