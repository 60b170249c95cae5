#!/usr/bin/env bash
# The Debian packages as a distribution's user gets them. cpack builds them from the build tree;
# lintian reports no error or warning on them; apt resolves their dependencies from the
# machine's own package sources (apt-get install --simulate); dpkg installs them into a scratch
# root, where
#   - the desktop entries pass desktop-file-validate and name installed programs and icons, and
#     every program has its manual page,
#   - every library is the project's, with its versioned SONAME and the loader's links,
#   - the installed form tool draws the demo at 57 exactly as the build's form tool does, with
#     every library of its own loaded from the scratch root,
#   - the README's example program, built against the installed package with CMake
#     (find_package(UserColorGauge 1 REQUIRED)) and with pkg-config, runs,
#   - the installed designer installs the gauge's package from its installed path and the saved
#     form renders (tests/formdesigner/designer-session.sh, on a virtual display);
# and dpkg's purge leaves no file of the packages behind.
#
# The scratch root is dpkg's own (--instdir and --admindir), on top of this machine's system
# libraries, rather than a debootstrap of a whole system, which needs minutes and the network;
# apt's simulation is what checks that the declared dependencies resolve on Debian 12.
#
#   deb-test.sh BUILD_DIR SOURCE_DIR CXX
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
cxx=$3
consumer=$source/tests/package/consumer

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY UCG_FONTS_DIR

fail() {
  echo "package.deb: $*" >&2
  exit 1
}
step() { echo "package.deb: $*"; }

libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
major=${version%%.*}

step "cpack"
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
arch=$(dpkg --print-architecture)
debs=()
for name in "libusercolorgauge$major" libusercolorgauge-dev usercolorgauge; do
  deb=$work/deb/${name}_${version}_$arch.deb
  [ -f "$deb" ] || fail "cpack made no $(basename "$deb")"
  debs+=("$deb")
done

step "lintian"
# lintian ends with a failure on an error or a warning; what it says besides is printed for the log.
lintian --fail-on error,warning "${debs[@]}" >"$work/lintian.log" 2>&1 || {
  cat "$work/lintian.log" >&2
  fail "lintian reports errors or warnings"
}
cat "$work/lintian.log"

step "apt-get install --simulate"
apt-get install --simulate "${debs[@]}" >"$work/apt.log" 2>&1 || {
  cat "$work/apt.log" >&2
  fail "apt cannot resolve the packages' dependencies"
}
for deb in "${debs[@]}"; do
  package=$(dpkg-deb --field "$deb" Package)
  grep -q "^Inst $package " "$work/apt.log" || fail "apt would not install $package"
done

