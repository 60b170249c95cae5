#!/usr/bin/env bash
# The tab order the designer gives and saves, through its real windows: a gauge and then a
# track bar drawn on the form must be tab stops 0 and 1 in the saved file, as the form tool
# writes the same file; a file opened is unchanged until it is edited, and leaving the designer
# then asks nothing.
#
#   designer-taborder.sh DESIGNER FORMTOOL PACKAGE
designer=$1 formtool=$2 package=$3
. "$(dirname "$0")/designer-lib.sh"

start_designer
install_gauge
samples_tab; icon 1                    # the colour gauge
activate "$form"; drag "$form" 24 24 200 56
activate "$main"
standard_tab; icon 9                   # the track bar
activate "$form"; drag "$form" 24 96 200 128
activate "$main"
save_as "$out/order.form"

# The tab order of each control as a file gives it, by control.
orders() {
  awk '/\{$/{name=$2} /TabOrder = /{print name, $3}' "$1" | sort
}
expected='TrackBar1 1'   # the gauge publishes no tab order, yet comes first in it
[ "$(orders "$out/order.form")" = "$expected" ] ||
  fail "the saved tab orders are $(orders "$out/order.form" | tr '\n' ' '): $(cat "$out/order.form")"
"$formtool" write "$out/order.form" --out "$out/written.form" || fail "the form tool refuses the file"
[ "$(orders "$out/written.form")" = "$expected" ] ||
  fail "the form tool writes the tab orders $(orders "$out/written.form" | tr '\n' ' ')"

# A file is as it was read when opened, even one that an earlier designer saved with the
# marks counted (TabOrder 9, which reads as last): no change is marked, nothing asked at the end.
sed 's/TabOrder = 1$/TabOrder = 9/' "$out/order.form" >"$out/earlier.form"
xdotool key ctrl+n
wait_for title_is "$main" "Untitled - Form Designer" ||
  fail "File > New left the title \"$(title "$main")\""
xdotool key ctrl+o
window "Open form" >/dev/null || fail "no open dialog"
answer "$out/earlier.form" "Open form"
wait_for title_is "$main" "earlier.form - Form Designer" ||
  fail "the reopened form is titled \"$(title "$main")\""
activate "$main"
xdotool key alt+f; sleep 0.3; xdotool key x
if ! ended; then
  no_window "^Confirm$" || fail "leaving asks to save the unchanged form"
  fail "the designer does not end"
fi
echo "designer-taborder: the track bar second in tab order, saved and reread; nothing asked on leaving"
