#pragma once

#include <string_view>

#include "FormSyntax.h"

class TComponent;
class TObject;

// Reads a form file into root: the file's outer block must name root's class (or one of its
// ancestors, for a form that reads a description it inherits). Root takes the block's name and
// properties; every nested block creates a component owned by root, whose parent component is
// the enclosing block's. Properties go through their setters in file order, except that a
// nested object's attributes are set on the object itself. Root is loading during the read, and
// at its end every created component's Loaded() runs, then root's.
//
// A bad file raises EReadError with the line, the column and the property, and an error from a
// Loaded() one with the place of that component's block; either way the components created so
// far are destroyed again, so that root holds nothing half-built.
void ReadComponent(std::string_view text, TComponent& root);

// The same for a file that ParseForm has already parsed, for a host that must look at the tree
// (the outer block's class) before it has a root to read into.
void ReadComponent(const TFormObject& tree, TComponent& root);

// Sets one property of component, a component that root owns (or root itself), as a line of
// the component's block would set it: through the setter, an event bound to a published method
// of root, a nested object's attribute on the object itself. The component is not loading, so
// the setter acts as it does at run time (an event it raises runs). Raises the EReadError that
// the line would raise in a file.
void ReadProperty(TComponent& root, TComponent& component, const TFormProperty& prop);

// Where a read stands while it runs a component's code (a constructor, a setter, Loaded): the
// place in the file and, for a setter, the property as messages name it ("G.GGProgress"). A
// host that reports what that code shows, a message dialog, can name the place with it.
struct TReadPlace {
  TFormPos Pos;
  std::string_view Property;  // empty outside a setter
};
// The place of the innermost read that is running a component's code, or nullptr.
const TReadPlace* CurrentReadPlace();
