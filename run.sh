#!/usr/bin/env bash
# Builds VerbaGrillo into build/ (installing what it needs) and starts it.
set -euo pipefail
VG_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$VG_ROOT/scripts/common.sh"

vg_need_packages "${VG_BASE_PACKAGES[@]}"
VG_TARGET=verbagrillo vg_build "$VG_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The launcher makes the folder where the program saves its puzzles (VerbaGrillo/ in the user's
# documents folder, which the program never creates), as the installed command does.
exec "$VG_ROOT/build/verbagrillo-launcher" "$@"
