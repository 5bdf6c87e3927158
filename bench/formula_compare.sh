#!/usr/bin/env bash
# Compares the speed of the formula screen with two chemistry toolkits, for
# six substances of the catalogue:
#
#  1. In-process drawing: our DrawFormula benchmark (a fresh 640x480 graphics
#     screen, prepared, the whole drawing with its title) beside RDKit laying
#     out and drawing the same molecule with rdMolDraw2D.MolDraw2DCairo at
#     640x480 (Compute2DCoords + DrawMolecule + FinishDrawing; the PNG is not
#     written). Medians; the goal is ours at least 20x faster for each.
#  2. Whole process to a PNG file: the headless host opening the list,
#     searching the substance, showing its formula and writing the screen as
#     a PNG at the end of its key script, beside `obabel -:SMILES -O x.png`.
#     Medians of several runs, timed by hyperfine.
#
# Usage: bench/formula_compare.sh [BUILD_DIR]
#   BUILD_DIR   a Release build holding bench/elemarium_bench and
#               elemarium-headless (default: build-release in the source tree)
# Environment:
#   CLOCK=cpu|wall      what the in-process figures measure (default cpu: the
#                       CPU time of the drawing thread, steadier on a shared
#                       machine; wall: elapsed time)
#   REPETITIONS=10      repetitions of each of our benchmarks (median taken)
#   RDKIT_RUNS=200      timed RDKit drawings per molecule (median taken)
#   PROCESS_RUNS=20     runs of each whole-process command (median taken)
#
# Installs nothing: it names the Debian packages to install when a tool is
# missing.

set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$source_dir/build-release}"
clock="${CLOCK:-cpu}"
repetitions="${REPETITIONS:-10}"
rdkit_runs="${RDKIT_RUNS:-200}"
process_runs="${PROCESS_RUNS:-20}"
# Debian's RDKit is built for the system interpreter, not for one that a
# version manager may put first on the PATH.
python="${PYTHON:-/usr/bin/python3}"

case "$clock" in
    cpu | wall) ;;
    *) echo "CLOCK must be cpu or wall" >&2; exit 2 ;;
esac

missing=()
[[ -x "$python" ]] && "$python" -c 'import rdkit' 2>/dev/null || missing+=(python3-rdkit)
command -v obabel >/dev/null || missing+=(openbabel)
command -v hyperfine >/dev/null || missing+=(hyperfine)
if ((${#missing[@]} > 0)); then
    echo "Missing: ${missing[*]}. Install with:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    exit 1
fi

bench="$build_dir/bench/elemarium_bench"
headless="$build_dir/elemarium-headless"
if [[ ! -x "$bench" || ! -x "$headless" ]]; then
    echo "No benchmark program or headless host in $build_dir. Build them with:" >&2
    echo "  cmake -S $source_dir -B $build_dir -G Ninja -DCMAKE_BUILD_TYPE=Release -DELEMARIUM_DESKTOP=OFF -DELEMARIUM_TESTS=ON" >&2
    echo "  cmake --build $build_dir --target elemarium_bench elemarium-headless" >&2
    exit 1
fi
build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build_dir/CMakeCache.txt" 2>/dev/null || true)"
case "$build_type" in
    Release | RelWithDebInfo) ;;
    *) echo "warning: $build_dir is a '${build_type:-unknown}' build; figures are meant for Release" >&2 ;;
esac

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One row per substance: our benchmark's name | the key script that finds
# the substance in the list (the program's keyboard layer is Czech, so a
# digit is typed with Shift) | SMILES (stereo included).
molecules=(
    'caffeine|f F7 "caffeine" Enter Enter|Cn1cnc2c1c(=O)n(C)c(=O)n2C'
    'morphine|f F7 "morphine" Enter Enter|CN1CC[C@]23[C@@H]4[C@H]1CC5=C2C(=C(C=C5)O)O[C@H]3[C@H](C=C4)O'
    'reserpine|f F7 "reserpine" Enter Enter|CO[C@H]1[C@@H](C[C@@H]2CN3CCc4c([nH]c5cc(OC)ccc45)[C@H]3C[C@@H]2[C@@H]1C(=O)OC)OC(=O)c1cc(OC)c(OC)c(OC)c1'
    'strychnine|f F7 "strychnine" Enter Enter|C1CN2CC3=CCO[C@H]4CC(=O)N5[C@H]6[C@H]4[C@H]3C[C@H]2[C@@]61C7=CC=CC=C75'
    'benzene|f F7 "benzene" Enter Enter|c1ccccc1'
    '2_propanol|f F7 LShift+2 "-propanol" Enter Enter|CC(O)C'
)
printf '%s\n' "${molecules[@]}" >"$work/molecules.txt"

echo "In-process drawing: running our benchmarks ($repetitions repetitions each) ..." >&2
if ! "$bench" --benchmark_filter='^DrawFormula/' --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/ours.json" --benchmark_out_format=json \
    >"$work/bench.log" 2>&1; then
    cat "$work/bench.log" >&2
    exit 1
fi

echo "In-process drawing: running RDKit ($rdkit_runs drawings each) ..." >&2
"$python" - "$work/molecules.txt" "$work/ours.json" "$clock" "$rdkit_runs" <<'PYTHON'
import json
import statistics
import sys
import time

from rdkit import Chem, rdBase
from rdkit.Chem import rdDepictor
from rdkit.Chem.Draw import rdMolDraw2D

molecules_path, ours_path, clock, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
now = time.process_time_ns if clock == "cpu" else time.perf_counter_ns
unit_factor = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}

