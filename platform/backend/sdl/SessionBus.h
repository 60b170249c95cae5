#pragma once

// Keeps D-Bus from launching a session bus for this program alone. SDL connects to the session
// bus as it starts, to reach an input method and the screen saver; with no bus named in the
// environment, D-Bus then "autolaunches" one through the X display, running dbus-launch and,
// the first time on a display, a bus daemon that outlives the program. That took a good part
// of the time to the first frame. A bus launched that way has no input method on it, so
// nothing is lost by not launching it.
//
// Called before SDL starts, on X11 with DBUS_SESSION_BUS_ADDRESS unset or empty and no bus at
// $XDG_RUNTIME_DIR/bus (where D-Bus would look first): when a bus
// was already launched on this display for this user, its address (which dbus-launch would
// have printed) goes into the environment and SDL connects to it directly; otherwise the
// variable is set to an address that names no bus, for the rest of the process, so that
// nothing in it launches one later either. A bus named in the environment is used as it is.
void AvoidSessionBusAutolaunch();
