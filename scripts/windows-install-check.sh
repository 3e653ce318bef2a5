#!/usr/bin/env bash
# Tries the Windows installer under Wine, on a virtual X display with openbox, in a Wine prefix of
# its own: installs silently, starts the installed program from where the installer put it,
# checks the window (maximized, no frame, out of the task bar), types a puzzle's size and words
# with no click, makes the puzzle, opens and cancels the PDF dialog of the grid's menu twenty
# times, exports a class set from its class sheet dialog, saves the puzzle, writes a PNG of the screen, then uninstalls and
# checks that the program is gone and the puzzle kept. Then it goes through the installer's pages
# as a user does: the licence, the refusal of the puzzles' folder with its reason, the install,
# the program started from the last page; and the uninstaller's, which says the puzzles are kept.
#
#   scripts/windows-install-check.sh SETUP.exe PNG
#
# Called by ./test.sh --windows, which installs what this needs.
set -euo pipefail

if [ "${1:-}" != --inside ]; then
    setup=$(realpath "$1")
    png=$(realpath -m "$2")
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" --inside "$setup" "$png"
fi
setup=$2
png=$3

fail() {
    printf 'windows-install-check: %s\n' "$*" >&2
    # What the screen showed, for whoever reads the failure.
    [ -n "${DISPLAY:-}" ] && import -window root "${png%.png}-failure.png" 2>/dev/null &&
        printf 'windows-install-check: the screen at the failure: %s\n' "${png%.png}-failure.png" >&2
    exit 1
}
say() { printf 'windows-install-check: %s\n' "$*"; }

# The design's zoom on this script's screen (1280 x 800).
zoom=1.25
source "$(dirname "${BASH_SOURCE[0]}")/xdriver.sh"

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home
mkdir -p "$HOME"
export WINEPREFIX=$work/wine
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
vg_wine_prefix
drive_c=$WINEPREFIX/drive_c
program_dir="$drive_c/Program Files/VerbaGrillo Programma"
puzzles="$drive_c/Programmi/VerbaGrillo"
# The program's own settings: the class sheet's choices, and the folder Qt's file dialog was in.
settings="$drive_c/users/$(id -un)/AppData/Local/VerbaGrillo/verbagrillo.ini"
file_dialog_key='HKCU\Software\QtProject\OrganizationDefaults\FileDialog'

# A silent install has no folder page: the puzzles' folder given with /D is refused all the same.
say "installing silently into the puzzles' folder, which is refused"
status=0
wine "$setup" /S '/D=C:\Programmi\VerbaGrillo' || status=$?
wineserver -w
[ "$status" -ne 0 ] || fail "a silent install into the puzzles' folder did not fail"
[ ! -e "$puzzles/verbagrillo.exe" ] || fail "a silent install put the program in $puzzles"

say "installing silently"
wine "$setup" /S
wineserver -w
[ -f "$program_dir/verbagrillo.exe" ] || fail "the program was not installed"
[ -f "$program_dir/plugins/platforms/qwindows.dll" ] || fail "the platform plugin is missing"
[ -f "$program_dir/translations/qtbase_it.qm" ] || fail "Qt's Italian translation is missing"
[ -f "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/VerbaGrillo.lnk" ] ||
    fail "the Start menu entry is missing"
[ -d "$puzzles" ] || fail "the installer did not make $puzzles"

# The entry of Windows' list of programs.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VerbaGrillo'
entry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r') ||
    fail "the installer wrote no uninstall entry"
entry_value() { sed -n "s/^ *$1  *REG_[A-Z_]*  *//p" <<<"$entry"; }
[ "$(entry_value Publisher)" = VerbaGrillo ] ||
    fail "the uninstall entry's publisher: '$(entry_value Publisher)'"
# The version is in the installer's name, as ./test.sh names it.
version=$(basename "$setup" | sed -n 's/^VerbaGrillo-\(.*\)-setup\.exe$/\1/p')
shown_version=$(entry_value DisplayVersion)
[ -n "$shown_version" ] && { [ -z "$version" ] || [ "$shown_version" = "$version" ]; } ||
    fail "the uninstall entry's version: '$shown_version'"
