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

# The design's zoom on this script's screen (1280 x 800).
zoom=1.25
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

private_home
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

window=$(find_window '^VerbaGrillo, versione 1, ') || fail "the window did not appear"
# GIO has handed the program over: the window's own process is the one to end.
pids+=("$(xdotool getwindowpid "$window")")
sleep 1

# STAMPA E SALVA (design position, 15 twips a pixel): the print failure, then the save.
design_move 558 470 && xdotool click 1
answer_box "the print failure message"
answer_box "the save message"
[ "$(sha256sum <"$saved")" = "$before" ] || fail "the puzzle was saved to other bytes"
printf 'open-with-check: the file manager'"'"'s Open with opened the puzzle\n'
