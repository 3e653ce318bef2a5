#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, with the Qt and MinGW runtime DLLs it needs:
#
#   scripts/wine-run.sh QT_DIR PROGRAM.exe [ARGS...]
#
# CMake uses it as the cross-compiling emulator (tests, build-time tools). The Wine prefix is
# WINEPREFIX, by default wine/ beside QT_DIR, made on first use (scripts/wine-prefix.sh). Qt finds
# its plugins, and the offscreen platform its fonts, in QT_DIR.
set -euo pipefail
qt=$1
shift

export WINEPREFIX=${WINEPREFIX:-$(dirname "$qt")/wine}
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"

# Wine's drive Z: is the root of this file system.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$gcc_runtime");$(windows_path /usr/x86_64-w64-mingw32/lib)"

vg_wine_prefix
exec wine "$@"
