/*
 * Turns form text into a tree of TFormObject blocks, each holding its path-named properties and
 * then its nested child blocks, or into one standalone TFormProperty. Both entry points reject
 * text over the file-size cap and text with invalid UTF-8 before running a fresh TFormParser once.
 * The parser moves a byte offset forward while keeping a line and a column that count characters,
 * so that every block, property, value and list or set item records where it began. Every failure
 * throws a ReadError with a position and, where a property is involved, its qualified name. Each
 * count and size the formlimits namespace bounds is checked as it grows, before the item is
 * stored.
 */
#include "FormParser.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "FormLimits.h"
#include "FormText.h"
#include "core/MessageText.h"
#include "core/Utf8.h"

using formtext::ReadError;

namespace {

// Only ASCII letters and '_' start an identifier, so a leading digit or '-' sends ParseValue to
// ParseNumber instead.
bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Returns -1 for anything else, including the '\0' that Peek gives at the end; callers stop on a
// negative value.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A recursive-descent parser that tracks the line and column of every byte it passes. The text is
// known to be valid UTF-8 before it starts, so a character never ends in mid-sequence.
class TFormParser {
 public:
  // FText is a view, so the text passed in must outlive the parser.
  explicit TFormParser(std::string_view text) : FText(text) {}

  // One property line and nothing after it, for a host that sets a property from elsewhere
  // than a file.
  TFormProperty ParsePropertyLine() {
    SkipSpace();
    if (!IsIdentStart(Peek()))
      throw ReadError(Pos(), "a property name expected, found " + Describe());
    const TFormPos start = Pos();
    std::string first = ReadIdent();
    TFormProperty prop = ParseProperty(std::move(first), start, "");
    SkipSpace();
    if (!AtEnd()) throw ReadError(Pos(), "text after the value: " + Describe());
    return prop;
  }

  TFormObject ParseFile() {
    // Steps over a UTF-8 byte-order mark by moving FAt directly rather than through Advance, so
    // the column stays 1 and the first real character is reported at 1:1.
    if (FText.starts_with("\xEF\xBB\xBF")) FAt = 3;
    SkipSpace();
    if (AtEnd()) throw ReadError(Pos(), "unexpected end of file: a component block expected");
    TFormObject root;
    root.Pos = Pos();
    if (!IsIdentStart(Peek())) throw ReadError(Pos(), "a class name expected, found " + Describe());
    root.ClassName = ReadIdent();
    // The root's block counts as depth 1 towards kMaxNesting, but FComponents never counts it.
    ParseObject(root, 1);
    SkipSpace();
    // Only whitespace may follow the root's closing brace.
    if (!AtEnd()) throw ReadError(Pos(), "text after the end of the form: " + Describe());
    return root;
  }

 private:
  bool AtEnd() const { return FAt >= FText.size(); }
  char Peek() const { return AtEnd() ? '\0' : FText[FAt]; }
  TFormPos Pos() const { return {FLine, FColumn}; }

  // Callers must make sure the parser is not at the end, since the index is unchecked.
  // Continuation bytes (10xxxxxx) leave the column alone: for "é=", C3 moves the column from 1 to
  // 2, A9 keeps it at 2, so '=' is reported at column 2.
  void Advance() {
    const char c = FText[FAt++];
    if (c == '\n') {
      ++FLine;
      FColumn = 1;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++FColumn;
    }
  }

