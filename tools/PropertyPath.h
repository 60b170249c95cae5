#pragma once

#include <string>
#include <string_view>
#include <vector>

class TComponent;
class TObject;
struct TPropInfo;

// A property named on the command line as OBJ.PROP: OBJ is a component that the form owns, or
// the form itself by its name; without a component's or the form's name in front the path is
// one of the form's own properties (Caption, Font.Height).
struct TPropertyPath {
  TComponent* Component = nullptr;  // the form or a component it owns
  std::vector<std::string> Path;    // the property within it, nested parts included
};

// Splits text at its dots and finds the component it starts with. Raises Exception when the
// text is no path, or names a component the form does not have.
TPropertyPath SplitPropertyPath(TComponent& root, std::string_view text);

// The property a path ends at and the object that holds it (a control, or its font for
// Font.Height). Raises Exception naming the first part that does not exist.
struct TPropertyTarget {
  const TObject* Object = nullptr;
  const TPropInfo* Info = nullptr;
};
TPropertyTarget FindPropertyTarget(const TPropertyPath& path);

// The property's value as a form file writes it, on one line: 57, clWhite, [fsBold], "text",
// a string list as ("one" "two"), binary data as <0A1B>, an event as its method's name (empty
// when none is bound). Raises Exception for a property that is an object of properties itself.
std::string PropertyValueText(const TPropertyTarget& target, std::string_view name);
