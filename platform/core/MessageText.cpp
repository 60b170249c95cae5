#include "MessageText.h"

#include <new>
#include <stdexcept>

#include "Exceptions.h"

std::string QuoteForMessage(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  std::size_t cut = maxBytes;
  // Back off to the start of the character the cut falls in; continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

std::string ExceptionMessage(const std::exception& e) {
  if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->Message();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Out of resources: not enough memory";
  if (dynamic_cast<const std::length_error*>(&e))
    return "Out of resources: a size beyond what can be allocated";
  return e.what();
}
