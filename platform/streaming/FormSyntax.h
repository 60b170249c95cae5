#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The parsed form of a form file: what the parser builds and the reader applies. The whole file
// is parsed before anything is created, so a file with a syntax error creates nothing and calls
// no setter.

// A place in the file, 1-based; the column counts characters, not bytes.
struct TFormPos {
  int Line = 1;
  int Column = 1;
};

enum class TFormValueKind { fvNumber, fvIdent, fvString, fvSet, fvList, fvBinary };

struct TFormValue {
  TFormValueKind Kind = TFormValueKind::fvNumber;
  TFormPos Pos;
  // A number's literal, an identifier, or a string's contents with its escapes resolved.
  std::string Text;
  // A number's value; empty when the literal does not fit 64 bits.
  std::optional<std::int64_t> Number;
  // A set's element names or a string list's lines, with where each stands.
  std::vector<std::string> Items;
  std::vector<TFormPos> ItemPos;
  std::vector<std::uint8_t> Bytes;
};

// "Font.Name = ..." has the path {"Font", "Name"}.
struct TFormProperty {
  std::vector<std::string> Path;
  TFormPos Pos;
  TFormValue Value;
};

// One component block: its properties, then the components nested in it.
struct TFormObject {
  std::string ClassName;
  std::string Name;  // empty for an unnamed component
  TFormPos Pos;
  TFormPos NamePos;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
};
