// Drives the designer's model, headless, with hostile form text: the input is a form file and,
// after the first line that holds only "%%", the clipboard's text. The file is read as the
// designer reads one it opens (the same reader behind a file's bytes) and shown as the
// designer's window shows it; then the clipboard is pasted, what it added copied and pasted again, and every
// change undone and redone. Besides not crashing, it checks what the document promises: a text
// that does not read leaves the form as it was, and undoing all changes gives back the text
// that was there before them.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "Designer.h"
#include "HeadlessClasses.h"
#include "core/Exceptions.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_designer_document: %s\n", what);
  std::abort();
}

TFormDesigner& Designer() {
  static TFormDesigner* designer = [] {
    // The error boxes of a paste that does not read are answered at once and not printed.
    InstallHeadlessClasses();
    // No package list is read or written: nothing here installs a package.
    auto* d = new TFormDesigner("/nonexistent/colorgauge-fuzz/packages");
    d->OnFormReplaced = [d] {
      TDesignedForm& form = d->Document().Form();
      form.Show();
      form.PaintPending();
    };
    return d;
  }();
  return *designer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFormDesigner& designer = Designer();
  TDesignDocument& document = designer.Document();
  document.New();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t mark = input.find("\n%%\n");
  const std::string file(input.substr(0, mark));
  const std::string clip(mark == std::string_view::npos ? std::string_view() : input.substr(mark + 4));

  const std::string empty = document.Text();
  try {
    document.ReplaceText(file);
  } catch (const Exception&) {
    if (document.Text() != empty) Fail("a text that did not read changed the form");
  }
  const std::string loaded = document.Text();
  while (document.CanUndo()) document.Undo();
  if (document.Text() != empty) Fail("undoing the load did not give the empty form back");
  while (document.CanRedo()) document.Redo();
  if (document.Text() != loaded) Fail("redoing the load did not give the loaded form back");

  CurrentBackend().SetClipboardText(clip);
  TDesignSurface& surface = designer.Surface();
  try {
    surface.Paste();
    surface.Copy();
    surface.Paste();
  } catch (const Exception&) {
    // A pasted control that the layer refuses (too large a picture, say) is reported so.
  }
  // Each paste that added something is one change; the selection it leaves is what is copied.
  for (int n = 0; n < 2 && document.Text() != loaded && document.CanUndo(); ++n) document.Undo();
  if (document.Text() != loaded) Fail("undoing the pastes did not give the loaded form back");
  return 0;
}
