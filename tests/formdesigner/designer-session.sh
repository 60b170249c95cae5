#!/usr/bin/env bash
# A session with the designer's real windows, driven by xdotool on the display that
# scripts/with-xvfb starts: install the gauge's package through File > Install package and the
# open dialog, pick the
# gauge on the Samples page, drag it onto the form, make it 401 pixels wide, set its progress to
# 57 in the inspector and save the form with Ctrl+S and the save dialog. The form tool then renders the saved file, and the
# gauge's inner row must have 227 of its 399 columns in the fore colour. The drag and the first
# click into the inspector each go to a window behind the other one, so a press that only
# brought its window forward would leave the form without its gauge or its settings.
#
#   designer-session.sh DESIGNER FORMTOOL PACKAGE [SCREENSHOT.png]
set -u
designer=$1 formtool=$2 package=$3 screenshot=${4:-}
out=$(mktemp -d "${TMPDIR:-/tmp}/designer-session.XXXXXX") || exit 1
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$out"
}
trap cleanup EXIT
fail() {
  echo "designer-session: $*" >&2
  [ -f "$out/designer.log" ] && cat "$out/designer.log" >&2
  exit 1
}

export XDG_CONFIG_HOME=$out/config
"$designer" >"$out/designer.log" 2>&1 &
pid=$!
window() {
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.3; }
# Types a path into a file dialog's name field, which has the focus, and takes it with Enter.
answer() { xdotool type --delay 5 "$1"; sleep 0.2; xdotool key Return; sleep 0.5; }

main=$(window "Form Designer") || fail "no designer window"
form=$(window "^Form1$") || fail "no designed form"
sleep 0.5

# The palette's tabs and icons and the inspector's rows: places in the main window, below its
# 19-pixel menu bar (see DesignerWindow.cpp).
xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3
xdotool key alt+f; sleep 0.3; xdotool key i; sleep 0.3   # File > Install package...
window "Install package" >/dev/null || fail "no install dialog"
answer "$package"
click "$main" 102 34                   # the Samples tab
click "$main" 55 61                    # its second icon, the colour gauge
# The designed form is behind the main window now: the press that brings it forward also starts
# the placing drag, as on any desktop.
xdotool mousemove --window "$form" 24 24; sleep 0.2; xdotool mousedown 1; sleep 0.1
xdotool mousemove --window "$form" 200 50; sleep 0.1
xdotool mousemove --window "$form" 424 72; sleep 0.1; xdotool mouseup 1; sleep 0.5
row() { echo $((85 + $1 * 18 + 9)); }
# The first click into the main window, which is behind the form now, picks the row.
click "$main" 200 "$(row 4)"           # Width
xdotool type --delay 5 "401"; xdotool key Return; sleep 0.3
click "$main" 200 "$(row 14)"          # GGProgress
xdotool type --delay 5 "57"; xdotool key Return; sleep 0.5
if [ -n "$screenshot" ]; then
  import -window root -crop 930x460+10+30 +repage "$screenshot" || fail "no screenshot"
fi
xdotool key ctrl+s; sleep 0.3
window "Save form as" >/dev/null || fail "no save dialog"
answer "$out/gauge.form"
[ -f "$out/gauge.form" ] || fail "the form was not saved"
grep -q "GGProgress = 57" "$out/gauge.form" || fail "the saved form has no progress of 57: $(cat "$out/gauge.form")"

"$formtool" render "$out/gauge.form" --out "$out/gauge.png" --control UserColorGauge1 ||
  fail "the form tool does not render the saved form"
# The inner row two pixels down, clear of the percentage: columns 1 to 399 inside the bevel.
convert "$out/gauge.png" -crop 399x1+1+2 +repage txt:- >"$out/row.txt" || fail "cannot read the render"
fore=$(sed -n 2p "$out/row.txt" | grep -o '#[0-9A-F]\{6\}')
filled=$(grep -c "$fore" "$out/row.txt")
columns=$(($(wc -l <"$out/row.txt") - 1))
echo "designer-session: $filled of $columns inner columns filled"
[ "$columns" -eq 399 ] || fail "the gauge has $columns inner columns, not 399"
[ "$filled" -eq 227 ] || fail "$filled columns filled, not 227"