[ "$(entry_value DisplayIcon)" = 'C:\Program Files\VerbaGrillo Programma\verbagrillo.exe' ] ||
    fail "the uninstall entry's icon: '$(entry_value DisplayIcon)'"
[ "$(entry_value URLInfoAbout)" = https://www.verbagrillo.it/ ] ||
    fail "the uninstall entry's address: '$(entry_value URLInfoAbout)'"
# The size in KB, within a tenth of what the program's folder holds.
size=$(entry_value EstimatedSize)
[[ $size == 0x* ]] || fail "the uninstall entry has no size: '$size'"
size=$((size))
held=$(du -sk --apparent-size "$program_dir" | cut -f1)
[ "$size" -gt 0 ] && [ $((size * 10)) -ge $((held * 9)) ] &&
    [ $((size * 10)) -le $((held * 11)) ] ||
    fail "the uninstall entry's size is $size KB, the program's folder holds $held KB"
# Every binary ships stripped: the folder holds about 26 MB, 60 with their symbols.
[ "$held" -lt 40000 ] || fail "the program's folder holds $held KB: are its binaries stripped?"
say "installed: $((held / 1024)) MB"

openbox &
pids+=($!)
sleep 1
# The installed program alone: no build folder on its PATH.
(cd "$program_dir" && WINEPATH= wine 'C:\Program Files\VerbaGrillo Programma\verbagrillo.exe') &
pids+=($!)
# Wine takes a while to start a program the first time.
window=$(find_window '^VerbaGrillo, versione 1, ' 60) ||
    fail "the installed program's window did not appear"
sleep 2
measure_design_top
say "the design below a menu bar of $design_top pixels"
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 800 ] ||
    fail "the window is not maximized without a frame: $geometry"
