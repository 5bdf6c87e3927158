# Sourced by the end-to-end scripts (bash).
# within SECONDS COMMAND...: retries the check COMMAND for up to SECONDS seconds.
within() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
