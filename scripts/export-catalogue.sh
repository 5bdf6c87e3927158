#!/bin/sh
# Writes the formula of every substance in the index as pictures for
# worksheets and slides: FOLDER/NAME.svg and FOLDER/NAME.png, NAME being the
# substance's record in lower case with spaces as hyphens (e.g.
# caffeine.svg, acetic-acid.png). Further arguments go to the headless host,
# e.g. --paper for dark on white.
#
#   sh scripts/export-catalogue.sh [FOLDER [OPTION ...]]     (FOLDER: catalogue)
#
# Sets up and builds the program first, unless ELEMARIUM_HEADLESS names the
# headless host to use.
set -eu
folder=${1:-catalogue}
[ $# -gt 0 ] && shift
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
cd "$(dirname "$0")/.."
if [ -z "${ELEMARIUM_HEADLESS:-}" ]; then
    SETUP_FOR=program
    . scripts/setup.sh
    build_tree build -DELEMARIUM_TESTS=OFF
    ELEMARIUM_HEADLESS=$PWD/build/elemarium-headless
fi
index=data/vzorceus.ndx

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Into the list, then each record in turn: its formula, a snapshot, a key
# back to the list, the next record.
records=$(wc -l < "$index")
keys="f"
i=0
while [ "$i" -lt "$records" ]; do
    keys="$keys Enter snap x Down"
    i=$((i + 1))
done
printf '%s\n' "$keys" > "$work/keys"
"$ELEMARIUM_HEADLESS" --data-dir data --out "$work/shots" --svg --keys-file "$work/keys" "$@" 2>"$work/log" || {
    cat "$work/log" >&2
    exit 1
}

# The n-th snapshot shows the n-th record's formula.
n=0
tr -d '\r' < "$index" | sed 's/ *$//' | tr 'A-Z /' 'a-z--' | while IFS= read -r name; do
    n=$((n + 1))
    [ -n "$name" ] || name="record-$n"
    shot=$(printf '%s/shots/%03d' "$work" "$n")
    if [ ! -f "$shot.svg" ]; then
        echo "export-catalogue: no formula for record $n ($name)" >&2
        continue
    fi
    mv "$shot.svg" "$folder/$name.svg"
    mv "$shot.png" "$folder/$name.png"
done
echo "The formulae are in $folder"