[[ $(xprop -id "$window" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
    fail "the window has a task bar button"
# The memory the program holds as it starts: the resident size of its Wine process (the largest
# of those named after it, as Wine's loader may stand beside it).
resident=0
for pid in $(pgrep -f 'VerbaGrillo Programma.verbagrillo\.exe'); do
    kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
    [ "${kb:-0}" -gt "$resident" ] && resident=$kb
done
[ "$resident" -gt 0 ] || fail "the program's memory could not be read"
say "memory at start: $((resident / 1024)) MB"

# The window has the keyboard as it appears: the size typed at once, then the words, each with
# Enter; the first Enter asks to confirm the size, and the keyboard comes back after the box.
xdotool type --delay 60 "12"
xdotool key Tab
for word in elefante giraffa gatto cane topo leone; do
    xdotool type --delay 60 "$word"
    xdotool key Return
    [ "$word" = elefante ] && answer_box "the size confirmation"
    sleep 0.3
done
# IMPOSTA IL VERBAGRILLO, COMPLETA LA GRIGLIA (design positions, 15 twips a pixel).
design_move 241 470 && xdotool click 1
sleep 1
box_shown && answer_box "the message of words without a place"
design_move 400 470 && xdotool click 1
sleep 1
design_move 700 790
sleep 0.5
import -window root "$png"
say "screenshot: $png"

# The PDF dialog from the grid's context menu, cancelled again and again and once taken: opened
# from inside the menu, it once took the program down here.
# The entries are clicked, as the menu's own keys go nowhere under Wine. Counted from the menu's
# foot: its seven entries, its two separators a third of an entry high each, in a frame of 13
# pixels.
click_entry_from_foot() {
    design_move 580 250 && xdotool click 3
    sleep 0.4
    xdotool mousemove_relative 20 20
    eval "$(xdotool getmouselocation --shell)"
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    local row=$(((HEIGHT - 13) * 3 / 23))
    # $1 entries up from the last, over ${2:-0} separators.
    xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 10 - $1 * row - ${2:-0} * row / 3))
    sleep 0.3
    xdotool click 1
}
for cycle in $(seq 20); do
    # Esporta in PDF..., the entry above the last.
    click_entry_from_foot 1
    dialog=$(find_window '^Esporta in PDF$') || fail "the PDF dialog did not come (time $cycle)"
    sleep 0.3
    if [ "$cycle" -lt 20 ]; then
        xdotool key Escape
        if [ "$cycle" -eq 19 ]; then
            # The keyboard is back where it was, on the grid, with no click: Tab goes on to
            # STAMPA E SALVA, and Enter presses it (Wine has no printer, which is said; then the
            # puzzle is saved).
            window_gone '^Esporta in PDF$' "$dialog" || true
            sleep 0.5
            xdotool key Tab Return
            answer_box "the print failure message, with the keyboard after the PDF dialog"
            answer_box "the save message, with the keyboard after the PDF dialog"
        fi
    else
        xdotool key Return
        answer_box "the message that the PDF was written"
    fi
    window_gone '^Esporta in PDF$' "$dialog" || true
    sleep 0.3
    pgrep -f 'verbagrillo\.exe' >/dev/null && find_window '^VerbaGrillo, versione 1, ' 2 >/dev/null ||
        fail "the program ended after the PDF dialog (time $cycle)"
done
[ -s "$puzzles/NUOVO VERBAGRILLO.pdf" ] || fail "the PDF was not written in $puzzles"
say "the PDF dialog opened and closed 20 times"

# Foglio per la classe...: its dialog with the preview, three versions exported as one PDF of six
# pages, then closed.
click_entry_from_foot 0
sheets=$(find_window '^Foglio per la classe$') || fail "the class sheet dialog did not come"
sleep 1
xdotool key alt+v ctrl+a
xdotool type --delay 60 "3"
xdotool key alt+e
find_window '^Esporta in PDF$' >/dev/null || fail "the class set's PDF dialog did not come"
sleep 0.3
xdotool key Return
answer_box "the message that the class set was written"
class_pdf="$puzzles/NUOVO VERBAGRILLO - classe.pdf"
[ -s "$class_pdf" ] || fail "the class set was not written in $puzzles"
pages=$(pdfinfo "$class_pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 6 ] || fail "the class set has $pages pages, not 6"
eval "$(xdotool getwindowgeometry --shell "$sheets")"
xdotool mousemove $((X + 40)) $((Y + HEIGHT / 2)) click 1
xdotool key Escape
window_gone '^Foglio per la classe$' "$sheets" || fail "the class sheet dialog did not close"
[ -s "$settings" ] || fail "the class sheet's choices were not kept in $settings"
say "the class sheet dialog exported three versions"

# Gioca alla lavagna: the board full screen, a drag across the grid with its band (a picture of
# it beside the screenshot), then Esc back to the window.
click_entry_from_foot 3 1
board=$(find_window '^Gioca alla lavagna$') || fail "the board did not come"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$board")"
[ "$WIDTH" -eq 1280 ] && [ "$HEIGHT" -eq 800 ] || fail "the board is not full screen: ${WIDTH}x$HEIGHT"
xdotool mousemove 200 300 mousedown 1 mousemove 300 300 mousemove 400 300
import -window root "${png%.png}-board.png"
xdotool mouseup 1
xdotool key Escape
window_gone '^Gioca alla lavagna$' "$board" || fail "the board did not close with Esc"
say "the board opened full screen and closed with Esc: ${png%.png}-board.png"

# STAMPA E SALVA: Wine has no printer, which is said; then the puzzle is saved.
design_move 558 470 && xdotool click 1
answer_box "the print failure message"
answer_box "the save message"
saved="$puzzles/NUOVO VERBAGRILLO.txt"
[ -s "$saved" ] || fail "the puzzle was not saved in $puzzles"
grep -q 'Soluzione:' "$saved" || fail "the saved puzzle has no solution"

# ESCI, and Yes.
design_move 717 470 && xdotool click 1
answer_box "the exit question" alt+s
ended=
for _ in $(seq 100); do
    if ! xdotool search --onlyvisible --name '^VerbaGrillo, versione 1, ' >/dev/null 2>&1; then
        ended=1
        break
    fi
    sleep 0.1
done
[ -n "$ended" ] || fail "the program's window did not close after ESCI and Yes"
for _ in $(seq 100); do pgrep -f 'verbagrillo\.exe' >/dev/null || break; sleep 0.1; done
pgrep -f 'verbagrillo\.exe' >/dev/null && fail "the program did not end after ESCI and Yes"

# "Apri con" for .txt: the program is offered, not made the default, and the command it leaves
# opens the saved puzzle. Opened, the puzzle prints and saves again at once, unchanged, to the
# same bytes and without a question: proof that the window holds it.
app_key='HKLM\Software\Classes\Applications\verbagrillo.exe'
open_command=$(wine reg query "$app_key\shell\open\command" /ve 2>/dev/null | tr -d '\r' |
    sed -n 's/.*REG_SZ *//p')
[[ $open_command == *'verbagrillo.exe" "%1"' ]] || fail "no Open with command: $open_command"
wine reg query 'HKLM\Software\Classes\.txt\OpenWithList\verbagrillo.exe' >/dev/null 2>&1 ||
    fail "the program is not among those offered for .txt files"
wine reg query 'HKLM\Software\Classes\.txt' /ve 2>/dev/null | grep -qi verbagrillo &&
    fail "the program was made the default for .txt files"
before=$(sha256sum "$saved")
(cd "$program_dir" && WINEPATH= wine 'C:\Program Files\VerbaGrillo Programma\verbagrillo.exe' \
    'C:\Programmi\VerbaGrillo\NUOVO VERBAGRILLO.txt') &
pids+=($!)
find_window '^VerbaGrillo, versione 1, ' 60 >/dev/null || fail "the window did not appear for the file"
sleep 2
design_move 558 470 && xdotool click 1
answer_box "the print failure message for the opened puzzle"
answer_box "the save message for the opened puzzle"
[ "$(sha256sum "$saved")" = "$before" ] || fail "the opened puzzle was saved to other bytes"
design_move 717 470 && xdotool click 1
answer_box "the exit question" alt+s
for _ in $(seq 100); do pgrep -f 'verbagrillo\.exe' >/dev/null || break; sleep 0.1; done
pgrep -f 'verbagrillo\.exe' >/dev/null && fail "the program did not end after ESCI and Yes"

say "uninstalling silently"
wine "$program_dir/uninstall.exe" /S
# The uninstaller runs from a copy of itself and may still be at work. (Wine's desktop process
# may outlive it, so wineserver -w is no sign of its end.)
for _ in $(seq 150); do [ -e "$program_dir" ] || break; sleep 0.2; done
[ ! -e "$program_dir/verbagrillo.exe" ] || fail "the program is still installed"
[ ! -e "$program_dir" ] || fail "the program's folder is left: $(ls -A "$program_dir")"
[ -s "$saved" ] || fail "the uninstaller took the user's puzzle"
wine reg query "$app_key" >/dev/null 2>&1 && fail "the uninstaller left the Open with entry"
wine reg query 'HKLM\Software\Classes\.txt\OpenWithList\verbagrillo.exe' >/dev/null 2>&1 &&
    fail "the uninstaller left the program among those offered for .txt files"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its entry"
# The program's own settings go with it: the class sheet's choices, and the file dialog's folder.
[ ! -e "$settings" ] || fail "the uninstaller left the settings: $settings"
wine reg query "$file_dialog_key" >/dev/null 2>&1 &&
    fail "the uninstaller left the file dialog's key"

# The installer with its pages. Their texts are read where Wine lets them be copied: the licence
# with Ctrl+A and Ctrl+C, the progress page's details from their menu (Wine's message boxes have
# no Ctrl+C: of the refusal, the box is checked, and its words were seen in a picture).
# Runs the command given until the clipboard holds the text given (again and again, for a page
# that may still be on its way), and prints what it holds.
copy_until() {
    local want=$1 text=
    shift
    for _ in $(seq 20); do
        # Emptied first; xclip stays to serve it, and must hold no output of the caller open.
        xclip -selection clipboard -i /dev/null >/dev/null 2>&1
        "$@"
        sleep 0.3
        text=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || true
        [[ $text == *"$want"* ]] && printf '%s\n' "$text" && return 0
    done
    return 1
}
# The installer's window and its message boxes have the same title: a box is the other window.
installer_box() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name '^Installazione di VerbaGrillo' 2>/dev/null |
            grep -vx "$wizard" | head -n 1) || true
        [ -n "$id" ] && printf '%s\n' "$id" && return 0
        sleep 0.1
    done
    return 1
}
# Types the folder over the one shown (the field's text is selected), presses Installa, and
# expects the box of the refusal; OK brings the field back with its text selected.
refused() {
    local box
    xdotool type --delay 30 "$1"
    xdotool key alt+t
    box=$(installer_box) || fail "no refusal for $1"
    sleep 0.3
    xdotool key Return
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Installazione di VerbaGrillo' 2>/dev/null |
            grep -qx "$box" || return 0
        sleep 0.1
    done
    fail "the refusal for $1 did not close"
}

