#pragma once

#include <string_view>

#include "FormSyntax.h"

// Parses a whole form file into its blocks and values, checking its size, its UTF-8 and every
// resource limit. Raises EReadError, naming the line and the column, for anything malformed.
TFormObject ParseForm(std::string_view text);
