#!/bin/sh
# Installs what the program needs, builds it (without the tests: those are
# test.sh's) and starts it with its bundled data files. Arguments are passed
# to the program ("-" chooses the plain display).
set -eu
cd "$(dirname "$0")/.."
SETUP_FOR=program
. scripts/setup.sh
build_tree build -DELEMARIUM_TESTS=OFF
exec build/elemarium --data-dir data "$@"
