# Sourced by the desktop benchmarks: start_own_xvfb WORK_DIR SCREEN starts an
# X server of their own (Xvfb, screen SCREEN such as 1280x1024x24), which
# picks a free display number itself and writes it once it accepts clients;
# sets XVFB_PID and exports DISPLAY. Exits with status 2 when it cannot.
start_own_xvfb() {
    local work=$1 screen=$2
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$XVFB_PID" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 2; }
        sleep 0.1
    done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
    export DISPLAY=":$(cat "$work/display")"
}
