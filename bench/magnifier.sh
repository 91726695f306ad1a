#!/usr/bin/env bash
# Chromik's magnifier as a user sees it: on a private Xvfb screen of 3840 x 2160 filled with a
# pattern, magnifier-latency starts a pick and moves the pointer REPEATS times, each time until
# the magnifier shows the pixel under the pointer. The aim is one 60 Hz frame, 16 ms.
#
#   bench/magnifier.sh [BUILD_DIR] [REPEATS]
set -euo pipefail

if [ "${1:-}" = --inside ]; then
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    exec "$2/magnifier-latency" --repeat "$3" -- "$2/chromik"
fi

bin=$(cd "${1:-build}/bin" && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 3840x2160x24" "$0" --inside "$bin" "${2:-50}"
