#pragma once

#include <cstdint>
#include <string_view>

#include "FormSyntax.h"
#include "core/TypeInfo.h"

// The ordinal that a parsed value stands for in a property of an integer, enumeration, boolean
// or set type, checked against the type's range and names. Raises EReadError naming the place
// and the property.
std::int64_t OrdinalValue(const TFormValue& value, const TTypeInfo& type,
                          std::string_view property);

// How an error message names the kind of a value that was found.
const char* DescribeKind(TFormValueKind kind);
