#!/usr/bin/env bash
# Start-up benchmark: Pinsola and Chromik from their start to their first mapped window, and to
# the first complete picture of it, each against a bare Qt window shown the same way, on a
# private Xvfb screen of 3840 x 2160.
#
#   bench/startup.sh [--desktop] [BUILD_DIR] [REPEATS]
#
# Prints each program's best times in milliseconds and their ratios to the bare window. With
# --desktop, every program (the bare window too) starts as on a user's desktop: in German
# (LANGUAGE=de, so that the programs' catalogues and Qt's own load) and with the accessibility
# bridge on, its bus already running in a private session bus, as a desktop session starts it.
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher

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

# The accessibility bus, as a desktop session has it before any program starts.
desktop() {
    "$launcher" --launch-immediately &
    local launched=$! i
    for i in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    unset LC_ALL LC_MESSAGES
    export LANGUAGE=de LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    measure
    kill "$launched"
}

if [ "${1:-}" = --inside ]; then
    bin=$2 repeat=$3
    measure
elif [ "${1:-}" = --inside-desktop ]; then
    bin=$2 repeat=$3
    desktop
elif [ "${1:-}" = --desktop ]; then
    if [ ! -x "$launcher" ] || ! command -v dbus-run-session >/dev/null; then
        echo "startup.sh: --desktop needs at-spi2-core ($launcher) and dbus-run-session" >&2
        exit 1
    fi
    bin=$(cd "${2:-build}/bin" && pwd)
    dbus-run-session -- xvfb-run -a -s "-screen 0 3840x2160x24" "$0" --inside-desktop "$bin" "${3:-7}"
else
    bin=$(cd "${1:-build}/bin" && pwd)
    xvfb-run -a -s "-screen 0 3840x2160x24" "$0" --inside "$bin" "${2:-7}"
fi
