# What the accessibility readers of the real-window tests share: checks that print one line
# each, the reader's main context run while waiting, xdotool, finding a program on the bus and
# printing its tree one row per object.
import atexit
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import Atspi, GLib  # noqa: E402,F401

failures = []
started = []


def start(args):
    """Starts a program under test; one still running when the reader ends is stopped."""
    env = dict(os.environ)
    env.pop("NO_AT_BRIDGE", None)
    proc = subprocess.Popen(args, env=env, stderr=subprocess.PIPE, text=True)
    started.append(proc)
    return proc


@atexit.register
def stop_started():
    for proc in started:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def pump(seconds, until=None):
    """Runs the reader's main context, where events arrive, until `until` holds or time is up."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if until is not None and until():
            return True
        time.sleep(0.01)
    return until() if until is not None else True


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20)


def wait_for_app(proc, name, seconds=20):
    """The program's application object once it is on the bus with a window; the bridge
    registers after the first frame, and the registry may itself be starting."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and proc.poll() is None:
        try:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == name and app.childCount > 0:
                    return app
        except Exception:
            pass
        pump(0.2)
    proc.kill()
    print("FAIL %s did not appear on the accessibility bus; its stderr:\n%s" %
          (name, proc.communicate(timeout=5)[1] or ""))
    sys.exit(1)


def row(o):
    parts = [o.getRoleName(), o.name]
    try:
        parts.append("value %g" % o.queryValue().currentValue)
    except NotImplementedError:
        pass
    try:
        parts.append("text %r" % o.queryText().getText(0, -1).split("\n")[0])
    except NotImplementedError:
        pass
    return " | ".join(parts)


def print_tree(root):
    """Prints the tree under root and returns its objects in order."""
    objects = []

    def walk(o, depth):
        print("  " * depth + row(o))
        objects.append(o)
        for child in o:
            walk(child, depth + 1)

    walk(root, 0)
    return objects


def close_and_wait(proc, xid):
    """Closes the window through the window manager and returns the exit code and stderr."""
    xdotool("windowactivate", "--sync", xid)
    xdotool("key", "alt+F4")
    return wait_exit(proc)


def wait_exit(proc):
    """The exit code (None when it had to be stopped) and the standard error of a program."""
    try:
        code = proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        code = None
    return code, proc.communicate(timeout=5)[1]


def finish():
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    sys.exit(1 if failures else 0)
