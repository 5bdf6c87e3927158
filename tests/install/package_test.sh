#!/usr/bin/env bash
# The Debian package: built by CPack from the build tree, its dependencies as
# dpkg-shlibdeps found them, installed with apt-get as a user would install a
# downloaded package, run, and removed again without a trace.
#
#   package_test.sh BUILD_DIRECTORY
#
# Exits 77 (skipped) where packages cannot be installed: no apt-get and
# dpkg-deb (not a Debian system), or neither root nor sudo without a password.

set -u
BUILD=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/installed_checks.sh"

for tool in apt-get dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not here: not a Debian system"; exit 77; }
done
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif sudo -n true 2>/dev/null; then
    sudo=(sudo -n)
else
    echo "SKIP: installing a package needs root or sudo without a password"
    exit 77
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300)

(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package") >"$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$WORK/cpack.log")"
deb=$(ls "$WORK"/package/elemarium_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no elemarium_*.deb: $(cat "$WORK/cpack.log")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libpng16-16; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
if [ -e "$BUILD/elemarium" ]; then
    grep -q "libsdl2" <<<"$depends" || fail "the package does not depend on libsdl2: $depends"
fi
echo "ok: $(basename "$deb"), depends on $depends"

"${apt[@]}" install "$deb" >"$WORK/apt.log" 2>&1 || fail "apt-get install: $(tail -n 20 "$WORK/apt.log")"
check_installed_programs /usr/bin /usr/share/elemarium "$WORK"
[ -n "$(man -w elemarium 2>/dev/null)" ] || fail "man elemarium finds no page after installing"
echo "ok: installed with apt-get and run"

"${apt[@]}" remove elemarium >"$WORK/apt.log" 2>&1 || fail "apt-get remove: $(tail -n 20 "$WORK/apt.log")"
for file in /usr/bin/elemarium-headless /usr/bin/elemarium /usr/share/elemarium/prvkyus.dat; do
    [ ! -e "$file" ] || fail "$file is still there after removing the package"
done
echo "ok: removed"
echo "package: all checks passed"
