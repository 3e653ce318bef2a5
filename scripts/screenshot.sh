#!/usr/bin/env bash
# Runs the real program on a virtual X display with a small window manager (openbox), types a few
# words, sets up and completes a puzzle, and writes a PNG of the whole screen; then shows the
# solution through the grid's context menu and writes a second PNG; then exports the puzzle as a
# PDF through the same menu and, given a third PNG, writes its answer key page there. Checks on
# the way that the window is maximized, has no frame, stays out of the task bar and takes the
# keyboard by itself, and that the PDF has its two pages.
#
#   scripts/screenshot.sh PROGRAM PNG SOLUTION_PNG [ANSWER_KEY_PNG]
#
# With VG_CHECK_FOLDER=1 it also checks that the folder for the puzzles (VerbaGrillo/ in the
# documents folder of its own temporary home) is there once the window is: the installed
# command's launcher makes it.
#
# Called by ./test.sh --screenshot, which builds the program and installs what this needs.
set -euo pipefail

if [ "${1:-}" != --inside ]; then
    program=$(realpath "$(command -v "$1")")
    png=$(realpath -m "$2")
    solution_png=$(realpath -m "$3")
    answer_key_png=${4:+$(realpath -m "$4")}
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inside "$program" "$png" "$solution_png" \
        "$answer_key_png"
fi
program=$2
png=$3
solution_png=$4
answer_key_png=${5:-}

fail() {
    printf 'screenshot: %s\n' "$*" >&2
    exit 1
}

# The design's zoom on this script's screen (1920 x 1080).
zoom=1.75
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

private_home
openbox &
pids+=($!)
sleep 1
"$program" &
pids+=($!)

window=$(find_window '^VerbaGrillo, versione 1, ') || fail "the window did not appear"
if [ "${VG_CHECK_FOLDER:-}" = 1 ]; then
    [ -d "$HOME/Documents/VerbaGrillo" ] || fail "the launcher did not make $HOME/Documents/VerbaGrillo"
fi

# The window takes the keyboard by itself as it appears: no click, no activation from here.
active=
for _ in $(seq 50); do
    active=$(xdotool getactivewindow 2>/dev/null || true)
    [ "$active" = "$window" ] && break
    sleep 0.1
done
[ "$active" = "$window" ] || fail "the window did not take the keyboard at start (active: ${active:-none})"

state=$(xprop -id "$window" _NET_WM_STATE)
for expected in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_MAXIMIZED_VERT _NET_WM_STATE_MAXIMIZED_HORZ; do
    [[ $state == *"$expected"* ]] || fail "window state lacks $expected: $state"
done
# No frame: the window itself is the full screen, at its top left.
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq 1920 ] && [ "$HEIGHT" -eq 1080 ] ||
    fail "window is not the whole screen: $geometry"
measure_design_top

# The focus starts in the rows field: a size of 15 typed at once, then the words, each with
# Enter. The first Enter asks to confirm the size; its OK is the default button.
xdotool type --delay 40 "15"
xdotool key Tab
for word in elefante giraffa gatto cane topo; do
    xdotool type --delay 40 "$word"
    xdotool key Return
    [ "$word" = elefante ] && answer_box "the size confirmation"
    sleep 0.2
done
# The rest of the list pasted at once, one word a line, then one Enter.
printf 'leone\r\n  zebra \n\norso\n' | xclip -selection clipboard
xdotool key ctrl+v
xdotool key Return
sleep 0.5
# IMPOSTA IL VERBAGRILLO, then COMPLETA LA GRIGLIA (design positions, 15 twips a pixel).
design_move 241 470 && xdotool click 1
sleep 0.5
design_move 400 470 && xdotool click 1
sleep 0.5
design_move 700 790
sleep 0.5

import -window root "$png"
printf 'screenshot: %s\n' "$png"

# The answer key: right click on the grid, the fifth entry from the end of its menu (the board's,
# then the print, PDF and class sheet entries follow it).
design_move 580 250 && xdotool click 3
sleep 0.5
xdotool key Up Up Up Up Up Return
design_move 700 790
sleep 0.5
import -window root "$solution_png"
printf 'screenshot: %s\n' "$solution_png"

# The PDF: the entry above the last (Foglio per la classe...) of the same menu; the save dialog proposes the title in the puzzles'
# folder, and Enter takes it; then the box that says where it went.
pdf="$HOME/Documents/VerbaGrillo/NUOVO VERBAGRILLO.pdf"
mkdir -p "$(dirname "$pdf")"
design_move 580 250 && xdotool click 3
sleep 0.5
xdotool key Up Up Return
find_window '^Esporta in PDF$' >/dev/null || fail "the PDF dialog did not come"
sleep 0.5
xdotool key Return
answer_box "the message that the PDF was written"
[ -s "$pdf" ] || fail "no PDF at $pdf"
pdfinfo "$pdf" | grep -Eq '^Pages: +2$' || fail "the PDF has not two pages"
if [ -n "$answer_key_png" ]; then
    pdftoppm -f 2 -l 2 -r 60 -png -singlefile "$pdf" "${answer_key_png%.png}"
    printf 'screenshot: %s\n' "$answer_key_png"
fi
