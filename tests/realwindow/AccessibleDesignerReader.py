#!/usr/bin/python3
# Reads the form designer's windows over the accessibility bus: its palette as a tool bar of page
# tabs and toggled icons, another page and an icon chosen through the selection interface, the
# object inspector as a list of property rows, and the designed form as a frame of its own. The
# main window is then closed and the program must exit with 0.
#
#   AccessibleDesignerReader.py DESIGNER
#
# Run it as AccessibilityReader.py is, in dbus-run-session and scripts/with-xvfb.
import os
import sys
import tempfile

from AtspiReader import (start, check, close_and_wait, finish, print_tree, pump, pyatspi,
                         wait_for_app, xdotool)

# A configuration of its own, so that no package installed elsewhere shows in the palette.
os.environ["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="designer-a11y.")
proc = start([sys.argv[1]])
app = wait_for_app(proc, "designer")
print("The designer as the reader sees it:")
objects = print_tree(app)
frames = sorted(o.name for o in app)
check(frames == ["Form1", "Untitled - Form Designer"],
      "the main window and the designed form are frames: %s" % frames)
bars = [o for o in objects if o.getRole() == pyatspi.ROLE_TOOL_BAR]
check([b.name for b in bars] == ["Component palette"], "the palette is a tool bar")


def parts(bar):
    return [(c.getRoleName(), c.name, c.getState().contains(pyatspi.STATE_SELECTED),
             c.getState().contains(pyatspi.STATE_CHECKED)) for c in bar]


if bars:
    bar = bars[0]
    tabs = [p for p in parts(bar) if p[0] == "page tab"]
    check([(n, s) for (_r, n, s, _c) in tabs] == [("Standard", True), ("Samples", False)],
          "its page tabs, the first selected: %s" % tabs)
    icons = [n for (r, n, _s, _c) in parts(bar) if r == "toggle button"]
    check("TEdit" in icons and "TListBox" in icons, "the Standard page's icons: %s" % icons)
    sel = bar.querySelection()
    sel.selectChild(1)
    pump(3, lambda: ("page tab", "Samples", True, False) in parts(bar))
    check(("page tab", "Samples", True, False) in parts(bar),
          "the Samples tab selected through the selection interface")
    icons = [(n, c) for (r, n, _s, c) in parts(bar) if r == "toggle button"]
    check(icons and all(not c for (_n, c) in icons), "the Samples page's icons: %s" % icons)
    if icons:
        sel.selectChild(2)
        pump(3, lambda: parts(bar)[2][3])
        check(parts(bar)[2][3], "its first icon %s picked, and checked" % icons[0][0])
if proc.poll() is not None:
    check(False, "the designer ran on; it ended with %r and said:\n%s" %
          (proc.returncode, proc.communicate(timeout=5)[1]))
    finish()
# Read again from the top: the icons of the page left are gone, and the reader's copies of them.
main = [f for f in app if f.name.endswith("Form Designer")][0]
lists = [o for o in main if o.getRole() == pyatspi.ROLE_LIST and o.name == "Object inspector"]
check(len(lists) == 1, "the object inspector is a list")
if lists:
    rows = [r.name for r in lists[0]]
    check("Name: Form1" in rows and "Caption: Form1" in rows,
          "its rows name the property and its value: %s" % rows[:4])
found = xdotool("search", "--sync", "--onlyvisible", "--name", "Form Designer$")
xid = (found.stdout.split() or [""])[0]
if lists and xid:
    # A row picked with the mouse (the second, Tag, by its name), which the reader is told of.
    xdotool("windowactivate", "--sync", xid)
    xdotool("mousemove", "--window", xid, "60", str(85 + 18 + 9), "click", "1")
    pump(3, lambda: lists[0][1].getState().contains(pyatspi.STATE_SELECTED))
    check(lists[0][1].getState().contains(pyatspi.STATE_SELECTED), "the row picked is selected")
code, stderr = close_and_wait(proc, xid)
check(code == 0, "the designer exited with %r once its window was closed" % code)
if stderr.strip():
    print("its stderr:\n" + stderr)
# GLib's own complaints, as the provider passes them on ("accessibility: ...gsignal.c:...").
complaints = [line for line in stderr.splitlines()
              if "GLib" in line or "-WARNING" in line or "-CRITICAL" in line or ".c:" in line]
check(not complaints, "no warning of GLib or ATK on standard error: %s" % complaints)
finish()
