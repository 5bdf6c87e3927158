# Sourced by the test scripts that need tools a machine may lack (Xvfb,
# xdotool, dpkg, lintian, ...).
# cannot_run REASON: the test cannot run here. It is skipped (exit status 77,
# which ctest counts as skipped), except under CI (CI=true), where a test that
# cannot run has tested nothing and fails (status 1).
cannot_run() {
    if [ "${CI:-}" = true ]; then
        echo "FAIL: cannot run under CI: $*" >&2
        exit 1
    fi
    echo "SKIP: $*"
    exit 77
}
