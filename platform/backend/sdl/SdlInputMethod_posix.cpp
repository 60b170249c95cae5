// The input method spoken to by the layer itself when SDL would use the IBus daemon on X11.
//
// SDL's own client of that daemon loses keys: when the engine hands a key back (Space, digits,
// punctuation, Return, Tab, End, BackSpace outside a composition, under the Hangul engine's
// default settings), SDL ignores the key it is handed and has already dropped the original,
// since the engine took it. With the hand-back turned off in the engine the keys arrive, but
// SDL sends each one on at once and the commit it caused only after the next round of X
// events, so "한 " comes out as " 한". Here every X key event is given to the daemon before
// SDL's own key and text events for it are delivered; the daemon's commit, composition and
// handed-back key arrive with its answer, in order, and SDL's events for the key go where the
// engine put the key, or nowhere when the engine kept it.

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "backend/sdl/IbusConnection.h"
#include "backend/sdl/SdlBackend.h"

// Last: Xlib's macros (None, Status) would clash with the layer's names.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace {

std::string EnvValue(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Whether SDL, left alone, would use the IBus daemon through its X11 driver.
bool SdlWouldUseIbusOnX11() {
  const char* hinted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string driver =
      !EnvValue("SDL_VIDEODRIVER").empty() ? EnvValue("SDL_VIDEODRIVER") : (hinted ? hinted : "");
  if (driver != "x11") return false;
  const std::string module = EnvValue("SDL_IM_MODULE");
  if (module == "fcitx") return false;
  return !module.empty() || EnvValue("XMODIFIERS").find("@im=fcitx") == std::string::npos;
}

// SDL looks for its daemon once, when its video starts, and reads IBUS_ADDRESS as the name of
// the daemon's address file; a name that cannot be a file makes it go without one, so that the
// daemon sees each key only once.
class TSdlImeOff {
 public:
  TSdlImeOff() {
    const char* old = std::getenv("IBUS_ADDRESS");
    FHad = old != nullptr;
    if (FHad) FOld = old;
    setenv("IBUS_ADDRESS", "/dev/null/no-ibus-for-sdl", 1);
  }
  ~TSdlImeOff() {
    if (FHad)
      setenv("IBUS_ADDRESS", FOld.c_str(), 1);
    else
      unsetenv("IBUS_ADDRESS");
  }
  TSdlImeOff(const TSdlImeOff&) = delete;
  TSdlImeOff& operator=(const TSdlImeOff&) = delete;

 private:
  bool FHad = false;
  std::string FOld;
};

}  // namespace

