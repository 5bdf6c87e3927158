#!/bin/sh
# Extracts the program's texts into the catalogues' template, po/elemarium.pot,
# and brings every language's catalogue (po/*.po) up to it with msgmerge: new
# texts come in untranslated, changed ones fuzzy (not shown until a
# translator checks them). Run after changing a text of the program:
#   sh scripts/update-po.sh [BUILD-DIRECTORY]     (default: build)
# The test PoTemplate.IsCompleteAgainstTheSources fails while it is due.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target list_data_texts >/dev/null
sh po/extract.sh "$build/tools/list_data_texts" po/elemarium.pot
for po in po/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap --sort-by-file "$po" po/elemarium.pot
done
for po in po/*.po; do
    printf '%s: ' "$po"
    msgfmt --statistics --output-file=/dev/null "$po"
done
