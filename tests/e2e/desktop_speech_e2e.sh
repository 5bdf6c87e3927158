#!/usr/bin/env bash
# The desktop program's speech end to end: a speech-dispatcher of the test's
# own, on its own socket, whose output module appends each text it is asked
# to say to a file, hears what the program says on a short walk in Xvfb
# (the menu, the periodic table, an element box, back, Quit); the speech key
# switches speech off and on again, and never reaches the program. Without a
# speech-dispatcher the program runs silently, with one line on standard
# error. Nothing outside the test's scratch directory is read or written: its
# own HOME and XDG directories, no sound card (ALSA's null device).
#
#   desktop_speech_e2e.sh ELEMARIUM DATA_DIRECTORY

set -u

ELEMARIUM=$1
DATA=$2

WORK=$(mktemp -d)
XVFB_PID=
DAEMON_PID=
PROGRAM_PID=
SAID=$WORK/said.txt

cleanup() {
    [ -n "$PROGRAM_PID" ] && kill -9 "$PROGRAM_PID" 2>/dev/null
    [ -n "$DAEMON_PID" ] && kill "$DAEMON_PID" 2>/dev/null && wait "$DAEMON_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "said so far:" >&2
    cat "$SAID" >&2 2>/dev/null
    exit 1
}

. "$(dirname "$0")/within.sh"

# Under LeakSanitizer the system libraries' own leftovers (the session bus
# connection under SDL) are not the program's.
# speech-dispatcher's client library has no frame pointers: only the slow
# unwinder finds the program's call into it, which the suppressions name.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/lsan_suppressions.txt:print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

for tool in Xvfb xdotool speech-dispatcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (sh scripts/setup.sh installs it)"
done

# ---- A private home, and a speech-dispatcher that writes down what it hears
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_CACHE_HOME=$WORK/home/.cache \
    XDG_DATA_HOME=$WORK/home/.local/share XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$WORK/speechd/modules" "$WORK/log"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP
cat >"$WORK/speechd/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "record" "sd_generic" "record.conf"
DefaultModule "record"
DefaultLanguage "en"
CONF
cat >"$WORK/speechd/modules/record.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $SAID"
GenericStripPunctChars ""
GenericDelimiters "~"
GenericMaxChunkLength 10000
AddVoice "en" "MALE1" "recorder"
GenericLanguage "en" "en" "utf-8"
CONF
SOCKET=$WORK/speechd.sock
speech-dispatcher --run-single --config-dir "$WORK/speechd" --communication-method unix_socket \
    --socket-path "$SOCKET" --log-dir "$WORK/log" --timeout 0 >"$WORK/daemon.log" 2>&1 &
DAEMON_PID=$!
within 10 test -S "$SOCKET" || fail "speech-dispatcher did not start: $(cat "$WORK/daemon.log")"
export SPEECHD_ADDRESS=unix_socket:$SOCKET

# ---- The X server
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
within 10 test -s "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(cat "$WORK/display")"
export SDL_AUDIODRIVER=dummy

start_program() {
    "$ELEMARIUM" --data-dir "$DATA" "$@" 2>"$WORK/stderr" &
    PROGRAM_PID=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Elemarium' | head -n 1)
    [ -n "$window" ] || fail "no window appeared"
    xdotool windowfocus "$window"
}

expect_exit() {
    within 10 bash -c "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "$1: the program did not end"
    wait "$PROGRAM_PID"
    local status=$?
    PROGRAM_PID=
    [ "$status" -eq 0 ] || fail "$1: exit status $status, expected 0"
}

# How often the line was said.
said_count() { grep -cxF -- "$1" "$SAID" 2>/dev/null; }

# Whether the line has been said more than $2 times.
said_more_than() { [ "$(said_count "$1")" -gt "$2" ]; }

# Presses a key, then waits until the line has been said once more than before.
press_and_hear() {
    local key=$1 line=$2 before
    before=$(said_count "$line")
    xdotool key "$key"
    within 10 said_more_than "$line" "$before" || fail "after $key: not said: $line"
}

# ---- 1. A walk with --speech
start_program --speech
within 10 said_more_than "Main menu. Periodic table, 1 of 4" 0 || fail "the main menu was not said"
press_and_hear Return "Periodic table. T switches the table, C the colouring. Hydrogen, H, 1, group 1, period 1"
press_and_hear Down "Lithium, Li, 3, group 1, period 2"
press_and_hear Return "Lithium, Li. Atomic number 3. Relative atomic mass 6.94. Melting point 180.50 degrees Celsius. Boiling point 1330 degrees Celsius. Electronegativity 0.98. Density 534 kilograms per cubic metre. Oxidation states +1. Press any key to continue."
press_and_hear space "Periodic table. T switches the table, C the colouring. Lithium, Li, 3, group 1, period 2"
press_and_hear t "Today's table, 118 elements. Lithium, Li, 3, group 1, period 2"
press_and_hear t "Periodic table. Lithium, Li, 3, group 1, period 2"
press_and_hear Escape "Main menu. Periodic table, 1 of 4"
# The speech key: off, a move unsaid, on again; the program never sees it,
# and the menu it shows is announced in full at the next move.
press_and_hear Pause "Speech off."
xdotool key Down
sleep 1
[ "$(said_count "Formulae of organic substances, 2 of 4")" -eq 0 ] || fail "a move was said with speech off"
press_and_hear Pause "Speech on."
press_and_hear Up "Main menu. Periodic table, 1 of 4"
press_and_hear Up "Quit, 4 of 4"
press_and_hear Return "End of Elemarium."
expect_exit "Quit with speech"
[ ! -s "$WORK/stderr" ] || fail "with speech: wrote to standard error: $(cat "$WORK/stderr")"
echo "ok: a walk heard through speech-dispatcher, the speech key"

# ---- 2. No speech-dispatcher: silent, one line on standard error
kill "$DAEMON_PID" && wait "$DAEMON_PID" 2>/dev/null
DAEMON_PID=
export SPEECHD_ADDRESS=unix_socket:$WORK/nobody.sock
start_program --speech
xdotool key Pause
sleep 0.5
xdotool key q
expect_exit "Quit without speech-dispatcher"
[ "$(wc -l <"$WORK/stderr")" -eq 1 ] || fail "without speech-dispatcher: said on standard error: $(cat "$WORK/stderr")"
grep -q "^elemarium: no speech: " "$WORK/stderr" || fail "without speech-dispatcher: $(cat "$WORK/stderr")"
echo "ok: without speech-dispatcher"
