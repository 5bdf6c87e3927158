#!/bin/sh
# The desktop entry and the AppStream metainfo with the translations of their
# texts from each language's catalogue (context "desktop", which
# po/extract.sh gives them in the template), merged by gettext's msgfmt
# --desktop and --xml: Name[cs]=..., <p xml:lang="cs">, and so on. A text a
# catalogue lacks, or holds only fuzzy, stays English.
#
#   translated_entries.sh OUTPUT_FOLDER DESKTOP_ENTRY METAINFO LANGUAGE.po...
set -eu
output=$1
desktop=$2
metainfo=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# msgfmt looks the texts up without a context: each catalogue's desktop
# entries, the context taken off, as a catalogue of their own.
for po in "$@"; do
    code=$(basename "$po" .po)
    msggrep --msgctxt --regexp='^desktop$' "$po" | sed '/^msgctxt "desktop"$/d' >"$work/$code.po"
    echo "$code" >>"$work/LINGUAS"
done
mkdir -p "$output"
msgfmt --desktop --template="$desktop" -d "$work" -o "$output/$(basename "$desktop")"
msgfmt --xml --template="$metainfo" -d "$work" -o "$output/$(basename "$metainfo")"
