#!/usr/bin/env bash
# Installs the Debian package with apt-get (which pulls its dependencies), runs the installed
# command (--version, then the real window under the screenshot run, started by the command of
# the menu entry, which must make the puzzles' folder), and purges the package again.
#
#   scripts/package-install-check.sh DEB
#
# Needs root (or sudo). Called by ./test.sh --package --install.
set -euo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    printf 'package-install-check: %s\n' "$*" >&2
    exit 1
}
source "$here/common.sh"

vg_apt install -y -q "$deb" || fail "apt-get could not install $deb"
purge() { vg_apt purge -y -q verbagrillo; }
trap purge EXIT

version=$(dpkg-deb --field "$deb" Version)
[ "$(verbagrillo --version)" = "VerbaGrillo $version" ] ||
    fail "verbagrillo --version says: $(verbagrillo --version)"

# The menu entry's command, as the desktop starts it.
desktop=/usr/share/applications/it.verbagrillo.VerbaGrillo.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
# It takes the file that "Open with" gives it; started from the menu, it gets none.
[ "$exec_line" = "verbagrillo %f" ] || fail "unexpected Exec line in $desktop: $exec_line"
command=${exec_line% %f}
pictures=$(mktemp -d)
VG_CHECK_FOLDER=1 "$here/screenshot.sh" "$command" "$pictures/installed.png" \
    "$pictures/installed-solution.png"
# Open with, from a file manager: a saved puzzle through the same entry.
"$here/open-with-check.sh" "$desktop" "$here/../fuzz/seeds/fuzz_reader/gatti10.txt"
rm -rf "$pictures"
printf 'package-install-check: installed, started from the menu command, purged: all as expected\n'
