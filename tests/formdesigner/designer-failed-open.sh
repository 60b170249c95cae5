#!/usr/bin/env bash
# A failed open in the designer's real windows: a form that reads but cannot be shown (its gauge
# too large for any bitmap) gives one error box naming the file; after OK the form designed
# before is back and painted, no other window is left, and Alt+F4 ends the designer.
#
#   designer-failed-open.sh DESIGNER PACKAGE
designer=$1 package=$2 formtool=""
. "$(dirname "$0")/designer-lib.sh"
count() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

printf 'TForm1 Form1 {\n  Width = 300\n  Height = 200\n  TUserColorGauge G {\n    Width = 32767\n    Height = 32767\n  }\n}\n' \
  >"$out/huge.form"
start_designer
install_gauge
activate "$main"
xdotool key alt+f; sleep 0.3; xdotool key o
window "Open form" >/dev/null || fail "no open dialog"
sleep 0.3
xdotool type --delay 5 "$out/huge.form"; sleep 0.2; xdotool key Return

box=$(window "^Error$") || fail "no error box for the failed open"
sleep 1  # time for more boxes, were each paint to raise one
[ "$(count "^Error$")" -eq 1 ] || fail "$(count "^Error$") error boxes, not one"
activate "$box"; xdotool key Return
gone "^Error$" || fail "the error box came back"
[ "$(count "^Form1$")" -eq 1 ] || fail "$(count "^Form1$") designed forms, not one"

# The form designed before is painted in the form's colour, not left black.
form=$(window "^Form1$")
sleep 0.5
import -window "$form" "$out/form.png" 2>/dev/null || fail "no screenshot of the form"
centre=$(convert "$out/form.png" -gravity center -crop 1x1+0+0 +repage -format '%[hex:p{0,0}]' info:)
[ "$centre" = "F0F0F0" ] || fail "the designed form's centre is #$centre, not the form's colour"

activate "$main"; xdotool key alt+F4
wait_for eval '! kill -0 "$pid" 2>/dev/null' || fail "Alt+F4 did not end the designer"
wait "$pid"; code=$?; pid=""
[ "$code" -eq 0 ] || fail "the designer ended with $code"
echo "designer-failed-open: one error box, the previous form back, Alt+F4 ends the designer"
