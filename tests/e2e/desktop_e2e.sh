#!/usr/bin/env bash
# The desktop program end to end in a real X server (Xvfb): its window shows
# the program's first screen in the 4:3 shape, keys reach the program (and F11
# does not), the mouse reaches it through the letterbox, Quit and closing the
# window end it with status 0, started in a directory without data files it
# reads its own, without a sound device it stays quiet, the start-up
# measurement switch ends it after the first frame, F12 saves the window's
# picture (and tells in the title when it cannot), and without a display it
# says why and ends with status 1; --help, --version and a bad command line
# are answered without a window.
#
#   desktop_e2e.sh ELEMARIUM WINDOW_PROBE
#
# Exits 77 (skipped) when no X server can be started here; under CI
# (CI=true) it fails instead (tests/support/cannot_run.sh).

set -u

ELEMARIUM=$1
PROBE=$2

# ---- The program's first screen, the main menu: the one place to update when
# it changes. Each RRGGBB colour must cover at least the given share of the
# picture, in per mille (the menu's and the status line's cyan, the shaded
# background's black: less where its fine pattern is scaled, and so mixed);
# the first key (an xdotool key name) must change what the screen shows, the
# second must end the program with status 0 (the menu's Quit).
FIRST_SCREEN_COLOURS="00AAAA:60 000000:30"
KEY_THAT_CHANGES_SCREEN=Down
KEY_THAT_ENDS_PROGRAM=q
# ----

# Under LeakSanitizer the system libraries' own leftovers are not the program's.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan_suppressions.txt:print_suppressions=0"

TITLE='^Elemarium 2\.0$'
WORK=$(mktemp -d)
XVFB_PID=
PROGRAM_PID=
WINDOW=

cleanup() {
    [ -n "$PROGRAM_PID" ] && kill -9 "$PROGRAM_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$WINDOW" ] && "$PROBE" save "$WINDOW" "$PWD/desktop_e2e_failure.ppm" 2>/dev/null; then
        echo "picture of the window: $PWD/desktop_e2e_failure.ppm" >&2
    fi
    exit 1
}

. "$(dirname "$0")/within.sh"
. "$(dirname "$0")/../support/cannot_run.sh"

# ---- Helpers on the program and its window
start_program() {
    (cd "$WORK" && exec "$ELEMARIUM" "$@") &
    PROGRAM_PID=$!
    WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "$TITLE" | head -n 1)
    [ -n "$WINDOW" ] || fail "no window titled Elemarium 2.0 appeared"
    # The window starts at the top left corner, wholly on the screen, so that
    # all of it can be read back however it is resized.
    xdotool windowmove "$WINDOW" 0 0
    xdotool windowfocus "$WINDOW"
}

# Waits up to 10 s for the program to end; checks its exit status.
expect_exit() {
    local expected=$1 what=$2
    within 10 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "$what: the program did not end"
    wait "$PROGRAM_PID"
    local status=$?
    PROGRAM_PID=
    [ "$status" -eq "$expected" ] || fail "$what: exit status $status, expected $expected"
}

has_size() { [ "$("$PROBE" size "$WINDOW" 2>/dev/null)" = "$1 $2" ]; }

