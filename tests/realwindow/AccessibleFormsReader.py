#!/usr/bin/python3
# Reads the gallery of the standard controls and the error box over the accessibility bus: the
# gallery's tree, its buttons, gauges, track bars and memos by role with their values and texts,
# a track bar set through the value interface; the error box as an alert whose message and
# button can be read. Both windows are closed and the program must exit with 0.
#
#   AccessibleFormsReader.py FORM_WINDOW GALLERY_FORM
#
# Run it as AccessibilityReader.py is, in dbus-run-session and scripts/with-xvfb.
import re
import sys

from AtspiReader import (start, check, close_and_wait, finish, print_tree, pump, pyatspi,
                         wait_exit, wait_for_app, xdotool)

program, gallery = sys.argv[1], sys.argv[2]
name = program.rsplit("/", 1)[-1].split(".")[0].lower()
source = open(gallery, encoding="utf-8").read()


def count(cls):
    return len(re.findall(r"^\s+%s \w+ \{" % cls, source, re.M))


# The gallery.
proc = start([program, gallery])
app = wait_for_app(proc, name)
print("The gallery as the reader sees it:")
objects = print_tree(app)
by_role = {}
for o in objects:
    by_role.setdefault(o.getRole(), []).append(o)
frame = app[0]
check(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "Gallery of the standard controls",
      "a frame with the gallery's caption")
expect = [(pyatspi.ROLE_PUSH_BUTTON, count("TButton"), "push buttons"),
          (pyatspi.ROLE_PROGRESS_BAR, count("TCGauge") + count("TUserColorGauge"), "progress bars"),
          (pyatspi.ROLE_SLIDER, count("TTrackBar"), "sliders"),
          (pyatspi.ROLE_TEXT, count("TMemo"), "texts"),
          (pyatspi.ROLE_LABEL, count("TLabel"), "labels"),
          (pyatspi.ROLE_IMAGE, count("TImage"), "images")]
for role, n, what in expect:
    check(len(by_role.get(role, [])) == n, "%d %s (read %d)" % (n, what,
                                                              len(by_role.get(role, []))))
buttons = [b.name for b in by_role.get(pyatspi.ROLE_PUSH_BUTTON, [])]
check(all(buttons) and all("&" not in b for b in buttons),
      "every button is named by its caption, without the accelerator mark: %s" % buttons)
defaults = [b.name for b in by_role.get(pyatspi.ROLE_PUSH_BUTTON, [])
            if b.getState().contains(pyatspi.STATE_IS_DEFAULT)]
check(defaults == ["Default"], "the Default button is the default one: %s" % defaults)
sliders = [s for s in by_role.get(pyatspi.ROLE_SLIDER, [])
           if s.getState().contains(pyatspi.STATE_ENABLED)]
if sliders:
    v = sliders[0].queryValue()
    target = (v.minimumValue + v.maximumValue) // 2
    if target == v.currentValue:
        target = v.minimumValue + 1
    v.currentValue = target
    pump(3, lambda: v.currentValue == target)
    check(v.currentValue == target, "a track bar set to %g through the value interface" % target)
for memo in by_role.get(pyatspi.ROLE_TEXT, []):
    t = memo.queryText()
    check(t.characterCount == len(t.getText(0, -1)), "memo %r: count and text agree" %
          t.getText(0, -1)[:20])
found = xdotool("search", "--sync", "--onlyvisible", "--name", "^Gallery of the standard controls$")
xid = (found.stdout.split() or [""])[0]
code, stderr = close_and_wait(proc, xid)
check(code == 0, "the gallery's program exited with %r once its window was closed" % code)
if stderr.strip():
    print("its stderr:\n" + stderr)

# The error box.
message = "Das Öffnen schlug fehl: 파일이 없습니다"
proc = start([program, "--error", message])
app = wait_for_app(proc, name)
print("The error box as the reader sees it:")
objects = print_tree(app)
alert = app[0]
check(alert.getRole() == pyatspi.ROLE_ALERT, "the error box is an alert (%s)" % alert.getRoleName())
check(alert.description == message + ".", "its description is the message: %r" % alert.description)
check(alert.queryText().getText(0, -1) == message + ".", "its text is the message")
ok = [o for o in objects if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
check([b.name for b in ok] == ["OK"], "one button, OK")
found = xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % alert.name)
xid = (found.stdout.split() or [""])[0]
xdotool("windowactivate", "--sync", xid)
xdotool("key", "Return")
code, _stderr = wait_exit(proc)
check(code == 0, "Enter closed the error box and the program exited with %r" % code)
finish()
