// Feeds arbitrary bytes to the form reader. Besides not crashing, it checks what the reader
// promises: a bad file raises EReadError and leaves no component behind, and a file that reads
// is written back stably (after one write, writing, reading and writing again gives the same
// bytes; the first write may differ from the input where it stores a value equal to a storage
// default that the constructor does not set).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Exceptions.h"
#include "streaming/FormReader.h"
#include "streaming/FormWriter.h"
#include "tests/streaming/TestComponents.h"

namespace {

void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_form_reader: %s\n%s\n", what, detail.c_str());
  std::abort();
}

// Reads text into a fresh form and returns it written back; a failure is a fault, since text is
// what the writer produced.
std::string Rewrite(const std::string& text) {
  TTestForm form(nullptr);
  try {
    ReadComponent(text, form);
  } catch (const EReadError& e) {
    Fail("the writer's output does not read back", e.Message() + "\n" + text);
  }
  return WriteComponent(form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoadedLog().clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string once;
  {
    TTestForm form(nullptr);
    try {
      ReadComponent(text, form);
    } catch (const EReadError& e) {
      if (form.ComponentCount() != 0 || TTestWidget::Live != 0)
        Fail("a failed read left components behind", e.Message());
      return 0;
    }
    once = WriteComponent(form);
  }
  const std::string twice = Rewrite(once);
  const std::string thrice = Rewrite(twice);
  if (thrice != twice) Fail("writing is not stable", twice + "\n----\n" + thrice);
  return 0;
}
