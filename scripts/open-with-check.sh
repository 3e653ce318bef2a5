#!/usr/bin/env bash
# "Open with VerbaGrillo" as a file manager does it: GIO launches the installed desktop entry with
# a saved puzzle, on a virtual X display with openbox. The window must hold the puzzle, which
# shows when STAMPA E SALVA saves it again at once, to the same bytes and without a question.
#
#   scripts/open-with-check.sh DESKTOP_ENTRY PUZZLE_FILE
#
# Called by scripts/package-install-check.sh once the package is installed.
set -euo pipefail

if [ "${1:-}" != --inside ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$(realpath "$1")" "$(realpath "$2")"
fi
entry=$2
puzzle=$3

fail() {
    printf 'open-with-check: %s\n' "$*" >&2
    exit 1
}

# The window's design is enlarged to fill the screen (the largest quarter step at which 800 x
# 600 fits): positions are given as designed, and moved to by that zoom.
zoom=1.25
design_move() {
    xdotool mousemove "$(awk -v v="$1" -v z="$zoom" 'BEGIN { printf "%d", v * z }')" \
        "$(awk -v v="$2" -v z="$zoom" 'BEGIN { printf "%d", v * z }')"
}

pids=()
home=$(mktemp -d)
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home
export XDG_CONFIG_HOME=$home/.config
export XDG_RUNTIME_DIR=$home/runtime
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# No printer: printing fails with its message, and the save follows.
export CUPS_SERVER=$home/no-cups.sock
mkdir -p "$home/Documents/VerbaGrillo"
saved="$home/Documents/VerbaGrillo/$(sed -n 1p "$puzzle" | tr -d '\r').txt"
cp "$puzzle" "$saved"
before=$(sha256sum <"$saved")

openbox &
pids+=($!)
sleep 1
gio launch "$entry" "$saved" &
pids+=($!)

window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^VerbaGrillo, versione 1, ' 2>/dev/null |
        head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "the window did not appear"
# GIO has handed the program over: the window's own process is the one to end.
pids+=("$(xdotool getwindowpid "$window")")
sleep 1

answer_box() {
    local box=
    for _ in $(seq 100); do
        box=$(xdotool search --onlyvisible --name '^Verba[Gg]rillo$' 2>/dev/null | head -n 1)
        [ -n "$box" ] && break
        sleep 0.1
    done
    [ -n "$box" ] || fail "$1 did not come"
    sleep 0.3
    xdotool key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Verba[Gg]rillo$' 2>/dev/null | grep -qx "$box" ||
            return 0
        sleep 0.1
    done
    fail "$1 did not close"
}
# STAMPA E SALVA (design position, 15 twips a pixel): the print failure, then the save.
design_move 558 470 && xdotool click 1
answer_box "the print failure message"
answer_box "the save message"
[ "$(sha256sum <"$saved")" = "$before" ] || fail "the puzzle was saved to other bytes"
printf 'open-with-check: the file manager'"'"'s Open with opened the puzzle\n'
