#!/usr/bin/env bash
# The arrow press as a user sees it: Pinsola full screen on a private Xvfb screen of
# 3840 x 2160 (a drawing area of 3730 x 2103) with two templates of that size; press-arrow
# clicks the right arrow REPEATS times and times each click until the screen is drawn, against
# writing a work copy's bytes with one fsync and reading them back.
#
#   bench/arrow-press.sh [BUILD_DIR] [REPEATS]
set -euo pipefail

if [ "${1:-}" = --inside ]; then
    bin=$2 repeat=$3 folder=$4
    export QT_QPA_PLATFORM=xcb
    # The right arrow's centre at this screen size.
    exec "$bin/press-arrow" --repeat "$repeat" 3659 2131 "$folder/predlohy/a.bmp" -- "$folder/pinsola"
fi

bin=$(cd "${1:-build}/bin" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/predlohy" "$folder/temp"
cp "$bin/pinsola" "$folder/"
for name in a b; do
    "$bin/pinsola-bench" make-case grid-cell 3730 2103 "$folder/predlohy/$name.bmp" >/dev/null
done
XDG_RUNTIME_DIR=$folder xvfb-run -a -s "-screen 0 3840x2160x24" "$0" --inside "$bin" "${2:-9}" "$folder"
