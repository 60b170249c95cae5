#include "Application.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "AccessibleListener.h"
#include "Control.h"
#include "DestroyWatch.h"
#include "backend/Backend.h"
#include "core/LibraryInstallers.h"
#include "core/MessageText.h"
#include "core/StartupTrace.h"
#include "core/SystemFiles.h"
#include "core/Utf8.h"
#include "graphics/Bitmap.h"
#include "graphics/BmpFiles.h"
#include "graphics/text/TextEngine.h"

PUBLISH_CLASS(TApplication, TComponent)

TApplication* Application = nullptr;

namespace {
// The application object lives as long as the library, like the platform's.
struct TApplicationHolder {
  TApplicationHolder() { Application = new TApplication(nullptr); }
  ~TApplicationHolder() {
    delete Application;
    Application = nullptr;
  }
} gApplicationHolder;

// The icon picture the program registered, kept where static initialisation cannot miss it.
std::span<const std::uint8_t>& IconResource() {
  static std::span<const std::uint8_t> picture;
  return picture;
}

// An error as one line on standard error, for a program without an error dialog and for one
// whose dialog failed.
void WriteError(const std::string& text) {
  std::fprintf(stderr, "Error%s%s\n", text.empty() ? "" : ": ", text.c_str());
}
}  // namespace

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

TApplication::~TApplication() {
  FState.Include(csDestroying);
  // Forms released after the last message was handled (a pop-up closed as the program ends)
  // go first: they are nobody's components.
  while (!FReleased.empty()) {
    TForm* f = FReleased.back();
    FReleased.pop_back();
    delete f;
  }
  // The forms go while the lists they leave still exist.
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
  for (const TTimerEntry& t : FTimers) CurrentBackend().StopTimer(t.BackendId);
  FTimers.clear();
}

void TApplication::RegisterIconResource(std::span<const std::uint8_t> picture) {
  IconResource() = picture;
}

void TApplication::SetIcon(const TBitmap& icon) {
  if (!FIcon) FIcon = std::make_unique<TBitmap>();
  FIcon->Assign(&icon);
  for (TForm* f : FForms)
    if (f->WindowId()) CurrentBackend().SetWindowIcon(f->WindowId(), FIcon->Surface());
}

void TApplication::Initialize() {
  StartupTrace::Step("main");
  RunLibraryInstallers();
  StartupTrace::Step("libraries installed");
  // Reading the fonts' configuration and opening the display each take a good part of the time
  // to the first frame, and neither needs the other, so they run side by side: the form's
  // fonts wait for the first, its window for the second.
  TextEngine::InitializeInBackground();
  CurrentBackend();
  if (!IconResource().empty()) {
    TBitmap icon;
    DecodePicture(IconResource(), icon);
    SetIcon(icon);
  }
  // The desktop's way to start a program maximised or minimised is a request from whoever
  // starts it; on this system that request travels in the environment.
  const char* state = std::getenv("COLORGAUGE_WINDOW_STATE");
  FStartStateSet = false;
  if (!state || !*state) return;
  FStartStateSet = ParseWindowState(state, FStartState);
  if (!FStartStateSet)
    WriteError(std::string("COLORGAUGE_WINDOW_STATE is \"") + state +
               "\", not normal, maximized or minimized; the window starts as designed");
}

bool TApplication::ParseWindowState(std::string_view text, TWindowState& state) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "normal")
    state = wsNormal;
  else if (lower == "maximized")
    state = wsMaximized;
  else if (lower == "minimized")
    state = wsMinimized;
  else
    return false;
  return true;
}

std::string TApplication::TitleFromExeName(std::string_view path) {
  const std::size_t slash = path.find_last_of(PathSeparators());
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  name = name.substr(0, name.find('.'));
  if (name.empty()) return {};
  // The first character is kept as it is, whole even when it takes several bytes.
  const std::size_t first = DecodeUtf8Char(name).Length;
  std::string title(name.substr(0, first));
  for (char c : name.substr(first))
    title += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return title;
}

std::string TApplication::WithFullStop(std::string message) {
  if (!message.empty() &&
      static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    message += '.';
  return message;
}

const std::string& TApplication::Title() const {
  if (!FTitleSet && !FTitleDerived) {
    FTitle = TitleFromExeName(ExecutablePath());
    FTitleDerived = true;
  }
  return FTitle;
}

void TApplication::ShowException(const Exception& e) noexcept {
  if (FExceptionDialog) {
    try {
      FExceptionDialog(WithFullStop(e.Message()), Title());
      return;
    } catch (...) {
      // The box failed itself: no font can draw its text, say, which is often the very error
      // it was to show. A display that raised would end the program at the entry point or
      // leave the loop, so the message goes where it can still be read.
    }
  }
  WriteError(e.Message());
}

void TApplication::Guard(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    // A failure of the standard library (memory, a size too large) is an error like the
    // layer's own: shown, and the loop goes on.
    ShowException(Exception(ExceptionMessage(e)));
  } catch (...) {
    ShowException(Exception(""));
  }
}

