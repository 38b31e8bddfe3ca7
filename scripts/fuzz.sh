#!/usr/bin/env bash
# Runs the fuzz targets of the fuzz preset's build (bash scripts/build.sh fuzz) over their seeds
# (made by the build) and the inputs that once crashed them (fuzz/corpus/NAME).
#
#   bash scripts/fuzz.sh [NAME...]                     each target (all without a NAME) for a
#                                                      fixed number of runs, as scripts/test.sh does
#   KED_FUZZ_TIME=300 bash scripts/fuzz.sh [NAME...]   fuzzes each for 300 seconds instead
#
# The fixed runs start from the seeds and the regression inputs only, with a fixed random seed. A
# timed run keeps the inputs it found in build/fuzz/fuzz/found/NAME and starts from them next time.
# A crash stops the script with status 1; libFuzzer's report names the input it wrote to
# build/fuzz/fuzz/crashes/NAME/ (README.md, "Fuzzing", says how to keep it as a regression case).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz/fuzz
# Runs per target in the fixed mode: five to ten seconds each on one core of the development machine.
declare -A runs=([document]=10000 [module]=100000 [resources]=50000 [codes]=30000 [json]=100000 [setfile]=100000)
targets=("$@")
((${#targets[@]})) || targets=(document module resources codes json setfile)
export LC_ALL=C.UTF-8  # the seeds and findings do not depend on the machine's locale
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
for name in "${targets[@]}"; do
  [[ -n ${runs[$name]:-} ]] || { echo "fuzz.sh: no target $name (the targets: ${!runs[*]})" >&2; exit 2; }
  found=$build/found/$name
  crashes=$build/crashes/$name
  if [[ -n ${KED_FUZZ_TIME:-} ]]; then
    limit=(-max_total_time="$KED_FUZZ_TIME")
  else
    rm -rf "$found"
    limit=(-runs="${runs[$name]}" -seed=1)
  fi
  mkdir -p "$found" "$crashes"
  corpora=("$found" "$build/seeds/$name")
  [[ -d fuzz/corpus/$name ]] && corpora+=("fuzz/corpus/$name")
  log=$build/fuzz-$name.log
  start=$SECONDS
  if ! "$build/fuzz_$name" "${limit[@]}" -timeout=30 -artifact_prefix="$crashes/" "${corpora[@]}" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "== fuzz target $name failed (the whole log: $log)"
    exit 1
  fi
  echo "fuzz_$name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1 | sed -E 's/[[:space:]]+/ /g'), $((SECONDS - start)) s"
done
