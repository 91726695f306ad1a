#!/usr/bin/env bash
# The peak memory of pinsola-import converting a line drawing at the input limit (8192 x 8192,
# 64 megapixels), as /usr/bin/time -v reports it: once as an 8-bit grey PNG, as line drawings
# are usually saved, and once as a 24-bit bitmap, which Qt decodes at four bytes a pixel; and a
# page photographed on the table in a 64-megapixel JPEG, whose sheet is found and straightened.
# The goal for each is below 300 MB.
#
#   bench/import-memory.sh [BUILD_DIR]
set -euo pipefail

bin=$(cd "${1:-build}/bin" && pwd)
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$bin/pinsola-bench" make-page 8192 8192 "$folder/drawing.png"
"$bin/pinsola-bench" make-case grid-cell 8192 8192 "$folder/grid.bmp" >/dev/null
"$bin/pinsola-bench" make-photo 1 6928 9236 "$folder/photo.jpg"

peak_mb() {
    /usr/bin/time -v "$bin/pinsola-import" --to "$folder/out" --force "$1" 2>&1 >/dev/null |
        awk '/Maximum resident set size/ { printf "%d", $6 / 1024 }'
}
version_mb=$(/usr/bin/time -v "$bin/pinsola-import" --version 2>&1 >/dev/null |
    awk '/Maximum resident set size/ { printf "%d", $6 / 1024 }')
echo "tool_alone_mb=$version_mb line_drawing_png_mb=$(peak_mb "$folder/drawing.png")" \
    "grid_bitmap_mb=$(peak_mb "$folder/grid.bmp") photo_jpeg_mb=$(peak_mb "$folder/photo.jpg")"
