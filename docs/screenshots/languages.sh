#!/usr/bin/env bash
# Takes the README's screenshots of the four programs in German and in Ukrainian, on a private
# Xvfb screen of 1024 x 768: <program>-<language>.png in docs/screenshots/languages/. Each program
# is started from the build's program folder, which holds the catalogues, with LANGUAGE set as a
# desktop sets it.
#
#   docs/screenshots/languages.sh [BUILD_DIR]
#
# Needs xvfb-run (package xvfb), xdotool and ImageMagick's import.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$here/languages

# Waits for the last started program's window, then for its first frame.
window_of_last() {
    local window
    window=$(xdotool search --sync --onlyvisible --pid "${pids[-1]}" | head -n 1)
    sleep 2
    echo "$window"
}

if [ "${1:-}" = --inside ]; then
    bin=$2
    language=$3
    export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LANGUAGE=$language
    unset LC_ALL LC_MESSAGES WAYLAND_DISPLAY
    work=$(mktemp -d)
    pids=()
    trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

    # Pinsola from a copy of the program folder, with the bar's buttons on.
    cp -r "$bin/pinsola" "$bin/predlohy" "$bin/translations" "$work/"
    mkdir "$work/temp"
    printf 'tlacitko_zpet=1\ntlacitko_tisk=1\ntlacitko_ulozit=1\ntlacitko_obrazky=1\n' \
        >"$work/nastaveni.ini"
    (cd "$work" && exec ./pinsola) >/dev/null 2>&1 &
    pids+=($!)
    window_of_last >/dev/null
    import -window root "$out/pinsola-$language.png"
    kill "${pids[-1]}"

    "$bin/chromik" >/dev/null 2>&1 &
    pids+=($!)
    window=$(window_of_last)
    import -window "$window" "$out/chromik-$language.png"
    kill "${pids[-1]}"

    "$bin/pinsola-settings" --file "$work/nastaveni.ini" >/dev/null 2>&1 &
    pids+=($!)
    window=$(window_of_last)
    import -window "$window" "$out/pinsola-settings-$language.png"
    kill "${pids[-1]}"

    # The import window's outcome: one picture added, one file that is not a picture.
    convert -size 400x300 xc:white -fill none -stroke black -strokewidth 4 \
        -draw 'circle 200,150 200,60' "$work/kruh.png"
    printf 'not a picture' >"$work/notes.png"
    mkdir "$work/imported"
    "$bin/pinsola-import" --gui --to "$work/imported" "$work/kruh.png" "$work/notes.png" \
        >/dev/null 2>&1 &
    pids+=($!)
    window=$(window_of_last)
    import -window "$window" "$out/pinsola-import-$language.png"
    exit 0
fi

for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "languages.sh: $tool is missing" >&2; exit 1; }
done
bin=$(cd "${1:-build}/bin" && pwd)
mkdir -p "$out"
for language in de uk; do
    runtime=$(mktemp -d)
    XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$bin" "$language"
    rm -rf "$runtime"
done
ls "$out"/*.png
