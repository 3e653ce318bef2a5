#!/usr/bin/env bash
# Runs the Windows build's tests under Wine:
#
#   scripts/wine-ctest.sh QT_DIR BUILD_DIR [CTEST ARGS...]
#
# The Wine process that finds no Wine server running starts one, and Wine's own services, and they
# keep that process's output open. ctest waits for a test's output to close, so the first test
# would last until the server ends, after the last test: on a slow machine it ran out of time.
# The server is started here first, kept until the tests end, and the prefix booted, all with
# their output elsewhere.
set -euo pipefail
qt=$1
build=$2
shift 2

export WINEPREFIX=${WINEPREFIX:-$(dirname "$qt")/wine}
source "$(dirname "${BASH_SOURCE[0]}")/wine-prefix.sh"
vg_wine_prefix
# A server still lingering after the build's own Wine runs would refuse to be made persistent.
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
"$(dirname "${BASH_SOURCE[0]}")/wine-run.sh" "$qt" wineboot </dev/null >/dev/null 2>&1

ctest --test-dir "$build" "$@"
