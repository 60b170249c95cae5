#include "graphics/text/FaceRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Faces that cover what their strings list: face 0 "Latin" (ASCII letters, digits, space and
// punctuation), then fallbacks given per case.
class TListCoverage : public TFaceCoverage {
 public:
  explicit TListCoverage(std::vector<std::u32string> faces) : FFaces(std::move(faces)) {}
  std::int32_t FaceCount() const override { return static_cast<std::int32_t>(FFaces.size()); }
  bool Covers(std::int32_t face, char32_t code) const override {
    return FFaces[face].find(code) != std::u32string::npos;
  }

 private:
  std::vector<std::u32string> FFaces;
};

const std::u32string kLatin = U"abcdefghijklmnopqrstuvwxyzS .,%0123456789";

std::string FacesOf(std::string_view utf8, const TFaceCoverage& coverage) {
  std::vector<TTextChar> chars;
  DecodeUtf8(utf8, chars);
  AssignFaces(chars, coverage);
  std::string faces;
  for (const TTextChar& c : chars) faces += static_cast<char>('0' + c.Face);
  return faces;
}

TEST(FaceRuns, ChoosesOneFacePerWordAndKeepsNeutralsWithTheirNeighbours) {
  const struct {
    const char* Text;
    std::vector<std::u32string> Faces;
    const char* Expected;
  } cases[] = {
      {"Sample 57%", {kLatin}, "0000000000"},
      // The space and the full stop after Hangul stay in the Hangul face, which has them.
      {"Sample에 있습니다.", {kLatin, U"에있습니다 ."}, "0000001111111"},
      // Without a space of its own the Hangul face hands the space back to the primary face.
      {"에 있", {kLatin, U"에있"}, "101"},
      // A leading space joins the word after it.
      {" 있다", {kLatin, U" 있다"}, "111"},
      // The first fallback lacks a syllable of the word, the second has all of them: the whole
      // word goes to the second rather than mixing the two.
      {"가나다", {kLatin, U"가다", U"가나다"}, "222"},
      // No face has all of it: each syllable keeps the face before it where it can.
      {"가나다", {kLatin, U"가다", U"나다"}, "122"},
      // A combining mark stays with its base letter's face when that face has it, and is
      // drawn from a face that has it rather than as a missing glyph when it does not.
      {"가\u0301", {kLatin, U"가\u0301"}, "11"},
      {"e\u0301", {kLatin, U"\u0301"}, "01"},
      // What nobody covers stays with the primary face.
      {"a\u4E00b", {kLatin, U"가"}, "000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FacesOf(c.Text, TListCoverage(c.Faces)), c.Expected) << c.Text;
}

TEST(FaceRuns, DecodesUtf8AndReplacesEveryBadByte) {
  const struct {
    std::string Text;
    std::u32string Codes;
    std::vector<std::uint32_t> Offsets;
  } cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600", {0, 1, 3, 6}},
      {"\xFF\x80z", U"\uFFFD\uFFFDz", {0, 1, 2}},
      // A truncated sequence, an overlong form and a surrogate are one replacement a byte.
      {"\xE2\x82", U"\uFFFD\uFFFD", {0, 1}},
      {"\xC0\xAF", U"\uFFFD\uFFFD", {0, 1}},
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", {0, 1, 2}},
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", {0, 1, 2, 3}},
      {"", U"", {}},
  };
  for (const auto& c : cases) {
    std::vector<TTextChar> chars;
    DecodeUtf8(c.Text, chars);
    std::u32string codes;
    std::vector<std::uint32_t> offsets;
    for (const TTextChar& ch : chars) {
      codes += ch.Code;
      offsets.push_back(ch.Offset);
    }
    EXPECT_EQ(codes, c.Codes);
    EXPECT_EQ(offsets, c.Offsets);
  }
}

}  // namespace