say "installing with the pages"
wine "$setup" &
pids+=($!)
installer=$!
wizard=$(find_window '^Installazione di VerbaGrillo' 60) ||
    fail "the installer's window did not appear"
sleep 1
xdotool key Return
copy_until 'GNU GENERAL PUBLIC LICENSE' xdotool key ctrl+a ctrl+c >/dev/null ||
    fail "the licence page does not show the GPL"
# Avanti, and the folder's page, its field with the keyboard.
xdotool key alt+a
sleep 1
xdotool key End shift+Home
refused 'C:\Programmi\VerbaGrillo'
refused 'C:\Program Files\VerbaGrillo\Programma'
refused 'C:\Programmi\verbagrillo\..\VerbaGrillo\Nuova cartella'
xdotool type --delay 30 'C:\Program Files\VerbaGrillo Programma'
xdotool key alt+t
# The last thing the install writes; then the last page, where Chiudi, with Avvia VerbaGrillo
# checked as it comes, starts the program.
for _ in $(seq 60); do
    wine reg query 'HKLM\Software\Classes\.txt\OpenWithList\verbagrillo.exe' >/dev/null 2>&1 &&
        break
    sleep 1
done
[ -f "$program_dir/verbagrillo.exe" ] || fail "the installer with its pages did not install"
[ ! -e "$puzzles/verbagrillo.exe" ] && [ ! -e "$drive_c/Program Files/VerbaGrillo" ] ||
    fail "the installer put the program where it was refused"
