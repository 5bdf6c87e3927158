#!/bin/sh
# The pictures in docs/ show the program as it is: made afresh by
# scripts/pictures.sh, each shows the same pixels as the committed one.
#
#   pictures_test.sh SOURCE_DIRECTORY BUILD_DIRECTORY SAME_PIXELS
set -u
source=$1
build=$2
same_pixels=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$source/scripts/pictures.sh" "$build" "$work" || exit 1
status=0
count=0
for picture in "$work"/*.png; do
    name=$(basename "$picture")
    count=$((count + 1))
    if ! "$same_pixels" "$picture" "$source/docs/$name"; then
        echo "FAIL: docs/$name does not show the program as it is now: run sh scripts/pictures.sh" >&2
        status=1
    fi
done
[ "$count" -gt 0 ] || { echo "FAIL: scripts/pictures.sh made no pictures" >&2; exit 1; }
exit $status
