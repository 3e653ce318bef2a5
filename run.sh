#!/usr/bin/env bash
# Builds VerbaGrillo into build/ (installing what it needs) and starts it.
set -euo pipefail
VG_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$VG_ROOT/scripts/common.sh"

vg_need_packages "${VG_BASE_PACKAGES[@]}"
VG_TARGET=verbagrillo vg_build "$VG_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The program saves puzzles into VerbaGrillo/ in the user's documents folder and never creates
# that folder itself; create it here, as an installer would. The documents folder is found as Qt
# finds it: XDG_DOCUMENTS_DIR in user-dirs.dirs, else ~/Documents.
documents="$HOME/Documents"
user_dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs"
if [ -r "$user_dirs" ]; then
    line=$(grep -E '^XDG_DOCUMENTS_DIR=' "$user_dirs" | tail -n 1 || true)
    if [ -n "$line" ]; then
        value=${line#XDG_DOCUMENTS_DIR=}
        value=${value#\"}
        value=${value%\"}
        value=${value/#\$HOME/$HOME}
        [ -n "$value" ] && documents=$value
    fi
fi
mkdir -p "$documents/VerbaGrillo"
vg_say "Puzzles are saved in $documents/VerbaGrillo/"
exec "$VG_ROOT/build/app/verbagrillo"
