/*
 * Finds the input-method daemon's address, opens a private D-Bus connection to it, creates one
 * input context and asks the bus for that context's signals. Each later call sends one method to
 * the context path saved in FContext, blocks up to kTimeoutMs for the answer, then drains every
 * queued message through FromSignal. Only commits, composition updates and handed-back keys become
 * TIbusReply entries, in arrival order. Open must finish before any call, since NewCall addresses
 * the stored context path.
 */
#include "backend/sdl/IbusConnection.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <fstream>

namespace {

constexpr const char* kService = "org.freedesktop.IBus";
constexpr const char* kPath = "/org/freedesktop/IBus";
constexpr const char* kInterface = "org.freedesktop.IBus";
constexpr const char* kContextInterface = "org.freedesktop.IBus.InputContext";
// The context shows its composition through the program, and knows when it has the focus.
constexpr dbus_uint32_t kCapPreeditText = 1u << 0;
constexpr dbus_uint32_t kCapFocus = 1u << 3;
constexpr dbus_uint32_t kReleaseMask = 1u << 30;
// A daemon that does not answer within this while is taken for gone, so that a hung one
// delays a key by at most this much once.
constexpr int kTimeoutMs = 2000;

// An unset variable and an empty one read the same, so callers only test for empty.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The address file the daemon writes for this display, in its own naming: the machine id, the
// display's host ("unix" for a local one) and its number.
std::string AddressFile() {
  // With DISPLAY unset, the first local display is assumed.
  std::string display = Env("DISPLAY");
  if (display.empty()) display = ":0.0";
  // For example, "localhost:10.0" gives host "localhost" and number "10", and ":1" gives an empty
  // host, which becomes "unix" below, and number "1"; rfind keeps a colon inside the host part.
  const std::size_t colon = display.rfind(':');
  if (colon == std::string::npos) return {};
  std::string host = display.substr(0, colon);
  std::string number = display.substr(colon + 1);
  number = number.substr(0, number.find('.'));
  if (host.empty()) host = Env("XDG_SESSION_TYPE") == "wayland" ? "unix-wayland" : "unix";
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) {
    const std::string home = Env("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  DBusError err;
  dbus_error_init(&err);
  // Without a machine id no file name can be built, so the caller falls back to "no daemon".
  char* machine = dbus_try_get_local_machine_id(&err);
  dbus_error_free(&err);
  if (!machine) return {};
  std::string file = config + "/ibus/bus/" + machine + "-" + host + "-" + number;
  dbus_free(machine);
  return file;
}

// The variable wins over the file, and an empty result means no daemon is known.
std::string Address() {
  // The daemon's own clients take this variable for the address itself.
  const std::string given = Env("IBUS_ADDRESS");
  if (!given.empty()) return given;
  const std::string file = AddressFile();
  if (file.empty()) return {};
  std::ifstream in(file);
  std::string line;
  const std::string key = "IBUS_ADDRESS=";
  // The first matching line is used; a missing or unreadable file yields no lines and so an empty
  // address.
  while (std::getline(in, line))
    if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
  return {};
}

// The text of the IBusText that an iterator stands on: a variant holding the structure
// (name, attachments, text, attributes).
bool ReadText(DBusMessageIter* it, std::string& text) {
  if (dbus_message_iter_get_arg_type(it) != DBUS_TYPE_VARIANT) return false;
  DBusMessageIter variant, fields;
  dbus_message_iter_recurse(it, &variant);
  if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_STRUCT) return false;
  dbus_message_iter_recurse(&variant, &fields);
  // Steps past the name and the attachments to the third field, the text.
  for (int skip = 0; skip < 2; ++skip)
    if (!dbus_message_iter_next(&fields)) return false;
  if (dbus_message_iter_get_arg_type(&fields) != DBUS_TYPE_STRING) return false;
  const char* s = nullptr;
  dbus_message_iter_get_basic(&fields, &s);
  text = s ? s : "";
  return true;
}

bool ReadUint(DBusMessageIter* it, dbus_uint32_t& v) {
  if (dbus_message_iter_get_arg_type(it) != DBUS_TYPE_UINT32) return false;
  dbus_message_iter_get_basic(it, &v);
  return true;
}

// The reply a signal of the input context stands for; false for the ones without text or keys.
bool FromSignal(DBusMessage* m, TIbusReply& r) {
  DBusMessageIter it;
  // HidePreeditText needs no arguments, so a missing argument list only fails the signals that
  // read one.
  const bool hasArgs = dbus_message_iter_init(m, &it);
  if (dbus_message_is_signal(m, kContextInterface, "CommitText")) {
    r.Kind = TIbusReply::Commit;
    return hasArgs && ReadText(&it, r.Text);
  }
  if (dbus_message_is_signal(m, kContextInterface, "UpdatePreeditText")) {
    r.Kind = TIbusReply::Preedit;
    if (!hasArgs || !ReadText(&it, r.Text)) return false;
    dbus_uint32_t cursor = 0;
    // A signal cut short after its text keeps cursor 0 and stays visible.
    dbus_bool_t visible = true;
    if (dbus_message_iter_next(&it) && ReadUint(&it, cursor) && dbus_message_iter_next(&it) &&
        dbus_message_iter_get_arg_type(&it) == DBUS_TYPE_BOOLEAN)
      dbus_message_iter_get_basic(&it, &visible);
    r.Cursor = static_cast<std::int32_t>(cursor);
    // A hidden composition is reported as empty text, the same as HidePreeditText.
    if (!visible) r.Text.clear();
    return true;
  }
  if (dbus_message_is_signal(m, kContextInterface, "HidePreeditText")) {
    r.Kind = TIbusReply::Preedit;
    return true;
  }
  if (dbus_message_is_signal(m, kContextInterface, "ForwardKeyEvent")) {
    r.Kind = TIbusReply::Forward;
    return hasArgs && ReadUint(&it, r.Keyval) && dbus_message_iter_next(&it) &&
           ReadUint(&it, r.Keycode) && dbus_message_iter_next(&it) && ReadUint(&it, r.State);
  }
  // Method returns, other signals and unknown members are dropped by Collect.
  return false;
}

}  // namespace

