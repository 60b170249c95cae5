#!/usr/bin/env bash
# The demo without a display, none set and one that does not answer: it says in one line that it
# needs one and how to go on, and ends with 1, never running unseen and ending with 0.
#
#   no-display.sh DEMO
set -u
demo=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/no-display.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failed=0
check() {
  local what=$1
  shift
  env "$@" timeout 20 "$demo" >"$work/out" 2>"$work/err"
  local rc=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$rc" -ne 1 ]; then
    echo "no-display: $what: exit $rc, expected 1"
    failed=1
  fi
  if [ "$lines" -ne 1 ] || ! grep -q "needs a display" "$work/err" ||
    ! grep -q "with-xvfb" "$work/err" || ! grep -q "formtool render" "$work/err"; then
    echo "no-display: $what: expected one line naming the display, Xvfb and the form tool, got:"
    cat "$work/err"
    failed=1
  fi
  if [ -s "$work/out" ]; then
    echo "no-display: $what: printed on standard output:"
    cat "$work/out"
    failed=1
  fi
}
check "no display set" -u DISPLAY -u WAYLAND_DISPLAY
# A display number nobody serves; SDL must not fall back to windows nobody sees.
check "a display that does not answer" -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999
grep -q '":9999" cannot be opened' "$work/err" || {
  echo "no-display: the message does not name the display that failed"
  failed=1
}
exit "$failed"
