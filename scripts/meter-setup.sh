# Sourced by the instruction meters (meter.sh, growth.sh) after their options:
# the build tree to use (the first argument left, else build), checked for
# valgrind and with its ordovell_meter built, and a work folder removed on
# exit. Sets root, build and work.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
command -v valgrind >/dev/null || { echo "valgrind is missing (Debian package valgrind)" >&2; exit 2; }
cmake --build "$build" --target ordovell_meter >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
