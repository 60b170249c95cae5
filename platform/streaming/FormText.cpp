/*
 * Writes strings as quoted literals and bytes as hex, in the lexical form the parser reads back,
 * and builds read errors whose message begins with the line and the column.
 */
#include "FormText.h"

namespace formtext {

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendCodeEscape(std::string& out, std::uint32_t cp) {
  out += "\\u{";
  char digits[8];
  int n = 0;
  do {
    digits[n++] = kHexDigits[cp & 0xF];
    cp >>= 4;
  } while (cp);
  while (n) out += digits[--n];
  out += '}';
}
}  // namespace

void AppendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          AppendCodeEscape(out, c);
        } else if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(s[i + 1]) <= 0x9F) {
          // The C1 controls (U+0080 to U+009F) are invisible in an editor too.
          AppendCodeEscape(out, static_cast<unsigned char>(s[i + 1]));
          ++i;
        } else {
          // Any other byte, including the rest of a multi-byte UTF-8 sequence, is copied
          // unchanged.
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

// Two uppercase digits per byte, high nibble first, with no separators: 0xA5 gives "A5".
void AppendHex(std::string& out, std::span<const std::uint8_t> bytes) {
  for (std::uint8_t b : bytes) {
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 0xF];
  }
}

EReadError ReadError(TFormPos pos, std::string_view message) {
  return EReadError("Line " + std::to_string(pos.Line) + ", column " + std::to_string(pos.Column) +
                    ": " + std::string(message));
}

EReadError ReadError(TFormPos pos, std::string_view property, std::string_view message) {
  return EReadError("Line " + std::to_string(pos.Line) + ", column " + std::to_string(pos.Column) +
                    ", property " + std::string(property) + ": " + std::string(message));
}

}  // namespace formtext