sleep 2
xdotool key Return
find_window '^VerbaGrillo, versione 1, ' 60 >/dev/null ||
    fail "the program did not start from the installer's last page"
for _ in $(seq 100); do kill -0 "$installer" 2>/dev/null || break; sleep 0.1; done
kill -0 "$installer" 2>/dev/null && fail "the installer did not end with Chiudi"
sleep 2
design_move 717 470 && xdotool click 1
answer_box "the exit question" alt+s
for _ in $(seq 100); do pgrep -f 'verbagrillo\.exe' >/dev/null || break; sleep 0.1; done
pgrep -f 'verbagrillo\.exe' >/dev/null && fail "the program did not end after ESCI and Yes"

say "uninstalling with the pages"
wine "$program_dir/uninstall.exe" &
pids+=($!)
wizard=$(find_window '^Disinstallazione di VerbaGrillo' 60) ||
    fail "the uninstaller's window did not appear"
sleep 1
xdotool key Return
for _ in $(seq 150); do [ -e "$program_dir" ] || break; sleep 0.2; done
[ ! -e "$program_dir" ] || fail "the uninstaller with its pages left the program's folder"
[ -s "$saved" ] || fail "the uninstaller with its pages took the user's puzzle"
sleep 1
# The details, in the middle of the window, have a menu of one entry, which copies them.
details_menu() {
    xdotool click 3
    sleep 0.5
    xdotool key Down Return
}
eval "$(xdotool getwindowgeometry --shell "$wizard")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
details=$(copy_until 'Disinstallazione completata' details_menu) ||
    fail "the uninstaller's last line is not Disinstallazione completata"
[[ $(tail -n 1 <<<"$details") == 'Disinstallazione completata' ]] ||
    fail "the uninstaller's last line: $(tail -n 1 <<<"$details")"
[[ $details == *'C:\Programmi\VerbaGrillo restano dove sono.'* ]] ||
    fail "the uninstaller does not say the puzzles are kept"
xdotool key alt+f
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Disinstallazione di VerbaGrillo' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Disinstallazione di VerbaGrillo' >/dev/null 2>&1 &&
    fail "the uninstaller did not end with Fine"
say "installed, started, saved a puzzle, opened it again through Open with, uninstalled;" \
    "installed and uninstalled again through the pages: all as expected"
