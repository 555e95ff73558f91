#!/bin/bash
# Instructions per kilobyte of a page build for each shape of template whose
# cost could grow faster than its text (bench/GrowthShapes.h), at n
# characters and at 16·n, counted by callgrind: a build after a first one
# with the memos on and with them off, and the first build itself, which
# finds nothing kept from before. A shape grows no faster than its text when
# its figure at 16·n is within twice its figure at n. Instructions, unlike
# the times of the growth benchmark, stay put on a loaded machine.
#
#   bash scripts/growth.sh [--shapes "0 1 …"] [--jobs J] [BUILD]
set -euo pipefail
shapes=$(seq 0 10)
jobs=3
while [ $# -gt 0 ]; do
    case $1 in
    --shapes) shapes=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
. "$(dirname "$0")/meter-setup.sh"

# One count: shape, scale, kind (on, off: a rebuild with the memos on or
# off; first: the first build).
count() {
    local name=$work/$1-$2-$3 args=(--builds 1 --shape "$1" --scale "$2")
    [ "$3" = off ] && args+=(--memos-off)
    [ "$3" = first ] && args+=(--first)
    valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeteredBuilds*' \
        --callgrind-out-file="$name.out" "$build/ordovell_meter" "${args[@]}" >"$name.txt" 2>"$name.err" ||
        { cat "$name.txt" "$name.err" >&2; return 1; }
}
export -f count
export build work
for shape in $shapes; do for scale in 1 16; do for kind in on off first; do echo "$shape $scale $kind"; done; done; done |
    xargs -P "$jobs" -n 3 bash -c 'count "$@"' _

printf '%-26s %10s %10s %6s %10s %10s %6s %10s %10s %6s\n' shape "on, n" "on, 16n" ratio "off, n" "off, 16n" ratio \
    "first, n" "first, 16n" ratio
for shape in $shapes; do
    line=""
    for kind in on off first; do
        for scale in 1 16; do
            total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$work/$shape-$scale-$kind.out")
            kb=$(sed -n 's/.* KB \([0-9.]*\).*/\1/p' "$work/$shape-$scale-$kind.txt")
            per[$scale]=$(awk -v t="$total" -v k="$kb" 'BEGIN { printf "%.0f", t / k }')
        done
        line+=$(printf ' %10s %10s %6s' "${per[1]}" "${per[16]}" "$(awk -v a="${per[1]}" -v b="${per[16]}" 'BEGIN { printf "%.2f", b / a }')")
    done
    name=$(sed -n 's/^shape [0-9]* (\(.*\)) at.*/\1/p' "$work/$shape-1-on.txt")
    printf '%-26s%s\n' "$name" "$line"
done
echo "instructions per kilobyte of one build: a rebuild with the memos on, off; the first build"