void TApplication::Run() {
  if (!FMainForm) return;
  // A main form that cannot be shown (one too large for any window, say) is reported in the
  // error box; with no window to wait on, the program then ends.
  if (FStartStateSet) FMainForm->SetWindowState(FStartState);
  Guard([this] { FMainForm->Show(); });
  if (!FMainForm->Showing()) return;
  while (!FTerminated && FMainForm) HandleMessage();
}

void TApplication::PaintAll() {
  // A copy, since a paint may open or close a form.
  const std::vector<TForm*> forms = FForms;
  for (TForm* f : forms) {
    if (std::find(FForms.begin(), FForms.end(), f) == FForms.end() || !f->Showing()) continue;
    try {
      f->PaintPending();
    } catch (const Exception& e) {
      ReportPaintFailure(e);
    } catch (const std::exception& e) {
      ReportPaintFailure(Exception(ExceptionMessage(e)));
    } catch (...) {
      ReportPaintFailure(Exception(""));
    }
  }
}

void TApplication::ReportPaintFailure(const Exception& e) {
  // A control that cannot paint fails again at every paint, and the error box's own loop
  // paints what it uncovers: each failure is shown once, or the boxes would pile up for ever.
  constexpr std::size_t kRememberedFailures = 64;
  if (std::find(FPaintFailures.begin(), FPaintFailures.end(), e.Message()) != FPaintFailures.end())
    return;
  if (FPaintFailures.size() < kRememberedFailures) FPaintFailures.push_back(e.Message());
  ShowException(e);
}

void TApplication::HandleMessage() {
  const TLoopLevel level(*this);
  PaintAll();
  if (FTerminated) return;
  const TBackendEvent e = CurrentBackend().WaitEvent(-1);
  Guard([&] { DispatchEvent(e); });
  DoReleases();
}

void TApplication::ProcessMessages() {
  const TLoopLevel level(*this);
  for (;;) {
    const TBackendEvent e = CurrentBackend().WaitEvent(0);
    if (e.Kind == TBackendEventKind::None) break;
    Guard([&] { DispatchEvent(e); });
    DoReleases();
    if (FTerminated) break;
  }
  PaintAll();
}

namespace {
bool IsInput(TBackendEventKind k) {
  switch (k) {
    case TBackendEventKind::MouseMove:
    case TBackendEventKind::MouseDown:
    case TBackendEventKind::MouseUp:
    case TBackendEventKind::MouseWheel:
    case TBackendEventKind::KeyDown:
    case TBackendEventKind::KeyUp:
    case TBackendEventKind::TextInput:
    case TBackendEventKind::TextEditing:
    case TBackendEventKind::CloseRequest:
      return true;
    default:
      return false;
  }
}
}  // namespace

void TApplication::DispatchEvent(const TBackendEvent& e) {
  switch (e.Kind) {
    case TBackendEventKind::None:
      return;
    case TBackendEventKind::Quit:
      Terminate();
      return;
    case TBackendEventKind::Timer:
      FireTimer(e.TimerId);
      return;
    default:
      break;
  }
  TForm* form = FindForm(e.Window);
  if (!form) return;
  if (e.Kind == TBackendEventKind::KeyDown || e.Kind == TBackendEventKind::KeyUp ||
      e.Kind == TBackendEventKind::TextInput) {
    // While a key waits for assistive technology, the reader may act on the program (press a
    // button, set a value) and so close the form the key was for.
    TDestroyWatch watch(form);
    if (TakenByAssistiveTechnology(e) || watch.Destroyed()) return;
  }
  // While a modal form runs, the other forms take no input; a pop-up that is showing does (a
  // combo box's list, dropped down from the modal form, which alone could open one).
  if (!FModalStack.empty() && form != FModalStack.back() && !(form->Popup() && form->Showing()) &&
      IsInput(e.Kind))
    return;
  if (FInputFilter && IsInput(e.Kind)) {
    // A copy, so that a filter that replaces itself while it runs is not destroyed under it.
    const TInputFilter filter = FInputFilter;
    if (filter(e)) return;
  }
  form->HandleBackendEvent(e);
}

