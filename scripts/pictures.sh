#!/bin/sh
# Makes the pictures of the program's screens (docs/*.png) from the key
# scripts in docs/pictures.keys, with the headless host of a build tree and
# the bundled data files, and checks that every picture named there, and
# every picture the README shows, is written.
#
#   sh scripts/pictures.sh [BUILD_DIRECTORY [OUTPUT_DIRECTORY]]
#
# Defaults: build and docs. The test suite writes them elsewhere and compares.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
mkdir -p "${2:-$root/docs}"
out=$(cd "${2:-$root/docs}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=""
while read -r name keys; do
    case "$name" in '' | '#'*) continue ;; esac
    rm -rf "$work/shots"
    "$build/elemarium-headless" --data-dir "$root/data" --out "$work/shots" --keys "$keys" \
        >"$work/log" 2>&1 || { echo "pictures.sh: $name: the headless host failed:" >&2; cat "$work/log" >&2; exit 1; }
    [ -s "$work/shots/001.png" ] || { echo "pictures.sh: $name: the keys '$keys' took no picture" >&2; exit 1; }
    cp "$work/shots/001.png" "$out/$name.png"
    names="$names $name"
done <"$root/docs/pictures.keys"

for name in $names; do
    [ -s "$out/$name.png" ] || { echo "pictures.sh: $name.png was not written" >&2; exit 1; }
done
for shown in $(grep -o 'docs/[a-z0-9-]*\.png' "$root/README.md" | sort -u); do
    name=$(basename "$shown" .png)
    case " $names " in *" $name "*) ;; *)
        echo "pictures.sh: the README shows $shown, which docs/pictures.keys does not make" >&2
        exit 1
        ;;
    esac
done
echo "pictures.sh:$names written to $out"
