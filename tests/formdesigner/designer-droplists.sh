#!/usr/bin/env bash
# Drop-down lists in a dialog take the mouse, through the designer's real windows: in the
# font dialog that the form's Font row opens, Bold is picked from the style list and 14 from
# the size list; the saved form has that font.
#
#   designer-droplists.sh DESIGNER FORMTOOL PACKAGE
designer=$1 formtool=$2 package=$3
. "$(dirname "$0")/designer-lib.sh"

# The inspector row of the form's Font, as the form tool lists a form's properties.
font=$("$formtool" props TForm | awk '{print $1}' | grep -n -x 'Font' | cut -d: -f1)
[ -n "$font" ] || fail "a form has no Font"
font=$((font - 1))

start_designer
activate "$main"
click "$main" 387 "$(row "$font")"    # the row's "..."
dialog=$(window "^Font$") || fail "no font dialog"
activate "$dialog"
# The lists drop below their boxes (see FontDialog.cpp), 16 pixels an item from y 40.
pick_from_list "$dialog" 392 34 320 80    # the style box's arrow, then Bold, the third style
pick_from_list "$dialog" 272 34 240 128   # the size box's arrow, then 14, the sixth size
[ -n "${screenshot_dir:-}" ] && import -window "$dialog" "$screenshot_dir/font-dialog.png"
click "$dialog" 281 204                # OK
gone "^Font$" || fail "the font dialog stays open"
activate "$main"; save_as "$out/font.form"
grep -q "^  Font.Style = \[fsBold\]" "$out/font.form" ||
  fail "the style picked from the list was not taken: $(cat "$out/font.form")"
grep -q "^  Font.Height = -19" "$out/font.form" ||
  fail "the size picked from the list was not taken: $(cat "$out/font.form")"
echo "designer-droplists: Bold and 14 picked from the font dialog's lists and saved"
