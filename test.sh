#!/usr/bin/env bash
# Builds VerbaGrillo into build/ (installing what it needs) and runs every test through CTest.
#
#   ./test.sh                 build and run every test (exit status non-zero on any failure)
#   ./test.sh --sanitize      the same in build-sanitize/, with AddressSanitizer and UBSan
#   ./test.sh --bench [ARGS]  build the benchmark in build-bench/ (Release) and run it;
#                             ARGS go to the benchmark (see README.md)
#   ./test.sh --fuzz [SECS]   build the fuzz targets with clang and run each for SECS (default 60)
#   ./test.sh --format        check the formatting of every C++ file with clang-format
#   ./test.sh --screenshot [DIR]  run the program under Xvfb and openbox, make a puzzle and
#                             write pictures of the screen, the finished puzzle and its
#                             solution, into DIR (default docs/): screenshot.png, solution.png
#
# In CI (CI=true) warnings are errors.
set -euo pipefail
VG_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$VG_ROOT/scripts/common.sh"

werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs=$(nproc 2>/dev/null || echo 2)

run_ctest() {
    ctest --test-dir "$1" --output-on-failure -j "$jobs" || vg_die "tests failed in $1"
}

mode=${1:-}
case "$mode" in
"")
    vg_need_packages "${VG_BASE_PACKAGES[@]}" "${VG_TEST_PACKAGES[@]}"
    vg_build "$VG_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVG_WERROR=$werror
    run_ctest "$VG_ROOT/build"
    ;;
--sanitize)
    vg_need_packages "${VG_BASE_PACKAGES[@]}" "${VG_TEST_PACKAGES[@]}"
    vg_build "$VG_ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVG_WERROR=$werror -DVG_SANITIZE=ON
    # Any report aborts the test process (halt_on_error, no recovery), so CTest sees a failure.
    export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$VG_ROOT/scripts/lsan.supp:print_suppressions=0"
    run_ctest "$VG_ROOT/build-sanitize"
    ;;
--bench)
    shift
    vg_need_packages "${VG_BASE_PACKAGES[@]}" libbenchmark-dev
    vg_build "$VG_ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DVG_BENCH=ON -DBUILD_TESTING=OFF
    exec "$VG_ROOT/build-bench/bench/vg_bench" "$@"
    ;;
--fuzz)
    seconds=${2:-60}
    vg_need_packages "${VG_BASE_PACKAGES[@]}" clang libclang-rt-dev
    vg_build "$VG_ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVG_FUZZ=ON \
        -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++
    for target in "$VG_ROOT"/build-fuzz/fuzz/fuzz_*; do
        [ -f "$target" ] && [ -x "$target" ] || continue
        name=$(basename "$target")
        corpus="$VG_ROOT/build-fuzz/corpus/$name"
        mkdir -p "$corpus"
        vg_say "Fuzzing $name for ${seconds}s"
        "$target" -max_total_time="$seconds" -max_len=256 "$corpus" "$VG_ROOT/fuzz/seeds" ||
            vg_die "$name found a failure (see the crash-* file above)"
    done
    ;;
--format)
    vg_need_packages clang-format git
    cd "$VG_ROOT"
    files=$(git ls-files '*.cpp' '*.h')
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files || vg_die "formatting differs; run clang-format -i on the files above"
    echo "formatting ok"
    ;;
--screenshot)
    vg_need_packages "${VG_BASE_PACKAGES[@]}" xvfb xauth openbox xdotool x11-utils xclip imagemagick
    VG_TARGET=verbagrillo vg_build "$VG_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    pictures=${2:-$VG_ROOT/docs}
    mkdir -p "$pictures"
    "$VG_ROOT/scripts/screenshot.sh" "$VG_ROOT/build/app/verbagrillo" "$pictures/screenshot.png" \
        "$pictures/solution.png"
    ;;
*)
    sed -n '2,14p' "$0" >&2
    exit 2
    ;;
esac
