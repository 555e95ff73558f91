#!/usr/bin/env bash
# Installs what is missing, builds the engine, its tests and its benchmarks,
# and runs every test. With --sanitize the same happens in a second build
# tree (build-asan/) with AddressSanitizer and UndefinedBehaviorSanitizer;
# with --tsan the engine's tests are built and run in a third (build-tsan/)
# with ThreadSanitizer.
#
# Warnings are errors when ORDOVELL_WERROR=ON, which is the default in CI
# (the variable CI set); elsewhere they are only shown.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
targets=(all)
if [ "${1:-}" = "--sanitize" ]; then
    # The sanitizer tree only needs the tests, and the program with the
    # tests run on it; the benchmarks are built above.
    build=build-asan
    flags=(-DCMAKE_BUILD_TYPE=Debug -DORDOVELL_SANITIZE=ON)
    targets=(ordovell_tests ordovell_lookup_tests ordovell ordovell_gui_tests)
fi
tests=()
if [ "${1:-}" = "--tsan" ]; then
    # Only the engine's tests, which build documents on several threads.
    build=build-tsan
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDOVELL_SANITIZE_THREAD=ON)
    targets=(ordovell_tests)
    tests=(-R '^ordovell_tests$')
    # The shadow memory of ThreadSanitizer counts in what a test measures of
    # the process's memory.
    export GTEST_FILTER='-TreesTest.NestedCountsCostMemoryInProportionToTheFile'
fi

werror=${ORDOVELL_WERROR:-$([ -n "${CI:-}" ] && echo ON || echo OFF)}
flags+=("-DORDOVELL_WERROR=$werror")

bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$build" -G Ninja "${flags[@]}"
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
ctest --test-dir "$build" --output-on-failure "${tests[@]}"
