#!/bin/bash
# Checks that the working tree expands and renders exactly as another
# revision does (main by default): both are built with the expansion trace,
# the whole test suite runs in each, and every expansion (text and result)
# and every page of the rebuild test are compared byte for byte.
#
#   bash scripts/compare-output.sh [revision]
#
# Differences that are only the expansions of tests the working tree adds are
# expected; anything else means the output changed. The whole difference of
# the traces and the pages is kept in build/compare-output.diff.
set -euo pipefail
base=${1:-main}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'git -C "$root" worktree remove --force "$work/base" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

trace() { # trace <source tree> <output folder>
    local tree=$1 out=$2
    mkdir -p "$out/pages"
    cmake -S "$tree" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORDOVELL_EXPANSION_TRACE=ON >/dev/null
    cmake --build "$out/build" --target ordovell_tests >/dev/null
    (cd "$out/build" && ORDOVELL_EXPANSION_TRACE_FILE="$out/trace.txt" ORDOVELL_SNAPSHOT_DIR="$out/pages" \
        ./ordovell_tests --gtest_brief=1 >/dev/null)
    if [ ! -f "$out/trace.txt" ]; then
        echo "$tree writes no expansion trace (a revision older than the trace option)" >&2
        exit 2
    fi
    # Image folders carry the process number.
    sed -i -E 's/ordovell-images-[0-9]+/ordovell-images-N/g' "$out/trace.txt" "$out"/pages/*.html
}

git -C "$root" worktree add --detach "$work/base" "$base" >/dev/null 2>&1
trace "$work/base" "$work/before"
trace "$root" "$work/after"
if cmp -s "$work/before/trace.txt" "$work/after/trace.txt" && diff -r -q "$work/before/pages" "$work/after/pages"; then
    echo "same output as $base: $(grep -c '^IN$' "$work/after/trace.txt") expansions and every page"
else
    mkdir -p "$root/build"
    { diff "$work/before/trace.txt" "$work/after/trace.txt" || true
      diff -r "$work/before/pages" "$work/after/pages" || true; } >"$root/build/compare-output.diff"
    head -60 "$root/build/compare-output.diff"
    echo "the output differs from $base: the whole difference is in build/compare-output.diff" >&2
    exit 1
fi
