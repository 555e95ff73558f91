#!/bin/bash
# The instruction meter: instructions per build of the sample contract's
# screen page at the size other template engines are compared at (64 copies
# of its text), counted by callgrind, with the wording memos on and off, and
# the page's hash. Instructions, unlike wall times, give one figure for one
# binary on a loaded machine: compare revisions by them.
#
#   bash scripts/meter.sh [--builds N] [BUILD]
#
# BUILD is a configured build tree (build by default, RelWithDebInfo as the
# README configures it); its ordovell_meter target is built first. Each
# figure is the instructions of N builds (3 by default) after a first one,
# divided by N. The page must be the same with the memos on and off.
set -euo pipefail
builds=3
while [ $# -gt 0 ]; do
    case $1 in
    --builds) builds=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
. "$(dirname "$0")/meter-setup.sh"

changes=$(git -C "$root" diff --quiet HEAD 2>/dev/null || echo ' with changes')
echo "revision $(git -C "$root" rev-parse --short HEAD)$changes, build type $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
for memos in on off; do
    args=(--builds "$builds" --page "$work/page-$memos.html")
    [ "$memos" = off ] && args+=(--memos-off)
    if ! valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeteredBuilds*' \
        --callgrind-out-file="$work/callgrind-$memos.out" "$build/ordovell_meter" "${args[@]}" \
        >"$work/run-$memos.txt" 2>"$work/valgrind-$memos.txt"; then
        cat "$work/run-$memos.txt" "$work/valgrind-$memos.txt" >&2
        exit 1
    fi
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$work/callgrind-$memos.out")
    per=$((total / builds))
    echo "memos $memos: $per instructions per build ($(awk -v n="$per" 'BEGIN { printf "%.1f", n / 1e6 }') M); $(cat "$work/run-$memos.txt")"
done
echo "page sha256: $(sha256sum "$work/page-on.html" | cut -d' ' -f1)"
if ! cmp -s "$work/page-on.html" "$work/page-off.html"; then
    echo "the page with the memos off differs from the page with them on (sha256 $(sha256sum "$work/page-off.html" | cut -d' ' -f1))" >&2
    exit 1
fi
