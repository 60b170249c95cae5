/*
 * Turns a dotted property name from the command line into the text a form file would hold for that
 * property. SplitPropertyPath cuts the text into parts and decides which component it starts from.
 * FindPropertyTarget walks those parts through nested objects of properties to the holding object
 * and its property info. PropertyValueText reads the value through the property's getter and
 * formats it. The three are used in that order, each taking the previous result, and each raises
 * Exception instead of returning part of an answer.
 */
#include "PropertyPath.h"

#include <cstdint>
#include <span>

#include "core/Component.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "core/TypeInfo.h"
#include "streaming/FormText.h"
#include "streaming/FormWriter.h"

TPropertyPath SplitPropertyPath(TComponent& root, std::string_view text) {
  TPropertyPath result{&root, {}};
  // Each pass takes the text up to the next dot, so "Button1.Font.Height" gives three parts; a
  // leading, trailing or doubled dot, or empty text, yields an empty part and raises.
  for (std::size_t start = 0;;) {
    const std::size_t dot = text.find('.', start);
    const std::string_view part =
        text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (part.empty())
      throw Exception("'" + QuoteForMessage(text) + "' is not a property path such as OBJ.PROP");
    result.Path.emplace_back(part);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // With one part there is nothing to resolve: the name is a property of the form itself, looked
  // up later.
  if (result.Path.size() < 2) return result;
  // A component of the form wins over a property of the form of the same name: that is how
  // the form's own code would read the name.
  const std::string head = result.Path.front();
  // A component match or the form's own name is a head to drop; otherwise the head must be a
  // property of the form, as in "Font.Height", and the whole path is kept with the form as holder.
  if (TComponent* c = root.FindComponent(head)) {
    result.Component = c;
  } else if (!SameText(head, root.Name())) {
    if (!root.ClassType().FindProperty(head))
      throw Exception("the form has no component named " + QuoteForMessage(head));
    return result;
  }
  // "Button1.Caption" leaves Path {"Caption"} on Button1; at least one part remains, because this
  // point needs two or more.
  result.Path.erase(result.Path.begin());
  return result;
}

TPropertyTarget FindPropertyTarget(const TPropertyPath& path) {
  const TObject* object = path.Component;
  // Path is never empty here, since SplitPropertyPath always adds a part; the last part ends the
  // walk with its holder.
  for (std::size_t i = 0;; ++i) {
    const TPropInfo* info = object->ClassType().FindProperty(path.Path[i]);
    if (!info)
      throw Exception(object->ClassName() + " has no property " + QuoteForMessage(path.Path[i]));
    if (i + 1 == path.Path.size()) return {object, info};
    // Only a class-typed property with a getter leads further. A component link or an object not
    // stored as its own properties stops the walk, so a path cannot step from one component into
    // another.
    const TPersistent* sub =
        info->Kind() == TTypeKind::tkClass && info->GetObj ? info->GetObj(object) : nullptr;
    if (!sub || sub->InheritsFrom(TComponent::ClassInfo()) ||
        sub->StoredForm() != TStoredForm::sfProperties)
      throw Exception(QuoteForMessage(path.Path[i]) + " is not an object with properties");
    object = sub;
  }
}

std::string PropertyValueText(const TPropertyTarget& target, std::string_view name) {
  const TPropInfo& info = *target.Info;
  const TObject* object = target.Object;
  std::string out;
  // Every kind reads through its own getter; a null getter breaks to the final throw, so a
  // property without one reports that it cannot be read.
  switch (info.Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkBoolean:
    case TTypeKind::tkSet:
      if (!info.GetOrd) break;
      return OrdinalText(*info.Type, info.GetOrd(object));
    case TTypeKind::tkString:
      if (!info.GetStr) break;
      // Quoted as the form file quotes strings, so the output can be compared with the file's
      // text.
      formtext::AppendQuoted(out, info.GetStr(object));
      return out;
    case TTypeKind::tkMethod: {
      if (!info.GetMethod) break;
      const char* method = info.GetMethod(object).MethodName();
      // An unbound event has no method name and prints an empty line.
      return method ? method : "";
    }
    case TTypeKind::tkClass: {
      const TPersistent* sub = info.GetObj ? info.GetObj(object) : nullptr;
      // A class property holding nothing prints an empty line.
      if (!sub) return "";
      // A link to another component stands for that component, which a file names.
      if (const auto* c = dynamic_cast<const TComponent*>(sub)) return c->Name();
      switch (sub->StoredForm()) {
        case TStoredForm::sfStrings: {
          out = "(";
          for (const std::string& line : sub->GetStoredStrings()) {
            // Once something follows the "(", each later item is preceded by one space, which
            // gives ("one" "two").
            if (out.size() > 1) out += ' ';
            formtext::AppendQuoted(out, line);
          }
          return out + ")";
        }
        case TStoredForm::sfBinary: {
          const std::vector<std::uint8_t> bytes = sub->GetStoredBinary();
          out = "<";
          formtext::AppendHex(out, std::span(bytes));
          return out + ">";
        }
        case TStoredForm::sfProperties: {
          const auto& props = sub->ClassType().Properties();
          // The hint names the first property as an example: for Font it proposes Font followed by
          // a dot and that property's name.
          throw Exception("an object: name one of its properties" +
                          (props.empty()
                               ? std::string()
                               : ", as " + std::string(name) + "." + props.front()->Name));
        }
      }
      break;
    }
  }
  throw Exception(std::string(name) + " cannot be read");
}
