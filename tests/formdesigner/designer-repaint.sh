#!/usr/bin/env bash
# What the designer paints on the designed form, through its real windows and screenshots:
# after selecting another control, a rubber band across two panels, and a pasted panel dragged
# off the one below, the form shows what a full repaint (minimise and restore) shows, no mark
# left behind; and the handles of a control placed last are whole, above it.
#
#   designer-repaint.sh DESIGNER FORMTOOL PACKAGE
designer=$1 formtool=$2 package=$3
. "$(dirname "$0")/designer-lib.sh"

# The number of black pixels of a 6 x 6 handle centred on a point of a screenshot.
black_in_handle() {
  convert "$1" -crop 6x6+$(($2 - 3))+$(($3 - 3)) +repage txt:- | grep -c '#000000'
}

start_designer
activate "$main"
standard_tab
icon 7; activate "$form"; drag "$form" 24 24 200 120     # Panel1
activate "$main"
icon 7; activate "$form"; drag "$form" 24 136 200 232    # Panel2, selected
import -window "$form" "$out/placed.png" || fail "no screenshot"
# Panel2's eight handles, on its corners and the middles of its sides, are whole.
for point in "24 136" "112 136" "200 136" "200 184" "200 232" "112 232" "24 232" "24 184"; do
  # shellcheck disable=SC2086
  n=$(black_in_handle "$out/placed.png" $point)
  [ "$n" -eq 36 ] || fail "the handle at $point shows $n of its 36 pixels"
done

click "$form" 100 60                   # Panel1 selected: Panel2's handles go
drag "$form" 280 16 120 200            # a rubber band across both, which selects them
click "$form" 100 180                  # Panel2 alone
activate "$main"; xdotool key ctrl+c; xdotool key ctrl+v
activate "$form"
drag "$form" 100 180 340 180           # the pasted panel dragged to the right, off Panel2
click "$form" 420 280                  # nothing selected: no mark should show anywhere
import -window "$form" "$out/before.png" || fail "no screenshot"
xdotool windowminimize --sync "$form" 2>/dev/null || xdotool windowminimize "$form"
sleep 0.5
xdotool windowactivate --sync "$form" 2>/dev/null
sleep 1
import -window "$form" "$out/after.png" || fail "no screenshot"
differ=$(compare -metric AE "$out/before.png" "$out/after.png" "$out/diff.png" 2>&1)
if [ "$differ" != 0 ]; then
  [ -n "${4:-}" ] && cp "$out/before.png" "$out/after.png" "$out/diff.png" "$4/"
  fail "$differ pixels of the form change with a full repaint: marks were left behind"
fi
echo "designer-repaint: handles whole, and nothing left behind by selection, band and drag"
