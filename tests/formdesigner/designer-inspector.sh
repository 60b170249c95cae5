#!/usr/bin/env bash
# The object inspector from the keyboard, through the designer's real windows: with a gauge
# selected, End, Return and Down reach the rows of its expanded GGPercentFont below the grid's
# bottom, Return edits Size, and the open True/False lists of Style's elements take Down,
# Return and Escape; the saved file has the font so set. The expander of the open font shows,
# and a taller window makes the grid taller (screenshots). With two gauges selected, a value
# typed goes to both.
#
#   designer-inspector.sh DESIGNER FORMTOOL PACKAGE
designer=$1 formtool=$2 package=$3
. "$(dirname "$0")/designer-lib.sh"

keys() { for k in "$@"; do xdotool key "$k"; sleep 0.15; done; }
dark_pixels() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info:
}
pixel() { convert "$1" -crop 1x1+"$2"+"$3" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }

# GGPercentFont is the gauge's last row; open, its attributes follow it: Charset, Color,
# Height, Name, Pitch, Size, Style, and Style's elements fsBold, fsItalic, ...
font=$(( $("$formtool" props TUserColorGauge | wc -l) - 1 ))

start_designer
install_gauge
samples_tab; icon 1
activate "$form"; drag "$form" 24 24 200 56
activate "$main"
click "$main" 60 "$(row 0)"            # the Name row, selected
keys End Return                        # GGPercentFont, opened
keys Down Down Down Down Down Down Return   # Size, edited
xdotool type --delay 5 "14"; keys Return
keys Down Return Down Return           # Style opened; fsBold's list
keys Down Return                       # True, taken
keys Down Return Down Escape           # fsItalic's list, closed untouched
keys Home                              # back to the top: GGPercentFont shows again
import -window "$main" "$out/top.png"
# The open font's "-" in its row's expander place, not painted over by the row's name.
n=$(dark_pixels "$out/top.png" "8x14+7+$((85 + font * 18 + 2))")
[ "${n%.*}" -gt 0 ] || fail "the open font's expander does not show"

save_as "$out/font.form"
grep -q "GGPercentFont.Height = -19" "$out/font.form" ||
  fail "Size 14 was not set from the keyboard: $(grep GGPercentFont "$out/font.form")"
grep -q "GGPercentFont.Style = \[fsBold\]$" "$out/font.form" ||
  fail "the style is not Bold alone: $(grep GGPercentFont "$out/font.form")"

# Two gauges selected: a value typed goes to both.
samples_tab; icon 1
activate "$form"; drag "$form" 24 96 200 128
xdotool keydown shift; click "$form" 100 40; xdotool keyup shift
activate "$main"
click "$main" 200 "$(row 14)"          # GGProgress
xdotool type --delay 5 "33"; keys Return
xdotool key ctrl+s
wait_for title_is "$main" "font.form - Form Designer" || fail "Ctrl+S did not save the form"
[ "$(grep -c "GGProgress = 33" "$out/font.form")" -eq 2 ] ||
  fail "the progress typed went to $(grep -c "GGProgress = 33" "$out/font.form") of the 2 gauges"

# A taller window: the grid reaches down to its bottom.
xdotool windowsize "$main" 400 900
wait_for eval '[ "$(xwininfo -id "$main" | awk "/Height:/{print \$2}")" -ge 880 ]' ||
  fail "the window was not made taller"
sleep 0.5
import -window "$main" "$out/tall.png"
[ "$(pixel "$out/tall.png" 300 860)" = "#FFFFFF" ] ||
  fail "the grid does not follow the window down: $(pixel "$out/tall.png" 300 860) at 300,860"
echo "designer-inspector: rows reached and edited from the keyboard, expander shown, both gauges set, grid follows the window"
