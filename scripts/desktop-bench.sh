#!/bin/bash
# Runs the desktop benchmark (ordovell_desktop_bench) of one or more builds,
# in turn, round after round, so that builds compared meet the same load:
#
#   bash scripts/desktop-bench.sh [--x] [--typing|--paste|--large|--large-256] [--rounds N] [--cores LIST] BENCH [BENCH ...]
#
#   --x           on an X server of its own (Xvfb, a fresh display, 24-bit,
#                 1920x1080) through Qt's xcb platform; offscreen otherwise
#   --typing      the typing only (a build older than the option measures
#                 everything)
#   --paste       a word of a million letters pasted into an answer (in a
#                 one-line and in a multi-line field), and the keys after
#                 it, only
#   --large       keys typed into documents of 4.3 MB and 64 MB: when the
#                 last is stored and shown, the interface thread's longest
#                 stall (--large-256: and a document of 255 MiB)
#   --rounds N    rounds of every build (3 by default)
#   --cores LIST  the CPUs every run is pinned to (taskset -c LIST), e.g. 2,3
#
# BENCH is the path of an ordovell_desktop_bench, e.g. build/bench/desktop/
# ordovell_desktop_bench and that of an older revision's build. Each run is
# preceded by the load average at its start.
set -euo pipefail
x=0 rounds=3 cores="" args=()
while [ $# -gt 0 ]; do
    case $1 in
    --x) x=1; shift ;;
    --typing) args=(--typing); shift ;;
    --paste) args=(--paste); shift ;;
    --large) args=(--large); shift ;;
    --large-256) args=(--large --256); shift ;;
    --rounds) rounds=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
if [ $# -eq 0 ]; then
    echo "usage: $0 [--x] [--typing|--paste|--large|--large-256] [--rounds N] [--cores LIST] BENCH [BENCH ...]" >&2
    exit 2
fi

export QTWEBENGINE_CHROMIUM_FLAGS=${QTWEBENGINE_CHROMIUM_FLAGS:---disable-gpu}
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; true; }
trap cleanup EXIT
trap 'exit 130' INT TERM
if [ $x -eq 1 ]; then
    command -v Xvfb >/dev/null || { echo "Xvfb is missing (Debian package xvfb)" >&2; exit 2; }
    fdfile=$(mktemp)
    # Xvfb writes the display number it took once it is ready.
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
    display=$(head -n1 "$fdfile")
    rm -f "$fdfile"
    [ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 2; }
    export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
    echo "X server: Xvfb on $DISPLAY"
else
    export QT_QPA_PLATFORM=offscreen
fi

pin=()
[ -n "$cores" ] && pin=(taskset -c "$cores")
for round in $(seq "$rounds"); do
    for bench in "$@"; do
        echo "== round $round: $bench (cores ${cores:-any}; load $(cut -d' ' -f1-3 /proc/loadavg))"
        "${pin[@]}" "$bench" "${args[@]}"
    done
done
