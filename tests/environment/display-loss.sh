#!/usr/bin/env bash
# The display going away under the running demo: a virtual X server of its own is started, the
# demo shown on it, and the server killed. The demo must end within a few seconds with a one-line
# message and a failure, neither hanging nor dumping core.
#
#   display-loss.sh DEMO
set -u
demo=$1
command -v Xvfb >/dev/null 2>&1 || { echo "display-loss: Xvfb is missing"; exit 1; }
command -v xdotool >/dev/null 2>&1 || { echo "display-loss: xdotool is missing"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/display-loss.XXXXXX") || exit 1
xvfb_pid=""
demo_pid=""
cleanup() {
  # Only what this script started, by its ids.
  [ -n "$demo_pid" ] && kill -9 "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/displayfd" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
display=""
read -r -t 20 display <"$work/displayfd"
[ -n "$display" ] || { echo "display-loss: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }

# Accessibility stays off: without a session bus it would add its own line about that.
DISPLAY=":$display" NO_AT_BRIDGE=1 "$demo" >"$work/out" 2>"$work/err" &
demo_pid=$!
# The window is mapped once the demo runs its loop.
if ! DISPLAY=":$display" timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' \
  >/dev/null 2>&1; then
  echo "display-loss: the demo's window did not appear"
  cat "$work/err"
  exit 1
fi

kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""
for _ in $(seq 100); do
  kill -0 "$demo_pid" 2>/dev/null || break
  sleep 0.05
done
if kill -0 "$demo_pid" 2>/dev/null; then
  echo "display-loss: the demo still runs 5 s after its display went away"
  exit 1
fi
wait "$demo_pid"
rc=$?
demo_pid=""

failed=0
if [ "$rc" -ne 1 ]; then
  echo "display-loss: the demo ended with $rc, expected 1 (above 128 is a signal, a crash)"
  failed=1
fi
if [ "$(wc -l <"$work/err")" -ne 1 ] ||
  ! grep -q "connection to the X display :$display was lost" "$work/err"; then
  echo "display-loss: expected one line saying the display was lost, got:"
  cat "$work/err"
  failed=1
fi
exit "$failed"
