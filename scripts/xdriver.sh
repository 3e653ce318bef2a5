# Drives the program's window on an X display with xdotool, as the scripts that try it the way a
# user does need it. Sourced; the caller defines fail() and sets zoom.

# The window's design is enlarged to fill the screen (the largest step of 0.05 at which 800 x 600
# and the menu bar fit), below the menu bar: positions are given as designed, and moved to by the
# zoom, design_top pixels lower.
design_top=0
design_move() {
    xdotool mousemove "$(awk -v v="$1" -v z="$zoom" 'BEGIN { printf "%d", v * z }')" \
        "$(awk -v v="$2" -v z="$zoom" -v t="$design_top" 'BEGIN { printf "%d", v * z + t }')"
}

# Sets design_top, once the window is up: the menu bar's height depends on the fonts, so it is
# read off the screen, as the first row of the window's own blue in the screen's right-hand
# column, past the design.
measure_design_top() {
    local shot width
    shot=$(mktemp --suffix=.png)
    import -window root "$shot"
    width=$(identify -format %w "$shot")
    design_top=$(convert "$shot" -crop "1x200+$((width - 2))+0" +repage txt:- |
        awk -F'[ ,:]+' '!found && tolower($0) ~ /#0000c0/ { print $2; found = 1 }')
    rm -f "$shot"
    [ -n "$design_top" ] || fail "the window's blue is nowhere below the menu bar"
}

# Prints the id of the first visible window whose name matches, waiting up to the seconds given
# (default 20). Polled: xdotool's own --sync gives up with an X error when another window goes
# away while it looks, as Wine's and the program's boxes do.
find_window() {
    local id
    for _ in $(seq $((${2:-20} * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && printf '%s\n' "$id" && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to ten seconds until the window (id) of that title is gone; false when it stays.
window_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2" || return 0
        sleep 0.1
    done
    return 1
}

# The program's message boxes are titled "VerbaGrillo" ("Verbagrillo" for the save's).
box_shown() { xdotool search --onlyvisible --name '^Verba[Gg]rillo$' >/dev/null 2>&1; }

# Answers the box on show with Enter (or the key given: alt+s for Sì where No is the default), and
# waits until that box, not any other that follows it at once, has gone.
answer_box() {
    local box
    box=$(find_window '^Verba[Gg]rillo$') || fail "$1 did not come"
    sleep 0.3
    xdotool key "${2:-Return}"
    window_gone '^Verba[Gg]rillo$' "$box" || fail "$1 did not close"
}

# A home of its own, which goes at exit with the processes started into pids: nothing the program
# or the window manager might keep lands in the user's, and the runtime folder, where the channel
# of the one window is, stands out of any other program's way. mktemp's arguments name it.
private_home() {
    pids=()
    home=$(mktemp -d "$@")
    trap private_home_cleanup EXIT
    export HOME=$home
    export XDG_CONFIG_HOME=$home/.config
    export XDG_RUNTIME_DIR=$home/runtime
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}
private_home_cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$home"
}
