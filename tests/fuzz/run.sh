#!/bin/sh
# Builds the libFuzzer targets (clang 14, ASan and UBSan) into build-fuzz and
# runs each one for a while, starting from the committed seed corpus.
#
#   tests/fuzz/run.sh [SECONDS-PER-TARGET] [TARGET ...]
#
# SECONDS-PER-TARGET defaults to 60; the targets default to all four:
# element_lookup substance_index key_script whole_program. New inputs
# collect in build-fuzz/corpus/TARGET (the committed seeds are not touched);
# a crash is written to build-fuzz/artifacts/ and ends the script with
# status 1 after the other targets have run.
set -eu
cd "$(dirname "$0")/../.."
# Absolute paths throughout: the targets move into scratch directories of their own.
root=$(pwd)

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-element_lookup substance_index key_script whole_program}

CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DELEMARIUM_FUZZ=ON -DELEMARIUM_TESTS=OFF -DELEMARIUM_DESKTOP=OFF >/dev/null
cmake --build build-fuzz

failed=""
mkdir -p "$root/build-fuzz/artifacts"
for target in $targets; do
    corpus=$root/build-fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "== $target: $seconds s"
    # -timeout turns a run that hangs into a reported fault.
    if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$root/build-fuzz/fuzz/${target}_fuzzer" "$corpus" "$root/tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$root/build-fuzz/artifacts/$target-" >"build-fuzz/$target.log" 2>&1; then
        failed="$failed $target"
        tail -n 60 "build-fuzz/$target.log"
    fi
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "build-fuzz/$target.log" |
        sed "s/^/   /"
done
if [ -n "$failed" ]; then
    echo "Fuzzing found faults in:$failed (inputs in build-fuzz/artifacts/)"
    exit 1
fi
echo "Fuzzing found nothing."
