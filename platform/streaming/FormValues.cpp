/*
 * Converts a parsed form value into the 64-bit ordinal that an integer, enumeration, boolean or
 * set property's setter takes, raising a read error at the value's place for a wrong kind, an
 * unknown name or an out-of-range number. OrdinalValue picks one of three helpers by the property
 * type's kind, and DescribeKind words a value's kind for these messages and for the reader's.
 */
#include "FormValues.h"

#include <string>

#include "FormText.h"
#include "core/MessageText.h"

using formtext::ReadError;

const char* DescribeKind(TFormValueKind kind) {
  switch (kind) {
    case TFormValueKind::fvNumber:
      return "a number";
    case TFormValueKind::fvIdent:
      return "a name";
    case TFormValueKind::fvString:
      return "a string";
    case TFormValueKind::fvSet:
      return "a set";
    case TFormValueKind::fvList:
      return "a string list";
    case TFormValueKind::fvBinary:
      return "binary data";
  }
  // Reached only when kind holds a value outside the enumerators.
  return "a value";
}

namespace {

std::string Expected(const std::string& what, const TFormValue& v) {
  return what + " expected, found " + DescribeKind(v.Kind);
}

// A name is first looked up as a constant of the type. If the type has names and this one is
// unknown, the error names the type; otherwise the name falls through and is rejected as "an
// integer expected".
std::int64_t IntegerValue(const TFormValue& v, const TTypeInfo& type, std::string_view property) {
  const bool named = !type.Idents.empty();
  if (v.Kind == TFormValueKind::fvIdent) {
    if (auto value = type.ValueOf(v.Text)) return *value;
    if (named)
      throw ReadError(v.Pos, property,
                      QuoteForMessage(v.Text) + " is not a " + type.Name + " constant");
  }
  if (v.Kind != TFormValueKind::fvNumber)
    throw ReadError(v.Pos, property,
                    Expected(named ? std::string("a number or a ") + type.Name + " constant"
                                   : std::string("an integer"),
                             v));
  // An empty Number means the literal did not fit 64 bits, so it is reported as out of range too;
  // with a range of 0 to 255, "300" is refused and the message quotes the literal and both bounds.
  if (!v.Number || *v.Number < type.MinValue || *v.Number > type.MaxValue)
    throw ReadError(v.Pos, property,
                    QuoteForMessage(v.Text) + " is out of range for " + type.Name + " (" +
                        std::to_string(type.MinValue) + " to " + std::to_string(type.MaxValue) +
                        ")");
  return *v.Number;
}

std::int64_t NameValue(const TFormValue& v, const TTypeInfo& type, std::string_view property) {
  const std::string what = type.Kind == TTypeKind::tkBoolean
                               ? std::string("True or False")
                               : std::string("a ") + type.Name + " name";
  // Only a name is accepted; for a boolean the message asks for True or False rather than a type
  // name.
  if (v.Kind != TFormValueKind::fvIdent) throw ReadError(v.Pos, property, Expected(what, v));
  if (auto value = type.ValueOf(v.Text)) return *value;
  throw ReadError(v.Pos, property, QuoteForMessage(v.Text) + " is not a " + type.Name + " value");
}

std::int64_t SetValue(const TFormValue& v, const TTypeInfo& type, std::string_view property) {
  const TTypeInfo* elem = type.ElemType;
  const std::string elemName = elem ? elem->Name : "set";
  if (v.Kind != TFormValueKind::fvSet)
    throw ReadError(v.Pos, property, Expected("a set of " + elemName + " in [ ]", v));
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < v.Items.size(); ++i) {
    const auto value = elem ? elem->ValueOf(v.Items[i]) : std::nullopt;
    // Each element must map to an ordinal from 0 to 31, which becomes that bit: elements with
    // ordinals 0 and 2 give 5, and an empty set gives 0. The error stands at the item's own place,
    // and without an element type every item is refused.
    if (!value || *value < 0 || *value > 31)
      throw ReadError(v.ItemPos[i], property,
                      QuoteForMessage(v.Items[i]) + " is not a " + elemName + " value");
    bits |= std::uint32_t{1} << *value;
  }
  return bits;
}

}  // namespace

std::int64_t OrdinalValue(const TFormValue& v, const TTypeInfo& type, std::string_view property) {
  switch (type.Kind) {
    case TTypeKind::tkInteger:
      return IntegerValue(v, type, property);
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkBoolean:
      return NameValue(v, type, property);
    case TTypeKind::tkSet:
      return SetValue(v, type, property);
    // Kinds other than the four ordinal ones are refused here.
    default:
      throw ReadError(v.Pos, property, "not an ordinal property");
  }
}
