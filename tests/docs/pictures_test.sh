#!/bin/sh
# The pictures in docs/ show the program as it is: made afresh by
# scripts/pictures.sh, each is the same as the committed one.
#
#   pictures_test.sh SOURCE_DIRECTORY BUILD_DIRECTORY
set -u
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sh "$source/scripts/pictures.sh" "$build" "$work" || exit 1
status=0
for picture in "$work"/*.png; do
    name=$(basename "$picture")
    if ! cmp -s "$picture" "$source/docs/$name"; then
        echo "FAIL: docs/$name does not show the program as it is now: run sh scripts/pictures.sh" >&2
        status=1
    fi
done
exit $status
