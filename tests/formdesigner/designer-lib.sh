# Shared by the designer's real-window sessions: starting the designer on the display that
# scripts/with-xvfb made, finding its windows, and waiting for what a step must bring about
# rather than for a fixed time, so that a busy machine only makes a session slower.
#
# A session sets designer, formtool and package, sources this file and calls start_designer.
# The places used are those of the main window (see DesignerWindow.cpp): the palette's tabs
# and icons and the inspector's rows below its 19-pixel menu bar.
set -u
out=$(mktemp -d "${TMPDIR:-/tmp}/designer-session.XXXXXX") || exit 1
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$out"
}
trap cleanup EXIT
fail() {
  echo "${0##*/}: $*" >&2
  [ -f "$out/designer.log" ] && cat "$out/designer.log" >&2
  exit 1
}

# Waits up to 20 s for a command to succeed.
wait_for() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# The id of the first window whose title matches a pattern, once there is one.
window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
gone() { wait_for no_window "$1"; }
title() { xdotool getwindowname "$1" 2>/dev/null; }
title_is() { [ "$(title "$1")" = "$2" ]; }
activate() { xdotool windowactivate --sync "$1" 2>/dev/null; sleep 0.2; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }
# A press, a move through the middle and a release on a window, as a hand drags.
drag() {
  local w=$1 x0=$2 y0=$3 x1=$4 y1=$5
  xdotool mousemove --window "$w" "$x0" "$y0"; sleep 0.2; xdotool mousedown 1; sleep 0.1
  xdotool mousemove --window "$w" $(((x0 + x1) / 2)) $(((y0 + y1) / 2)); sleep 0.1
  xdotool mousemove --window "$w" "$x1" "$y1"; sleep 0.1; xdotool mouseup 1; sleep 0.4
}
# A fingerprint of a 48 x 12 area of the screen at a place in a window: it changes when
# something is drawn over the place.
area() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "48x12+$((X + $2 - 24))+$((Y + $3 - 6))" +repage rgb:- 2>/dev/null | md5sum
}
area_changed() { [ "$(area "$1" "$2" "$3")" != "$4" ]; }
# Drops down a box's list with a click on its arrow, waits until the list shows over the item's
# place, and clicks the item: on a busy machine a list may show well after the click.
pick_from_list() {
  local w=$1 ax=$2 ay=$3 ix=$4 iy=$5 before
  before=$(area "$w" "$ix" "$iy")
  click "$w" "$ax" "$ay"
  wait_for area_changed "$w" "$ix" "$iy" "$before" || fail "no list dropped down from $ax, $ay"
  sleep 0.2
  click "$w" "$ix" "$iy"
}
# Types a path into a file dialog's name field, which has the focus, takes it with Enter and
# waits for the dialog to go.
answer() {
  xdotool type --delay 5 "$1"; sleep 0.2; xdotool key Return
  gone "$2" || fail "the dialog \"$2\" stays open"
}
# Ctrl+S on a form with no file yet, answered in the save dialog with a path.
save_as() {
  xdotool key ctrl+s
  window "Save form as" >/dev/null || fail "no save dialog"
  answer "$1" "Save form as"
  [ -f "$1" ] || fail "the form was not saved"
}
# The y of the inspector's row n, from 0.
row() { echo $((85 + $1 * 18 + 9)); }
# The palette: the Standard and Samples tabs and the x of the icon at an index.
standard_tab() { click "$main" 20 34; }
samples_tab() { click "$main" 102 34; }
icon() { click "$main" $((4 + $1 * 32 + 15)) 61; }

# Starts the designer with a configuration folder of its own and waits for its two windows.
start_designer() {
  export XDG_CONFIG_HOME=$out/config
  "$designer" "$@" >"$out/designer.log" 2>&1 &
  pid=$!
  main=$(window "Form Designer") || fail "no designer window"
  form=$(window "^Form1$") || fail "no designed form"
  sleep 0.3
}
# File > Install package with the gauge's package.
install_gauge() {
  activate "$main"
  xdotool key alt+f; sleep 0.3; xdotool key i
  window "Install package" >/dev/null || fail "no install dialog"
  answer "$package" "Install package"
}
# Waits for the designer to end; false when it is still running after 20 s.
ended() {
  wait_for eval '! kill -0 "$pid" 2>/dev/null' || return 1
  wait "$pid" 2>/dev/null
  pid=""
}
