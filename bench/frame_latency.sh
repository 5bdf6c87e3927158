#!/usr/bin/env bash
# How long the desktop program takes from a key press to the first frame it
# shows in answer, beside a GTK periodic table (Debian's gperiodic) measured in
# the same run as the yardstick, in an X server of its own (Xvfb).
#
#   bench/frame_latency.sh [BUILD_DIR]      (default ./build; needs BUILD_DIR/elemarium)
#   YARDSTICK=none bench/frame_latency.sh   our program alone, without the yardstick
#
# A small probe built here sends each key through the X server's XTEST
# extension and waits for the window's first DAMAGE event: the moment the
# server has drawn what the program sent in answer. Between presses it waits
# until the window has been quiet for a while, so that no earlier drawing
# counts. RUNS presses of each move (default 60, taking turns between two
# opposite keys); prints min, median and max in ms.
#
# - menu move: Down and Up on the main menu;
# - table move: Right and Left on the periodic table;
# - table switch: T, between the original table and today's, each time the
#   whole screen built again;
# - colouring: C, through the colourings of today's table and its legend;
# - gperiodic: Right and Left between its element buttons.
#
# Installs what it needs (libxtst-dev, libxdamage-dev, gperiodic unless
# YARDSTICK=none) through scripts/packages.sh. Targets: a median of at most
# 1.2 ms for each of our moves, and ahead of gperiodic's when it is measured;
# a switch of the table or its colouring within a frame (16.7 ms at 60 Hz)
# every time. Exits 1 when a target is missed, 2 when it cannot measure.

set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/own_xvfb.sh"
. "$HERE/../scripts/packages.sh"

BUILD_DIR=${1:-./build}
ELEMARIUM=$(cd "$BUILD_DIR" && pwd)/elemarium
DATA_DIR=$(cd "$HERE/../data" && pwd)
RUNS=${RUNS:-60}
YARDSTICK=${YARDSTICK:-gperiodic}

[ -x "$ELEMARIUM" ] || { echo "no $ELEMARIUM: build first (cmake --build $BUILD_DIR)" >&2; exit 2; }
if [ "$YARDSTICK" = none ]; then
    install_packages libxtst-dev libxdamage-dev xvfb xdotool >&2
else
    install_packages libxtst-dev libxdamage-dev gperiodic xvfb xdotool >&2
    GPERIODIC=/usr/games/gperiodic
    [ -x "$GPERIODIC" ] || GPERIODIC=$(command -v gperiodic) || { echo "gperiodic is needed" >&2; exit 2; }
fi

WORK=$(mktemp -d)
XVFB_PID=
PROGRAM_PID=
stop_program() {
    if [ -n "$PROGRAM_PID" ]; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
    fi
    PROGRAM_PID=
}
cleanup() {
    stop_program
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# ---- The probe: "probe WINDOW KEY1 KEY2 RUNS" presses KEY1 and KEY2 in turn
# RUNS times in all and prints, for each press, the milliseconds until the
# window's first damage; exits 1 when a press brings no damage within 2 s.
cat >"$WORK/probe.c" <<'PROBE'
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

/* Waits up to timeoutMs for a damage event; 1 when one came. Other events are dropped. */
static int awaitDamage(Display* display, int damageEvent, double timeoutMs) {
    const double end = nowMs() + timeoutMs;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) return 1;
        }
        const double left = end - nowMs();
        if (left <= 0) return 0;
        struct pollfd wait = {ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, (int)left + 1);
    }
}

/* Returns once the window has drawn nothing for quietMs. */
static void awaitQuiet(Display* display, int damageEvent, double quietMs) {
    while (awaitDamage(display, damageEvent, quietMs)) {
    }
}

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) return 2;
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtestEvent, &xtestError, &major, &minor)) {
        fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    const Window window = strtoul(argv[1], NULL, 0);
    const KeyCode keys[2] = {XKeysymToKeycode(display, XStringToKeysym(argv[2])),
                             XKeysymToKeycode(display, XStringToKeysym(argv[3]))};
    const int runs = atoi(argv[4]);
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    awaitQuiet(display, damageEvent, 300);
    for (int i = 0; i < runs; ++i) {
        const KeyCode key = keys[i % 2];
        const double sent = nowMs();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XFlush(display);
        if (!awaitDamage(display, damageEvent, 2000)) {
            fprintf(stderr, "no frame came after %s\n", argv[2 + i % 2]);
            return 1;
        }
        printf("%.3f\n", nowMs() - sent);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        awaitQuiet(display, damageEvent, 150);
    }
    return 0;
}
PROBE
cc -O2 "$WORK/probe.c" -o "$WORK/probe" $(pkg-config --cflags --libs x11 xtst xdamage)

start_own_xvfb "$WORK" 1024x768x24
export SDL_AUDIODRIVER=dummy
cd "$WORK"

# Starts a program and sets WINDOW to its visible window named NAME (an
# extended regular expression), focused.
start_program() {
    local name=$1
    shift
    "$@" >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name "$name" | head -n 1)
    [ -n "$WINDOW" ] || { cat "$WORK/program.log" >&2; echo "no window named $name appeared" >&2; exit 2; }
    xdotool windowfocus --sync "$WINDOW"
    sleep 0.5
}
summary() { sort -n | awk '{ v[NR] = $1 } END { printf "%7.2f %7.2f %7.2f\n", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

start_program '^Elemarium 2\.0$' "$ELEMARIUM" --data-dir "$DATA_DIR"
menu=$("$WORK/probe" "$WINDOW" Down Up "$RUNS" | summary)
xdotool key p  # the periodic table
sleep 1
table=$("$WORK/probe" "$WINDOW" Right Left "$RUNS" | summary)
switch=$("$WORK/probe" "$WINDOW" t t "$RUNS" | summary)
xdotool key t  # today's table, to be coloured
sleep 0.3
colouring=$("$WORK/probe" "$WINDOW" c c "$RUNS" | summary)
stop_program

yardstick="      -       -       -"
if [ "$YARDSTICK" != none ]; then
    start_program '[Pp]eriodic' "$GPERIODIC"
    xdotool key Right Left  # the focus onto the element buttons
    sleep 0.3
    yardstick=$("$WORK/probe" "$WINDOW" Right Left "$RUNS" | summary)
    stop_program
fi

median_of() { echo "$1" | awk '{ print $2 }'; }
max_of() { echo "$1" | awk '{ print $3 }'; }
verdict=meets
for ours in "$menu" "$table"; do
    awk -v a="$(median_of "$ours")" -v b="$(median_of "$yardstick")" -v y="$YARDSTICK" \
        'BEGIN { exit !(a <= 1.2 && (y == "none" || a < b)) }' || verdict=MISSES
done
for ours in "$switch" "$colouring"; do
    awk -v a="$(max_of "$ours")" 'BEGIN { exit !(a <= 16.7) }' || verdict=MISSES
done

echo "key to the first frame in answer, $RUNS presses each (ms; Xvfb $DISPLAY)"
printf '%-26s %7s %7s %7s\n' "" min median max
printf '%-26s %s\n' "elemarium: menu move" "$menu" "elemarium: table move" "$table" \
    "elemarium: table switch" "$switch" "elemarium: colouring" "$colouring" "gperiodic: table move" "$yardstick"
echo "target: move medians at most 1.2 ms (and below gperiodic's when measured), switches within 16.7 ms: $verdict"
[ "$verdict" = meets ]
