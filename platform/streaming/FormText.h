#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "FormSyntax.h"
#include "core/Exceptions.h"

// Lexical pieces that the writer and the parser share, so that what one writes the other reads.
namespace formtext {

// A string as a quoted literal: UTF-8 passes through; quotes, backslashes and control characters
// are escaped.
void AppendQuoted(std::string& out, std::string_view s);
void AppendHex(std::string& out, std::span<const std::uint8_t> bytes);

// The read error for a place in the file; with a property, its qualified name is part of the
// message.
EReadError ReadError(TFormPos pos, std::string_view message);
EReadError ReadError(TFormPos pos, std::string_view property, std::string_view message);

}  // namespace formtext
