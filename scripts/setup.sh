#!/bin/sh
# Installs what Elemarium needs from Debian's packages (through sudo when not
# root) and defines build_tree. Sourced by run.sh, test.sh and the other
# scripts: with SETUP_FOR=program set before, only what building and running
# the program needs; otherwise that and the tools of the test suite too.
set -eu

PROGRAM_PACKAGES="build-essential cmake ninja-build pkg-config gettext zlib1g-dev libpng-dev libdeflate-dev libsdl2-dev \
libx11-dev console-setup-linux libspeechd-dev libdbus-1-dev"
TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev bodr libelemental-dev xvfb xdotool x11-apps clang-14 \
libclang-rt-14-dev clang-format-14 valgrind desktop-file-utils appstream man-db groff-base dpkg-dev librsvg2-bin lintian speech-dispatcher dbus-daemon"

PACKAGES=$PROGRAM_PACKAGES
[ "${SETUP_FOR:-}" = program ] || PACKAGES="$PACKAGES $TEST_PACKAGES"

. scripts/packages.sh
# shellcheck disable=SC2086
install_packages $PACKAGES

build_tree() {  # build_tree DIRECTORY [CMAKE OPTION ...]
    directory=$1
    shift
    cmake -S . -B "$directory" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$directory"
}
