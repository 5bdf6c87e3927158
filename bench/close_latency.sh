#!/usr/bin/env bash
# How long the desktop program takes from the key that closes a formula or an
# element box to the next screen in its window, in an X server of its own
# (Xvfb). The modal wait behind both screens pauses 200 ms after the key by
# design; what comes on top is the program's own work and the time its wait
# needs to notice the key.
#
#   bench/close_latency.sh [BUILD_DIR]      (default ./build; needs BUILD_DIR/elemarium)
#
# A small Xlib probe built here sends each closing key through xdotool and
# watches the window's pixels until they change; the time includes starting
# xdotool, which the report gives on its own line. RUNS closings of each screen
# (default 15); prints min, median and max in ms.

set -euo pipefail
. "$(dirname "$0")/own_xvfb.sh"

BUILD_DIR=${1:-./build}
ELEMARIUM=$(cd "$BUILD_DIR" && pwd)/elemarium
RUNS=${RUNS:-15}

[ -x "$ELEMARIUM" ] || { echo "no $ELEMARIUM: build first (cmake --build $BUILD_DIR)" >&2; exit 2; }
for tool in Xvfb xdotool c++; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

WORK=$(mktemp -d)
XVFB_PID=
PROGRAM_PID=
cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null && wait "$PROGRAM_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# ---- The probe: "probe WINDOW KEY" sends KEY with xdotool and prints the
# milliseconds until the window's pixels differ from what they were; "probe
# xdotool KEY" prints how long xdotool itself takes to send a key.
cat >"$WORK/probe.cpp" <<'PROBE'
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static std::uint64_t checksum(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) std::exit(1);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr) std::exit(1);
    std::uint64_t sum = 1469598103934665603ull;
    for (int y = 0; y < attributes.height; y += 2)
        for (int x = 0; x < attributes.width; x += 2) sum = (sum ^ XGetPixel(image, x, y)) * 1099511628211ull;
    XDestroyImage(image);
    return sum;
}

static void sendKey(const char* key) {
    const pid_t child = fork();
    if (child == 0) {
        execlp("xdotool", "xdotool", "key", key, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const double start = nowMs();
    if (std::strcmp(argv[1], "xdotool") == 0) {
        sendKey(argv[2]);
        std::printf("%.1f\n", nowMs() - start);
        return 0;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    const Window window = std::strtoul(argv[1], nullptr, 10);
    const std::uint64_t before = checksum(display, window);
    const double sent = nowMs();
    sendKey(argv[2]);
    while (checksum(display, window) == before) {
        if (nowMs() - sent > 5000) return 1;
    }
    std::printf("%.1f\n", nowMs() - sent);
    return 0;
}
PROBE
c++ -O2 -std=c++20 "$WORK/probe.cpp" -o "$WORK/probe" -lX11

# ---- An X server of our own
start_own_xvfb "$WORK" 1024x768x24

"$ELEMARIUM" &
PROGRAM_PID=$!
WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Elemarium 2\.0$' | head -n 1)
[ -n "$WINDOW" ] || { echo "the desktop program's window did not appear" >&2; exit 2; }
xdotool windowfocus "$WINDOW"
sleep 0.5

# Closes the screen that OPEN_KEY opens RUNS times, printing each time taken.
closings() {
    local open_key=$1 i
    for i in $(seq "$RUNS"); do
        xdotool key "$open_key"
        sleep 0.7  # the screen is drawn and its wait is polling
        "$WORK/probe" "$WINDOW" Escape
        sleep 0.5
    done
}
summary() { sort -n | awk '{ v[NR] = $1 } END { printf "%7.1f %7.1f %7.1f\n", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

xdotool key f  # the substance list; Enter opens the formula of the record under the bar
sleep 0.5
formula=$(closings Return | summary)
xdotool key Escape  # back to the main menu
sleep 0.5
xdotool key p  # the periodic table; Enter opens the box of the element under the cursor
sleep 1
box=$(closings Return | summary)
xdotool_ms=$(for _ in $(seq "$RUNS"); do "$WORK/probe" xdotool shift; done | summary)

echo "key to the next screen, $RUNS closings each (ms; the wait's own pause is 200 ms)"
printf '%-28s %7s %7s %7s\n' "" min median max
printf '%-28s %s\n' "formula screen -> list" "$formula" "element box -> table" "$box" \
    "(xdotool itself, in these)" "$xdotool_ms"
