#include "graphics/text/FaceRuns.h"

#include <hb.h>

#include "core/Utf8.h"

namespace {

TCharKind KindOf(char32_t code) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), code)) {
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_DASH_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_FINAL_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_INITIAL_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION:
      return TCharKind::Neutral;
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:  // joiners and variation selectors
      return TCharKind::Mark;
    default:
      return TCharKind::Normal;
  }
}

// The first face that covers code, or the primary face when none does.
std::int32_t FirstCovering(const TFaceCoverage& coverage, char32_t code) {
  for (std::int32_t f = 0; f < coverage.FaceCount(); ++f)
    if (coverage.Covers(f, code)) return f;
  return 0;
}

constexpr std::int32_t kPending = -1;

}  // namespace

void DecodeUtf8(std::string_view utf8, std::vector<TTextChar>& chars) {
  chars.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const TUtf8Char c = DecodeUtf8Char(utf8.substr(i));
    chars.push_back({c.Code, static_cast<std::uint32_t>(i), 0, KindOf(c.Code)});
    i += c.Length;
  }
}

void AssignFaces(std::span<TTextChar> chars, const TFaceCoverage& coverage) {
  const std::size_t n = chars.size();
  // Letters first: the primary face where it can, otherwise pending a choice for their word.
  for (TTextChar& c : chars)
    c.Face = c.Kind == TCharKind::Normal && !coverage.Covers(0, c.Code) ? kPending : 0;

  // A word is a stretch without neutral characters; its pending letters share one fallback.
  for (std::size_t begin = 0; begin < n;) {
    if (chars[begin].Kind == TCharKind::Neutral) {
      ++begin;
      continue;
    }
    std::size_t end = begin;
    bool pending = false;
    while (end < n && chars[end].Kind != TCharKind::Neutral) {
      pending = pending || chars[end].Face == kPending;
      ++end;
    }
    if (pending) {
      std::int32_t shared = 0;
      for (std::int32_t f = 1; f < coverage.FaceCount() && shared == 0; ++f) {
        bool all = true;
        for (std::size_t i = begin; i < end && all; ++i)
          all = chars[i].Face != kPending || coverage.Covers(f, chars[i].Code);
        if (all) shared = f;
      }
      // Without one face for the whole word, each letter keeps the face before it if it can.
      std::int32_t previous = 0;
      for (std::size_t i = begin; i < end; ++i) {
        if (chars[i].Face != kPending) continue;
        if (shared != 0) {
          chars[i].Face = shared;
        } else if (previous != 0 && coverage.Covers(previous, chars[i].Code)) {
          chars[i].Face = previous;
        } else {
          chars[i].Face = FirstCovering(coverage, chars[i].Code);
        }
        previous = chars[i].Face;
      }
    }
    begin = end;
  }

  // Marks and neutral characters follow the character before them; leading ones the next
  // letter.
  for (std::size_t i = 0; i < n; ++i) {
    if (chars[i].Kind == TCharKind::Normal) continue;
    std::int32_t neighbour = kPending;
    if (i > 0) {
      neighbour = chars[i - 1].Face;
    } else {
      for (std::size_t j = 1; j < n && neighbour == kPending; ++j)
        if (chars[j].Kind == TCharKind::Normal) neighbour = chars[j].Face;
    }
    if (neighbour != kPending && coverage.Covers(neighbour, chars[i].Code)) {
      chars[i].Face = neighbour;
    } else {
      chars[i].Face = FirstCovering(coverage, chars[i].Code);
    }
  }
}
