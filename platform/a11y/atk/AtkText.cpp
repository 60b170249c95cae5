/*
 * Answers ATK's text queries by asking the control for its accessible text afresh on every call,
 * so no text is cached here between calls. Offsets and counts are in characters and are converted
 * to bytes only where a character is decoded. When the control is gone or has no text, each query
 * answers as if the text were empty. Returned strings are new copies from g_strdup, as ATK's
 * getters expect the caller to free them.
 */
#include <algorithm>

#include "a11y/atk/AtkObjects.h"
#include "core/Utf8.h"
#include "ui/AccessibleText.h"
#include "ui/Control.h"

// A control's text for the reader: ranges, characters, lines, the caret and the selection, all
// in characters as ATK counts them.
namespace {

bool TextOf(AtkText* object, TAccessibleText& t) {
  TControl* control = ControlOf(ATK_OBJECT(object));
  return control && control->AccessibleText(t);
}

gchar* Copy(const std::string& s) { return g_strdup(s.c_str()); }

gchar* GetText(AtkText* object, gint start, gint end) {
  TAccessibleText t;
  if (!TextOf(object, t)) return g_strdup("");
  return Copy(AccessibleSubstring(t.Content, start, end));
}

gint GetCharacterCount(AtkText* object) {
  TAccessibleText t;
  return TextOf(object, t) ? static_cast<gint>(AccessibleCharCount(t.Content)) : 0;
}

gint GetCaretOffset(AtkText* object) {
  TAccessibleText t;
  return TextOf(object, t) ? static_cast<gint>(t.Caret) : 0;
}

gunichar GetCharacterAtOffset(AtkText* object, gint offset) {
  TAccessibleText t;
  if (!TextOf(object, t) || offset < 0) return 0;
  const std::size_t at = AccessibleByteOffset(t.Content, offset);
  return at < t.Content.size() ? DecodeUtf8Char(std::string_view(t.Content).substr(at)).Code : 0;
}

// The piece of the text around offset for a boundary; words are left to the reader's own
// rules, and come back as empty.
gchar* Piece(const std::string& text, gint offset, bool lineStart, bool line, bool character,
             gint* start, gint* end) {
  // The offset is clamped into 0..count, so an offset past either end reads the nearest end
  // instead of failing. Word and sentence boundaries take neither branch below: from and to stay
  // at the offset, and the piece is empty.
  const std::int64_t count = AccessibleCharCount(text);
  const std::int64_t at = std::clamp<std::int64_t>(offset, 0, count);
  std::int64_t from = at, to = at;
  if (character) {
    to = std::min(at + 1, count);
  } else if (line) {
    const TAccessibleLine l = AccessibleLineAt(text, at);
    from = l.Start;
    to = l.End;
    // From the start of the line to that of the next one, or from the end of the line before to
    // this line's end: the line break goes with the line after it or with the one before.
    if (lineStart) {
      if (to < count) ++to;
    } else if (from > 0) {
      --from;
    }
  }
  if (start) *start = static_cast<gint>(from);
  if (end) *end = static_cast<gint>(to);
  return Copy(AccessibleSubstring(text, from, to));
}

gchar* GetTextAtOffset(AtkText* object, gint offset, AtkTextBoundary boundary, gint* start,
                       gint* end) {
  TAccessibleText t;
  // With no text, Piece still runs and writes an empty range, so start and end are never left
  // unset.
  if (!TextOf(object, t)) t.Content.clear();
  const bool character = boundary == ATK_TEXT_BOUNDARY_CHAR;
  const bool line = boundary == ATK_TEXT_BOUNDARY_LINE_START || boundary == ATK_TEXT_BOUNDARY_LINE_END;
  return Piece(t.Content, offset, boundary == ATK_TEXT_BOUNDARY_LINE_START, line, character, start,
               end);
}

gchar* GetStringAtOffset(AtkText* object, gint offset, AtkTextGranularity granularity,
                         gint* start, gint* end) {
  TAccessibleText t;
  if (!TextOf(object, t)) t.Content.clear();
  // A paragraph is read as a line, and this query always keeps the line break with the line before
  // it.
  const bool line = granularity == ATK_TEXT_GRANULARITY_LINE ||
                    granularity == ATK_TEXT_GRANULARITY_PARAGRAPH;
  return Piece(t.Content, offset, true, line, granularity == ATK_TEXT_GRANULARITY_CHAR, start, end);
}

gint GetNSelections(AtkText* object) {
  TAccessibleText t;
  // At most one selection exists, and only when it is non-empty; a bare caret counts as none.
  return TextOf(object, t) && t.SelectionEnd > t.SelectionStart ? 1 : 0;
}

gchar* GetSelection(AtkText* object, gint index, gint* start, gint* end) {
  TAccessibleText t;
  // Only selection 0 exists; anything else yields a null string and an empty 0..0 range.
  if (index != 0 || !TextOf(object, t) || t.SelectionEnd <= t.SelectionStart) {
    if (start) *start = 0;
    if (end) *end = 0;
    return nullptr;
  }
  if (start) *start = static_cast<gint>(t.SelectionStart);
  if (end) *end = static_cast<gint>(t.SelectionEnd);
  return Copy(AccessibleSubstring(t.Content, t.SelectionStart, t.SelectionEnd));
}

AtkAttributeSet* GetRunAttributes(AtkText* object, gint offset, gint* start, gint* end) {
  // The whole text is reported as one run with no attributes.
  if (start) *start = 0;
  if (end) *end = GetCharacterCount(object);
  return nullptr;
}

void GetCharacterExtents(AtkText* object, gint, gint* x, gint* y, gint* width, gint* height,
                         AtkCoordType coords) {
  // Each character is placed at the object's own corner and given no size.
  atk_component_get_extents(ATK_COMPONENT(object), x, y, nullptr, nullptr, coords);
  if (width) *width = 0;
  if (height) *height = 0;
}

gint GetOffsetAtPoint(AtkText*, gint, gint, AtkCoordType) { return -1; }

}  // namespace

void InitTextInterface(AtkTextIface* iface) {
  iface->get_text = GetText;
  iface->get_character_count = GetCharacterCount;
  iface->get_caret_offset = GetCaretOffset;
  iface->get_character_at_offset = GetCharacterAtOffset;
  iface->get_text_at_offset = GetTextAtOffset;
  iface->get_string_at_offset = GetStringAtOffset;
  iface->get_n_selections = GetNSelections;
  iface->get_selection = GetSelection;
  iface->get_run_attributes = GetRunAttributes;
  iface->get_character_extents = GetCharacterExtents;
  iface->get_offset_at_point = GetOffsetAtPoint;
}
