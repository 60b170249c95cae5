#!/usr/bin/python3
# Debian's screen reader against the demo, as a user runs it: Orca on the virtual desktop with
# the session bus, its speech read from its debug log. A small window of the desktop's own
# toolkit goes first, in the same run, and must be spoken the same way, or the set-up is at
# fault rather than the demo.
#
#   ScreenReaderTest.py DEMO COMPARISON_WINDOW UNIT1_FORM
#
# Run it inside its own session bus and display:
#   dbus-run-session -- scripts/with-xvfb /usr/bin/python3 ScreenReaderTest.py ...
#
# With no audio device, the speech server's client would hang after the first utterance, so
# Python's speechd module is hidden from Orca; Orca then logs each utterance as "SPEECH OUTPUT"
# without a voice. Every wait is for a line in that log, never a fixed time.
#
# Orca's default settings are left as they are, and its rules for progress bars with them: it
# speaks a progress bar's new value (as "N percent") when the bar is in the application that has
# the focus (progress bar verbosity "application"), and then not again for that bar until ten
# seconds have passed (progressBarUpdateInterval 10). Before any of that it drops a value change
# whose value is the one it handled last, from whichever object that came: the comparison
# window's bar (a fraction, 0.01) differs from its scale (1) and is spoken after the first Right,
# while the demo's gauges hold the track bar's own number, so after the slider's "1" Orca takes
# their changes (checked here: both reach it) and says nothing of them.
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

failures = []
started = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20)


LINE_BUFFERED_LOG = """import builtins
import os
_open = builtins.open
def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == os.environ.get("SCREEN_READER_TEST_LOG") and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered
"""


