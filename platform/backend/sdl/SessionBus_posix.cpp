#include "backend/sdl/SessionBus.h"

#include <pwd.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

std::string MachineId() {
  for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in >> id && !id.empty()) return id;
  }
  return {};
}

template <class T>
using TReply = std::unique_ptr<T, decltype(&std::free)>;

// An atom that exists already; none when no client has made it.
xcb_atom_t ExistingAtom(xcb_connection_t* c, const std::string& name) {
  const TReply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(
          c, xcb_intern_atom(c, 1, static_cast<std::uint16_t>(name.size()), name.c_str()),
          nullptr),
      &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The address of the bus that dbus-launch started on this display for this user: the window
// owning the selection named after both carries it in a property. Asked over a plain xcb
// connection, which costs a fraction of what opening an Xlib display does.
std::string LaunchedBusAddress(xcb_connection_t* c) {
  const passwd* user = ::getpwuid(::getuid());
  const std::string machine = MachineId();
  if (!user || !user->pw_name || machine.empty()) return {};
  const xcb_atom_t selection = ExistingAtom(
      c, std::string("_DBUS_SESSION_BUS_SELECTION_") + user->pw_name + "_" + machine);
  if (selection == XCB_ATOM_NONE) return {};
  const TReply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr),
      &std::free);
  if (!owner || owner->owner == XCB_WINDOW_NONE) return {};
  const xcb_atom_t address = ExistingAtom(c, "_DBUS_SESSION_BUS_ADDRESS");
  if (address == XCB_ATOM_NONE) return {};
  const TReply<xcb_get_property_reply_t> property(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, owner->owner, address, XCB_ATOM_STRING, 0, 1024), nullptr),
      &std::free);
  if (!property || property->type != XCB_ATOM_STRING || property->format != 8) return {};
  const int length = xcb_get_property_value_length(property.get());
  if (length <= 0) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(property.get())),
                     static_cast<std::size_t>(length));
}

}  // namespace

void AvoidSessionBusAutolaunch() {
  const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (named && *named) return;
  // A user's bus at its standard place is where D-Bus looks before it would launch one.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime && ::access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) return;
  const char* x = std::getenv("DISPLAY");
  if (!x || !*x) return;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return;
  }
  const std::string address = LaunchedBusAddress(c);
  xcb_disconnect(c);
  // An address of a transport D-Bus does not know fails at once, without launching anything.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", address.empty() ? "disabled:" : address.c_str(), 1);
}
