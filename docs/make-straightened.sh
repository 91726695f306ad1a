#!/usr/bin/env bash
# Makes docs/straightened.jpg, the README's picture of a page photographed on the table beside the
# template pinsola-import makes of it: a colouring page of the tests' own generator, printed on A4
# and photographed on a wooden desk (perspective, a warm cast, a vignette, a hard shadow over one
# corner, JPEG at quality 80).
#
#   docs/make-straightened.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
cmake --build "$build" --target import-photo-bench >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/import-photo-bench" --before-after "$root/docs/straightened.jpg" \
    --first 4 --frame 1500x2000
echo "$root/docs/straightened.jpg"
