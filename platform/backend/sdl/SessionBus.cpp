#include "backend/sdl/SessionBus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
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

// The address of the bus that dbus-launch started on this display for this user: the window
// owning the selection named after both carries it in a property.
std::string LaunchedBusAddress(Display* display) {
  const passwd* user = ::getpwuid(::getuid());
  const std::string machine = MachineId();
  if (!user || !user->pw_name || machine.empty()) return {};
  const std::string selection =
      std::string("_DBUS_SESSION_BUS_SELECTION_") + user->pw_name + "_" + machine;
  const Atom selectionAtom = XInternAtom(display, selection.c_str(), True);
  if (selectionAtom == None) return {};
  const Window owner = XGetSelectionOwner(display, selectionAtom);
  if (owner == None) return {};
  const Atom addressAtom = XInternAtom(display, "_DBUS_SESSION_BUS_ADDRESS", True);
  if (addressAtom == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::string address;
  if (XGetWindowProperty(display, owner, addressAtom, 0, 1024, False, XA_STRING, &type, &format,
                         &items, &after, &data) == Success &&
      type == XA_STRING && format == 8 && data)
    address.assign(reinterpret_cast<const char*>(data), items);
  if (data) XFree(data);
  return address;
}

}  // namespace

void AvoidSessionBusAutolaunch() {
  const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (named && *named) return;
  const char* x = std::getenv("DISPLAY");
  if (!x || !*x) return;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  const std::string address = LaunchedBusAddress(display);
  XCloseDisplay(display);
  // An address of a transport D-Bus does not know fails at once, without launching anything.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", address.empty() ? "disabled:" : address.c_str(), 1);
}
