#!/usr/bin/env bash
# What a picture costs in wall time: the headless program's run to caffeine's
# formula, ending there, once writing nothing and once writing the final
# screen's PNG, timed by hyperfine (Debian's, installed by the script).
#
#   bench/picture_cost.sh [BUILD_DIR]      (default ./build; needs BUILD_DIR/elemarium-headless)
#
# RUNS runs of each (default 60) after a few warm-up runs; prints both
# medians (steadier than means where other work shares the machine), their
# ratio and the PNG's size. Target: the run with its PNG within 1.5x of
# the run without. Exits 1 when the target is missed, 2 when it cannot measure.

set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../scripts/packages.sh"

BUILD_DIR=${1:-./build}
HEADLESS=$(cd "$BUILD_DIR" && pwd)/elemarium-headless
RUNS=${RUNS:-60}

[ -x "$HEADLESS" ] || { echo "no $HEADLESS: build first (cmake --build $BUILD_DIR)" >&2; exit 2; }
install_packages hyperfine >&2

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/data"
cp "$HERE/../data/vzorceus.ndx" "$WORK/data/"

KEYS='f F7 "caf" Enter Enter'
hyperfine --shell=none --style none --warmup 5 --runs "$RUNS" --export-json "$WORK/times.json" \
    --command-name "no picture" "$HEADLESS --cwd $WORK/data --keys '$KEYS'" \
    --command-name "with its PNG" "$HEADLESS --out $WORK/out --cwd $WORK/data --keys '$KEYS'" >/dev/null
[ -s "$WORK/out/001.png" ] || { echo "the run wrote no picture" >&2; exit 2; }

# The medians in ms, in the order run, from hyperfine's JSON.
medians=$(grep -o '"median": *[0-9.e+-]*' "$WORK/times.json" | awk -F: '{ printf "%.3f\n", $2 * 1000 }')
without=$(echo "$medians" | sed -n 1p)
with=$(echo "$medians" | sed -n 2p)
ratio=$(awk -v a="$with" -v b="$without" 'BEGIN { printf "%.2f", a / b }')
ok=$(awk -v r="$ratio" 'BEGIN { print (r <= 1.5) }')

echo "caffeine's headless run, $RUNS runs each (wall time, medians)"
printf '%-16s %8s ms\n' "no picture" "$without" "with its PNG" "$with"
printf '%-16s %8sx   target within 1.5x: %s\n' "ratio" "$ratio" "$([ "$ok" = 1 ] && echo meets || echo MISSES)"
printf '%-16s %8s bytes\n' "the PNG" "$(stat -c %s "$WORK/out/001.png")"
[ "$ok" = 1 ]
