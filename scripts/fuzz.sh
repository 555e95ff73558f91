#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in their own tree
# (build-fuzz/), writes their seed corpora from the sample templates and the
# tests' data, and runs every target for a bounded time, two at a time on two
# cores. Each target's corpus grows in build-fuzz/corpus/<target>/; a crash,
# hang, leak or failed round trip is kept in build-fuzz/findings/<target>/
# and makes the script fail.
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (45 by default); TARGET names like fuzz_archive, all of
# them by default. A finding is run again alone with
#   build-fuzz/<target> FILE
#
# Warnings are errors when ORDOVELL_WERROR=ON, the default in CI (the
# variable CI set).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-45}
shift || true

bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
# The machine may be shared: at most four builders and four fuzzers at once.
[ "$jobs" -gt 4 ] && jobs=4
compiler=$(command -v clang++-14 || command -v clang++)
# A tree configured from another source folder is made anew.
if [ -f build-fuzz/CMakeCache.txt ] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD/tests/fuzz" build-fuzz/CMakeCache.txt; then
    rm -rf build-fuzz
fi
werror=${ORDOVELL_WERROR:-$([ -n "${CI:-}" ] && echo ON || echo OFF)}
cmake -S tests/fuzz -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER="$compiler" \
    -DORDOVELL_WERROR="$werror" >/dev/null
cmake --build build-fuzz -j "$jobs"

bin=build-fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=(fuzz_archive fuzz_document fuzz_expander fuzz_growth fuzz_conditions fuzz_wording fuzz_declension fuzz_lookup fuzz_bridge)
fi
rm -rf build-fuzz/seeds
"$bin/fuzz_seeds" . build-fuzz/seeds

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# In CI every target starts from the same random seed, so that a run there
# walks the inputs a run here with the same seed walked first.
seed_args=()
[ -n "${CI:-}" ] && seed_args=(-seed=1)

run_target() {
    local target=$1
    mkdir -p "build-fuzz/corpus/$target" "build-fuzz/findings/$target" "build-fuzz/seeds/$target"
    # An input that takes more than 10 s of processor time is a hang: the
    # targets count it themselves (fuzz::BeginInput), so that a loaded
    # machine, which stretches the time on the clock, changes no verdict;
    # -timeout, which counts the clock, is only a backstop for an input that
    # waits without working. -rss_limit_mb: memory beyond it is a finding;
    # inputs up to 16 KB so that deep nesting is tried.
    "$bin/$target" "${seed_args[@]}" -max_total_time="$seconds" -timeout=600 -rss_limit_mb=2048 -max_len=16384 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target/" \
        "build-fuzz/corpus/$target" "build-fuzz/seeds/$target" >"build-fuzz/$target.log" 2>&1
}

pids=()
status=()
running=0
for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait "${pids[0]}" && status+=(0) || status+=($?)
        pids=("${pids[@]:1}")
        running=$((running - 1))
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid" && status+=(0) || status+=($?)
done

passed=0
failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log="build-fuzz/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
    if [ "${status[$i]}" -eq 0 ]; then
        passed=$((passed + 1))
        echo "$target: ${runs:-?} runs, ${cov:-no coverage line}"
    else
        failed=$((failed + 1))
        echo "$target: FAILED after ${runs:-?} runs, ${cov:-no coverage line}; its log:"
        grep -E "ERROR|SUMMARY|fuzz check failed|Test unit written" "$log" | head -20 || true
        ls "build-fuzz/findings/$target"
    fi
done
echo "fuzz targets: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
