#!/usr/bin/env bash
# Builds the desktop program (installing what is missing) and starts it:
# without arguments on the document library in the user's documents
# ("Ордовелл/Библиотека.ordv", copied there from the sample library on the
# first start), or on the ".ordv" files named.
#
#   bash scripts/run.sh [file.ordv ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs" --target ordovell
# Chromium's sandbox does not run as root; without a GPU it draws in software.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
files=()
for f in "$@"; do files+=("$(realpath -m -- "$f")"); done
exec "$root/build/src/app/ordovell" "${files[@]}"
