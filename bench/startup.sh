#!/usr/bin/env bash
# Start-up benchmark: Pinsola and Chromik from their start to their first mapped window, and to
# the first complete picture of it, each against a bare Qt window shown the same way, on a
# private Xvfb screen of 3840 x 2160.
#
#   bench/startup.sh [BUILD_DIR] [REPEATS]
#
# Prints each program's best times in milliseconds and their ratios to the bare window.
set -euo pipefail

run() {
    "$bin/first-map" --repeat "$repeat" "$@"
}

measure() {
    export QT_QPA_PLATFORM=xcb
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    local bare_full pinsola bare chromik bare_full_drawn pinsola_drawn bare_drawn chromik_drawn
    # Pinsola reads its templates, settings and work folder beside the program.
    bare_full=$(run -- "$bin/bare-window" --full-screen)
    pinsola=$(run -- "$bin/pinsola")
    bare=$(run -- "$bin/bare-window")
    chromik=$(run -- "$bin/chromik")
    bare_full_drawn=$(run --drawn -- "$bin/bare-window" --full-screen)
    pinsola_drawn=$(run --drawn -- "$bin/pinsola")
    bare_drawn=$(run --drawn -- "$bin/bare-window")
    chromik_drawn=$(run --drawn -- "$bin/chromik")
    awk -v bf="$bare_full" -v p="$pinsola" -v b="$bare" -v c="$chromik" \
        -v bfd="$bare_full_drawn" -v pd="$pinsola_drawn" -v bd="$bare_drawn" -v cd="$chromik_drawn" 'BEGIN {
        printf "bare_full_screen_ms %s\npinsola_ms %s\nx_pinsola %.2f\n", bf, p, p / bf
        printf "bare_window_ms %s\nchromik_ms %s\nx_chromik %.2f\n", b, c, c / b
        printf "bare_full_screen_drawn_ms %s\npinsola_drawn_ms %s\npinsola_drawn_over_bare_ms %.1f\n", bfd, pd, pd - bfd
        printf "bare_window_drawn_ms %s\nchromik_drawn_ms %s\nx_chromik_drawn %.2f\n", bd, cd, cd / bd
    }'
}

if [ "${1:-}" = --inside ]; then
    bin=$2 repeat=$3
    measure
else
    bin=$(cd "${1:-build}/bin" && pwd)
    xvfb-run -a -s "-screen 0 3840x2160x24" "$0" --inside "$bin" "${2:-7}"
fi
