#!/usr/bin/env bash
# Memory that goes back: Pinsola full screen on a private Xvfb screen of 3840 x 2160 (a drawing
# area of 3730 x 2103), first on a large template, then, after one press of the right arrow, on a
# small one; its resident memory then, against a bare full-screen window's. The aim: no more above
# the bare window than the drawing area's bytes plus 10 MB. The large template is an 8K one, then
# one of the area's size, whose freed memory the C library would keep on its heap.
#
#   bench/memory-back.sh [BUILD_DIR]
set -euo pipefail

if [ "${1:-}" = --inside ]; then
    bin=$2 folder=$3
    export QT_QPA_PLATFORM=xcb
    # Clicks the right arrow's centre at this screen size once, the first picture drawn, and
    # reads VmRSS once the click is drawn.
    resident_kb() {
        "$bin/press-arrow" --repeat 1 --rss 3659 2131 "$folder/predlohy/b.bmp" -- "$@" |
            awk '/^rss_kb/ { print $2 }'
    }
    bare=$(resident_kb "$bin/bare-window" --full-screen)
    from_8k=$(resident_kb "$folder/pinsola")
    "$bin/pinsola-bench" make-case grid-cell 3730 2103 "$folder/predlohy/a.bmp" >/dev/null
    rm -f "$folder"/temp/*
    from_area=$(resident_kb "$folder/pinsola")
    awk -v b="$bare" -v p="$from_8k" -v q="$from_area" 'BEGIN {
        area = 3730 * 2103 * 3 / 1048576
        printf "bare_full_screen_mb %.1f\npinsola_mb %.1f\nabove_bare_mb %.1f\n", b / 1024, p / 1024, (p - b) / 1024
        printf "from_area_size_above_bare_mb %.1f\n", (q - b) / 1024
        printf "area_mb %.1f\naim_mb %.1f\n", area, area + 10
    }'
    exit
fi

bin=$(cd "${1:-build}/bin" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/predlohy" "$folder/temp"
cp "$bin/pinsola" "$folder/"
"$bin/pinsola-bench" make-case grid-cell 7680 4320 "$folder/predlohy/a.bmp" >/dev/null
"$bin/pinsola-bench" make-case grid-cell 1600 1000 "$folder/predlohy/b.bmp" >/dev/null
# Without -noreset the server starts over when the bare window ends, refusing the next client.
XDG_RUNTIME_DIR=$folder xvfb-run -a -s "-screen 0 3840x2160x24 -noreset" "$0" --inside "$bin" "$folder"
