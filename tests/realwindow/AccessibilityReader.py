#!/usr/bin/python3
# Reads the demo's window as a screen reader does, over the accessibility bus: starts the demo,
# waits for it on the bus, prints its tree one row per object, and checks the gauges, the track
# bar, the memo's text and the events they send, then closes the window and checks the exit code.
#
#   AccessibilityReader.py DEMO UNIT1_FORM
#
# Run it inside its own session bus and display:
#   dbus-run-session -- scripts/with-xvfb /usr/bin/python3 AccessibilityReader.py ...
# Debian's own python3 has pyatspi; another python3 on PATH may not.
import re
import sys

import gi

from AtspiReader import (start, Atspi, check, close_and_wait, failures, finish, print_tree, pump,
                         pyatspi, wait_for_app, xdotool)

demo, form_file = sys.argv[1], sys.argv[2]


events = []


def on_event(e):
    try:
        role = e.source.getRoleName()
        top = e.source.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
    except Exception:  # an object already gone
        role, top = "?", -1
    events.append((e.type, role, top, e.detail1, e.detail2, e.any_data))


for kind in ("object:value-changed", "object:property-change:accessible-value",
             "object:text-changed", "object:state-changed:focused", "object:text-caret-moved"):
    pyatspi.Registry.registerEventListener(on_event, kind)

proc = start([demo])


app = wait_for_app(proc, "colorgauge")

print("The demo as the reader sees it:")
objects = print_tree(app)

frame = app[0]
check(frame.getRoleName() == "frame" and frame.name == "Form1", "a frame named Form1")
bars = [o for o in objects if o.getRole() == pyatspi.ROLE_PROGRESS_BAR]
bars.sort(key=lambda o: o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y)
sliders = [o for o in objects if o.getRole() == pyatspi.ROLE_SLIDER]
texts = [o for o in objects if o.getRole() == pyatspi.ROLE_TEXT]
check(len(bars) == 2, "two progress bars (the colour gauge above the stock gauge)")
check(len(sliders) == 1 and len(texts) == 1, "one slider and one text")
if failures:
    proc.kill()
    sys.exit(1)
colour, stock = bars
slider, memo = sliders[0], texts[0]
colour_top = colour.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
stock_top = stock.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y


def value(o):
    return o.queryValue().currentValue


check(value(colour) == 0 and value(stock) == 0, "both gauges at 0")
check(colour.queryValue().maximumValue == 100 and slider.queryValue().maximumValue == 100,
      "gauge and track bar range to 100")
check(colour.getState().contains(pyatspi.STATE_READ_ONLY), "the gauge is read-only")

# The track bar set through the value interface moves both gauges, and they say so.
events.clear()
slider.queryValue().currentValue = 57.0
pump(5, lambda: value(colour) == 57 and value(stock) == 57)
check(value(slider) == 57, "the track bar reads 57 after it was set to 57")
check(value(colour) == 57 and value(stock) == 57,
      "both gauges read 57 (colour %g, stock %g)" % (value(colour), value(stock)))
pump(1)
announced = {top for (kind, role, top, *_rest) in events
             if role == "progress bar" and ("value" in kind)}
check(colour_top in announced and stock_top in announced,
      "both gauges announced their new value (%d events)" % len(events))
check(Atspi.Value.get_text(colour) == "57%" and Atspi.Value.get_text(stock) == "57%",
      "both gauges' value text is their percentage (%r, %r)" %
      (Atspi.Value.get_text(colour), Atspi.Value.get_text(stock)))

# Three Right keys on the window: the track bar has the focus.
found = xdotool("search", "--sync", "--onlyvisible", "--name", "^Form1$")
xid = found.stdout.split()[0] if found.stdout.split() else ""
check(bool(xid), "the window is found on the display")
xdotool("windowactivate", "--sync", xid)
pump(0.3)
xdotool("key", "--delay", "60", "Right", "Right", "Right")
pump(5, lambda: value(slider) == 60 and value(colour) == 60 and value(stock) == 60)
check(value(slider) == 60 and value(colour) == 60 and value(stock) == 60,
      "three Right keys: all three read 60 (%g, %g, %g)" % (value(slider), value(colour),
                                                          value(stock)))

# Keys reach a reader before the demo, presses and releases alike, with the window system's
# name, symbol and hardware code for the key and the modifiers held; a key the reader consumes,
# as it does its own commands, does not reach the track bar.
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk  # noqa: E402

