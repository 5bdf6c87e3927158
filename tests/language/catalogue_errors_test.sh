#!/bin/sh
# make_catalogues FIXTURES: each broken catalogue stops the generator, and
# its message names the file, the line, the entry and the letter.
set -eu
tool=$1
fixtures=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0

expect_failure() {  # expect_failure FIXTURE EXPECTED-MESSAGE
    if "$tool" "$out/catalogues.cpp" "$fixtures/$1" 2>"$out/stderr"; then
        echo "FAIL: $1 was taken"
        status=1
    elif ! grep -qF "$2" "$out/stderr"; then
        echo "FAIL: $1: expected \"$2\", got:"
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
exit $status
