#!/usr/bin/env bash
# Makes the guide's pictures from the real program, on a virtual X display of 1024 x 768 (a
# classroom projector's) with the openbox window manager: a 12 x 12 puzzle of farm animals typed,
# pasted, set up and completed (finestra.png); its solution with the grid's menu open
# (soluzione.png); the class sheet dialog with three versions in large print (classe.png); the
# board with five words marked from the keyboard (lavagna.png). Each is reduced to a few colours,
# so that the guide stays small in the program.
#
#   scripts/guide-pictures.sh [PROGRAM [FOLDER]]
#
# PROGRAM defaults to build/app/verbagrillo, FOLDER to ui/guide. Needs xvfb, xauth, openbox,
# xdotool, xclip and imagemagick. Look at every picture before committing it: a new random
# arrangement comes every time.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ "${1:-}" != --inside ]; then
    program=$(realpath "${1:-$here/../build/app/verbagrillo}")
    folder=$(realpath -m "${2:-$here/../ui/guide}")
    [ -x "$program" ] || { printf 'guide-pictures: no program at %s\n' "$program" >&2; exit 1; }
    mkdir -p "$folder"
    exec xvfb-run -a -s "-screen 0 1024x800x24" "$0" --inside "$program" "$folder"
fi
program=$2
folder=$3

fail() {
    printf 'guide-pictures: %s\n' "$*" >&2
    exit 1
}

# The design's zoom on this screen: 800 x 600 enlarged to 1000 x 750, below the menu bar.
zoom=1.25
source "$here/xdriver.sh"

# picture SHOT PNG COLOURS [CONVERT OPTIONS...]: the shot cropped or scaled as the options say,
# then reduced to that many colours without dithering, which keeps the letters' edges clean and
# the file small.
picture() {
    local shot=$1 png=$2 colours=$3
    shift 3
    convert "$shot" "$@" +repage -strip +dither -colors "$colours" "PNG8:$png"
}

# With an Italian documents folder as the instructions name it; no printer (CUPS asked at a
# socket where nothing listens), so that STAMPA E SALVA only saves.
private_home /tmp/maestra.XXXXXX
export CUPS_SERVER=$home/no-cups.sock
mkdir -p "$XDG_CONFIG_HOME" "$home/Documenti/VerbaGrillo"
# shellcheck disable=SC2016 # the file holds $HOME as such: its reader expands it
printf 'XDG_DOCUMENTS_DIR="$HOME/Documenti"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
shots=$home/shots
mkdir -p "$shots"

openbox &
pids+=($!)
sleep 1
"$program" &
pids+=($!)
find_window '^VerbaGrillo, versione 1, ' >/dev/null || fail "the window did not appear"
sleep 1
measure_design_top
top=$design_top

# The size, the first word and the size's confirmation; then the rest pasted as one list.
xdotool type --delay 40 "12"
xdotool key Tab
xdotool type --delay 40 "cane"
xdotool key Return
answer_box "the size confirmation"
printf 'gatto\nmucca\npecora\ncavallo\ngallina\nconiglio\nmaiale\nasino\nanatra\ncapra\noca\n' |
    xclip -selection clipboard
xdotool key ctrl+v Return
sleep 0.5
# The title, over the one a new puzzle has.
design_move 580 35 && xdotool click 1
xdotool key ctrl+a
xdotool type --delay 30 "Gli animali della fattoria"
# IMPOSTA IL VERBAGRILLO, COMPLETA LA GRIGLIA.
design_move 241 470 && xdotool click 1
sleep 0.5
design_move 400 470 && xdotool click 1
sleep 0.5
xdotool mousemove 1020 765
sleep 0.5
import -window root "$shots/window.png"
picture "$shots/window.png" "$folder/finestra.png" 24 -crop "1000x$((750 + top))+0+0" +repage \
    -resize 720x

