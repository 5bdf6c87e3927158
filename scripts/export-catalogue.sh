#!/bin/sh
# The catalogue export from the source tree: builds the program (unless
# ELEMARIUM_HEADLESS names the headless host to use) and runs the installed
# command elemarium-catalogue of packaging/ with it, which writes the formula
# of every substance as FOLDER/NAME.svg and FOLDER/NAME.png.
#
#   sh scripts/export-catalogue.sh [FOLDER [OPTION ...]]     (FOLDER: catalogue)
set -eu
here=$(pwd)
cd "$(dirname "$0")/.."
if [ -z "${ELEMARIUM_HEADLESS:-}" ]; then
    SETUP_FOR=program
    . scripts/setup.sh
    build_tree build -DELEMARIUM_TESTS=OFF
    ELEMARIUM_HEADLESS=$PWD/build/elemarium-headless
fi
catalogue=$PWD/packaging/elemarium-catalogue
cd "$here"
ELEMARIUM_HEADLESS=$ELEMARIUM_HEADLESS sh "$catalogue" "$@"
