#pragma once

// How a memo's paragraphs break into rows on the screen, laid out lazily: a paragraph is wrapped
// the first time a paint, a caret move or a hit test needs it, and until then counts as one row.
// An edit lays out again only the paragraphs it touched, so a keystroke in a long text costs
// the paragraph typed in, not the text.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/MemoText.h"
#include "graphics/text/TextEngine.h"

// One row of the screen: the paragraph, the byte range of it that the row shows.
struct TMemoRow {
  std::int32_t Line = 0;
  std::int32_t Begin = 0;
  std::int32_t End = 0;
};

class TMemoLayout {
 public:
  // The text a paragraph shows (the memo splices the composition of an input method into the
  // caret's paragraph), and the caret stops of a piece of shown text in the memo's font.
  using TLineText = std::function<std::string_view(std::int32_t line)>;
  using TStops = std::function<void(std::string_view, std::vector<TCaretStop>&)>;

  TMemoLayout(TLineText lineText, TStops stops);

  // The row width in pixels to wrap at, or 0 for no wrapping (one row a paragraph). Changing it
  // or the font (Reset) forgets every layout.
  void SetWrapWidth(std::int32_t width);
  std::int32_t WrapWidth() const { return FWrapWidth; }
  void Reset(std::int32_t lineCount);
  // Follows an edit of the text, forgetting the layouts of the paragraphs it touched.
  void Apply(const TTextChange& change);
  // Forgets one paragraph's layout (its shown text changed).
  void Invalidate(std::int32_t line);

  // The rows known so far: every paragraph not laid out yet counts as one.
  std::int32_t RowCount();
  // The first row of a paragraph, and the paragraph and row (laying the paragraph out) of a row
  // index; an index past the end gives the last row.
  std::int32_t FirstRow(std::int32_t line);
  TMemoRow Row(std::int32_t index);
  // The row of a position: at a wrap the position belongs to the row it starts.
  std::int32_t RowOf(TTextPos p);
  // The widest row laid out so far, for the horizontal scroll range.
  std::int32_t WidestRow() const { return FWidest; }

  // The caret stops of a row's shown text, with offsets into the paragraph.
  const std::vector<TCaretStop>& RowStops(const TMemoRow& row);
  // The x of a position on its row, and the position on a row nearest an x.
  std::int32_t XOf(TTextPos p);
  TTextPos PosAt(std::int32_t rowIndex, std::int32_t x);

 private:
  struct TParagraph {
    std::vector<std::int32_t> Starts;  // where each row begins; empty until laid out
    std::int32_t Width = 0;
  };

  TParagraph& LaidOut(std::int32_t line);
  void Wrap(std::string_view text, TParagraph& p);
  void EnsurePrefix(std::int32_t line);
  std::int32_t RowsOf(std::int32_t line) const;

  TLineText FLineText;
  TStops FStops;
  std::int32_t FWrapWidth = 0;
  std::vector<TParagraph> FParagraphs;
  // FFirst[i] is the first row of paragraph i, valid for i < FPrefixValid.
  std::vector<std::int32_t> FFirst;
  std::int32_t FPrefixValid = 0;
  std::int32_t FWidest = 0;
  std::vector<TCaretStop> FScratch;
  std::vector<TCaretStop> FRowStops;
  TMemoRow FRowStopsOf{-1, 0, 0};
};
