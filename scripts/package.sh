#!/bin/sh
# Installs what building needs, builds the program (without the tests) and
# makes the Debian package build/elemarium_VERSION_ARCH.deb, to install with
#   sudo apt-get install ./build/elemarium_*.deb
set -eu
cd "$(dirname "$0")/.."
SETUP_FOR=program
. scripts/setup.sh
build_tree build -DELEMARIUM_TESTS=OFF
cd build
cpack -G DEB >/dev/null
ls "$PWD"/elemarium_*.deb
