#!/usr/bin/env bash
# A failed open in the designer's real windows: a form that reads but cannot be shown (its gauge
# too large for any bitmap) gives one error box naming the file; after OK the form designed
# before is back and painted, no other window is left, and Alt+F4 ends the designer.
#
#   designer-failed-open.sh DESIGNER PACKAGE
set -u
designer=$1 package=$2
out=$(mktemp -d "${TMPDIR:-/tmp}/designer-failed-open.XXXXXX") || exit 1
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$out"
}
trap cleanup EXIT
fail() {
  echo "designer-failed-open: $*" >&2
  [ -f "$out/designer.log" ] && cat "$out/designer.log" >&2
  exit 1
}
# Waits for a window whose name matches, up to 10 s, and prints its id.
window() {
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
count() { xdotool search --name "$1" 2>/dev/null | wc -l; }
# Types a path into a file dialog's name field, which has the focus, and takes it with Enter.
answer() { xdotool type --delay 5 "$1"; sleep 0.2; xdotool key Return; }

printf 'TForm1 Form1 {\n  Width = 300\n  Height = 200\n  TUserColorGauge G {\n    Width = 32767\n    Height = 32767\n  }\n}\n' \
  >"$out/huge.form"
export XDG_CONFIG_HOME=$out/config
"$designer" >"$out/designer.log" 2>&1 &
pid=$!
main=$(window "Form Designer") || fail "no designer window"
window "^Form1$" >/dev/null || fail "no designed form"

xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3
xdotool key alt+f; sleep 0.3; xdotool key i
window "Install package" >/dev/null || fail "no install dialog"
sleep 0.3; answer "$package"
for _ in $(seq 50); do [ "$(count "Install package")" -eq 0 ] && break; sleep 0.1; done
xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3
xdotool key alt+f; sleep 0.3; xdotool key o
window "Open form" >/dev/null || window "Open" >/dev/null || fail "no open dialog"
sleep 0.3; answer "$out/huge.form"

box=$(window "^Error$") || fail "no error box for the failed open"
sleep 1  # time for more boxes, were each paint to raise one
[ "$(count "^Error$")" -eq 1 ] || fail "$(count "^Error$") error boxes, not one"
xdotool windowactivate --sync "$box" 2>/dev/null; sleep 0.2
xdotool key Return
for _ in $(seq 50); do [ "$(count "^Error$")" -eq 0 ] && break; sleep 0.1; done
[ "$(count "^Error$")" -eq 0 ] || fail "the error box came back"
[ "$(count "^Form1$")" -eq 1 ] || fail "$(count "^Form1$") designed forms, not one"

# The form designed before is painted in the form's colour, not left black.
form=$(window "^Form1$")
sleep 0.5
import -window "$form" "$out/form.png" 2>/dev/null || fail "no screenshot of the form"
centre=$(convert "$out/form.png" -gravity center -crop 1x1+0+0 +repage -format '%[hex:p{0,0}]' info:)
[ "$centre" = "F0F0F0" ] || fail "the designed form's centre is #$centre, not the form's colour"

xdotool windowactivate --sync "$main" 2>/dev/null; sleep 0.3
xdotool key alt+F4
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Alt+F4 did not end the designer"
wait "$pid"; code=$?
pid=""
[ "$code" -eq 0 ] || fail "the designer ended with $code"
echo "designer-failed-open: one error box, the previous form back, Alt+F4 ends the designer"
