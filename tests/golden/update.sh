#!/bin/sh
# Records the golden screens afresh from the program as built in the build
# directory `build` (or the one given as the first argument), after building
# what the records need. Run it from anywhere after a build; the records go
# to tests/golden/screens/ (English) and screens-cs/, screens-de/ (the walk
# in Czech and in German), which are emptied first so that no stale record
# stays behind. Read the result with `git diff tests/golden` before
# committing it.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build}
case $build in
    /*) ;;
    *) build=$root/$build ;;
esac
cmake --build "$build" --target elemarium_golden_tests elemarium-headless
rm -rf "$root/tests/golden/screens" "$root/tests/golden/screens-cs" "$root/tests/golden/screens-de"
ELEMARIUM_GOLDEN_UPDATE=1 "$build/tests/golden/elemarium_golden_tests" --gtest_brief=1
echo "Golden screens recorded in tests/golden/screens*/ from $build."
