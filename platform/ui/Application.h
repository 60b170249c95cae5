#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Form.h"
#include "core/Component.h"
#include "core/Exceptions.h"

class TBitmap;
class TControl;

// The application object: the forms, the message loop and top-level error display. Every
// message the loop handles is guarded: an exception it raises is shown and the loop goes on.
class TApplication : public TComponent {
  DECLARE_CLASS(TApplication)
 public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  // Installs the libraries the program links that the window layer cannot see: the form
  // reader, the standard controls, the SDL backend, the packages (core/LibraryInstallers.h).
  // Call it first in main; a second call installs nothing twice. It also reads the state the
  // main form is to start in from the environment variable COLORGAUGE_WINDOW_STATE, one of
  // "normal", "maximized" or "minimized" (in any case); Run shows the main form so. Another
  // value is reported on standard error and changes nothing.
  void Initialize();
  // The rule for that variable's value: false for a value that names no state.
  static bool ParseWindowState(std::string_view text, TWindowState& state);

  // The program's icon, which every form's window shows. A program compiles its picture file
  // (PNG or BMP) in and registers it before Initialize, which reads it; the bytes must outlive
  // that call.
  static void RegisterIconResource(std::span<const std::uint8_t> picture);
  TBitmap* Icon() const { return FIcon.get(); }  // nullptr when the program has none
  void SetIcon(const TBitmap& icon);

  // Creates a form owned by the application; the first one becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = nullptr;
    T* form = new T(this);
    reference = form;
    if (!FMainForm) FMainForm = form;
    form->LoadFormDescription();
  }
  TForm* MainForm() const { return FMainForm; }

  // Shows the main form and handles messages until it is closed or Terminate is called.
  void Run();
  void Terminate() { FTerminated = true; }
  bool Terminated() const { return FTerminated; }
  // Handles every message that is waiting, then paints what is invalid, without waiting.
  void ProcessMessages();
  // Paints what is invalid, waits for one message and handles it.
  void HandleMessage();

  // The title from the executable's name unless one was set.
  const std::string& Title() const;
  void SetTitle(const std::string& v) {
    FTitle = v;
    FTitleSet = true;
  }

  // Shows an error: the message, with a full stop added by the rule of WithFullStop, captioned
  // with the title, through the error dialog that the controls library installs (an error box
  // with the error icon and one OK button; see InstallStandardDialogs). Without one, or when the
  // box itself fails (no font can draw its text), the message goes to standard error as one
  // line: showing an error never raises another.
  void ShowException(const Exception& e) noexcept;
  using TExceptionDialog = std::function<void(const std::string& text, const std::string& caption)>;
  void SetExceptionDialog(TExceptionDialog dialog) { FExceptionDialog = std::move(dialog); }
  // Calls action and shows what it raises, as the loop does for every message.
  void Guard(const std::function<void()>& action);

  // Timers on the loop. A control's timer sends it WM_TIMER with the id it chose; a callback
  // timer calls its function. Starting a running timer again restarts it.
  void SetTimer(TControl* target, std::uint32_t id, int intervalMs);
  void KillTimer(TControl* target, std::uint32_t id);
  std::uint32_t StartCallbackTimer(int intervalMs, std::function<void()> callback);
  void StopCallbackTimer(std::uint32_t handle);

  // The forms that exist, oldest first, and the one that takes keyboard input.
  const std::vector<TForm*>& Forms() const { return FForms; }
  TForm* ActiveForm() const;
  TForm* FindForm(TBackendWindowId id) const;

  // The control that keeps the mouse while a button is held.
  TControl* MouseCapture() const { return FCapture; }
  void SetMouseCapture(TControl* control);

  // Handles one backend event; the loop calls it, and so can tests.
  void DispatchEvent(const TBackendEvent& event);
  // What sees every input event before the form it is for (and after the modal rule): a host
  // that takes a form's input itself, as a form designer takes the input of the form it
  // designs, returns true for the events it took. An empty filter takes none.
  using TInputFilter = std::function<bool(const TBackendEvent& event)>;
  void SetInputFilter(TInputFilter filter) { FInputFilter = std::move(filter); }

  // The pure rules of the title and of the error box.
  static std::string TitleFromExeName(std::string_view path);
  static std::string WithFullStop(std::string message);

 private:
  struct TTimerEntry {
    std::uint32_t BackendId;
    TControl* Target;  // nullptr for a callback timer
    std::uint32_t Id;
    std::function<void()> Callback;
  };

  void RegisterForm(TForm* form);
  void UnregisterForm(TForm* form);
  void ControlDestroyed(TControl* control);
  void ModalStarted(TForm* form);
  void ModalEnded(TForm* form);
  void ReleaseLater(TForm* form);
  // Destroys the released forms, but only at the outermost loop level: a nested loop (a modal
  // form, ProcessMessages) runs inside a handler that may still be working on one of them.
  void DoReleases();
  // Counts a loop that handles messages, for the rule of DoReleases.
  struct TLoopLevel {
    explicit TLoopLevel(TApplication& app) : App(app) { ++App.FLoopDepth; }
    ~TLoopLevel() { --App.FLoopDepth; }
    TApplication& App;
  };
  void PaintAll();
  void ReportPaintFailure(const Exception& e);
  void FireTimer(std::uint32_t backendId);
  // Hands a key to assistive technology first; true for a key it took, and for the text that
  // such a key types.
  bool TakenByAssistiveTechnology(const TBackendEvent& e);

  TForm* FMainForm = nullptr;
  bool FStartStateSet = false;  // the environment asked for a state
  TWindowState FStartState = wsNormal;
  bool FTerminated = false;
  bool FTitleSet = false;
  mutable std::string FTitle;
  mutable bool FTitleDerived = false;
  std::vector<TForm*> FForms;
  std::vector<TForm*> FModalStack;
  std::vector<TForm*> FReleased;
  int FLoopDepth = 0;  // the message loops running, nested in one another
  std::vector<TTimerEntry> FTimers;
  TControl* FCapture = nullptr;
  TExceptionDialog FExceptionDialog;
  TInputFilter FInputFilter;
  bool FKeyTakenByAt = false;  // the last key pressed was taken by assistive technology
  std::unique_ptr<TBitmap> FIcon;
  std::vector<std::string> FPaintFailures;  // the messages of the paint failures shown

  // A form registers itself, runs its modal loop and asks to be released here; a control
  // reports that it is going, so that no timer or capture outlives it.
  friend class TForm;
  friend class TControl;
};

// The application object, made when the window layer's library is loaded.
extern TApplication* Application;
