#!/bin/sh
# The catalogue export: every record of the index as NAME.svg and NAME.png,
# named by its record in lower case with spaces as hyphens.
#
#   catalogue_export_test.sh SOURCE_DIR HEADLESS
set -eu
source_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
ELEMARIUM_HEADLESS=$2 sh "$source_dir/scripts/export-catalogue.sh" "$out/pictures" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
records=$(wc -l < "$source_dir/data/vzorceus.ndx")
[ "$(ls "$out/pictures" | grep -c '\.svg$')" -eq "$records" ] || fail "not one SVG per record"
[ "$(ls "$out/pictures" | grep -c '\.png$')" -eq "$records" ] || fail "not one PNG per record"
for name in 1-butanol caffeine o-methylmorphine benzenecarboxylic-acid; do
    [ -s "$out/pictures/$name.svg" ] && [ -s "$out/pictures/$name.png" ] || fail "no pictures named $name"
done
grep -q 'aria-label="CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE"' "$out/pictures/caffeine.svg" ||
    fail "caffeine.svg does not show caffeine's formula"
grep -q 'aria-label="MORPHINE' "$out/pictures/morphine.svg" || fail "morphine.svg does not show morphine's formula"
echo "catalogue export: all checks passed"