# The area X Y W H (default: the whole window) shows each colour of
# FIRST_SCREEN_COLOURS in its share.
shows_first_screen() {
    local colours want
    colours=$("$PROBE" colours "$WINDOW" "$@" 2>/dev/null) || return 1
    for want in $FIRST_SCREEN_COLOURS; do
        local colour=${want%%:*} least=${want##*:} share
        share=$(awk -v c="$colour" '$1 == c { print $2 }' <<<"$colours")
        [ -n "$share" ] && [ "$share" -ge "$least" ] || return 1
    done
}

# The area X Y W H is black, and only black.
is_black() { [ "$("$PROBE" colours "$WINDOW" "$@" 2>/dev/null)" = "000000 1000" ]; }

checksum() { "$PROBE" checksum "$WINDOW"; }

# The pictures the window shows over a whole blink cycle (a blinking cursor
# and blinking characters take turns through up to four), as sorted checksums.
pictures() {
    local i
    for i in $(seq 12); do
        checksum
        sleep 0.1
    done | sort -u | tr '\n' ' '
}

# Waits for a picture that is none of $1, then prints the pictures of the new screen.
next_pictures() {
    local before=$1
    shows_other() {
        local now
        now=$(checksum) && [[ " $before" != *" $now "* ]]
    }
    within 10 shows_other || return 1
    pictures
}

# ---- 0. Without a display the program says why and ends with status 1
(cd "$WORK" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 10 "$ELEMARIUM") 2>"$WORK/stderr"
status=$?
[ "$status" -eq 1 ] || fail "without a display: exit status $status, expected 1"
grep -q "elemarium: " "$WORK/stderr" || fail "without a display: no reason on standard error"
echo "ok: no display"

# ---- The command line, answered without a window
(cd "$WORK" && exec env -u DISPLAY "$ELEMARIUM" --help) >"$WORK/stdout" 2>"$WORK/stderr"
status=$?
[ "$status" -eq 0 ] || fail "--help: exit status $status, expected 0"
grep -q "^Usage: elemarium " "$WORK/stdout" || fail "--help: no usage on standard output"
grep -q -- "--data-dir DIR" "$WORK/stdout" || fail "--help: --data-dir not described"
[ ! -s "$WORK/stderr" ] || fail "--help: wrote to standard error"
version=$(cd "$WORK" && env -u DISPLAY "$ELEMARIUM" --version)
[[ "$version" =~ ^elemarium\ [0-9]+\.[0-9]+ ]] || fail "--version printed '$version'"
(cd "$WORK" && exec env -u DISPLAY "$ELEMARIUM" --colour) >"$WORK/stdout" 2>"$WORK/stderr"
status=$?
[ "$status" -eq 2 ] || fail "unknown option: exit status $status, expected 2"
[ "$(cat "$WORK/stderr")" = "elemarium: unknown option: --colour
Try 'elemarium --help' for more information." ] || fail "unknown option: said '$(cat "$WORK/stderr")'"
(cd "$WORK" && exec env -u DISPLAY "$ELEMARIUM" --data-dir "$WORK/missing") 2>"$WORK/stderr"
status=$?
[ "$status" -eq 2 ] || fail "missing data directory: exit status $status, expected 2"
[ "$(cat "$WORK/stderr")" = "elemarium: no data directory $WORK/missing" ] ||
    fail "missing data directory: said '$(cat "$WORK/stderr")'"
echo "ok: --help, --version, unknown option, missing data directory"

# ---- The X server
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || cannot_run "$tool is not installed (sh scripts/setup.sh installs it)"
done
# Xvfb picks a free display number itself and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
xvfb_ready() {
    test -s "$WORK/display" && return 0
    kill -0 "$XVFB_PID" 2>/dev/null || cannot_run "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    return 1
}
within 10 xvfb_ready || cannot_run "Xvfb did not start within 10 s"
export DISPLAY=":$(cat "$WORK/display")"
export SDL_AUDIODRIVER=dummy

# ---- 1. First screen, a key, closing the window
start_program
# The 1280x1024 screen holds the 640x480 graphics screen twice, with room for a title bar.
within 10 has_size 1280 960 || fail "the window did not open at twice the PC picture, 1280x960"
within 10 shows_first_screen ||
    fail "the window does not show the first screen: $("$PROBE" colours "$WINDOW" | head -n 6 | tr '\n' ' ')"
first=$(pictures)
xdotool key "$KEY_THAT_CHANGES_SCREEN"
after_key=$(next_pictures "$first") || fail "the key $KEY_THAT_CHANGES_SCREEN did not change the screen"
"$PROBE" close "$WINDOW" || fail "could not ask the window to close"
expect_exit 0 "closing the window"
echo "ok: first screen, a key, closing the window"

# ---- 2. F11 stays with the host, the picture keeps its 4:3 shape, a key ends the program
start_program
within 10 shows_first_screen || fail "second start: the window does not show the first screen"
[ "$(pictures)" = "$first" ] || fail "second start: the first screen differs from the first start's"
# F11 toggles full screen (where a window manager grants it) and back, and
# stays with the host: the program's screen goes on as if it had not been pressed.
xdotool key F11
# Without a window manager (none runs here) the window itself covers the
# screen, the whole picture in its 4:3 box: 1280x960 with bars above and below.
within 10 has_size 1280 1024 || fail "F11 without a window manager did not cover the 1280x1024 screen"
within 10 is_black 0 0 1280 32 || fail "full screen: no black bar above the picture"
within 10 shows_first_screen 0 32 1280 960 || fail "full screen: the whole picture is not in the 1280x960 box"
xdotool key F11
within 10 has_size 1280 960 || fail "F11 twice did not bring the window back to 1280x960"
shows_one_of_first() {
    local now
    now=$(checksum) && [[ " $first" == *" $now "* ]]
}
within 10 shows_one_of_first || fail "F11 twice did not bring back the first screen as it was"
xdotool key "$KEY_THAT_CHANGES_SCREEN"
after_f11_and_key=$(next_pictures "$first")
[ "$after_f11_and_key" = "$after_key" ] ||
    fail "F11 reached the program, or the key showed differently (pictures $after_f11_and_key, expected $after_key)"

xdotool windowsize "$WINDOW" 1000 500  # wide: bars left and right of a 666x500 picture
within 10 has_size 1000 500 || fail "the window did not become 1000x500"
within 10 is_black 0 0 167 500 || fail "no black bar left of the picture"
within 10 is_black 833 0 167 500 || fail "no black bar right of the picture"
within 10 shows_first_screen 167 0 666 500 || fail "the picture is not in the middle 666x500"

xdotool windowsize "$WINDOW" 640 800  # tall: bars above and below a 640x480 picture
within 10 has_size 640 800 || fail "the window did not become 640x800"
within 10 is_black 0 0 640 160 || fail "no black bar above the picture"
within 10 is_black 0 640 640 160 || fail "no black bar below the picture"
within 10 shows_first_screen 0 160 640 480 || fail "the picture is not in the middle 640x480"

xdotool key "$KEY_THAT_ENDS_PROGRAM"
expect_exit 0 "the key $KEY_THAT_ENDS_PROGRAM"
echo "ok: F11, letterbox, ending by a key"

# ---- 3. Started where there are no data files, the program finds its own
# (here: data/ beside the program in the build tree): F shows the blue substance list, not the
# red box that says the file is missing. With --integer-scale the 640x400
# text screen stands twice as large, 1280x800, between black bars in the
# 1280x960 window.
start_program --integer-scale
within 10 shows_first_screen 0 80 1280 800 || fail "--integer-scale: the text screen is not in the middle 1280x800"
within 10 is_black 0 0 1280 80 || fail "--integer-scale: no black bar above the text screen"
within 10 is_black 0 880 1280 80 || fail "--integer-scale: no black bar below the text screen"
xdotool key f
shows_list() {
    local colours
    colours=$("$PROBE" colours "$WINDOW" 2>/dev/null) || return 1
    [ "$(awk '$1 == "0000AA" { print $2 }' <<<"$colours")" -ge 100 ] 2>/dev/null &&
        ! grep -q "^AA0000 " <<<"$colours"
}
within 10 shows_list || fail "F did not show the substance list: $("$PROBE" colours "$WINDOW" | head -n 6 | tr '\n' ' ')"
xdotool key Escape
xdotool key "$KEY_THAT_ENDS_PROGRAM"
expect_exit 0 "the key $KEY_THAT_ENDS_PROGRAM after the substance list"
echo "ok: the data files found from an empty directory; --integer-scale"

# ---- 4. Without a sound device the program says nothing of it and plays no
# tones: a substance name with a bell character rings the bell when the list
# shows it, through ALSA with a device that does not exist.
mkdir -p "$WORK/bell"
printf 'bell\a%45s\r\n' "" >"$WORK/bell/vzorceus.ndx"
(cd "$WORK/bell" && SDL_AUDIODRIVER=alsa AUDIODEV=elemarium-no-such-device exec "$ELEMARIUM") 2>"$WORK/stderr" &
PROGRAM_PID=$!
WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "$TITLE" | head -n 1)
[ -n "$WINDOW" ] || fail "no window for the sound check"
xdotool windowmove "$WINDOW" 0 0
xdotool windowfocus "$WINDOW"
within 10 shows_first_screen || fail "sound check: the window does not show the first screen"
xdotool key f
within 10 shows_list || fail "sound check: F did not show the substance list"
xdotool key Escape
xdotool key "$KEY_THAT_ENDS_PROGRAM"
expect_exit 0 "the key $KEY_THAT_ENDS_PROGRAM after the bell"
[ ! -s "$WORK/stderr" ] || fail "without a sound device the program wrote: $(head -n 5 "$WORK/stderr")"
echo "ok: quiet without a sound device"

# ---- 5. The mouse through the letterbox: a click on a bar does nothing, a click
# on the menu's Quit entry (text row 11, columns 25 on) ends the program
start_program
within 10 shows_first_screen || fail "third start: the window does not show the first screen"
xdotool windowsize "$WINDOW" 640 800  # the 640x400 text picture fills 640x480 from y 160
within 10 has_size 640 800 || fail "the window did not become 640x800"
within 10 shows_first_screen 0 160 640 480 || fail "the picture is not in the middle 640x480"
xdotool mousemove --window "$WINDOW" 236 80 click 1  # the bar above the picture
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "a click on the bar ended the program"
within 10 shows_first_screen 0 160 640 480 || fail "a click on the bar changed the screen"
xdotool mousemove --window "$WINDOW" 236 $((160 + 10 * 480 / 25 + 8)) click 1
expect_exit 0 "a click on Quit"
echo "ok: the mouse through the letterbox"

# ---- 6. The start-up measurement switch
WINDOW=
(cd "$WORK" && ELEMARIUM_EXIT_AFTER_FIRST_FRAME=1 exec "$ELEMARIUM") &
PROGRAM_PID=$!
expect_exit 0 "ELEMARIUM_EXIT_AFTER_FIRST_FRAME=1"
echo "ok: exit after the first frame"

# ---- 7. F12 without XDG_PICTURES_DIR, in scratch homes: the pictures go into
# the folder the desktop's user-dirs.dirs names (a Czech desktop's here), else
# into ~/Pictures (made when missing), else into the folder the program was
# started from; never into the data folder the program reads.
DATA_FOLDER=$(cd "$(dirname "$ELEMARIUM")/data" && pwd) || fail "no data folder beside $ELEMARIUM"
title_has() { xdotool getwindowname "$WINDOW" 2>/dev/null | grep -qF "$1"; }
f12_saves_into() {
    local folder=$1 saved stray
    start_program
    within 10 shows_first_screen || fail "F12 into $folder: the window does not show the first screen"
    xdotool key F12
    has_picture() { saved=$(ls "$folder"/elemarium-*.png 2>/dev/null | head -n 1) && [ -n "$saved" ]; }
    within 10 has_picture || fail "F12 saved no picture into $folder (HOME=$HOME)"
    within 10 title_has "saved $saved" || fail "the title does not say that the picture went to $saved"
    xdotool key "$KEY_THAT_ENDS_PROGRAM"
    expect_exit 0 "the key $KEY_THAT_ENDS_PROGRAM after F12 into $folder"
    stray=$(find "$DATA_FOLDER" "$WORK" -name 'elemarium-*' ! -path "$folder/elemarium-*")
    [ -z "$stray" ] || fail "F12 into $folder also wrote: $stray"
    rm -f "$folder"/elemarium-*
}
ORIGINAL_HOME=${HOME:-}
unset XDG_PICTURES_DIR XDG_CONFIG_HOME
export HOME="$WORK/home-without-pictures"
mkdir -p "$HOME"
f12_saves_into "$HOME/Pictures"
export HOME="$WORK/home-czech"
mkdir -p "$HOME/.config" "$HOME/Obrázky"
printf '# written by the desktop\nXDG_PICTURES_DIR="$HOME/Obrázky"\n' >"$HOME/.config/user-dirs.dirs"
f12_saves_into "$HOME/Obrázky"
[ ! -e "$HOME/Pictures" ] || fail "F12 made ~/Pictures although user-dirs.dirs names another folder"
export HOME="$WORK/no-such-home"
f12_saves_into "$WORK"
[ ! -e "$HOME" ] || fail "F12 made a home folder"
export HOME=$ORIGINAL_HOME
echo "ok: F12 finds the pictures folder in a scratch home, never the data folder"

# ---- 8. F12 saves the picture into the pictures folder, and stays with the host
export XDG_PICTURES_DIR="$WORK/pictures"
mkdir -p "$XDG_PICTURES_DIR"
saved_png() { ls "$XDG_PICTURES_DIR"/elemarium-*.png 2>/dev/null | head -n 1; }
has_saved() { [ -n "$(saved_png)" ]; }
title_is_plain() { xdotool getwindowname "$WINDOW" 2>/dev/null | grep -q "$TITLE"; }
start_program
within 10 shows_first_screen || fail "F12 run: the window does not show the first screen"
xdotool key F12
within 10 has_saved || fail "F12 saved no picture of the main menu"
png=$(saved_png)
[ ! -e "${png%.png}.svg" ] || fail "the text screen was saved as SVG too"
within 10 title_has "saved" || fail "the title does not say where the picture went"
[ "$(pictures)" = "$first" ] || fail "F12 changed the main menu"
rm -f "$XDG_PICTURES_DIR"/*
# The periodic table, a graphics screen as large as the window: at the
# picture's own size, so that the saved PNG is the window's picture pixel for pixel.
xdotool windowsize "$WINDOW" 640 480
within 10 has_size 640 480 || fail "the window did not become 640x480"
within 10 shows_first_screen || fail "the 640x480 window does not show the main menu"
menu=$(pictures)
xdotool key p
table=$(next_pictures "$menu") || fail "p did not show the periodic table"
xdotool key F12
within 10 has_saved || fail "F12 saved no picture of the periodic table"
png=$(saved_png)
within 10 test -s "${png%.png}.svg" || fail "F12 saved no SVG of the periodic table"
"$PROBE" shows "$WINDOW" "$png" || fail "the saved PNG is not the window's picture"
[ "$(pictures)" = "$table" ] || fail "F12 changed the periodic table"
within 10 title_is_plain || fail "the title did not come back after a few seconds"
xdotool key Escape
within 10 shows_first_screen || fail "Esc did not leave the periodic table"
xdotool key "$KEY_THAT_ENDS_PROGRAM"
expect_exit 0 "the key $KEY_THAT_ENDS_PROGRAM after F12"

# A pictures folder that cannot be written: said in the title, the program goes on.
: >"$WORK/not-a-folder"
export XDG_PICTURES_DIR="$WORK/not-a-folder/pictures"
start_program
within 10 shows_first_screen || fail "unwritable folder: the window does not show the first screen"
xdotool key F12
within 10 title_has "cannot save" || fail "the title does not say that the picture could not be saved"
within 10 title_is_plain || fail "the failure stayed in the title"
xdotool key "$KEY_THAT_CHANGES_SCREEN"
next_pictures "$first" >/dev/null || fail "after a failed F12 the program does not answer keys"
xdotool key "$KEY_THAT_ENDS_PROGRAM"
expect_exit 0 "the key $KEY_THAT_ENDS_PROGRAM after a failed F12"
echo "ok: F12 saves the picture, and says when it cannot"

echo "desktop end-to-end: all checks passed"
