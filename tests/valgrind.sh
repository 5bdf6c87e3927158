#!/bin/sh
# The test suite under valgrind's memcheck: the unit tests, every run of the
# headless host that the scenario tests make, and the key storm. Any invalid
# read or write, use of an undefined value, or block of the program's own
# lost at exit fails the suite. Slow (some seven minutes on two cores, the
# build aside), so it is not part of scripts/test.sh.
#
#   tests/valgrind.sh [STORM-KEYS]     (default 100000 keys for the storm's main run)
set -eu
cd "$(dirname "$0")/.."
. scripts/setup.sh

storm_keys=${1:-100000}
# valgrind reports into the output and exits with this status on any error.
memcheck="valgrind --quiet --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite,indirect \
--show-leak-kinds=definite,indirect --track-origins=yes --suppressions=$(pwd)/tests/valgrind.supp"

build_tree build-valgrind -DELEMARIUM_WERROR=ON -DELEMARIUM_DESKTOP=OFF
started=$(date +%s)

echo "== unit tests"
$memcheck build-valgrind/tests/elemarium_tests --gtest_brief=1

echo "== scenario tests, each headless run under memcheck"
# A run that valgrind faults ends with status 99, which no scenario expects.
ELEMARIUM_HEADLESS_WRAPPER="$memcheck" build-valgrind/tests/scenario/elemarium_scenario_tests --gtest_brief=1

echo "== key storm, $storm_keys keys in its main run"
ELEMARIUM_STORM_KEYS=$storm_keys $memcheck build-valgrind/tests/storm/elemarium_storm_tests --gtest_brief=1

echo "Memcheck found nothing in $(( $(date +%s) - started )) s."
