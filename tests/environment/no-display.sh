#!/usr/bin/env bash
# A program that needs a window (the demo, the form designer) without a display, none set and one
# that does not answer: it says in one line that it needs one and how to go on, and ends with 1,
# never running unseen and ending with 0. The advice is a command that runs as written: the
# program on a virtual display (xvfb-run), and for the demo the form tool's render, each named by
# its path, or by its bare name where its folder is on PATH, as an installed program's is.
#
#   no-display.sh PROGRAM
set -u
program=$1
name=$(basename "$program")
folder=$(cd "$(dirname "$program")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/no-display.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failed=0
# check WHAT EXPECTED-PREFIX ENV...: EXPECTED-PREFIX is how the advice names the programs.
check() {
  local what=$1 named=$2
  shift 2
  env "$@" timeout 20 "$program" >"$work/out" 2>"$work/err"
  local rc=$?
  local lines
  lines=$(wc -l <"$work/err")
  if [ "$rc" -ne 1 ]; then
    echo "no-display: $what: exit $rc, expected 1"
    failed=1
  fi
  if [ "$lines" -ne 1 ] || ! grep -q "needs a display" "$work/err" ||
    ! grep -qF "xvfb-run $named$name" "$work/err"; then
    echo "no-display: $what: expected one line naming the display and 'xvfb-run $named$name', got:"
    cat "$work/err"
    failed=1
  fi
  if [ "$name" = colorgauge ] && ! grep -qF "${named}formtool render --demo" "$work/err"; then
    echo "no-display: $what: expected the form tool as '${named}formtool render', got:"
    cat "$work/err"
    failed=1
  fi
  if [ -s "$work/out" ]; then
    echo "no-display: $what: printed on standard output:"
    cat "$work/out"
    failed=1
  fi
}
check "no display set" "$folder/" -u DISPLAY -u WAYLAND_DISPLAY
# A display number nobody serves; SDL must not fall back to windows nobody sees.
check "a display that does not answer" "$folder/" -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999
grep -q '":9999" cannot be opened' "$work/err" || {
  echo "no-display: the message does not name the display that failed"
  failed=1
}
# Installed, the programs are on PATH and the advice names them as a user types them.
check "its folder on PATH" "" -u DISPLAY -u WAYLAND_DISPLAY "PATH=$folder:$PATH"
exit "$failed"
