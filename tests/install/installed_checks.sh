# Checks shared by the install and package tests (sourced): the installed
# headless host run from another directory, and the desktop program's answers
# that need no window.
#
#   check_installed_programs BINDIR DATADIR WORKDIR

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The data files' names, as the build passes them (tests/install/CMakeLists.txt).
[ -n "${ELEMARIUM_DATA_FILES:-}" ] || fail "ELEMARIUM_DATA_FILES names no data file"

check_installed_programs() {
    bindir=$1 datadir=$2 work=$3
    mkdir -p "$work/elsewhere"
    cd "$work/elsewhere" || fail "no directory $work/elsewhere"

    # The main menu, a move in the periodic table with the element's data, a formula.
    "$bindir/elemarium-headless" --data-dir "$datadir" --out shots --trace trace.txt \
        --keys 'snap p Right Enter snap Esc Esc f F7 "caf" Enter Enter Esc Esc q' >stdout.txt 2>stderr.txt ||
        fail "the installed headless host ended with status $?: $(cat stderr.txt)"
    grep -q "Periodic table" shots/001.txt || fail "no main menu: $(cat shots/001.txt)"
    grep -q "Quit" shots/001.txt || fail "no Quit in the main menu"
    grep -q "Helium" shots/002.txt || fail "Right and Enter did not show helium's data: $(cat shots/002.txt)"
    grep -q "Atomic number: *2" shots/002.txt || fail "helium's box shows no atomic number 2"
    grep -q '"CAFFEINE, or 1,3,7-TRIMETHYLXANTHINE"' trace.txt || fail "the formula of caffeine was not drawn"
    for name in $ELEMARIUM_DATA_FILES; do
        [ ! -e "$name" ] || fail "the program wrote $name where it was started"
    done

    # The desktop program answers its command line without a window.
    if [ -x "$bindir/elemarium" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY "$bindir/elemarium" --version | grep -q "^elemarium [0-9]" ||
            fail "elemarium --version"
        env -u DISPLAY -u WAYLAND_DISPLAY "$bindir/elemarium" --help | grep -q "^Usage: elemarium" ||
            fail "elemarium --help"
    fi
    "$bindir/elemarium-headless" --version | grep -q "^elemarium-headless [0-9]" || fail "elemarium-headless --version"
    cd - >/dev/null || true
}