std::unique_ptr<TIbusConnection> TIbusConnection::Open() {
  const std::string address = Address();
  if (address.empty()) return nullptr;
  DBusError err;
  dbus_error_init(&err);
  // A private connection is not shared with anyone else, so the destructor must close it as well
  // as unref it.
  DBusConnection* c = dbus_connection_open_private(address.c_str(), &err);
  dbus_error_free(&err);
  if (!c) return nullptr;
  // The program must not end when the daemon goes.
  dbus_connection_set_exit_on_disconnect(c, false);
  // Wrapped before the first failure can happen, so every early return closes the connection;
  // FContext is still empty then, so no Destroy is sent.
  std::unique_ptr<TIbusConnection> ime(new TIbusConnection(c));
  if (!dbus_bus_register(c, &err)) {
    dbus_error_free(&err);
    return nullptr;
  }
  DBusMessage* create =
      dbus_message_new_method_call(kService, kPath, kInterface, "CreateInputContext");
  if (!create) return nullptr;
  const char* name = "layer";
  dbus_message_append_args(create, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID);
  std::vector<TIbusReply> ignored;
  // Call consumes create even when no answer comes.
  DBusMessage* answer = ime->Call(create, ignored);
  if (!answer) return nullptr;
  const char* path = nullptr;
  const bool got =
      dbus_message_get_args(answer, &err, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID);
  // The path points into the answer, so it is copied before the answer is released.
  if (got) ime->FContext = path;
  dbus_message_unref(answer);
  dbus_error_free(&err);
  if (!got) return nullptr;
  const std::string match = std::string("type='signal',interface='") + kContextInterface + "'";
  // Without this rule the context's signals would never reach the queue that Collect drains;
  // errors are not checked.
  dbus_bus_add_match(c, match.c_str(), nullptr);
  DBusMessage* caps = ime->NewCall("SetCapabilities");
  if (!caps) return nullptr;
  const dbus_uint32_t capabilities = kCapPreeditText | kCapFocus;
  dbus_message_append_args(caps, DBUS_TYPE_UINT32, &capabilities, DBUS_TYPE_INVALID);
  // The answer carries nothing needed, and a daemon lost here shows up in the Connected test
  // below.
  if (DBusMessage* a = ime->Call(caps, ignored)) dbus_message_unref(a);
  return ime->Connected() ? std::move(ime) : nullptr;
}

TIbusConnection::~TIbusConnection() {
  // Destroy is sent without waiting for an answer, and the flush pushes it out before the
  // connection closes.
  if (!FContext.empty() && Connected()) {
    if (DBusMessage* destroy = NewCall("Destroy")) {
      dbus_message_set_no_reply(destroy, true);
      dbus_connection_send(FConn, destroy, nullptr);
      dbus_message_unref(destroy);
      dbus_connection_flush(FConn);
    }
  }
  dbus_connection_close(FConn);
  dbus_connection_unref(FConn);
}

