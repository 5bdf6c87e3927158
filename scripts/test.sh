#!/bin/sh
# Sets up, checks the layout of the C++ files and the lint and layout of the
# JavaScript files, builds and runs the whole test suite: once as built for
# use (with warnings as errors), once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the page in a browser, then each fuzz
# target for a minute.
set -eu
cd "$(dirname "$0")/.."
. scripts/setup.sh

# Every C++ file is laid out as .clang-format says; every JavaScript file
# passes eslint and is laid out as prettier says.
sh scripts/check-format.sh
sh scripts/check-js.sh

build_tree build -DELEMARIUM_WERROR=ON -DELEMARIUM_TESTS=ON
ctest --test-dir build --output-on-failure -j2

build_tree build-sanitize -DELEMARIUM_WERROR=ON -DELEMARIUM_SANITIZE=ON -DELEMARIUM_TESTS=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j2

# The program in a real browser, against the headless host's pictures.
sh tests/web/run.sh

# The libFuzzer targets, a minute each from the committed seeds (clang 14).
tests/fuzz/run.sh 60
echo "All tests passed."
