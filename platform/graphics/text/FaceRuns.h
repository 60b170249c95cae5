#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// How a character takes part in choosing faces: letters choose, spaces and punctuation go with
// their neighbours, marks with the character they modify.
enum class TCharKind : std::uint8_t { Normal, Neutral, Mark };

// One character of a line: its code point, the byte offset where its UTF-8 starts and the index
// of the face that draws it (0 the primary face, then the fallbacks in their order).
struct TTextChar {
  char32_t Code = 0;
  std::uint32_t Offset = 0;
  std::int32_t Face = 0;
  TCharKind Kind = TCharKind::Normal;
};

// Which faces cover which characters.
class TFaceCoverage {
 public:
  virtual ~TFaceCoverage() = default;
  virtual std::int32_t FaceCount() const = 0;
  virtual bool Covers(std::int32_t face, char32_t code) const = 0;
};

// Decodes UTF-8 into chars (reusing its storage), each with its kind. A byte that starts no valid
// sequence becomes U+FFFD on its own, so that every byte belongs to exactly one character.
void DecodeUtf8(std::string_view utf8, std::vector<TTextChar>& chars);

// Chooses the face of every character. A character goes to the primary face when it covers it;
// a word that the primary face lacks goes to the first fallback that covers all of it, so that
// one word never mixes two fallback faces; spaces, punctuation and combining marks join the face
// of the character before them (or after them, at the start) when that face covers them. A
// character that no face covers stays with the primary face.
void AssignFaces(std::span<TTextChar> chars, const TFaceCoverage& coverage);
