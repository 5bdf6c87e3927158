#!/bin/sh
# make_catalogues FIXTURES: each broken catalogue stops the generator, and
# its message names the file, the line, the entry and the letter; so in the
# files for the browser too, which are named after their language and hold
# its fields as language/catalogue_file.h gives them.
set -eu
tool=$1
fixtures=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0

expect_failure() {  # expect_failure FIXTURE EXPECTED-MESSAGE [OUTPUT...]
    fixture=$1
    expected=$2
    shift 2
    [ $# -gt 0 ] || set -- "$out/catalogues.cpp"
    case $fixture in /*) ;; *) fixture=$fixtures/$fixture ;; esac
    if "$tool" "$@" "$fixture" 2>"$out/stderr"; then
        echo "FAIL: $fixture was taken"
        status=1
    elif ! grep -qF "$expected" "$out/stderr"; then
        echo "FAIL: $fixture: expected \"$expected\", got:"
        cat "$out/stderr"
        status=1
    fi
}

expect_failure text-letter.po "text-letter.po:6: \"Periodic table\": needs 'ł' (U+0142), which the text screens' glyph set lacks"
expect_failure graphics-letter.po "graphics-letter.po:11: \"CAFFEINE\": needs 'Ł' (U+0141), which the graphics screens' font lacks"
# The spoken text of graphics-letter.po needs no glyph: only its title is named.
if grep -q "Periodic table" "$out/stderr"; then
    echo "FAIL: a spoken text was checked against a glyph set"
    status=1
fi
expect_failure broken.po "broken.po:7: a keyword without its string"
expect_failure text-letter.po "text-letter.po:6: \"Periodic table\": needs 'ł'" --files "$out"

# A language's file: its fields, each ended by a NUL byte, the entries in
# the lookup's order (context, then original, byte by byte), the desktop
# entry's texts left out.
cat >"$out/xx.po" <<'PO'
msgid ""
msgstr ""
"Language: xx\n"
"Content-Type: text/plain; charset=UTF-8\n"

msgctxt "said"
msgid "Quit"
msgstr "Koniec programu"

msgid "Quit"
msgstr "Koniec"

msgctxt "desktop"
msgid "Chemistry"
msgstr "Chemia"

msgid "No"
msgstr "Nie"
PO
if ! "$tool" --files "$out" "$out/xx.po"; then
    echo "FAIL: xx.po was not taken"
    status=1
elif ! printf 'Elemarium catalogue 1\0xx\0\0No\0Nie\0\0Quit\0Koniec\0said\0Quit\0Koniec programu\0' |
    cmp -s - "$out/xx.catalogue"; then
    echo "FAIL: xx.catalogue does not hold the catalogue's fields in order:"
    od -c "$out/xx.catalogue"
    status=1
fi
# Named after one language, holding another: the page would fetch it for the wrong one.
sed 's/Language: xx/Language: yy/' "$out/xx.po" >"$out/zz.po"
expect_failure "$out/zz.po" "zz.po: its Language header names \"yy\", not the file's language" --files "$out"
exit $status
