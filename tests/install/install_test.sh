#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: every file where the desktop and
# the manual expect it, the desktop entry, the AppStream metainfo and the
# manual pages valid by their checkers, the entry's and the metainfo's texts in
# Czech and German, the Czech manual page where man finds it for Czech, each
# icon of its size, and the installed headless host run from another directory.
#
#   ELEMARIUM_DATA_FILES="NAME ..." install_test.sh BUILD_DIRECTORY
#
# Exits 77 (skipped), after all other checks, when a checker is not
# installed; under CI (CI=true) it fails instead (tests/support/cannot_run.sh).

set -u
BUILD=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/installed_checks.sh"
. "$(dirname "$0")/../support/cannot_run.sh"

PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || fail "cmake --install: $(cat "$WORK/install.log")"

ID=org.elemarium.Elemarium
expected=(
    bin/elemarium-headless
    bin/elemarium-catalogue
    share/man/man1/elemarium.1.gz
    share/man/man1/elemarium-headless.1.gz
    share/man/man1/elemarium-catalogue.1.gz
    share/man/cs/man1/elemarium.1.gz
    share/doc/elemarium/copyright
    share/doc/elemarium/changelog.gz
)
for name in $ELEMARIUM_DATA_FILES; do
    expected+=("share/elemarium/$name")
done
desktop=no
if [ -e "$BUILD/elemarium" ]; then
    desktop=yes
    expected+=(bin/elemarium "share/applications/$ID.desktop" "share/metainfo/$ID.metainfo.xml"
        "share/icons/hicolor/scalable/apps/$ID.svg")
    for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$ID.png"); done
fi
for file in "${expected[@]}"; do
    [ -f "$PREFIX/$file" ] || fail "not installed: $file"
done
echo "ok: every file installed"

check_installed_programs "$PREFIX/bin" "$PREFIX/share/elemarium" "$WORK"
echo "ok: the installed headless host, run from another directory"

skipped=""
if [ $desktop = yes ]; then
    # Each PNG is as large as the folder it is in says (width and height from its header).
    for size in 16 24 32 48 64 128 256; do
        header=$(od -A n -t u1 -j 16 -N 8 "$PREFIX/share/icons/hicolor/${size}x${size}/apps/$ID.png" | tr -s ' ')
        width=$(awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }' <<<"$header")
        height=$(awk '{ print $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }' <<<"$header")
        [ "$width $height" = "$size $size" ] || fail "the ${size}x${size} icon is ${width}x${height}"
    done
    echo "ok: icon sizes"

    if command -v desktop-file-validate >/dev/null; then
        out=$(desktop-file-validate "$PREFIX/share/applications/$ID.desktop" 2>&1) && [ -z "$out" ] ||
            fail "desktop-file-validate: $out"
        grep -q "^Exec=elemarium$" "$PREFIX/share/applications/$ID.desktop" || fail "the desktop entry starts something else"
        echo "ok: desktop-file-validate"
    else
        skipped="$skipped desktop-file-validate (Debian package desktop-file-utils)"
    fi
    # The texts in Czech and German, merged from the catalogues.
    entry=$PREFIX/share/applications/$ID.desktop
    for needed in "GenericName[cs]=Chemická příručka" \
        "Comment[cs]=Periodická soustava prvků a strukturní vzorce organických látek" "Keywords[cs]=periodická soustava;" \
        "GenericName[de]=Chemie-Nachschlagewerk" "Comment[de]=Periodensystem der Elemente" "Keywords[de]=Periodensystem;"; do
        grep -qF -- "$needed" "$entry" || fail "the desktop entry has no $needed"
    done
    metainfo=$PREFIX/share/metainfo/$ID.metainfo.xml
    for code in cs de; do
        for element in summary:1 p:4 caption:5; do
            count=$(grep -c "<${element%:*} xml:lang=\"$code\">" "$metainfo")
            [ "$count" -eq "${element#*:}" ] ||
                fail "the metainfo has $count <${element%:*}> in $code, not ${element#*:}"
        done
    done
    grep -qF '<summary xml:lang="cs">Periodická soustava prvků a vzorce organických látek pro žáky a studenty</summary>' \
        "$metainfo" || fail "the metainfo's Czech summary"
    echo "ok: the desktop entry and the metainfo in Czech and German"

    if command -v appstreamcli >/dev/null; then
        out=$(appstreamcli validate --no-net --pedantic "$PREFIX/share/metainfo/$ID.metainfo.xml" 2>&1) ||
            fail "appstreamcli validate: $out"
        grep -q "^[EW]:" <<<"$out" && fail "appstreamcli validate: $out"
        [ "$(grep -c "<caption>" "$PREFIX/share/metainfo/$ID.metainfo.xml")" -eq 5 ] ||
            fail "the metainfo has not a caption for each of the five screenshots"
        echo "ok: appstreamcli validate"
    else
        skipped="$skipped appstreamcli (Debian package appstream)"
    fi
fi

if command -v man >/dev/null && command -v groff >/dev/null; then
    for page in elemarium elemarium-headless elemarium-catalogue; do
        file=$PREFIX/share/man/man1/$page.1.gz
        [ -f "$file" ] || continue
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$file" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man --warnings $page.1: $warnings"
        LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "EXIT STATUS" || fail "$page.1 shows no EXIT STATUS"
    done
    out=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$PREFIX/share/man/man1/elemarium.1.gz" 2>/dev/null)
    for needed in "degrees Celsius" "kilograms per cubic metre" "--data-dir" "Search field" "Periodic table"; do
        grep -q -- "$needed" <<<"$out" || fail "elemarium(1) does not say '$needed'"
    done
    # The Czech page, where man looks for a Czech reader, lists the options
    # the English one does.
    czech=$PREFIX/share/man/cs/man1/elemarium.1.gz
    [ "$(MANPATH=$PREFIX/share/man man -L cs -w elemarium)" = "$czech" ] || fail "man -L cs does not find $czech"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$czech" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings cs/elemarium.1: $warnings"
    out=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$czech" 2>/dev/null)
    for needed in "NÁVRATOVÝ KÓD" "stupně Celsia" "Pole pro hledání" "--data-dir" "--integer-scale" "--speech" \
        "--table today" "--language" "--help" "--version"; do
        grep -q -- "$needed" <<<"$out" || fail "the Czech elemarium(1) does not say '$needed'"
    done
    echo "ok: manual pages without warnings"
else
    skipped="$skipped man/groff (Debian packages man-db, groff-base)"
fi

if [ -n "$skipped" ]; then
    cannot_run "not installed here:$skipped"
fi
echo "install: all checks passed"