step "dpkg into a scratch root"
root=$work/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
touch "$admin/status" "$admin/available"
dpkg_root() {
  # The system's packages are not in the scratch root's database, so its dependencies are the
  # machine's; the maintainer scripts run outside it, having no shell of their own there.
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(fakeroot)
  "${as_root[@]}" dpkg --instdir="$root" --admindir="$admin" --log="$work/dpkg.log" \
    --force-depends --force-script-chrootless "$@"
}
dpkg_root --install "${debs[@]}" >"$work/dpkg-install.log" 2>&1 || {
  cat "$work/dpkg-install.log" >&2
  fail "dpkg cannot install the packages"
}
lib=$root/usr/$libdir
for file in "$lib"/*.so."$version"; do
  name=$(basename "$file")
  base=${name%.so.$version}
  soname=$(objdump -p "$file" | awk '$1 == "SONAME" { print $2 }')
  [ "$soname" = "$base.so.$major" ] || fail "$name has the SONAME '$soname'"
  [[ $soname == libusercolorgauge* ]] || fail "$name lacks the project's prefix"
  echo "  $name: SONAME $soname"
done

step "desktop entries"
# Each names a program and an icon that the packages install.
for entry in "$root"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$root/usr/bin/$exec" ] || fail "$(basename "$entry") starts $exec, which is not installed"
  [ -f "$root/usr/share/icons/hicolor/32x32/apps/$icon.png" ] ||
    fail "$(basename "$entry") shows the icon $icon, which is not installed"
done
[ "$(ls "$root"/usr/share/applications/*.desktop | wc -l)" -eq 2 ] ||
  fail "expected the demo's and the designer's desktop entries"
# A manual page for each program.
for program in "$root"/usr/bin/*; do
  page=$root/usr/share/man/man1/$(basename "$program").1.gz
  [ -f "$page" ] || fail "$(basename "$program") has no manual page"
done

step "the demo drawn by the installed form tool"
for program in "$root/usr/bin/formtool" "$root/usr/bin/colorgauge" "$root/usr/bin/designer"; do
  libraries=$(ldd "$program")
  if grep -q "not found" <<<"$libraries"; then fail "$program misses libraries:"$'\n'"$libraries"; fi
  while read -r name arrow path _; do
    [[ $arrow == "=>" && $name == libusercolorgauge* ]] || continue
    [ "$(realpath "$path")" = "$(realpath "$lib/$name")" ] ||
      fail "$program loads $name from $path, not from the scratch root"
  done <<<"$libraries"
done
demo=(render --demo --set TrackBar1.Position=57 --focus TrackBar1)
"$build/bin/formtool" "${demo[@]}" --out "$work/build.png" || fail "the build's form tool failed"
"$root/usr/bin/formtool" "${demo[@]}" --out "$work/installed.png" || fail "the installed form tool failed"
cmp -s "$work/build.png" "$work/installed.png" ||
  fail "the installed form tool draws the demo differently from the build's"

step "a program built against the installed package"
expected=$'GGProgress 57\nfilled #000080\nempty #FFFF00'
cmake -S "$consumer" -B "$work/cmake-example" -DCMAKE_PREFIX_PATH="$root/usr" \
      -DCMAKE_CXX_COMPILER="$cxx" >"$work/cmake.log" 2>&1 &&
  cmake --build "$work/cmake-example" >>"$work/cmake.log" 2>&1 || {
  cat "$work/cmake.log" >&2
  fail "the example does not build with find_package against the installed package"
}
grep -q "find_package(UserColorGauge 1 REQUIRED)" "$consumer/CMakeLists.txt" ||
  fail "the example no longer asks for the package's major version"
output=$(timeout 30 "$work/cmake-example/gauge-consumer" --print) || fail "the CMake example failed"
[ "$output" = "$expected" ] || fail "the CMake example printed"$'\n'"$output"
export PKG_CONFIG_PATH=$lib/pkgconfig
# shellcheck disable=SC2046
"$cxx" -std=c++20 "$consumer/main.cpp" -o "$work/pkg-config-example" \
       $(pkg-config --cflags --libs usercolorgauge) \
       -Wl,-rpath,"$(pkg-config --variable=libdir usercolorgauge)" ||
  fail "the example does not build with pkg-config against the installed package"
output=$(timeout 30 "$work/pkg-config-example" --print) || fail "the pkg-config example failed"
[ "$output" = "$expected" ] || fail "the pkg-config example printed"$'\n'"$output"

step "the installed designer installs the gauge's package from its installed path"
"$source/scripts/with-xvfb" "$source/tests/formdesigner/designer-session.sh" \
  "$root/usr/bin/designer" "$root/usr/bin/formtool" "$lib/libusercolorgauge.so.$major" ||
  fail "the installed designer's session failed"

step "dpkg --purge"
packages=()
for deb in "${debs[@]}"; do packages+=("$(dpkg-deb --field "$deb" Package)"); done
dpkg_root --purge "${packages[@]}" >"$work/dpkg-purge.log" 2>&1 || {
  cat "$work/dpkg-purge.log" >&2
  fail "dpkg cannot remove the packages"
}
left=$(find "$root" -mindepth 1 ! -path "$root/var" ! -path "$root/var/lib" ! -path "$admin" \
         ! -path "$admin/*")
[ -z "$left" ] || fail "the purge left behind:"$'\n'"$left"
echo "package.deb: passed"