Gdk.init([])
keymap = Gdk.Keymap.get_for_display(Gdk.Display.get_default())
right_code = keymap.get_entries_for_keyval(Gdk.KEY_Right)[1][0].keycode
keys = []
consume = [False]


def on_key(e):
    keys.append((e.type, e.event_string, e.id, e.hw_code, e.modifiers))
    return consume[0]


pyatspi.Registry.registerKeystrokeListener(on_key, mask=pyatspi.allModifiers(), synchronous=True,
                                           preemptive=True)
pressed, released = pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT
xdotool("key", "shift+Right")
pump(5, lambda: any(k[0] == released and k[1] == "Right" for k in keys) and value(slider) == 61)
check((pressed, "Right", Gdk.KEY_Right, right_code, 1) in keys,
      "Shift+Right: the reader got the press of Right (keysym 0x%x, code %d) with Shift held: %r" %
      (Gdk.KEY_Right, right_code, keys))
check(any(k[0] == pressed and k[1] == "Shift_L" for k in keys) and
      any(k[0] == released and k[1] == "Right" for k in keys),
      "the reader got the Shift press and the Right release as well")
check(value(slider) == 61, "a key left to the demo moved the track bar (%g)" % value(slider))
keys.clear()
consume[0] = True
xdotool("key", "Right")
pump(5, lambda: any(k[0] == released and k[1] == "Right" for k in keys))
pump(0.5)
consume[0] = False
check(any(k[0] == pressed and k[1] == "Right" for k in keys), "the reader got the next Right")
check(value(slider) == 61 and value(colour) == 61,
      "a Right the reader consumed moved nothing (%g, %g)" % (value(slider), value(colour)))
pyatspi.Registry.deregisterKeystrokeListener(on_key, mask=pyatspi.allModifiers())

# The memo's paragraphs through the text interface, offsets in characters over Korean.
form_text = open(form_file, encoding="utf-8").read()
block = re.search(r"Lines = \((.*?)\n\s*\)", form_text, re.S).group(1)
lines = re.findall(r'"(.*)"', block)
text = memo.queryText()
content = text.getText(0, -1)
check(content.split("\n") == lines, "the memo's %d lines read back whole" % len(lines))
check(text.characterCount == len(content), "the character count is in characters (%d)" %
      text.characterCount)
start = 0
offsets_ok = True
for line in lines:
    got = text.getTextAtOffset(start, pyatspi.TEXT_BOUNDARY_LINE_START)
    piece, got_start = got[0], got[1]
    if piece.rstrip("\n") != line or got_start != start:
        offsets_ok = False
        print("     line at %d: got %r from %d" % (start, piece, got_start))
    start += len(line) + 1
check(offsets_ok, "each line found at its offset in characters")
first = lines[0]
check(text.getText(2, 7) == first[2:7], "characters 2..7 are %r" % first[2:7])
check(memo.getState().contains(pyatspi.STATE_MULTI_LINE) and
      memo.getState().contains(pyatspi.STATE_EDITABLE), "the memo is multi-line and editable")

# Tab moves the focus to the memo; typed text arrives as insertions.
events.clear()
xdotool("key", "Tab")
pump(3, lambda: memo.getState().contains(pyatspi.STATE_FOCUSED))
check(any(kind.startswith("object:state-changed:focused") and role == "text" and d1 == 1
          for (kind, role, _top, d1, _d2, _data) in events), "Tab: the memo announced its focus")
events.clear()
xdotool("type", "--delay", "60", "abc")
inserted = lambda: "".join(str(data) for (kind, role, _t, _d1, _d2, data) in events
                           if kind.startswith("object:text-changed:insert"))
pump(5, lambda: inserted() == "abc")
check(inserted() == "abc", "typed text arrived as insertions: %r" % inserted())
check("abc" in text.getText(0, -1), "the memo's text holds what was typed")
check(any(kind.startswith("object:text-caret-moved") for (kind, *_r) in events),
      "the caret's moves were announced")

# Closing the window ends the program with 0.
code, stderr = close_and_wait(proc, xid)
check(code == 0, "the demo exited with %r once its window was closed" % code)
if stderr.strip():
    print("the demo's stderr:\n" + stderr)
finish()