ours = {}
for entry in json.load(open(ours_path))["benchmarks"]:
    if entry.get("aggregate_name") == "median":
        name = entry["run_name"].split("/", 1)[1]
        value = entry["cpu_time" if clock == "cpu" else "real_time"]
        ours[name] = value * unit_factor[entry["time_unit"]]

def rdkit_median_us(smiles):
    molecule = Chem.MolFromSmiles(smiles)
    if molecule is None:
        sys.exit(f"RDKit cannot parse {smiles}")
    samples = []
    for run in range(runs + 5):  # the first five warm up and are not counted
        drawer = rdMolDraw2D.MolDraw2DCairo(640, 480)
        start = now()
        rdDepictor.Compute2DCoords(molecule)
        drawer.DrawMolecule(molecule)
        drawer.FinishDrawing()
        elapsed = now() - start
        if run >= 5:
            samples.append(elapsed)
    return statistics.median(samples) / 1e3

print()
print(f"In-process layout and drawing, median {clock} time per formula (RDKit {rdBase.rdkitVersion})")
print(f"{'molecule':<12} {'ours (us)':>10} {'RDKit (us)':>11} {'RDKit/ours':>11}  goal >= 20x")
failures = 0
lines = open(molecules_path).read().splitlines()
for line in lines:
    name, _keys, smiles = line.split("|")
    if name not in ours:
        sys.exit(f"no DrawFormula/{name} in the benchmark output")
    theirs = rdkit_median_us(smiles)
    ratio = theirs / ours[name]
    met = ratio >= 20
    failures += not met
    print(f"{name:<12} {ours[name]:>10.1f} {theirs:>11.1f} {ratio:>10.1f}x  {'met' if met else 'NOT met'}")
print(f"goal met for {len(lines) - failures} of {len(lines)} molecules")
PYTHON

echo >&2
echo "Whole process to PNG: $process_runs runs of each command under hyperfine ..." >&2
mkdir -p "$work/cwd" "$work/out"
cp "$source_dir/data/vzorceus.ndx" "$work/cwd/"
results=()
while IFS='|' read -r name keys smiles; do
    printf '%s' "$keys" >"$work/keys-$name.txt"
    # The headless host writes the screen as 001.png when its key script runs out.
    if ! hyperfine --shell=none --style none --warmup 3 --runs "$process_runs" --export-json "$work/time-$name.json" \
        "$headless --cwd $work/cwd --out $work/out --keys-file $work/keys-$name.txt" \
        "obabel '-:$smiles' -O $work/obabel-$name.png" </dev/null >"$work/hyperfine.log" 2>&1; then
        cat "$work/hyperfine.log" >&2
        exit 1
    fi
    [[ -s "$work/out/001.png" && -s "$work/obabel-$name.png" ]] || { echo "no PNG for $name" >&2; exit 1; }
    results+=("$name|$work/time-$name.json")
    rm -f "$work/out/001.png"
done <"$work/molecules.txt"

"$python" - "${results[@]}" <<'PYTHON'
import json
import sys

print()
print("Whole process, start to PNG file written, median wall time")
print(f"{'molecule':<12} {'ours (ms)':>10} {'obabel (ms)':>12} {'obabel/ours':>12}")
for argument in sys.argv[1:]:
    name, path = argument.split("|")
    ours, theirs = (result["median"] * 1e3 for result in json.load(open(path))["results"])
    print(f"{name:<12} {ours:>10.2f} {theirs:>12.2f} {theirs / ours:>11.1f}x")
PYTHON
