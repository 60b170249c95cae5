#!/usr/bin/python3
# Reads the gallery of the standard controls and the error box over the accessibility bus: the
# gallery's tree, its buttons, gauges, track bars, memos, edits, combo boxes, check boxes, list
# box, panel and page control by role with their names, values, texts and states, a track bar
# set through the value interface, a list's row and a page's tab through the selection
# interface, each announced; the error box as an alert whose message and button can be read.
# Both windows are closed and the program must exit with 0.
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


events = []


def on_event(e):
    try:
        role = e.source.getRoleName()
    except Exception:  # an object already gone
        role = "?"
    events.append((e.type, role, e.detail1))


for kind in ("object:selection-changed", "object:state-changed:selected",
             "object:state-changed:checked"):
    pyatspi.Registry.registerEventListener(on_event, kind)


def named(role, wanted):
    found = [o for o in by_role.get(role, []) if o.name == wanted]
    check(len(found) == 1, "one object of role %s named %r" % (role, wanted))
    return found[0] if found else None


def states(o):
    s = o.getState()
    return {n for n, st in (("checked", pyatspi.STATE_CHECKED),
                            ("indeterminate", pyatspi.STATE_INDETERMINATE),
                            ("selected", pyatspi.STATE_SELECTED),
                            ("enabled", pyatspi.STATE_ENABLED),
                            ("editable", pyatspi.STATE_EDITABLE),
                            ("single-line", pyatspi.STATE_SINGLE_LINE),
                            ("expandable", pyatspi.STATE_EXPANDABLE)) if s.contains(st)}


def text(o):
    return o.queryText().getText(0, -1)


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
          (pyatspi.ROLE_TEXT, count("TMemo") + count("TEdit") - 1, "texts (memos and edits)"),
          (pyatspi.ROLE_PASSWORD_TEXT, 1, "password text"),
          (pyatspi.ROLE_COMBO_BOX, count("TComboBox"), "combo boxes"),
          (pyatspi.ROLE_CHECK_BOX, count("TCheckBox"), "check boxes"),
          (pyatspi.ROLE_LIST, count("TListBox"), "lists"),
          (pyatspi.ROLE_LIST_ITEM, 6, "list items"),
          (pyatspi.ROLE_PANEL, count("TPanel"), "panels"),
          (pyatspi.ROLE_PAGE_TAB_LIST, count("TPageControl"), "page tab lists"),
          (pyatspi.ROLE_PAGE_TAB, count("TTabSheet"), "page tabs"),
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

# Edits: a single-line text each, the password as its masks.
edits = by_role.get(pyatspi.ROLE_TEXT, [])
plain = [e for e in edits if text(e) == "An edit, 한글 too"]
check(len(plain) == 1 and {"editable", "single-line"} <= states(plain[0]),
      "an editable single-line edit reads 'An edit, 한글 too'")
if plain:
    t = plain[0].queryText()
    check(t.characterCount == len("An edit, 한글 too") and t.getText(9, 11) == "한글",
          "its offsets count characters over Korean")
disabled = [e for e in edits if text(e) == "A disabled edit"]
check(len(disabled) == 1 and "enabled" not in states(disabled[0]), "a disabled edit")
secrets = by_role.get(pyatspi.ROLE_PASSWORD_TEXT, [])
check([text(p) for p in secrets] == ["******"],
      "the password field reads as its masks, never the password: %r" %
      [text(p) for p in secrets])
# Combo boxes: named by their pick, their text the same.
for pick in ("Green", "A list-only box", "Disabled"):
    combo = named(pyatspi.ROLE_COMBO_BOX, pick)
    if combo:
        check(text(combo) == pick and "expandable" in states(combo),
              "combo box %r: its text is its pick and it drops down" % pick)
# Check boxes: named by their captions, with their marks.
for caption, want in (("Unchecked", set()), ("Checked", {"checked"}),
                      ("Grayed", {"indeterminate"}), ("Disabled", {"checked"})):
    box = named(pyatspi.ROLE_CHECK_BOX, caption)
    if box:
        got = states(box) & {"checked", "indeterminate"}
        check(got == want, "check box %r is %s (read %s)" % (caption, sorted(want) or "unchecked",
                                                             sorted(got)))
# The panel, named by its caption, holds its check box.
panel = named(pyatspi.ROLE_PANEL, "A panel, 패널")
if panel:
    check([(c.getRoleName(), c.name) for c in panel] == [("check box", "A child of the panel")],
          "the panel holds its check box")
# The list box: its rows as list items, one selected through the selection interface.
lists = by_role.get(pyatspi.ROLE_LIST, [])
if lists:
    rows = list(lists[0])
    check([r.name for r in rows] == ["One", "Two", "셋", "Four", "Five", "Six"],
          "the list's items are its rows: %s" % [r.name for r in rows])
    sel = lists[0].querySelection()
    events.clear()
    sel.selectChild(2)
    pump(3, lambda: sel.isChildSelected(2) and any(
        k.startswith("object:selection-changed") for (k, _r, _d) in events))
    check(sel.nSelectedChildren == 1 and sel.getSelectedChild(0).name == "셋",
          "the list's third row selected through the selection interface")
    check(any(k.startswith("object:selection-changed") and r == "list" for (k, r, _d) in events),
          "the list announced its selection")
# The page control: its pages as page tabs, the first selected, another chosen by the reader.
tablists = by_role.get(pyatspi.ROLE_PAGE_TAB_LIST, [])
if tablists:
    tabs = list(tablists[0])
    check([(t.name, "selected" in states(t)) for t in tabs] ==
          [("General", True), ("Layout", False), ("한글", False)],
          "the page tabs, the first selected: %s" % [(t.name, states(t)) for t in tabs])
    check(sorted((c.getRoleName(), c.name) for c in tabs[0]) ==
          [("check box", "On the first page"), ("text", "")],
          "the first page holds its check box and its edit")
    events.clear()
    tablists[0].querySelection().selectChild(1)
    pump(3, lambda: "selected" in states(tabs[1]) and any(
        k == "object:state-changed:selected" and d == 1 for (k, _r, d) in events))
    check("selected" in states(tabs[1]) and "selected" not in states(tabs[0]),
          "the second tab selected through the selection interface")
    check(any(k == "object:state-changed:selected" and r == "page tab" and d == 1
              for (k, r, d) in events), "the newly selected tab announced it")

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
