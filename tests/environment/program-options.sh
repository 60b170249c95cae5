#!/usr/bin/env bash
# The command line of the demo, the form tool and the form designer, each run as a user runs it:
# --version prints "NAME VERSION" alone and ends with 0, --help prints a usage and ends with 0,
# and an option it does not know is refused on standard error with 1, printing nothing else.
#
#   program-options.sh VERSION PROGRAM...
set -u
version=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/program-options.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
failed=0
for program in "$@"; do
  name=$(basename "$program")
  # args | expected exit | expected standard output (a pattern) | standard error empty?
  while IFS='|' read -r args rc out quiet; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" $args >"$work/out" 2>"$work/err"
    got=$?
    if [ "$got" -ne "$rc" ]; then
      echo "$name $args: exit $got, expected $rc"
      failed=1
    fi
    if ! grep -qxE "${out//NAME/$name}" "$work/out" && [ -n "$out" ]; then
      echo "$name $args: expected a line '${out//NAME/$name}' on standard output, got:"
      cat "$work/out"
      failed=1
    fi
    if [ -z "$out" ] && [ -s "$work/out" ]; then
      echo "$name $args: printed on standard output:"
      cat "$work/out"
      failed=1
    fi
    if [ "$quiet" = yes ] && [ -s "$work/err" ]; then
      echo "$name $args: printed on standard error:"
      cat "$work/err"
      failed=1
    fi
    if [ "$quiet" = no ] && ! grep -q "$name: " "$work/err"; then
      echo "$name $args: the refusal does not start with the program's name:"
      cat "$work/err"
      failed=1
    fi
  done <<TABLE
--version|0|NAME ${version//./\\.}|yes
--help|0|usage: .*NAME .*|yes
--no-such-option|1||no
--version extra|1||no
TABLE
  # --version is the whole output: one line.
  "$program" --version >"$work/out" 2>/dev/null
  [ "$(wc -l <"$work/out")" -eq 1 ] || { echo "$name --version: not one line"; failed=1; }
done
exit "$failed"
