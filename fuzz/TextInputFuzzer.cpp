// Feeds a stream of keys, committed text and input-method compositions, as the backend delivers
// them, to a form with an edit and a memo on the headless backend, through the application's
// message path: key down and up, character and composition messages, focus moves with Tab and
// the mouse, the clipboard's keys and undo. Each step is one byte saying what it is, followed
// by its key and modifiers or a length and that many bytes of text (not always UTF-8). Besides
// not crashing, it checks what the text model promises after every step: the caret and the
// anchor lie inside the text, the edit keeps one line, and the memo's Lines say what its text
// says.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "HeadlessClasses.h"
#include "InputSteps.h"
#include "controls/Edit.h"
#include "controls/Memo.h"
#include "core/Exceptions.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_text_input: %s\n", what);
  std::abort();
}

void CheckModel(const TMemoText& model, const char* control) {
  for (const TTextPos p : {model.Caret(), model.Anchor()})
    if (p.Line < 0 || p.Line >= model.LineCount() || p.Offset < 0 ||
        static_cast<std::size_t>(p.Offset) > model.Line(p.Line).size()) {
      std::fprintf(stderr, "fuzz_text_input: %s: ", control);
      Fail("a caret or an anchor outside the text");
    }
}

// The keys an editor acts on; the rest of a byte's values go to the letters and digits.
constexpr std::array<std::uint16_t, 16> kKeys = {
    vk::Back, vk::Tab,  vk::Return, vk::Escape, vk::Space,  vk::Prior, vk::Next,   vk::End,
    vk::Home, vk::Left, vk::Up,     vk::Right,  vk::Down,   vk::Insert, vk::Delete, vk::F10};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static THeadlessBackend* const backend = &InstallHeadlessClasses();
  auto form = std::make_unique<TForm>(Application);
  form->SetClientWidth(240);
  form->SetClientHeight(120);
  auto* edit = new TEdit(form.get());
  edit->SetParent(form.get());
  edit->SetBounds(4, 4, 120, 21);
  edit->SetText("edit 한글");
  auto* memo = new TMemo(form.get());
  memo->SetParent(form.get());
  memo->SetBounds(4, 32, 200, 80);
  memo->SetText("one\n둘\nthree");
  form->Show();
  Application->ProcessMessages();
  edit->SetFocus();
  backend->SetClipboardText("clip\nboard");

  for (std::size_t at = 0; at < size;) {
    const std::uint8_t op = data[at++];
    const std::uint8_t arg = at < size ? data[at++] : 0;
    TStep step;
    switch (op % 6) {
      case 0:  // an editing key with modifiers
        step = Key(kKeys[arg % kKeys.size()], (op >> 3) & 7);
        break;
      case 1:  // a letter or digit, Ctrl+A, C, V, X, Y and Z among them
        step = Key(static_cast<std::uint16_t>('0' + arg % 43), (op >> 3) & 7);
        break;
      case 2:
      case 3: {  // committed text, or a composition with its cursor
        const std::size_t n = std::min<std::size_t>(arg % 32, size - at);
        std::string text(reinterpret_cast<const char*>(data + at), n);
        at += n;
        step = op % 6 == 2 ? Commit(std::move(text)) : Compose(std::move(text), (op >> 3) - 8);
        break;
      }
      case 4:  // a click into the edit, the memo or the form
        ClickAt(*backend, {static_cast<std::int32_t>(arg % 240), static_cast<std::int32_t>(op >> 3) * 4},
                0, 1 + (op >> 7));
        break;
      default:
        step = LeaveWindow();
        break;
    }
    if (op % 6 != 4) RunSteps(*backend, {step});
    CheckModel(edit->Model(), "edit");
    CheckModel(memo->Model(), "memo");
    if (edit->Model().LineCount() != 1) Fail("the edit holds more than one line");
    std::string lines;
    for (int i = 0; i < memo->Lines()->Count(); ++i)
      lines += (i ? "\n" : "") + memo->Lines()->Strings(i);
    if (lines != memo->Text()) Fail("the memo's Lines differ from its text");
  }
  return 0;
}
