#!/usr/bin/env bash
# Access keys in the designer's dialogs, through its real windows: N alone and Alt+N answer No
# in the box that asks to save the changes, and Alt+O opens the file named in the open dialog.
#
#   designer-accesskeys.sh DESIGNER FORMTOOL PACKAGE
designer=$1 formtool=$2 package=$3
. "$(dirname "$0")/designer-lib.sh"

untitled="Untitled - Form Designer"
start_designer
for key in n alt+n; do
  standard_tab; icon 9                 # a track bar, so that the form has a change
  activate "$form"; drag "$form" 24 24 200 56
  wait_for title_is "$main" "Untitled * - Form Designer" || fail "placing marks no change"
  activate "$main"; xdotool key ctrl+n
  box=$(window "^Confirm$") || fail "File > New does not ask to save the change"
  activate "$box"; xdotool key "$key"
  gone "^Confirm$" || fail "$key does not answer the confirmation box"
  wait_for title_is "$main" "$untitled" || fail "after $key the title is \"$(title "$main")\""
  form=$(window "^Form1$") || fail "no new form"   # a new form is a window of its own
done

printf 'TForm1 Form1 {\n  Width = 300\n  Height = 200\n  Caption = "Form1"\n}\n' >"$out/demo.form"
activate "$main"; xdotool key ctrl+o
dialog=$(window "^Open form$") || fail "no open dialog"
xdotool type --delay 5 "$out/demo.form"; sleep 0.2; xdotool key alt+o
gone "^Open form$" || fail "Alt+O does not open the file"
wait_for title_is "$main" "demo.form - Form Designer" || fail "the title is \"$(title "$main")\""
echo "designer-accesskeys: N and Alt+N answer No, Alt+O opens"