# The grid's menu, from its lower left corner (where the menu covers least of it): Mostra la
# soluzione, five entries up from the last; then the menu again, that entry under the keyboard.
grid_menu() {
    design_move 472 354 && xdotool click 3
    sleep 0.5
}
grid_menu
xdotool key Up Up Up Up Up Return
sleep 0.5
grid_menu
xdotool key Down Down
sleep 0.3
import -window root "$shots/solution.png"
picture "$shots/solution.png" "$folder/soluzione.png" 32 -crop "544x$((640 + top))+456+0"
xdotool key Escape
sleep 0.3

# Foglio per la classe..., the menu's last entry: three versions in large print.
grid_menu
xdotool key Up Return
dialog=$(find_window '^Foglio per la classe$') || fail "the class sheet dialog did not come"
sleep 1
xdotool key alt+v ctrl+a
xdotool type 3
xdotool key Tab
# A new home's choices are the defaults: the name line on, large print off.
xdotool key alt+c
sleep 1.5
import -frame -window "$dialog" "$shots/class.png"
picture "$shots/class.png" "$folder/classe.png" 32 -resize 720x
xdotool key Escape
window_gone '^Foglio per la classe$' "$dialog" || fail "the class sheet dialog did not close"

# STAMPA E SALVA: no printer, so the message of the print, then the one of the save. The saved
# file tells where the words are.
design_move 559 470 && xdotool click 1
answer_box "the message that nothing was printed"
answer_box "the message that the puzzle was saved"
saved="$home/Documenti/VerbaGrillo/Gli animali della fattoria.txt"
[ -s "$saved" ] || fail "nothing saved at $saved"

# Gioca alla lavagna, four entries up from the last; five words marked with the keyboard: the
# cursor starts at the top left cell, the arrows move it, Space marks the first letter, then the
# last.
grid_menu
xdotool key Up Up Up Up Return
find_window '^Gioca alla lavagna$' >/dev/null || fail "the board did not come"
sleep 1
keys=$(awk -v words="PECORA CONIGLIO GATTO CAVALLO ASINO" '
    { sub(/\r$/, "") }
    NR >= 4 && !ended {
        if ($0 ~ /^ *$/) { ended = 1; next }
        n++
        m = split($0, cells, " ")
        for (c = 1; c <= m; c++) grid[n, c] = cells[c]
    }
    function go(r, c) {
        for (; row < r; row++) keys = keys " Down"
        for (; row > r; row--) keys = keys " Up"
        for (; col < c; col++) keys = keys " Right"
        for (; col > c; col--) keys = keys " Left"
        keys = keys " space"
    }
    END {
        split("0 0 1 -1 1 -1 1 -1", dr, " ")
        split("1 -1 0 0 1 -1 -1 1", dc, " ")
        row = 1; col = 1
        count = split(words, list, " ")
        for (w = 1; w <= count; w++) {
            word = list[w]; len = length(word); found = 0
            for (r = 1; r <= n && !found; r++) for (c = 1; c <= n && !found; c++) for (d = 1; d <= 8 && !found; d++) {
                ok = 1
                for (k = 0; k < len && ok; k++) {
                    rr = r + k * dr[d]; cc = c + k * dc[d]
                    if (!((rr, cc) in grid) || grid[rr, cc] != substr(word, k + 1, 1)) ok = 0
                }
                if (ok) { found = 1; go(r, c); go(r + (len - 1) * dr[d], c + (len - 1) * dc[d]) }
            }
            if (!found) { print "not in the grid: " word > "/dev/stderr"; exit 1 }
        }
        print keys
    }' "$saved") || fail "a word to mark is not in the grid"
# shellcheck disable=SC2086
xdotool key --delay 30 $keys
sleep 0.5
import -window root "$shots/board.png"
picture "$shots/board.png" "$folder/lavagna.png" 48 -resize 720x
xdotool key Escape

for picture in finestra soluzione classe lavagna; do
    printf 'guide-pictures: %s (%s bytes, %s)\n' "$folder/$picture.png" \
        "$(stat -c %s "$folder/$picture.png")" "$(identify -format %wx%h "$folder/$picture.png")"
done
