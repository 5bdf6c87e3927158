#!/usr/bin/env bash
# Start-up time, peak memory and idle CPU of the desktop program, each beside
# a bare SDL2 program that opens a window and presents one frame through the
# window surface, in an X server of its own (Xvfb).
#
#   bench/desktop_bench.sh [BUILD_DIR]      (default ./build; needs BUILD_DIR/elemarium)
#
# - start: wall time from start to exit of a run that ends right after its
#   first frame (the desktop program with ELEMARIUM_EXIT_AFTER_FIRST_FRAME=1),
#   median of RUNS runs after one warm-up run each.
# - memory: peak resident set size of those runs (the median), as the kernel
#   reports it to the parent (wait4's ru_maxrss), read by a tiny C launcher
#   built here rather than /usr/bin/time, so that the script needs no package.
# - idle CPU: the desktop program waiting for a key on its first screen, user
#   plus system time over IDLE_SECONDS from /proc/PID/stat.
#
# Targets: start within 1.2x and memory within 1.2x of the bare program, idle
# CPU below 0.5 %. Exits 1 when a target is missed, 2 when it cannot measure.

set -euo pipefail
. "$(dirname "$0")/own_xvfb.sh"

BUILD_DIR=${1:-./build}
ELEMARIUM=$(cd "$BUILD_DIR" && pwd)/elemarium
RUNS=${RUNS:-10}
IDLE_SECONDS=${IDLE_SECONDS:-10}

[ -x "$ELEMARIUM" ] || { echo "no $ELEMARIUM: build first (cmake --build $BUILD_DIR)" >&2; exit 2; }
for tool in Xvfb xdotool c++ cc; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 2; }
done

WORK=$(mktemp -d)
XVFB_PID=
IDLE_PID=
cleanup() {
    [ -n "$IDLE_PID" ] && kill -9 "$IDLE_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# ---- The bare SDL2 program: a window, one frame through its surface, exit.
# Like the desktop program it asks SDL for the plain window surface, not one
# routed through an OpenGL texture, and its window is as large as the desktop
# program's first window on this 1280x1024 screen: 1280x960, twice the PC picture.
cat >"$WORK/bare.cpp" <<'EOF'
#include <SDL.h>
int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 960,
                                          SDL_WINDOW_RESIZABLE);
    if (window == nullptr) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 170));
    SDL_UpdateWindowSurface(window);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
EOF
c++ -O2 -std=c++20 "$WORK/bare.cpp" -o "$WORK/bare" $(pkg-config --cflags --libs sdl2)

# ---- The launcher: runs a command, prints "WALL_MS MAXRSS_KB" (or fails with its status).
cat >"$WORK/measure.c" <<'EOF'
#define _GNU_SOURCE
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    struct rusage usage;
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return 2;
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "%s ended with status %d\n", argv[1], WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return 1;
    }
    double ms = (double)(end.tv_sec - start.tv_sec) * 1e3 + (double)(end.tv_nsec - start.tv_nsec) / 1e6;
    printf("%.1f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
EOF
cc -O2 "$WORK/measure.c" -o "$WORK/measure"

# ---- The X server
start_own_xvfb "$WORK" 1280x1024x24
export SDL_AUDIODRIVER=dummy
cd "$WORK"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ---- Start-up and memory, the two programs taking turns.
run_bare() { "$WORK/measure" "$WORK/bare"; }
run_elemarium() { ELEMARIUM_EXIT_AFTER_FIRST_FRAME=1 "$WORK/measure" "$ELEMARIUM"; }
run_bare >/dev/null
run_elemarium >/dev/null
: >"$WORK/bare.runs"
: >"$WORK/elemarium.runs"
for _ in $(seq "$RUNS"); do
    run_bare >>"$WORK/bare.runs"
    run_elemarium >>"$WORK/elemarium.runs"
done
bare_ms=$(cut -d' ' -f1 "$WORK/bare.runs" | median)
bare_kb=$(cut -d' ' -f2 "$WORK/bare.runs" | median)
elemarium_ms=$(cut -d' ' -f1 "$WORK/elemarium.runs" | median)
elemarium_kb=$(cut -d' ' -f2 "$WORK/elemarium.runs" | median)

# ---- Idle CPU while the program waits for a key on its first screen.
"$ELEMARIUM" &
IDLE_PID=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Elemarium 2\.0$' >/dev/null ||
    { echo "the desktop program's window did not appear" >&2; exit 2; }
sleep 1  # let it settle into its wait
cpu_ticks() { sed 's/.*) //' "/proc/$IDLE_PID/stat" | awk '{ print $12 + $13 }'; }  # utime + stime
before=$(cpu_ticks)
sleep "$IDLE_SECONDS"
after=$(cpu_ticks)
kill "$IDLE_PID" 2>/dev/null || true
wait "$IDLE_PID" 2>/dev/null || true
IDLE_PID=
idle_percent=$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$IDLE_SECONDS" \
    'BEGIN { printf "%.2f", t * 100 / hz / s }')

# ---- Report
verdict() { awk -v ok="$1" 'BEGIN { print (ok ? "meets" : "MISSES") }'; }
start_ratio=$(awk -v a="$elemarium_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }')
memory_ratio=$(awk -v a="$elemarium_kb" -v b="$bare_kb" 'BEGIN { printf "%.2f", a / b }')
start_ok=$(awk -v r="$start_ratio" 'BEGIN { print (r <= 1.2) }')
memory_ok=$(awk -v r="$memory_ratio" 'BEGIN { print (r <= 1.2) }')
idle_ok=$(awk -v p="$idle_percent" 'BEGIN { print (p < 0.5) }')

echo "desktop program against a bare SDL2 window ($RUNS runs each, medians; Xvfb $DISPLAY)"
printf '%-22s %12s %12s %8s   %-16s %s\n' "" "elemarium" "bare SDL2" "ratio" "target" ""
printf '%-22s %9s ms %9s ms %7sx   %-16s %s\n' "start to first frame" "$elemarium_ms" "$bare_ms" "$start_ratio" \
    "within 1.2x" "$(verdict "$start_ok")"
printf '%-22s %9s kB %9s kB %7sx   %-16s %s\n' "peak memory (max RSS)" "$elemarium_kb" "$bare_kb" "$memory_ratio" \
    "within 1.2x" "$(verdict "$memory_ok")"
printf '%-22s %10s %% %12s %8s   %-16s %s\n' "idle CPU (${IDLE_SECONDS} s)" "$idle_percent" "-" "" "below 0.5 %" \
    "$(verdict "$idle_ok")"

[ "$start_ok" = 1 ] && [ "$memory_ok" = 1 ] && [ "$idle_ok" = 1 ]
