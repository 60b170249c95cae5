#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a program outside this tree would:
# nothing installed may name the source or the build folder; every installed library carries the
# project's prefix and a versioned SONAME; the README's example program is built against the
# installed package with CMake and with pkg-config, and against the build tree with CMake, and
# run without a display; the CMake package refuses a component it does not have; and the
# installed tree, moved elsewhere, still runs its programs and finds its font aliases.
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
# The library folder of the install layout (lib/x86_64-linux-gnu on Debian).
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
[ -n "$libdir" ] || libdir=lib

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

# Every library installed is the project's by its name, with its SONAME the name and the major
# version, and the links a system folder has: name.so.1 to the file and, for a library that
# programs link (all but the demo's unit and the accessibility provider), name.so to name.so.1.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
major=${version%%.*}
libraries=0
for file in "$prefix/$libdir"/*.so*; do
  name=$(basename "$file")
  [[ $name == libusercolorgauge.so* || $name == libusercolorgauge-*.so* ]] ||
    fail "the installed library $name lacks the project's prefix"
  [[ $name == *.so.$version ]] || continue
  libraries=$((libraries + 1))
  base=${name%.so.$version}
  soname=$(objdump -p "$file" | awk '$1 == "SONAME" { print $2 }')
  [ "$soname" = "$base.so.$major" ] || fail "$name has the SONAME '$soname', not $base.so.$major"
  [ "$(readlink "$prefix/$libdir/$base.so.$major")" = "$name" ] || fail "no $base.so.$major link to $name"
  case $base in
    libusercolorgauge-demo | libusercolorgauge-atk)
      [ ! -e "$prefix/$libdir/$base.so" ] || fail "$base.so is installed, though nothing links it" ;;
    *)
      [ "$(readlink "$prefix/$libdir/$base.so")" = "$base.so.$major" ] ||
        fail "no $base.so link to $base.so.$major" ;;
  esac
done
[ "$libraries" -gt 0 ] || fail "no versioned library in $prefix/$libdir"

# Each program says its version, and the designer is installed beside the others.
for program in colorgauge formtool designer; do
  output=$("$prefix/bin/$program" --version) || fail "$program --version failed"
  [ "$output" = "$program $version" ] || fail "$program --version printed '$output'"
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

# The build tree is a package for find_package too.
cmake -S "$consumer" -B "$work/build-tree-example" -DUserColorGauge_DIR="$build" \
      -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" >"$work/cmake.log" 2>&1 &&
  cmake --build "$work/build-tree-example" >>"$work/cmake.log" 2>&1 || {
  cat "$work/cmake.log" >&2
  fail "the example does not build against the build tree"
}
check_example "build tree's" "$work/build-tree-example/gauge-consumer"

# A component the package has is found; one it does not have fails a REQUIRED find, as does a
# major version it is not.
components_project() {
  mkdir -p "$work/components/$1"
  printf 'cmake_minimum_required(VERSION 3.16)\nproject(C LANGUAGES CXX)\n%s\n' "$2" \
    >"$work/components/$1/CMakeLists.txt"
  cmake -S "$work/components/$1" -B "$work/components/$1/build" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_CXX_COMPILER="$cxx" >"$work/components/$1.log" 2>&1
}
components_project known "find_package(UserColorGauge 1 REQUIRED COMPONENTS platform_ui usercolorgauge)" ||
  { cat "$work/components/known.log" >&2; fail "a component the package has is not found"; }
if components_project unknown "find_package(UserColorGauge 1 REQUIRED COMPONENTS no_such_part)"; then
  fail "find_package accepts a component the package does not have"
fi
grep -q "no_such_part" "$work/components/unknown.log" || fail "the refusal does not name the component"
if components_project major "find_package(UserColorGauge $((major + 1)) REQUIRED)"; then
  fail "find_package accepts another major version"
fi

export PKG_CONFIG_PATH=$prefix/$libdir/pkgconfig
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
for program in "$moved/bin/colorgauge" "$moved/bin/formtool" "$moved/bin/designer"; do
  libraries=$(ldd "$program")
  if grep -q "not found" <<<"$libraries"; then fail "$program misses libraries:"$'\n'"$libraries"; fi
  while read -r name arrow path _; do
    [ "$arrow" = "=>" ] && [ -e "$moved/$libdir/$name" ] || continue
    [ "$(realpath "$path")" = "$(realpath "$moved/$libdir/$name")" ] ||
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