  // Only these four characters count as space; the grammar has no comments.
  void SkipSpace() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return;
      Advance();
    }
  }

  // The character at the current place, as an error message shows it.
  std::string Describe() const {
    // Printable ASCII other than the space is quoted as itself; the space, control characters and
    // non-ASCII show as a code point, a space as "U+0020".
    if (AtEnd()) return "the end of the file";
    const auto c = static_cast<unsigned char>(Peek());
    if (c >= 0x21 && c < 0x7F) return std::string("'") + static_cast<char>(c) + "'";
    const char32_t cp = DecodeUtf8Char(FText.substr(FAt)).Code;
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    return buf;
  }

  // An identifier is ASCII, so its length in bytes is its length in characters. Every message
  // that quotes one goes through QuoteForMessage, since even one of the longest allowed would
  // make a message hard to read.
  std::string ReadIdent() {
    // A caller checks IsIdentStart first, since an empty identifier would be returned otherwise.
    // The limit is tested before each character is taken, so exactly 255 characters pass and a
    // 256th throws, quoting the 255 read.
    const TFormPos pos = Pos();
    const std::size_t start = FAt;
    while (!AtEnd() && IsIdentChar(Peek())) {
      if (FAt - start == formlimits::kMaxIdentLength)
        throw ReadError(pos,
                        "an identifier longer than " + std::to_string(formlimits::kMaxIdentLength) +
                            " characters: " + QuoteForMessage(FText.substr(start, FAt - start)));
      Advance();
    }
    return std::string(FText.substr(start, FAt - start));
  }

  // The block of obj, whose class name has been read: an optional name, then '{', properties,
  // nested blocks and '}'.
  void ParseObject(TFormObject& obj, int depth) {
    SkipSpace();
    if (IsIdentStart(Peek())) {
      obj.NamePos = Pos();
      obj.Name = ReadIdent();
      SkipSpace();
    }
    // The block's name if it has one, else its class name, quoted once for all of the block's
    // messages.
    const std::string title = QuoteForMessage(obj.Name.empty() ? obj.ClassName : obj.Name);
    if (AtEnd()) throw ReadError(Pos(), "unexpected end of file: '{' expected after " + title);
    if (Peek() != '{')
      throw ReadError(Pos(), "'{' expected after " + title + ", found " + Describe());
    Advance();
    for (;;) {
      SkipSpace();
      if (AtEnd())
        throw ReadError(Pos(), "unexpected end of file: the block of " + title + " is not closed");
      if (Peek() == '}') {
        Advance();
        return;
      }
      if (!IsIdentStart(Peek()))
        throw ReadError(Pos(), "a property or a component expected, found " + Describe());
      const TFormPos start = Pos();
      std::string first = ReadIdent();
      // An identifier followed at once by '.' or, after optional whitespace, by '=' starts a
      // property; anything else makes it a child's class name. The comma operator skips whitespace
      // only when no '.' follows directly, so "Font .Name" is not a path: Peek sees '.', not '=',
      // and the check below rejects it.
      if (Peek() == '.' || (SkipSpace(), Peek() == '=')) {
        // Properties must precede children: once a block has a child, any later property line
        // fails.
        if (!obj.Children.empty())
          throw ReadError(start, title + "." + QuoteForMessage(first),
                          "properties come before the components nested in " + title);
        // The per-block cap is tested before adding; the file-wide counter is bumped first, so the
        // 400001st property line in the file fails.
        if (obj.Properties.size() >= formlimits::kMaxBlockProperties)
          throw ReadError(start, title + "." + QuoteForMessage(first),
                          "a block with more than " +
                              std::to_string(formlimits::kMaxBlockProperties) + " properties");
        if (++FProperties > formlimits::kMaxProperties)
          throw ReadError(start, title + "." + QuoteForMessage(first),
                          "more than " + std::to_string(formlimits::kMaxProperties) +
                              " properties in the file");
        obj.Properties.push_back(ParseProperty(std::move(first), start, title));
        continue;
      }
      // After a class name comes either the component's name or '{' directly.
      if (!IsIdentStart(Peek()) && Peek() != '{')
        throw ReadError(Pos(), title + "." + QuoteForMessage(first),
                        "'=' expected, found " + Describe());
      // depth is this block's level; its child would sit one deeper, so a block at level 32 can
      // have no children.
      if (depth >= formlimits::kMaxNesting)
        throw ReadError(start, "components nested deeper than " +
                                   std::to_string(formlimits::kMaxNesting) + " levels");
      if (++FComponents > formlimits::kMaxComponents)
        throw ReadError(start,
                        "more than " + std::to_string(formlimits::kMaxComponents) + " components");
      // The reference into Children stays valid while the recursion fills the child, because
      // nothing is appended to obj.Children until the next loop pass.
      TFormObject& child = obj.Children.emplace_back();
      child.Pos = start;
      child.ClassName = std::move(first);
      ParseObject(child, depth + 1);
    }
  }

  // The first identifier has already been read by the caller; title is empty for a standalone
  // line.
  TFormProperty ParseProperty(std::string first, TFormPos start, const std::string& title) {
    TFormProperty prop;
    prop.Pos = start;
    prop.Path.push_back(std::move(first));
    while (Peek() == '.') {
      Advance();
      // The part after a '.' must follow with no whitespace, so "Font. Name" fails here.
      if (!IsIdentStart(Peek()))
        throw ReadError(Pos(), "a property name expected after '.', found " + Describe());
      // Tested before each append, so eight parts are accepted and a ninth throws.
      if (prop.Path.size() >= static_cast<std::size_t>(formlimits::kMaxPathParts))
        throw ReadError(
            start, Qualified(title, prop.Path),
            "a path longer than " + std::to_string(formlimits::kMaxPathParts) + " parts");
      prop.Path.push_back(ReadIdent());
    }
    SkipSpace();
    if (Peek() != '=')
      throw ReadError(Pos(), Qualified(title, prop.Path), "'=' expected, found " + Describe());
    Advance();
    SkipSpace();
    // The qualified name is built once and passed down, so every value error names the property it
    // belongs to.
    prop.Value = ParseValue(Qualified(title, prop.Path));
    return prop;
  }

  // A property as messages name it: within its block's title, or alone on a line of its own.
  static std::string Qualified(const std::string& title, const std::vector<std::string>& path) {
    return title.empty() ? JoinPath(path) : title + "." + JoinPath(path);
  }

  static std::string JoinPath(const std::vector<std::string>& path) {
    std::string s;
    // Each part is quoted on its own and the parts are joined with dots.
    for (const std::string& p : path) s += (s.empty() ? "" : ".") + QuoteForMessage(p);
    return s;
  }

  // The value's kind is chosen by its first character alone, and its position is where that
  // character stands.
  TFormValue ParseValue(const std::string& property) {
    TFormValue v;
    v.Pos = Pos();
    const char c = Peek();
    if (AtEnd()) throw ReadError(Pos(), property, "unexpected end of file: a value expected");
    if (c == '"') {
      v.Kind = TFormValueKind::fvString;
      v.Text = ParseString(property);
    } else if (c == '-' || IsDigit(c)) {
      v.Kind = TFormValueKind::fvNumber;
      ParseNumber(v, property);
    } else if (IsIdentStart(c)) {
      v.Kind = TFormValueKind::fvIdent;
      v.Text = ReadIdent();
    } else if (c == '[') {
      v.Kind = TFormValueKind::fvSet;
      ParseSet(v, property);
    } else if (c == '(') {
      v.Kind = TFormValueKind::fvList;
      ParseList(v, property);
    } else if (c == '<') {
      v.Kind = TFormValueKind::fvBinary;
      ParseBinary(v, property);
    } else {
      throw ReadError(Pos(), property, "a value expected, found " + Describe());
    }
    return v;
  }

  // The sign and an optional 0x or 0X prefix come first; "-0x10" reads as -16.
  void ParseNumber(TFormValue& v, const std::string& property) {
    const std::size_t start = FAt;
    const bool negative = Peek() == '-';
    if (negative) Advance();
    int base = 10;
    if (Peek() == '0' && FAt + 1 < FText.size() &&
        (FText[FAt + 1] == 'x' || FText[FAt + 1] == 'X')) {
      base = 16;
      Advance();
      Advance();
    }
    std::uint64_t magnitude = 0;
    bool overflow = false;
    int digits = 0;
    // Digits keep being consumed after an overflow, so the whole token is eaten. A hex letter ends
    // a decimal number because d must be below base.
    for (int d; !AtEnd() && (d = HexValue(Peek())) >= 0 && d < base; Advance(), ++digits) {
      if (magnitude > (UINT64_MAX - static_cast<unsigned>(d)) / static_cast<unsigned>(base))
        overflow = true;
      else
        magnitude = magnitude * static_cast<unsigned>(base) + static_cast<unsigned>(d);
    }
    // Rejects a lone "-" or "0x" and any number followed straight away by an identifier character:
    // in "12ab" the loop stops at 'a', which then fails here.
    if (digits == 0 || IsIdentChar(Peek())) throw ReadError(v.Pos, property, "malformed number");
    // Text keeps the raw spelling, sign and prefix included, even when Number is not set.
    v.Text = std::string(FText.substr(start, FAt - start));
    constexpr std::uint64_t kMaxPositive = static_cast<std::uint64_t>(INT64_MAX);
    // An out-of-range value leaves Number as it was. A negative value may reach 2^63:
    // "-9223372036854775808" wraps through the unsigned subtraction to INT64_MIN, and C++20
    // defines that conversion modulo 2^64.
    if (overflow || magnitude > kMaxPositive + (negative ? 1 : 0)) return;
    v.Number =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  }

  // Steps past the opening quote. Bytes from 0x80 up are copied one by one; the text was already
  // checked as UTF-8.
  std::string ParseString(const std::string& property) {
    const TFormPos start = Pos();
    Advance();
    std::string s;
    for (;;) {
      if (AtEnd()) throw ReadError(Pos(), property, "unexpected end of file in a string");
      const char c = Peek();
      if (c == '"') {
        Advance();
        return s;
      }
      // Reported at the opening quote, since that is where the string began.
      if (c == '\n' || c == '\r')
        throw ReadError(start, property, "the string does not end on its line");
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        throw ReadError(Pos(), property,
                        "control character " + Describe() + " in a string: write it as an escape");
      if (c == '\\') {
        ParseEscape(s, property);
      } else {
        s += c;
        Advance();
      }
      // Checked after every byte or escape, so the error comes as soon as the string is one byte
      // over the limit.
      if (s.size() > formlimits::kMaxStringLength)
        throw ReadError(
            start, property,
            "a string longer than " + std::to_string(formlimits::kMaxStringLength) + " bytes");
    }
  }

  void ParseEscape(std::string& s, const std::string& property) {
    const TFormPos at = Pos();
    Advance();
    if (AtEnd()) throw ReadError(Pos(), property, "unexpected end of file in a string");
    const char c = Peek();
    switch (c) {
      case 'n':
        s += '\n';
        break;
      case 'r':
        s += '\r';
        break;
      case 't':
        s += '\t';
        break;
      case '"':
        s += '"';
        break;
      case '\\':
        s += '\\';
        break;
      case 'u': {
        Advance();
        if (Peek() != '{') throw ReadError(at, property, "\\u takes 1 to 6 hex digits in { }");
        Advance();
        std::uint32_t cp = 0;
        int digits = 0;
        for (int d; (d = HexValue(Peek())) >= 0; Advance()) {
          if (++digits > 6) break;
          cp = cp * 16 + static_cast<std::uint32_t>(d);
        }
        if (digits == 0 || digits > 6 || Peek() != '}')
          throw ReadError(at, property, "\\u takes 1 to 6 hex digits in { }");
        // Surrogates and values above U+10FFFF are refused, so AppendUtf8 only ever gets scalar
        // values.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
          throw ReadError(at, property, "\\u{...} is not a Unicode character");
        AppendUtf8(s, cp);
        break;
      }
      default:
        // A letter, digit or '_' is shown bare after the backslash, any other character in
        // Describe's form.
        throw ReadError(at, property,
                        "unknown escape \\" + (IsIdentChar(c) ? std::string(1, c) : Describe()));
    }
    Advance();
  }

  // "[]" is the empty set. Elements are identifiers separated by commas, and a trailing comma
  // fails: in "[a,]" the loop finds ']' where an element must start. Duplicates are not rejected
  // here; ItemPos runs in step with Items.
  void ParseSet(TFormValue& v, const std::string& property) {
    Advance();
    SkipSpace();
    if (Peek() == ']') {
      Advance();
      return;
    }
    for (;;) {
      SkipSpace();
      if (AtEnd()) throw ReadError(Pos(), property, "unexpected end of file in a set");
      if (!IsIdentStart(Peek()))
        throw ReadError(Pos(), property, "a set element expected, found " + Describe());
      if (v.Items.size() >= formlimits::kMaxSetItems)
        throw ReadError(
            Pos(), property,
            "a set with more than " + std::to_string(formlimits::kMaxSetItems) + " elements");
      v.ItemPos.push_back(Pos());
      v.Items.push_back(ReadIdent());
      SkipSpace();
      if (AtEnd()) throw ReadError(Pos(), property, "unexpected end of file in a set");
      if (Peek() == ']') {
        Advance();
        return;
      }
      if (Peek() != ',')
        throw ReadError(Pos(), property, "',' or ']' expected, found " + Describe());
      Advance();
    }
  }

  // Strings follow one another separated only by whitespace, with no commas; each item's position
  // is its opening quote.
  void ParseList(TFormValue& v, const std::string& property) {
    Advance();
    for (;;) {
      SkipSpace();
      if (AtEnd()) throw ReadError(Pos(), property, "unexpected end of file in a string list");
      if (Peek() == ')') {
        Advance();
        return;
      }
      if (Peek() != '"')
        throw ReadError(Pos(), property, "a string or ')' expected, found " + Describe());
      if (v.Items.size() >= formlimits::kMaxListLines)
        throw ReadError(
            Pos(), property,
            "a string list longer than " + std::to_string(formlimits::kMaxListLines) + " lines");
      v.ItemPos.push_back(Pos());
      v.Items.push_back(ParseString(property));
    }
  }

  // high holds a pending first nibble, or -1 when none is pending. Whitespace may come anywhere,
  // even inside a byte: in "<A 1F>" 'A' and '1' make 0xA1, then 'F' is left pending, and '>'
  // reports an odd count at F's place.
  void ParseBinary(TFormValue& v, const std::string& property) {
    Advance();
    int high = -1;
    TFormPos highPos;
    for (;;) {
      SkipSpace();
      if (AtEnd()) throw ReadError(Pos(), property, "unexpected end of file in binary data");
      if (Peek() == '>') {
        if (high >= 0) throw ReadError(highPos, property, "an odd number of hex digits");
        Advance();
        return;
      }
      const int d = HexValue(Peek());
      if (d < 0)
        throw ReadError(Pos(), property, "a hex digit or '>' expected, found " + Describe());
      if (high < 0) {
        high = d;
        highPos = Pos();
      } else {
        // The cap is checked before each byte is stored, at the place of the byte's first digit.
        if (v.Bytes.size() >= formlimits::kMaxBinaryLength)
          throw ReadError(
              highPos, property,
              "binary data longer than " + std::to_string(formlimits::kMaxBinaryLength) + " bytes");
        v.Bytes.push_back(static_cast<std::uint8_t>(high * 16 + d));
        high = -1;
      }
      Advance();
    }
  }

  // FAt is a byte offset; FLine and FColumn are 1-based and always describe FAt.
  std::string_view FText;
  std::size_t FAt = 0;
  int FLine = 1;
  int FColumn = 1;
  // The component blocks seen so far, root's not counted.
  int FComponents = 0;
  // The property lines seen so far, in all blocks.
  std::size_t FProperties = 0;
};

