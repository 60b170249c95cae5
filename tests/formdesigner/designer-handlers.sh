#!/usr/bin/env bash
# Event handlers through the designer's real windows: on a new TForm1 (the demo's form class,
# whose only handler is TrackBar1Change) a track bar's OnChange refuses a name that the class
# has no method of, with an error box, and takes the class's handler from the row's drop-down
# list. The saved file names that handler only, and the form tool loads it. A file naming a
# handler the class lacks opens with a warning.
#
#   designer-handlers.sh DESIGNER FORMTOOL PACKAGE
designer=$1 formtool=$2 package=$3 screenshot_dir=${4:-}
. "$(dirname "$0")/designer-lib.sh"

# The inspector row of a track bar's OnChange, as the form tool lists the class's properties.
onchange=$("$formtool" props TTrackBar | awk '{print $1}' | grep -n -x 'OnChange' | cut -d: -f1)
[ -n "$onchange" ] || fail "the track bar has no OnChange"
onchange=$((onchange - 1))

start_designer
standard_tab; icon 9                   # the track bar
activate "$form"; drag "$form" 24 24 200 56
activate "$main"
click "$main" 200 "$(row "$onchange")"
xdotool type --delay 5 "FooBar"; xdotool key Return
error=$(window "^Error$") || fail "an unknown handler name is taken without a word"
[ -n "$screenshot_dir" ] && import -window "$error" "$screenshot_dir/handler-error.png"
activate "$error"; xdotool key Return
gone "^Error$" || fail "the error box stays"

# The row's button drops down the class's handlers, TrackBar1Change alone; OnChange is the
# grid's last row, so the list opens above it.
activate "$main"
click "$main" 387 "$(row "$onchange")"
click "$main" 200 "$(row $((onchange - 1)))"
save_as "$out/handlers.form"
grep -q "FooBar" "$out/handlers.form" && fail "the refused name was saved: $(cat "$out/handlers.form")"
grep -q "OnChange = TrackBar1Change" "$out/handlers.form" ||
  fail "the handler picked from the list was not saved: $(cat "$out/handlers.form")"
"$formtool" write "$out/handlers.form" >/dev/null || fail "the form tool refuses the saved form"
# A file that names a handler the class lacks (an earlier designer saved such files) opens with
# a warning at once, and the saved handler is still shown in its row for choosing again.
sed 's/OnChange = TrackBar1Change/OnChange = FooBar/' "$out/handlers.form" >"$out/foobar.form"
activate "$main"; xdotool key ctrl+o
window "^Open form$" >/dev/null || fail "no open dialog"
answer "$out/foobar.form" "^Open form$"
warning=$(window "^Warning$") || fail "a file naming FooBar opens without a word"
[ -n "$screenshot_dir" ] && import -window "$warning" "$screenshot_dir/handler-warning.png"
activate "$warning"; xdotool key Return
gone "^Warning$" || fail "the warning stays"
wait_for title_is "$main" "foobar.form - Form Designer" || fail "the title is \"$(title "$main")\""
echo "designer-handlers: FooBar refused, TrackBar1Change picked, saved and loaded by the form tool; FooBar in a file warned of"
