#!/usr/bin/python3
# The demo without accessibility: with NO_AT_BRIDGE=1 it stays off the bus and says nothing;
# without a session bus it says so in at most one line. Either way its window comes up and it
# exits with 0 when the window is closed.
#
#   AccessibilityOffReader.py DEMO
#
# Run it as AccessibilityReader.py is, in dbus-run-session and scripts/with-xvfb.
import os
import subprocess
import sys

from AtspiReader import check, close_and_wait, finish, pump, pyatspi, xdotool

demo = sys.argv[1]


def run(env, what):
    proc = subprocess.Popen([demo], env=env, stderr=subprocess.PIPE, text=True)
    found = xdotool("search", "--sync", "--onlyvisible", "--name", "^Form1$")
    xid = (found.stdout.split() or [""])[0]
    check(bool(xid), what + ": the window comes up")
    pump(1.5)  # long past the first idle moment, when the bridge would have started
    on_bus = any(app is not None and app.name == "colorgauge"
                 for app in pyatspi.Registry.getDesktop(0))
    code, stderr = close_and_wait(proc, xid)
    lines = [line for line in stderr.splitlines() if line.strip()]
    check(code == 0, what + ": exits with 0 (%r)" % code)
    return on_bus, lines


env = dict(os.environ, NO_AT_BRIDGE="1")
on_bus, lines = run(env, "NO_AT_BRIDGE=1")
check(not on_bus, "NO_AT_BRIDGE=1: not on the bus")
check(lines == [], "NO_AT_BRIDGE=1: says nothing (%r)" % lines)

env = {k: v for k, v in os.environ.items()
       if k not in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "AT_SPI_BUS_ADDRESS",
                    "NO_AT_BRIDGE")}
on_bus, lines = run(env, "no session bus")
check(not on_bus, "no session bus: not on the bus")
check(len(lines) <= 1, "no session bus: at most one line (%r)" % lines)
finish()
