#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DBusConnection;
struct DBusMessage;

// What the input-method daemon sent the input context, in the order it sent it: committed
// text, the composition in progress (empty when it is gone), or a key handed back to the
// program because the engine had no use for it.
struct TIbusReply {
  enum TKind { Commit, Preedit, Forward };
  TKind Kind = Commit;
  std::string Text;
  std::int32_t Cursor = 0;  // in characters, for Preedit
  std::uint32_t Keyval = 0, Keycode = 0, State = 0;  // for Forward
};

// One input context of the input-method daemon, spoken to over its own bus. Every call waits
// for the daemon's answer, and what the daemon sent before answering is handed back with it:
// the daemon sends the engine's commit, its composition and any key it hands back before it
// says whether it took the key, so the caller sees them in the order the user typed them.
class TIbusConnection {
 public:
  // The daemon of this display, from IBUS_ADDRESS or the address file it writes for the
  // display; nullptr when there is none or it does not answer.
  static std::unique_ptr<TIbusConnection> Open();
  ~TIbusConnection();
  TIbusConnection(const TIbusConnection&) = delete;
  TIbusConnection& operator=(const TIbusConnection&) = delete;

  // False once the daemon has gone; every call then fails and hands back nothing.
  bool Connected() const;

  // Gives the daemon one key press or release (an X key symbol, an X key code and the X
  // modifier state) and returns whether the engine took it; ok is false when the daemon did
  // not answer, and the key is then the program's own.
  bool ProcessKey(std::uint32_t keysym, std::uint32_t xKeycode, std::uint32_t state, bool release,
                  std::vector<TIbusReply>& replies, bool& ok);
  // Tells the context that the program's text control got or lost the keyboard's focus.
  void SetFocus(bool focused, std::vector<TIbusReply>& replies);
  void Reset(std::vector<TIbusReply>& replies);
  void SetCursorLocation(int x, int y, int w, int h);
  // What arrived without being asked for, without waiting.
  void Poll(std::vector<TIbusReply>& replies);

 private:
  explicit TIbusConnection(DBusConnection* c) : FConn(c) {}
  DBusMessage* NewCall(const char* method) const;
  // Sends the call (taking it), waits for the answer and collects what came before it; the
  // answer, or nullptr when there was none.
  DBusMessage* Call(DBusMessage* call, std::vector<TIbusReply>& replies);
  void Collect(std::vector<TIbusReply>& replies);

  DBusConnection* FConn = nullptr;
  std::string FContext;  // the input context's object path
};
