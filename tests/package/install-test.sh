#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a program outside this tree would:
# nothing installed may name the source or the build folder; the README's example program is
# built against the installed package with CMake and with pkg-config and run without a display;
# and the installed tree, moved elsewhere, still runs its programs and finds its font aliases.
#
#   install-test.sh BUILD_DIR SOURCE_DIR CXX [FLAGS]
#
# FLAGS are added to the example's compile and link (a sanitizer build's instrumentation). The
# build must be complete, since the install copies everything it installs from it.
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
cxx=$3
flags=${4:-}
consumer=$source/tests/package/consumer

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
# The example must stay headless, and must find the aliases of the tree it runs from.
unset DISPLAY WAYLAND_DISPLAY UCG_FONTS_DIR

fail() {
  echo "package.install: $*" >&2
  exit 1
}

# The README quotes the example whole; this is the copy that is compiled.
readme=$(<"$source/README.md")
example=$(<"$consumer/main.cpp")
[[ $readme == *"$example"* ]] || fail "README.md no longer quotes $consumer/main.cpp as it is"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
  cat "$work/install.log" >&2
  fail "the install failed"
}

# The sanitizers keep the names of the source files they instrument in the binaries, for their
# reports, so only a plain build's package can be free of them; the plain run checks it.
trees=("$source" "$build")
[[ $flags == *-fsanitize* ]] && trees=()
for tree in "${trees[@]}"; do
  if found=$(grep -rl -- "$tree" "$prefix"); then
    fail "installed files name $tree:"$'\n'"$found"
  fi
done

# The example prints the gauge's progress and a pixel of its filled and of its empty part.
expected=$'GGProgress 57\nfilled #000080\nempty #FFFF00'
check_example() {
  local how=$1 program=$2 output
  output=$(timeout 30 "$program" --print) || fail "the $how example failed"
  [ "$output" = "$expected" ] || fail "the $how example printed"$'\n'"$output"$'\n'"instead of"$'\n'"$expected"
  # Headless, the example would print the same without the package's list of Install functions,
  # so the test looks for it: without it Application->Initialize would open no real window.
  nm "$program" | grep " UserColorGaugeInstallers$" >/dev/null ||
    fail "the $how example lacks the package's list of Install functions"
}

cmake -S "$consumer" -B "$work/cmake-example" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" >"$work/cmake.log" 2>&1 &&
  cmake --build "$work/cmake-example" >>"$work/cmake.log" 2>&1 || {
  cat "$work/cmake.log" >&2
  fail "the example does not build with find_package"
}
check_example CMake "$work/cmake-example/gauge-consumer"

export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# shellcheck disable=SC2046,SC2086
"$cxx" -std=c++20 $flags "$consumer/main.cpp" -o "$work/pkg-config-example" \
       $(pkg-config --cflags --libs usercolorgauge) \
       -Wl,-rpath,"$(pkg-config --variable=libdir usercolorgauge)" ||
  fail "the example does not build with pkg-config"
check_example pkg-config "$work/pkg-config-example"

# Every installed header outside the text engine's folder compiles with the package's flags
# alone: whatever it includes was installed too, and none of it needs a third-party library's
# headers. The text engine's own headers are its internals, which need FreeType's; those that
# the rest include are compiled here through them.
(cd "$prefix/include/usercolorgauge" &&
  find . -name '*.h' ! -path './graphics/text/*' | sort | sed 's|^\./\(.*\)|#include "\1"|') \
  >"$work/headers.cpp"
grep -q uUserColorGauge.h "$work/headers.cpp" || fail "the gauge's header is not installed"
# shellcheck disable=SC2046
"$cxx" -std=c++20 -fsyntax-only $(pkg-config --cflags usercolorgauge) "$work/headers.cpp" ||
  fail "the installed headers do not compile on their own"

# Moved, the tree still runs: every library of its own that the demo and the form tool load
# resolves inside it.
moved=$work/moved
mv "$prefix" "$moved"
for program in "$moved/bin/colorgauge" "$moved/bin/formtool"; do
  libraries=$(ldd "$program")
  if grep -q "not found" <<<"$libraries"; then fail "$program misses libraries:"$'\n'"$libraries"; fi
  while read -r name arrow path _; do
    [ "$arrow" = "=>" ] && [ -e "$moved/lib/$name" ] || continue
    [ "$(realpath "$path")" = "$moved/lib/$name" ] ||
      fail "$program loads $name from $path, outside the installed tree"
  done <<<"$libraries"
done

# The form tool draws a face named only in the aliases as the build tree draws it, and
# differently once the installed alias file is gone, so it is that file the tool reads.
form=$source/tests/package/korean-face.form
"$build/bin/formtool" render "$form" "$work/build.png" || fail "the build's form tool failed"
"$moved/bin/formtool" render "$form" "$work/installed.png" || fail "the installed form tool failed"
cmp -s "$work/build.png" "$work/installed.png" ||
  fail "the installed form tool draws the aliased face differently from the build's"
rm "$moved/share/usercolorgauge/fonts/aliases.conf"
"$moved/bin/formtool" render "$form" "$work/no-aliases.png" || fail "the installed form tool failed"
if cmp -s "$work/installed.png" "$work/no-aliases.png"; then
  fail "the installed form tool draws the same without its alias file: it reads another"
fi
echo "package.install: passed"