bool TApplication::TakenByAssistiveTechnology(const TBackendEvent& e) {
  switch (e.Kind) {
    case TBackendEventKind::KeyDown:
      // Assistive technology sees keys first, a modal form's included: its own commands work in
      // every window.
      FKeyTakenByAt = gAccessibleListener && gAccessibleListener->AccessibleKey(e);
      return FKeyTakenByAt;
    case TBackendEventKind::KeyUp:
      // The text a press types comes before its release, so a release ends what the press held.
      FKeyTakenByAt = false;
      return gAccessibleListener && gAccessibleListener->AccessibleKey(e);
    case TBackendEventKind::TextInput: {
      // The text that a taken key types is taken with it.
      const bool taken = FKeyTakenByAt;
      FKeyTakenByAt = false;
      return taken;
    }
    default:
      return false;
  }
}

TForm* TApplication::FindForm(TBackendWindowId id) const {
  if (id == 0) return nullptr;
  for (TForm* f : FForms)
    if (f->WindowId() == id) return f;
  return nullptr;
}

TForm* TApplication::ActiveForm() const {
  if (!FModalStack.empty()) return FModalStack.back();
  if (FMainForm && FMainForm->Showing()) return FMainForm;
  for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
    if ((*it)->Showing()) return *it;
  return nullptr;
}

void TApplication::SetMouseCapture(TControl* control) {
  if (control == FCapture) return;
  FCapture = control;
  CurrentBackend().CaptureMouse(control != nullptr);
}

void TApplication::RegisterForm(TForm* form) { FForms.push_back(form); }

void TApplication::UnregisterForm(TForm* form) {
  std::erase(FForms, form);
  std::erase(FModalStack, form);
  std::erase(FReleased, form);
  if (FMainForm == form) {
    FMainForm = nullptr;
    // The main form gone, the application has nothing left to run.
    Terminate();
  }
}

void TApplication::ControlDestroyed(TControl* control) {
  if (FCapture == control) SetMouseCapture(nullptr);
  for (auto it = FTimers.begin(); it != FTimers.end();) {
    if (it->Target == control) {
      CurrentBackend().StopTimer(it->BackendId);
      it = FTimers.erase(it);
    } else {
      ++it;
    }
  }
}

void TApplication::ModalStarted(TForm* form) { FModalStack.push_back(form); }
void TApplication::ModalEnded(TForm* form) { std::erase(FModalStack, form); }

void TApplication::ReleaseLater(TForm* form) {
  // Released while the application goes (a menu's pop-up closed as its form is destroyed):
  // no message will be handled again to take it.
  if (FState.Contains(csDestroying)) {
    delete form;
    return;
  }
  if (std::find(FReleased.begin(), FReleased.end(), form) == FReleased.end())
    FReleased.push_back(form);
}

void TApplication::DoReleases() {
  if (FLoopDepth > 1) return;
  while (!FReleased.empty()) {
    TForm* f = FReleased.back();
    FReleased.pop_back();
    delete f;
  }
}

void TApplication::SetTimer(TControl* target, std::uint32_t id, int intervalMs) {
  KillTimer(target, id);
  FTimers.push_back({CurrentBackend().StartTimer(intervalMs), target, id, {}});
}

void TApplication::KillTimer(TControl* target, std::uint32_t id) {
  for (auto it = FTimers.begin(); it != FTimers.end(); ++it) {
    if (it->Target == target && it->Id == id && !it->Callback) {
      CurrentBackend().StopTimer(it->BackendId);
      FTimers.erase(it);
      return;
    }
  }
}

std::uint32_t TApplication::StartCallbackTimer(int intervalMs, std::function<void()> callback) {
  const std::uint32_t backendId = CurrentBackend().StartTimer(intervalMs);
  FTimers.push_back({backendId, nullptr, 0, std::move(callback)});
  return backendId;
}

void TApplication::StopCallbackTimer(std::uint32_t handle) {
  for (auto it = FTimers.begin(); it != FTimers.end(); ++it) {
    if (it->BackendId == handle && it->Callback) {
      CurrentBackend().StopTimer(handle);
      FTimers.erase(it);
      return;
    }
  }
}

void TApplication::FireTimer(std::uint32_t backendId) {
  auto it = std::find_if(FTimers.begin(), FTimers.end(),
                         [&](const TTimerEntry& t) { return t.BackendId == backendId; });
  if (it == FTimers.end()) return;
  if (it->Target) {
    TControl* target = it->Target;
    target->Perform(WM_TIMER, it->Id);
  } else {
    // A copy, since the callback may stop its own timer.
    const std::function<void()> callback = it->Callback;
    callback();
  }
}