int TSdlBackend::InitVideo(std::unique_ptr<TIbusConnection>& ime) {
  ime = SdlWouldUseIbusOnX11() ? TIbusConnection::Open() : nullptr;
  int rc;
  if (ime) {
    const TSdlImeOff off;
    rc = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
  } else {
    rc = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (rc != 0 || !driver || std::strcmp(driver, "x11") != 0) {
    ime.reset();
    return rc;
  }
  // The X key events come through SDL's window-system events: the input method takes them, and
  // every key event carries the X key it came from.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return rc;
}

void TSdlBackend::NoteNativeKey(const SDL_Event& e) {
  if (!e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  XEvent x = e.syswm.msg->msg.x11.event;
  if ((x.type != KeyPress && x.type != KeyRelease) || x.xkey.keycode == 0) return;
  char text[32];
  KeySym keysym = NoSymbol;
  const int length = XLookupString(&x.xkey, text, sizeof text - 1, &keysym, nullptr);
  FNativeKey = {};
  FNativeKeyPress = x.type == KeyPress;
  FNativeKey.Symbol = static_cast<std::uint32_t>(keysym);
  FNativeKey.Code = x.xkey.keycode;
  FNativeKey.State = x.xkey.state;
  FNativeKey.Time = static_cast<std::uint32_t>(x.xkey.time);
  if (const char* name = keysym != NoSymbol ? XKeysymToString(keysym) : nullptr)
    FNativeKey.Name = name;
  // Xlib's text is Latin-1; the layer's is UTF-8.
  for (int i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      FNativeKey.Text += static_cast<char>(c);
    } else {
      FNativeKey.Text += static_cast<char>(0xC0 | (c >> 6));
      FNativeKey.Text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

void TSdlBackend::ImeReplies(const std::vector<TIbusReply>& replies,
                             std::vector<TBackendEvent>* key) {
  for (const TIbusReply& r : replies) {
    TBackendEvent e;
    e.Window = FImeWindow;
    switch (r.Kind) {
      case TIbusReply::Commit:
        if (r.Text.empty()) continue;
        e.Kind = TBackendEventKind::TextInput;
        e.Text = r.Text;
        break;
      case TIbusReply::Preedit:
        if (r.Text.empty() && !FImeComposing) continue;
        FImeComposing = !r.Text.empty();
        e.Kind = TBackendEventKind::TextEditing;
        e.Text = r.Text;
        e.Cursor = r.Cursor;
        break;
      case TIbusReply::Forward:
        // The engine hands back the key it was given, after what that key committed.
        if (key) {
          FPending.insert(FPending.end(), key->begin(), key->end());
          key->clear();
        }
        continue;
    }
    FPending.push_back(std::move(e));
  }
}

void TSdlBackend::ImeLost() {
  FIme.reset();
  // What was composing is gone with the daemon, and must not stay in the editor.
  if (FImeComposing) {
    TBackendEvent e;
    e.Kind = TBackendEventKind::TextEditing;
    e.Window = FImeWindow;
    FPending.push_back(e);
    FImeComposing = false;
  }
}

void TSdlBackend::ImePoll() {
  if (!FIme || !FImeActive) return;
  std::vector<TIbusReply> replies;
  FIme->Poll(replies);
  ImeReplies(replies, nullptr);
  if (!FIme->Connected()) ImeLost();
}

void TSdlBackend::ImeKey(const SDL_Event& e) {
  if (!FIme || !FImeActive || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  XEvent x = e.syswm.msg->msg.x11.event;
  if ((x.type != KeyPress && x.type != KeyRelease) || x.xkey.keycode == 0) return;
  const bool press = x.type == KeyPress;
  // SDL has already queued its own events for this key, right behind this one: the key, and
  // for a press the text it types.
  std::vector<TBackendEvent> key;
  SDL_Event next[2];
  const int n = SDL_PeepEvents(next, 2, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  int taken = 0;
  const Uint32 keyType = press ? SDL_KEYDOWN : SDL_KEYUP;
  if (taken < n && next[taken].type == keyType) ++taken;
  if (press && taken < n && next[taken].type == SDL_TEXTINPUT) ++taken;
  for (int i = 0; i < taken; ++i) {
    SDL_Event own;
    SDL_PeepEvents(&own, 1, SDL_GETEVENT, next[i].type, next[i].type);
    TBackendEvent out;
    if (Translate(own, out)) key.push_back(out);
  }
  char text[32];
  KeySym keysym = NoSymbol;
  XLookupString(&x.xkey, text, sizeof text, &keysym, nullptr);
  std::vector<TIbusReply> replies;
  bool ok = false;
  const bool kept = FIme->ProcessKey(static_cast<std::uint32_t>(keysym), x.xkey.keycode,
                                     x.xkey.state, !press, replies, ok);
  // A key handed back leaves with its place among the replies.
  ImeReplies(replies, &key);
  if (!ok) ImeLost();
  if (!kept) FPending.insert(FPending.end(), key.begin(), key.end());
}

void TSdlBackend::ImeStart(TBackendWindowId id, const TRect& caret) {
  if (!FIme) return;
  FImeWindow = id;
  if (!FImeActive) {
    FImeActive = true;
    std::vector<TIbusReply> replies;
    FIme->SetFocus(true, replies);
    ImeReplies(replies, nullptr);
  }
  int x = 0, y = 0;
  if (TSdlWindow* w = Find(id)) SDL_GetWindowPosition(w->Handle(), &x, &y);
  FIme->SetCursorLocation(x + caret.Left, y + caret.Top, std::max(caret.Width(), 1),
                          std::max(caret.Height(), 1));
}

void TSdlBackend::ImeStop() {
  if (!FIme || !FImeActive) return;
  FImeActive = false;
  // What the engine commits on the way out is dropped: the control it was for has lost the
  // focus, and the text would go to the control that has it now.
  std::vector<TIbusReply> replies;
  FIme->Reset(replies);
  FIme->SetFocus(false, replies);
  FImeComposing = false;
}

void TSdlBackend::ImeWindowFocus(bool in) {
  if (!FIme || !FImeActive) return;
  std::vector<TIbusReply> replies;
  FIme->SetFocus(in, replies);
  // A window left while composing gets the syllable committed, into the control that still
  // has the window's focus.
  ImeReplies(replies, nullptr);
}
