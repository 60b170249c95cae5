// The memo's cost where a user feels it: a keystroke at the end of a long text, through the
// message path until the pixels are presented, and the setting of a large text.

#include <benchmark/benchmark.h>

#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "controls/Memo.h"
#include "ui/Application.h"
#include "ui/Form.h"

namespace {

// Lines of about 60 characters, words of several lengths, so that they wrap in the memo.
std::string LongText(std::int64_t lines) {
  std::string text;
  static const char* const kWords[] = {"gauge", "progress", "colour", "bar", "percent", "bevel",
                                       "range", "form", "text", "한글", "레이블"};
  for (std::int64_t i = 0; i < lines; ++i) {
    std::size_t length = 0;
    for (std::int64_t w = i; length < 60; ++w) {
      const std::string word = kWords[w % 11];
      text += word;
      text += ' ';
      length += word.size() + 1;
    }
    text += '\n';
  }
  return text;
}

struct TMemoForm {
  TMemoForm() {
    auto backend = std::make_unique<THeadlessBackend>();
    Backend = backend.get();
    SetCurrentBackend(std::move(backend));
    Form = new TForm(nullptr);
    Form->SetClientWidth(460);
    Form->SetClientHeight(300);
    Memo = new TMemo(Form);
    Memo->SetParent(Form);
    Memo->SetBounds(24, 24, 409, 240);
    Memo->SetScrollBars(ssVertical);
    Form->Show();
    Application->ProcessMessages();
    Memo->SetFocus();
  }
  ~TMemoForm() { delete Form; }
  THeadlessBackend* Backend;
  TForm* Form;
  TMemo* Memo;
};

// One keystroke at the end of the text: a character, and a line break after every 63 of them
// so that the paragraph typed in stays a line long.
void BM_MemoType(benchmark::State& state) {
  TMemoForm f;
  f.Memo->SetText(LongText(state.range(0)));
  f.Memo->Model().SetCaret(f.Memo->Model().End());
  Application->ProcessMessages();
  TBackendEvent typed;
  typed.Kind = TBackendEventKind::TextInput;
  typed.Text = "a";
  std::int64_t count = 0;
  const int presentsBefore = f.Backend->PresentCount();
  for (auto _ : state) {
    if (++count % 64 == 0)
      f.Backend->InjectKey(vk::Return);
    else
      f.Backend->Inject(typed);
    Application->ProcessMessages();
  }
  state.SetItemsProcessed(state.iterations());
  // Every keystroke reaches the screen: one present each.
  state.counters["presents"] = benchmark::Counter(f.Backend->PresentCount() - presentsBefore,
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MemoType)->Arg(10000)->Unit(benchmark::kMicrosecond);

// About 1 MB of text set at once, and the first paint of it.
void BM_MemoLoad(benchmark::State& state) {
  TMemoForm f;
  const std::string text = LongText(16000);
  state.counters["bytes"] = static_cast<double>(text.size());
  for (auto _ : state) {
    f.Memo->SetText(text);
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_MemoLoad)->Unit(benchmark::kMillisecond);

}  // namespace
