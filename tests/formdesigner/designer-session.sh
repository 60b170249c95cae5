#!/usr/bin/env bash
# A session with the designer's real windows, driven by xdotool on the display that
# scripts/with-xvfb starts: install the gauge's package through File > Install package and the
# open dialog, pick the gauge on the Samples page, drag it onto the form, make it 401 pixels
# wide, set its progress to 57 in the inspector and save the form with Ctrl+S and the save
# dialog. The form tool then renders the saved file, and the gauge's inner row must have 227 of
# its 399 columns in the fore colour. The drag and the first click into the inspector each go to
# a window behind the other one, so a press that only brought its window forward would leave the
# form without its gauge or its settings.
#
#   designer-session.sh DESIGNER FORMTOOL PACKAGE [SCREENSHOT.png]
designer=$1 formtool=$2 package=$3 screenshot=${4:-}
. "$(dirname "$0")/designer-lib.sh"

start_designer
install_gauge
samples_tab; icon 1                    # the colour gauge, second on Samples
# The designed form is behind the main window now: the press that brings it forward also starts
# the placing drag, as on any desktop.
drag "$form" 24 24 424 72
# The first click into the main window, which is behind the form now, picks the row.
click "$main" 200 "$(row 4)"           # Width
xdotool type --delay 5 "401"; xdotool key Return; sleep 0.3
click "$main" 200 "$(row 14)"          # GGProgress
xdotool type --delay 5 "57"; xdotool key Return; sleep 0.5
if [ -n "$screenshot" ]; then
  import -window root -crop 930x460+10+30 +repage "$screenshot" || fail "no screenshot"
fi
save_as "$out/gauge.form"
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
