#pragma once

#include <cstdint>
#include <string>

class TComponent;
struct TTypeInfo;

// An ordinal value as a form file writes it: a set by its element names ([fsBold, fsItalic]),
// any other value by its name when it has one (clWhite), else as a number.
std::string OrdinalText(const TTypeInfo& type, std::int64_t value);

// Writes root and the components it owns as a form file. Each component's published properties
// come in published order, leaving out every value equal to its storage default (and empty
// strings, string lists and binary data); a nested object's properties are written one by one
// under the owner's property name (Font.Name = ...). A component whose parent component is
// another owned component is nested in that one's block, the others in root's, each in creation
// order. Event bindings are written when they name a published method of root.
// A form beyond the limits the reader checks (nesting, components, property lines) raises
// EInvalidOperation instead of giving a file that cannot be read back.
std::string WriteComponent(const TComponent& root);
