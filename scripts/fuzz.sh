#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target (or those named) for the
# given number of seconds each, 60 by default:
#   scripts/fuzz.sh [seconds] [target...]
# Each target starts from its seeds in fuzz/corpus/<target>/ and the corpus
# it grew in earlier runs (build/fuzz/corpus/<target>/). A finding is written
# to build/fuzz/findings/<target>/ and makes the script fail; once understood,
# it belongs in tests/fuzz-regressions/<target>/, which the test suite
# replays. One line per target gives the executions per second and the
# coverage reached.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
if [ $# -gt 0 ]; then
    targets=("$@")
else
    targets=()
    for folder in fuzz/corpus/*/; do
        targets+=("$(basename "$folder")")
    done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The sanitizers stop at the first fault of any kind; the leaks that Qt's
# own start-up leaves are the ones the test suite knows too.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

failed=()
for target in "${targets[@]}"; do
    program=build/fuzz/bin/zindle_fuzz_$target
    corpus=build/fuzz/corpus/$target
    findings=build/fuzz/findings/$target
    log=build/fuzz/logs/$target.log
    mkdir -p "$corpus" "$findings" "$(dirname "$log")"
    options=(-max_total_time="$seconds" -timeout=25 -print_final_stats=1 -artifact_prefix="$findings/")
    if [ -f "fuzz/dict/$target.dict" ]; then
        options+=(-dict="fuzz/dict/$target.dict")
    fi
    echo "=== fuzz $target: ${seconds} s ==="
    status=0
    "$program" "${options[@]}" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
    units=$(find "$corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then
        result=ok
    else
        result=FINDING
        failed+=("$target")
        grep -m 1 -E 'broken promise|ERROR: |runtime error' "$log" >&2 || true
        grep -m 1 'Test unit written to' "$log" >&2 || true
        echo "the whole report: $log" >&2
    fi
    echo "fuzz target=$target seconds=$seconds execs=${execs:-?} exec_per_sec=${rate:-?}" \
        "${coverage:-cov: ?} corpus=$units result=$result"
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