class Orca:
    # One utterance a line: "12:00:00.000000 - SPEECH OUTPUT: 'Form1 frame.'{'established': False}".
    SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\})?\s*$")

    def __init__(self, work):
        self.log = os.path.join(work, "orca.log")
        env = dict(os.environ)
        home = os.path.join(work, "home")
        for name, sub in (("HOME", ""), ("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                          ("XDG_CACHE_HOME", "cache")):
            env[name] = os.path.join(home, sub)
            os.makedirs(env[name], exist_ok=True)
        hidden = os.path.join(work, "no-speechd")
        os.makedirs(hidden, exist_ok=True)
        with open(os.path.join(hidden, "speechd.py"), "w") as f:
            f.write('raise ImportError("no audio device in this test")\n')
        # Orca writes its log through a buffer that fills only every few kilobytes, so a line
        # would wait for the lines after it; the test's Python start-up makes that one file
        # line-buffered.
        with open(os.path.join(hidden, "sitecustomize.py"), "w") as f:
            f.write(LINE_BUFFERED_LOG)
        env["PYTHONPATH"] = hidden
        env["SCREEN_READER_TEST_LOG"] = self.log
        self.env = env
        self.out = open(os.path.join(work, "orca.out"), "w")
        self.proc = subprocess.Popen(["orca", "--debug-file=" + self.log], env=env,
                                     stdout=self.out, stderr=subprocess.STDOUT)
        started.append(self.proc)
        self.mark = 0

    def lines(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                return f.read().split("\n")
        except FileNotFoundError:
            return []

    def spoken(self, since=0):
        return [m.group(1) for m in map(self.SPEECH.search, self.lines()[since:]) if m]

    def here(self):
        """Marks the log's end: the next waits look only at what comes after it."""
        self.mark = len(self.lines())

    def wait(self, test, seconds=15):
        """Waits for a log line after the mark that test accepts; returns it or None."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.proc.poll() is not None:
                return None
            for line in self.lines()[self.mark:]:
                if test(line):
                    return line
            time.sleep(0.05)
        return None

    def wait_said(self, text, seconds=15):
        """Waits for an utterance after the mark that is text (a string) or matches it (a
        compiled pattern)."""
        def said(line):
            m = self.SPEECH.search(line)
            if not m:
                return False
            return m.group(1) == text if isinstance(text, str) else bool(text.fullmatch(m.group(1)))
        return self.wait(said, seconds) is not None

    def said_since_mark(self):
        return self.spoken(self.mark)


def key_reached_orca(orca, name):
    return orca.wait(lambda l: "PROCESS ATSPI_KEY_PRESSED_EVENT: '%s'" % name in l) is not None


def activate(title):
    found = xdotool("search", "--sync", "--onlyvisible", "--name", "^%s$" % title)
    xid = found.stdout.split()[0] if found.stdout.split() else ""
    if xid:
        xdotool("windowactivate", "--sync", xid)
    return xid


def percent(n):
    return re.compile(r"%d percent\.?" % n)


def progress_events(orca):
    return sum(1 for l in orca.lines()[orca.mark:]
               if "EVENT MANAGER: object:property-change:accessible-value for [progress bar" in l)


def window_trial(orca, title, lines, progress_bars, spoken_bars, start_program):
    """The same walk through a window: its title and slider on arrival, the slider's value and
    the progress bars after each Right, the text's lines after Tab and each Down."""
    print("-- %s" % title, flush=True)
    orca.here()
    proc = start_program()
    started.append(proc)
    check(orca.wait_said("%s frame." % title, 30), "%s: the window's title is spoken" % title)
    activate(title)
    check(orca.wait_said("horizontal slider 0."), "%s: the slider is spoken with its value on "
          "focus, and no name (%r)" % (title, orca.said_since_mark()[-3:]))
    for n in (1, 2, 3):
        orca.here()
        xdotool("key", "Right")
        check(key_reached_orca(orca, "Right"), "%s: Right %d reached Orca as a key event" %
              (title, n))
        check(orca.wait_said(re.compile(r"%d\.?" % n)), "%s: Right %d: the slider says %d" %
              (title, n, n))
        if n == 1:
            reached = orca.wait(lambda l: progress_events(orca) >= progress_bars)
            check(reached is not None, "%s: the value changes of its %d progress bars reached "
                  "Orca (%d)" % (title, progress_bars, progress_events(orca)))
            if spoken_bars:
                ok = orca.wait(lambda l: sum(orca.said_since_mark().count(p)
                                             for p in ("1 percent.", "1 percent")) >= spoken_bars)
                check(ok is not None, "%s: %d progress bar update(s) spoken (%r)" %
                      (title, spoken_bars, orca.said_since_mark()))
    orca.here()
    xdotool("key", "Tab")
    check(orca.wait_said(re.compile(re.escape(lines[0]) + r"\.?")),
          "%s: Tab: the text's first line is spoken (%r)" % (title, orca.said_since_mark()))
    for n, line in enumerate(lines[1:], start=2):
        orca.here()
        xdotool("key", "Down")
        check(key_reached_orca(orca, "Down"), "%s: Down %d reached Orca as a key event" %
              (title, n - 1))
        expected = re.compile(re.escape(line) + r"\.?") if line else "blank"
        check(orca.wait_said(expected), "%s: Down: line %d is spoken, %r (%r)" %
              (title, n, line or "blank", orca.said_since_mark()))
    return proc


def memo_text():
    """The demo's memo as the accessibility bus has it."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != "colorgauge":
            continue
        found = []

        def walk(o):
            if o.get_role() == Atspi.Role.TEXT:
                found.append(o)
            for j in range(o.get_child_count()):
                walk(o.get_child_at_index(j))
        walk(app)
        if found:
            return Atspi.Text.get_text(found[0], 0, -1)
    return None


def main():
    demo, comparison, form_file = sys.argv[1], sys.argv[2], sys.argv[3]
    work = tempfile.mkdtemp(prefix="screen-reader.")
    orca = Orca(work)
    if not orca.wait_said("Screen reader on.", 60):
        print("FAIL Orca did not start; its output:\n" + open(os.path.join(work, "orca.out")).read())
        sys.exit(1)
    programs = dict(orca.env)
    programs.pop("NO_AT_BRIDGE", None)
    programs.pop("PYTHONPATH", None)

    gtk = window_trial(orca, "Comparison", ["First line", "Second line", "Third line"], 1, 1,
                       lambda: subprocess.Popen(["/usr/bin/python3", comparison], env=programs))
    gtk.terminate()
    gtk.wait(timeout=10)

    form_text = open(form_file, encoding="utf-8").read()
    block = re.search(r"Lines = \((.*?)\n\s*\)", form_text, re.S).group(1)
    memo = re.findall(r'"(.*)"', block)[:3]
    shown = window_trial(orca, "Form1", memo, 2, 0,
                         lambda: subprocess.Popen([demo], env=programs,
                                                  stderr=subprocess.PIPE, text=True))
    # Orca's own command on the keypad's Enter ("where am I") is taken by Orca, so the memo,
    # which would break its line there, never gets the key.
    before = memo_text()
    orca.here()
    xdotool("key", "KP_Enter")
    check(orca.wait(lambda l: "PROCESS ATSPI_KEY_PRESSED_EVENT: 'KP_Enter'" in l) is not None and
          orca.wait(lambda l: "CONSUME:  True" in l) is not None,
          "Form1: KP_Enter reached Orca, which took it for its own command")
    # What Orca says for it comes after it took the key; by then the demo has had the key's
    # release, which comes after the press, so the text is read once the speech is there.
    orca.wait(lambda l: bool(orca.said_since_mark()))
    check(before is not None and memo_text() == before, "Form1: the memo's text is as it was: the key never reached it")
    # Closed as a user closes it, with Orca still reading: the demo ends with 0 and says nothing
    # on its error output (a sanitizer build reports there).
    activate("Form1")
    xdotool("key", "alt+F4")
    try:
        code = shown.wait(timeout=15)
    except subprocess.TimeoutExpired:
        code = None
    errors = shown.stderr.read() if shown.stderr else ""
    check(code == 0 and not errors.strip(), "Form1: the demo exited with %r once closed%s" %
          (code, (", its stderr:\n" + errors) if errors.strip() else ""))

    orca.proc.terminate()
    try:
        orca.proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        orca.proc.kill()
    if failures:
        print("Orca's log is kept in " + orca.log)
    else:
        shutil.rmtree(work, ignore_errors=True)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    sys.exit(1 if failures else 0)


try:
    main()
finally:
    for p in started:
        if p.poll() is None:
            p.kill()
            p.wait()
