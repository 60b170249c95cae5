#pragma once

// Where one user-perceived character of a UTF-8 text ends and the next begins, and what kind
// of character it is for moving by words. A character here is a practical subset of an extended
// grapheme cluster: a base with its combining marks and variation selectors, an emoji with its
// skin-tone modifier or joined to the next one by a zero-width joiner, a pair of regional
// indicators (a flag), CR LF, and a Hangul syllable built from conjoining jamo. A byte that
// starts no well-formed UTF-8 sequence is one character of its own, as core/Utf8.h decodes it.
//
// Offsets are byte offsets. Every function accepts any offset: one inside a UTF-8 sequence or
// past the end is handled as the comments say, never read out of bounds.

#include <cstddef>
#include <string_view>

// How word motion sees a character: a run of Word characters is a word, a run of Space
// characters separates words, and each Other character (punctuation, symbols) stands apart.
enum class TCharClass { Space, Word, Other };

// The first character boundary after offset; text.size() when there is none (or offset is at
// or past the end).
std::size_t NextCharBoundary(std::string_view text, std::size_t offset);
// The last character boundary before offset; 0 when there is none. An offset past the end
// counts as the end.
std::size_t PrevCharBoundary(std::string_view text, std::size_t offset);
// Whether a character begins or ends at offset. The start and the end of the text are
// boundaries; an offset past the end is not.
bool IsCharBoundary(std::string_view text, std::size_t offset);

// The class of a code point: spaces and tabs are Space; ASCII letters, digits and '_' and every
// other code point that is no punctuation, symbol, space or control (letters of every script,
// Hangul, CJK ideographs, combining marks) are Word; the rest is Other.
TCharClass CharClassOf(char32_t code);
// The class of the character that begins at offset, decided by its first code point; an
// invalid byte is Other. Space at or past the end, where there is no character.
TCharClass CharClassAt(std::string_view text, std::size_t offset);