// The place of a byte offset, for an error found before parsing starts.
TFormPos PosOf(std::string_view text, std::size_t offset) {
  // Counts exactly as Advance does, so a position reported before parsing matches one the parser
  // would give for the same byte. offset must not exceed the text's size.
  TFormPos pos;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++pos.Line;
      pos.Column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++pos.Column;
    }
  }
  return pos;
}

}  // namespace

TFormObject ParseForm(std::string_view text) {
  // The size check comes first, so an oversized text is never scanned; the error points at 1:1.
  if (text.size() > formlimits::kMaxFileSize)
    throw ReadError(
        {1, 1}, "the file is larger than " + std::to_string(formlimits::kMaxFileSize) + " bytes");
  // bad is the offset of the first invalid byte; the parser's column counting and Describe's
  // decoding rely on this check having passed.
  if (const std::size_t bad = FindInvalidUtf8(text); bad != std::string_view::npos)
    throw ReadError(PosOf(text, bad), "invalid UTF-8");
  return TFormParser(text).ParseFile();
}

// The same two checks as ParseForm, but the parse expects a single property line with nothing
// after it.
TFormProperty ParseFormProperty(std::string_view text) {
  if (text.size() > formlimits::kMaxFileSize)
    throw ReadError(
        {1, 1}, "the text is larger than " + std::to_string(formlimits::kMaxFileSize) + " bytes");
  if (const std::size_t bad = FindInvalidUtf8(text); bad != std::string_view::npos)
    throw ReadError(PosOf(text, bad), "invalid UTF-8");
  return TFormParser(text).ParsePropertyLine();
}
