#!/bin/sh
# Sets up, builds and starts Elemarium with its bundled data files.
# Arguments are passed to the program ("-" chooses the plain display).
set -eu
cd "$(dirname "$0")/.."
. scripts/setup.sh
build_tree build
cd data
exec ../build/elemarium "$@"