bool TIbusConnection::Connected() const { return dbus_connection_get_is_connected(FConn); }

DBusMessage* TIbusConnection::NewCall(const char* method) const {
  return dbus_message_new_method_call(kService, FContext.c_str(), kContextInterface, method);
}

DBusMessage* TIbusConnection::Call(DBusMessage* call, std::vector<TIbusReply>& replies) {
  DBusError err;
  dbus_error_init(&err);
  // Returns nullptr on timeout or error; the caller owns and must unref a non-null answer.
  DBusMessage* answer = dbus_connection_send_with_reply_and_block(FConn, call, kTimeoutMs, &err);
  dbus_message_unref(call);
  dbus_error_free(&err);
  // The signals sent before the answer wait in the connection's queue.
  Collect(replies);
  return answer;
}

void TIbusConnection::Collect(std::vector<TIbusReply>& replies) {
  // Takes only what is already queued and never reads the socket, so it does not block.
  while (DBusMessage* m = dbus_connection_pop_message(FConn)) {
    TIbusReply r;
    if (FromSignal(m, r)) replies.push_back(std::move(r));
    dbus_message_unref(m);
  }
}

bool TIbusConnection::ProcessKey(std::uint32_t keysym, std::uint32_t xKeycode, std::uint32_t state,
                                 bool release, std::vector<TIbusReply>& replies, bool& ok) {
  // Stays false on every early return, so the caller treats the key as its own.
  ok = false;
  if (!Connected()) return false;
  DBusMessage* call = NewCall("ProcessKeyEvent");
  if (!call) return false;
  // The daemon counts keys as the kernel does, 8 below X's codes.
  const dbus_uint32_t keyval = keysym, keycode = xKeycode >= 8 ? xKeycode - 8 : 0,
                      mods = state | (release ? kReleaseMask : 0);
  dbus_message_append_args(call, DBUS_TYPE_UINT32, &keyval, DBUS_TYPE_UINT32, &keycode,
                           DBUS_TYPE_UINT32, &mods, DBUS_TYPE_INVALID);
  DBusMessage* answer = Call(call, replies);
  if (!answer) return false;
  dbus_bool_t taken = false;
  DBusError err;
  dbus_error_init(&err);
  ok = dbus_message_get_args(answer, &err, DBUS_TYPE_BOOLEAN, &taken, DBUS_TYPE_INVALID);
  dbus_error_free(&err);
  dbus_message_unref(answer);
  // A malformed answer counts as not taken even if the daemon did answer.
  return ok && taken;
}

void TIbusConnection::SetFocus(bool focused, std::vector<TIbusReply>& replies) {
  if (!Connected()) return;
  if (DBusMessage* call = NewCall(focused ? "FocusIn" : "FocusOut"))
    if (DBusMessage* a = Call(call, replies)) dbus_message_unref(a);
}

void TIbusConnection::Reset(std::vector<TIbusReply>& replies) {
  if (!Connected()) return;
  if (DBusMessage* call = NewCall("Reset"))
    if (DBusMessage* a = Call(call, replies)) dbus_message_unref(a);
}

void TIbusConnection::SetCursorLocation(int x, int y, int w, int h) {
  if (!Connected()) return;
  DBusMessage* call = NewCall("SetCursorLocation");
  if (!call) return;
  const dbus_int32_t v[4] = {x, y, w, h};
  dbus_message_append_args(call, DBUS_TYPE_INT32, &v[0], DBUS_TYPE_INT32, &v[1], DBUS_TYPE_INT32,
                           &v[2], DBUS_TYPE_INT32, &v[3], DBUS_TYPE_INVALID);
  // Sent without waiting, since a caret move needs no answer; the flush sends it now rather than
  // at the next blocking call.
  dbus_message_set_no_reply(call, true);
  dbus_connection_send(FConn, call, nullptr);
  dbus_message_unref(call);
  dbus_connection_flush(FConn);
}

void TIbusConnection::Poll(std::vector<TIbusReply>& replies) {
  if (!Connected()) return;
  // A zero timeout reads whatever the socket already holds without waiting, which is what fills
  // the queue that Collect drains.
  dbus_connection_read_write(FConn, 0);
  Collect(replies);
}
