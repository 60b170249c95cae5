#!/usr/bin/env bash
# The demo on a machine where fontconfig finds no font at all, as in a bare container: a
# configuration of no font folder, and the layer's own alias folder out of reach. Its form
# cannot be loaded, since no text can be measured; the error reaches the entry point, whose
# error box cannot draw text either, so the message must come as one line on standard error and
# the program end with 0, as after any error at start-up, never by a signal.
#
#   no-fonts.sh WITH_XVFB DEMO
set -u
with_xvfb=$1
demo=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/no-fonts.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
mkdir "$work/aliases" "$work/cache"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF

# Accessibility stays off: without a session bus it would add its own line about that.
FONTCONFIG_FILE="$work/fonts.conf" UCG_FONTS_DIR="$work/aliases" NO_AT_BRIDGE=1 \
  timeout 40 "$with_xvfb" "$demo" >"$work/out" 2>"$work/err"
rc=$?

failed=0
if [ "$rc" -ne 0 ]; then
  echo "no-fonts: the demo ended with $rc, expected 0 (134 is an abort, 124 the time limit)"
  failed=1
fi
if [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q '^Error: .*No font is installed' "$work/err"; then
  echo "no-fonts: expected one line saying that no font is installed, got:"
  cat "$work/err"
  failed=1
fi
if [ -s "$work/out" ]; then
  echo "no-fonts: printed on standard output:"
  cat "$work/out"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "no-fonts: $(cat "$work/err") (exit $rc)"
exit "$failed"
