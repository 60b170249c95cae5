#!/usr/bin/env bash
# Smaller things of the designer, through its real windows: the form file named on the command
# line is opened; Undo is greyed in the Edit menu until there is a change; a pasted copy lands a
# grid step from its original; a placing drag shows its outline while drawn; the designed form's
# close box closes its file and leaves a new form.
#
#   designer-smaller.sh DESIGNER FORMTOOL PACKAGE
designer=$1 formtool=$2 package=$3
. "$(dirname "$0")/designer-lib.sh"

# The pixels darker than the menu's grey text in a part of a screenshot: black text.
dark_pixels() {
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold 25% -negate -format '%[fx:mean*w*h]' info:
}
# A pixel of a screenshot as #RRGGBB.
pixel() { convert "$1" -crop 1x1+"$2"+"$3" +repage txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }

mkdir -p "$out/forms"
printf 'TForm1 Form1 {\n  Left = 440\n  Top = 120\n  Width = 480\n  Height = 320\n  Caption = "Form1"\n  TPanel Panel1 {\n    Left = 24\n    Top = 24\n    Width = 96\n    Height = 48\n  }\n}\n' \
  >"$out/forms/start.form"
start_designer "$out/forms/start.form"
wait_for title_is "$main" "start.form - Form Designer" ||
  fail "the file on the command line was not opened: \"$(title "$main")\""
form=$(window "^Form1$") || fail "no designed form"   # the opened file's form

# The Edit menu opened with a click, and the black pixels of its first item's caption, Undo:
# none while it is greyed. The menu is a window of its own, so the screen is read, at the
# caption's place from the main window's client origin.
edit_undo_dark() {
  activate "$main"; click "$main" 45 9; sleep 0.3
  import -window root "$out/menu.png"
  xdotool key Escape; sleep 0.2; xdotool key Escape; sleep 0.2
  local x y
  x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/{print $4}')
  y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/{print $4}')
  dark_pixels "$out/menu.png" "28x10+$((x + 52))+$((y + 26))"
}
greyed=$(edit_undo_dark)
[ "${greyed%.*}" -eq 0 ] || fail "Undo is not greyed with nothing to undo ($greyed dark pixels)"

activate "$form"
click "$form" 60 40                    # Panel1
xdotool key ctrl+c; sleep 0.2; xdotool key ctrl+v; sleep 0.5
shown=$(edit_undo_dark)
[ "${shown%.*}" -gt 0 ] || fail "Undo stays greyed after a paste"

# A placing drag, held: its outline is drawn, grey, along the rectangle's edges.
activate "$main"; standard_tab; icon 7
activate "$form"
xdotool mousemove --window "$form" 200 150; sleep 0.2; xdotool mousedown 1; sleep 0.1
xdotool mousemove --window "$form" 260 190; sleep 0.1; xdotool mousemove --window "$form" 320 230
sleep 0.5
import -window "$form" "$out/placing.png"
xdotool mouseup 1; sleep 0.5
for point in "260 150" "260 229" "200 190" "319 190"; do
  # shellcheck disable=SC2086
  [ "$(pixel "$out/placing.png" $point)" = "#808080" ] ||
    fail "no outline at $point while placing: $(pixel "$out/placing.png" $point)"
done

xdotool key ctrl+s
wait_for title_is "$main" "start.form - Form Designer" || fail "Ctrl+S did not save the form"
saved=$(cat "$out/forms/start.form")
block() { awk -v n="$1" '/\{$/{inside = ($2 == n)} inside' "$out/forms/start.form"; }
block Panel2 | grep -q "Left = 32" && block Panel2 | grep -q "Top = 32" ||
  fail "the pasted panel is not a grid step from its original: $saved"
block Panel3 | grep -q "Left = 200" || fail "the panel placed by the drag is missing: $saved"

# The close box of the designed form (Alt+F4 to the window manager): the saved file closes and
# a new form comes.
activate "$form"; xdotool key alt+F4
wait_for title_is "$main" "Untitled - Form Designer" ||
  fail "the designed form's close box left the title \"$(title "$main")\""
kill -0 "$pid" 2>/dev/null || fail "the designer ended"
echo "designer-smaller: command line, greyed Undo, paste offset, placing outline, close box"
