#pragma once

#include <string_view>

#include "FormSyntax.h"

// Parses a whole form file into its blocks and values, checking its size, its UTF-8 and every
// resource limit. Raises EReadError, naming the line and the column, for anything malformed.
TFormObject ParseForm(std::string_view text);

// Parses one property line as it stands in a block ("Font.Height = -27") with nothing after it,
// for a host that sets a property from elsewhere than a file (a command line) in the file's own
// syntax. Raises EReadError naming the column (on line 1) for anything malformed.
TFormProperty ParseFormProperty(std::string_view text);
