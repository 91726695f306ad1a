#!/usr/bin/env bash
# Takes the screenshots of Chromik's contrast dialog and magnifier that the README shows, on a
# private Xvfb screen: contrast.png and magnifier.png beside this script.
#
#   docs/screenshots/make.sh [BUILD_DIR]
#
# Needs xvfb-run (package xvfb), xdotool and ImageMagick's import and convert.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --inside ]; then
    bin=$2
    export QT_QPA_PLATFORM=xcb LC_ALL=C LANG=C
    unset WAYLAND_DISPLAY
    "$bin/chromik" >/dev/null 2>&1 &
    chromik=$!
    trap 'kill $chromik 2>/dev/null; wait $chromik 2>/dev/null || true' EXIT
    window=$(xdotool search --sync --name '^Chromik$' | head -n 1)
    sleep 1
    # No window manager: a click gives the window the focus.
    xdotool mousemove 120 209 click 1
    xdotool key ctrl+a
    xdotool type 1E90FF
    xdotool key Return ctrl+shift+c
    dialog=$(xdotool search --sync --name '^Contrast$' | head -n 1)
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    # Both windows: Chromik's is 194 x 403, the dialog beside it.
    import -window root -crop "$((X + WIDTH + 8))x$((Y + HEIGHT > 403 ? Y + HEIGHT + 8 : 411))+0+0" \
        "$here/contrast.png"
    xdotool key Escape

    # The pick, with the pointer on the tick of the RGB - HEX field's button.
    xdotool mousemove 100 60 click 1
    xdotool key ctrl+shift+p
    sleep 0.5
    xdotool mousemove 174 208
    sleep 0.5
    # The arrow keys take it on to a red pixel, one pixel at a time.
    xdotool key Right Right Up
    sleep 1
    import -window root -crop 400x411+0+0 "$here/magnifier.png"
    xdotool key Escape
    exit 0
fi

for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "make.sh: $tool is missing" >&2; exit 1; }
done
bin=$(cd "${1:-build}/bin" && pwd)
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$bin"
echo "$here/contrast.png"
echo "$here/magnifier.png"
