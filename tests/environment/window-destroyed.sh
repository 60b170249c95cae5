#!/usr/bin/env bash
# Another program destroys the demo's window (as xdotool windowclose does), at moments from
# right after the window is mapped to after a key has moved the track bar: every time the demo
# must end within a few seconds with a one-line message and 1, neither running on without a
# window nor hanging nor ending by a signal. One virtual display with a window manager serves
# every run.
#
#   window-destroyed.sh WITH_XVFB DEMO [RUNS]
set -u
if [ "${1:-}" != "--inside" ]; then
  exec "$1" "$0" --inside "$2" "${3:-12}"
fi
demo=$2
runs=$3
command -v xdotool >/dev/null 2>&1 || { echo "window-destroyed: xdotool is missing"; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/window-destroyed.XXXXXX") || exit 1
demo_pid=""
cleanup() {
  # Only what this script started, by its id.
  [ -n "$demo_pid" ] && kill -9 "$demo_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

delays=(0 0.05 0.2 0.5 key)
failed=0
for run in $(seq "$runs"); do
  delay=${delays[$(((run - 1) % ${#delays[@]}))]}
  # Accessibility stays off: without a session bus it would add its own line about that.
  NO_AT_BRIDGE=1 "$demo" >"$work/out" 2>"$work/err" &
  demo_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form1$' 2>/dev/null | head -1)
  if [ -z "$window" ]; then
    echo "window-destroyed: run $run: the demo's window did not appear"
    cat "$work/err"
    exit 1
  fi
  if [ "$delay" = key ]; then
    xdotool windowactivate --sync "$window" key Right Right >/dev/null 2>&1
    sleep 0.2
  else
    sleep "$delay"
  fi
  xdotool windowclose "$window"
  for _ in $(seq 100); do
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$demo_pid" 2>/dev/null; then
    echo "window-destroyed: run $run (after $delay): the demo still runs 5 s after its window went"
    failed=1
    kill -9 "$demo_pid" 2>/dev/null
    wait "$demo_pid" 2>/dev/null
    demo_pid=""
    continue
  fi
  wait "$demo_pid"
  rc=$?
  demo_pid=""
  if [ "$rc" -ne 1 ]; then
    echo "window-destroyed: run $run (after $delay): exit $rc, expected 1 (above 128 is a signal)"
    failed=1
  fi
  if [ "$(wc -l <"$work/err")" -ne 1 ] ||
    ! grep -q "its window was destroyed by another program" "$work/err"; then
    echo "window-destroyed: run $run (after $delay): expected one line saying so, got:"
    cat "$work/err"
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "window-destroyed: $runs runs, each ended with 1 and: $(cat "$work/err")"
exit "$failed"
