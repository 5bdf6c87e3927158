#!/usr/bin/env bash
# The Debian package, checked without touching the machine's own packages: built
# by CPack from the build tree, its control fields and dependencies (as
# dpkg-shlibdeps found them), its contents (the Czech manual page, the desktop
# entry and the metainfo in Czech among them), Debian's package checker
# lintian with no error or warning, and the package unpacked into a scratch
# root, its programs run there. Nothing is installed, replaced or removed: an elemarium
# the user installed stays exactly as it was, which the test checks too.
#
#   ELEMARIUM_DATA_FILES="NAME ..." package_test.sh BUILD_DIRECTORY
#
# Exits 77 (skipped) on a system without dpkg-deb (not Debian), and where
# lintian is not installed; under CI (CI=true) it fails instead
# (tests/support/cannot_run.sh).

set -u
BUILD=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/installed_checks.sh"
. "$(dirname "$0")/../support/cannot_run.sh"

for tool in dpkg-deb dpkg-shlibdeps dpkg-query; do
    command -v "$tool" >/dev/null || cannot_run "$tool is not here: not a Debian system"
done
command -v lintian >/dev/null || cannot_run "lintian is not installed (Debian package lintian, scripts/setup.sh)"

# What the machine has of elemarium now: the package's state and its files' sums.
installed_state() {
    dpkg-query -W -f='${Status} ${Version}\n' elemarium 2>/dev/null
    dpkg-query -L elemarium 2>/dev/null | while IFS= read -r path; do
        [ -f "$path" ] && md5sum "$path"
    done
}
before=$(installed_state)

(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package") >"$WORK/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$WORK/cpack.log")"
deb=$(ls "$WORK"/package/elemarium_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no elemarium_*.deb: $(cat "$WORK/cpack.log")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libdeflate0; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
if [ -e "$BUILD/elemarium" ]; then
    grep -q "libsdl2" <<<"$depends" || fail "the package does not depend on libsdl2: $depends"
fi
echo "ok: $(basename "$deb"), depends on $depends"

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in ./usr/bin/elemarium-headless ./usr/bin/elemarium-catalogue ./usr/share/man/man1/elemarium.1.gz \
    ./usr/share/man/man1/elemarium-headless.1.gz ./usr/share/man/man1/elemarium-catalogue.1.gz \
    ./usr/share/man/cs/man1/elemarium.1.gz \
    ./usr/share/doc/elemarium/changelog.gz ./usr/share/doc/elemarium/copyright \
    ./usr/share/lintian/overrides/elemarium $(printf './usr/share/elemarium/%s ' $ELEMARIUM_DATA_FILES); do
    grep -qxF "$file" <<<"$contents" || fail "the package holds no $file"
done
echo "ok: the package's files"

# Every finding of lintian but an overridden one (their reasons are in the
# override file) is an error here; its information and pedantic notes are not.
lintian --no-tag-display-limit "$deb" >"$WORK/lintian.log" 2>"$WORK/lintian.err"
status=$?
findings=$(grep -E "^[EW]: " "$WORK/lintian.log")
[ -z "$findings" ] || fail "lintian: $findings"
[ $status -eq 0 ] || fail "lintian ended with status $status: $(cat "$WORK/lintian.err")"
echo "ok: lintian reports no error and no warning"

# Unpacked into a scratch root, the programs find their data beside them.
dpkg-deb -x "$deb" "$WORK/root" || fail "dpkg-deb -x"
if [ -e "$BUILD/elemarium" ]; then
    grep -qxF "GenericName[cs]=Chemická příručka" "$WORK/root/usr/share/applications/org.elemarium.Elemarium.desktop" ||
        fail "the package's desktop entry is not in Czech"
    grep -qF '<summary xml:lang="cs">' "$WORK/root/usr/share/metainfo/org.elemarium.Elemarium.metainfo.xml" ||
        fail "the package's metainfo is not in Czech"
fi
check_installed_programs "$WORK/root/usr/bin" "$WORK/root/usr/share/elemarium" "$WORK"
mkdir -p "$WORK/empty"
(cd "$WORK/empty" && "$WORK/root/usr/bin/elemarium-headless" --out shots --keys 'f snap') >"$WORK/run.log" 2>&1 ||
    fail "the unpacked headless host without --data-dir: $(cat "$WORK/run.log")"
grep -q "1-butanol" "$WORK/empty/shots/001.txt" || fail "the unpacked headless host found no data of its own"
[ ! -s "$WORK/run.log" ] || fail "the unpacked headless host said: $(cat "$WORK/run.log")"
(cd "$WORK/empty" && "$WORK/root/usr/bin/elemarium-catalogue" pictures) >"$WORK/catalogue.log" 2>&1 ||
    fail "elemarium-catalogue: $(cat "$WORK/catalogue.log")"
grep -q 'aria-label="CAFFEINE' "$WORK/empty/pictures/caffeine.svg" ||
    fail "elemarium-catalogue wrote no formula of caffeine"
echo "ok: unpacked into a scratch root and run"

[ "$(installed_state)" = "$before" ] || fail "the installed elemarium changed during the test"
echo "ok: the machine's own elemarium as it was${before:+ (}${before%%$'\n'*}${before:+)}"
echo "package: all checks passed"
