#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A piece of user data (a name, an identifier from a file) as an error message quotes it: whole
// when it is short, otherwise its first characters and "...", so that a message stays one
// readable line and costs nothing like the data's own size to build. The cut never splits a
// UTF-8 sequence.
inline constexpr std::size_t kMessageQuoteLength = 64;
std::string QuoteForMessage(std::string_view text, std::size_t maxBytes = kMessageQuoteLength);
