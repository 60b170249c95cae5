#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

// A piece of user data (a name, an identifier from a file) as an error message quotes it: whole
// when it is short, otherwise its first characters and "...", so that a message stays one
// readable line and costs nothing like the data's own size to build. The cut never splits a
// UTF-8 sequence.
inline constexpr std::size_t kMessageQuoteLength = 64;
std::string QuoteForMessage(std::string_view text, std::size_t maxBytes = kMessageQuoteLength);

// The message a user is shown for an exception: the layer's own message, or for a failure of the
// standard library (memory, a size beyond what a container can hold) words instead of the name
// of its type, so that it reads like the layer's own resource errors.
std::string ExceptionMessage(const std::exception& e);
