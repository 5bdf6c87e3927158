#!/bin/sh
# template_complete_test.sh LIST_DATA_TEXTS: po/elemarium.pot holds exactly
# the texts extracted from the sources and the data now, with their contexts
# and translators' comments (where each is written may move).
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
sh po/extract.sh "$1" "$out/fresh.pot"
# Every entry but the header (its dates change with each extraction).
entries() { msgcat --no-location --sort-output --no-wrap "$1" | sed '1,/^$/d'; }
entries po/elemarium.pot >"$out/committed"
entries "$out/fresh.pot" >"$out/extracted"
if ! diff -u "$out/committed" "$out/extracted"; then
    echo "FAIL: po/elemarium.pot is not the template of the sources: run sh scripts/update-po.sh"
    exit 1
fi
