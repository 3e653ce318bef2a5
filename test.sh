#!/usr/bin/env bash
# Builds VerbaGrillo into build/ (installing what it needs) and runs every test through CTest.
#
#   ./test.sh                 build and run every test (exit status non-zero on any failure)
#   ./test.sh --sanitize      the same in build-sanitize/, with AddressSanitizer and UBSan
#   ./test.sh --bench [ARGS]  build the benchmarks in build-bench/ (Release) and run them: with
#                             ARGS only vg_bench, which gets them (see README.md); without, the
#                             start-up benchmark after it (--startup: that alone), 20 starts of
#                             the program and of a bare full-screen Qt window in turn, on the X
#                             display in DISPLAY (with a window manager running, as under Xvfb
#                             with openbox), else on Qt's offscreen platform with a 1920x1080
#                             screen
#   ./test.sh --fuzz [SECS]   build the fuzz targets with clang and run each for SECS (default 60)
#   ./test.sh --format        check the formatting of every C++ file with clang-format
#   ./test.sh --screenshot [DIR]  run the program under Xvfb and openbox, make a puzzle and
#                             write pictures of the screen, the finished puzzle and its
#                             solution, into DIR (default docs/): screenshot.png, solution.png
#   ./test.sh --package [--install]  build the Debian package into dist/ and check it with
#                             lintian, desktop-file-validate and appstreamcli; with --install
#                             also install it with apt-get, run it (--version, the screenshot
#                             run through the menu's command) and purge it again
#   ./test.sh --windows [DIR] cross-build for Windows (MinGW-w64) into build-windows/, run the
#                             tests under Wine, write dist/VerbaGrillo-<version>-setup.exe and
#                             try it under Wine: install, make and save a puzzle (a picture of it
#                             into DIR, default docs/: windows.png), uninstall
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
    # Only the benchmark writes to standard output (--benchmark_format=json can be piped).
    vg_need_packages "${VG_BASE_PACKAGES[@]}" libbenchmark-dev >&2
    vg_build "$VG_ROOT/build-bench" -DCMAKE_BUILD_TYPE=Release -DVG_BENCH=ON -DBUILD_TESTING=OFF \
        >&2
    if [ "${1:-}" != --startup ]; then
        "$VG_ROOT/build-bench/bench/vg_bench" "$@"
        [ $# -eq 0 ] || exit 0
    fi
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
        export QT_QPA_PLATFORM=offscreen:configfile=$VG_ROOT/tests/screen-1920x1080.json
    fi
    "$VG_ROOT/build-bench/bench/vg_startup_bench" "$VG_ROOT/build-bench/app/verbagrillo" \
        "$VG_ROOT/build-bench/bench/vg_bare_window"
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
        # A saved puzzle of 21 x 21 with a full list runs to about 3000 bytes: room for the
        # reader's inputs.
        "$target" -max_total_time="$seconds" -max_len=8192 "$corpus" "$VG_ROOT/fuzz/seeds/$name" ||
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
    vg_need_packages "${VG_BASE_PACKAGES[@]}" xvfb xauth openbox xdotool x11-utils xclip imagemagick \
        poppler-utils
    VG_TARGET=verbagrillo vg_build "$VG_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    pictures=${2:-$VG_ROOT/docs}
    mkdir -p "$pictures"
    "$VG_ROOT/scripts/screenshot.sh" "$VG_ROOT/build/app/verbagrillo" "$pictures/screenshot.png" \
        "$pictures/solution.png" "$pictures/answerkey.png"
    ;;
--package)
    vg_need_packages "${VG_BASE_PACKAGES[@]}" dpkg-dev file lintian desktop-file-utils appstream
    build="$VG_ROOT/build-package"
    # Debian's build flags, with every hardening option, as a Debian build would use them.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
    export CXXFLAGS LDFLAGS
    vg_build "$build" -DCMAKE_BUILD_TYPE=Release -DVG_WERROR=$werror -DBUILD_TESTING=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr
    rm -rf "$build/cpack"
    cpack --config "$build/CPackConfig.cmake" -B "$build/cpack" >/dev/null ||
        vg_die "cpack failed"
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    deb="verbagrillo_${version}_$(dpkg --print-architecture).deb"
    [ -f "$build/cpack/$deb" ] || vg_die "cpack did not write $deb"
    mkdir -p "$VG_ROOT/dist"
    cp "$build/cpack/$deb" "$VG_ROOT/dist/"
    deb="$VG_ROOT/dist/$deb"
    vg_say "Wrote $deb"
    dpkg-deb --field "$deb" Package Version Architecture Depends Recommends Suggests

    # The files as the package installs them, checked by the distributions' own tools.
    contents=$(mktemp -d)
    trap 'rm -rf "$contents"' EXIT
    dpkg-deb -x "$deb" "$contents"
    desktop-file-validate "$contents/usr/share/applications/it.verbagrillo.VerbaGrillo.desktop" ||
        vg_die "desktop-file-validate found problems"
    appstreamcli validate --no-net --pedantic \
        "$contents/usr/share/metainfo/it.verbagrillo.VerbaGrillo.metainfo.xml" ||
        vg_die "appstreamcli found problems"
    lintian --fail-on error,warning --display-info "$deb" || vg_die "lintian found problems"
    vg_say "desktop-file-validate, appstreamcli and lintian: no problem"

    if [ "${2:-}" = --install ]; then
        vg_need_packages xvfb xauth openbox xdotool x11-utils xclip imagemagick poppler-utils \
            libglib2.0-bin
        "$VG_ROOT/scripts/package-install-check.sh" "$deb"
    fi
    ;;
--windows)
    # Wine's X11 driver loads these X libraries and its own fonts only when they are there (apt
    # counts them as recommended, which is not installed here).
    vg_need_packages "${VG_BASE_PACKAGES[@]}" g++-mingw-w64-x86-64-posix wine wine64 nsis \
        fonts-wine libfontconfig1 libxcomposite1 libxcursor1 libxfixes3 libxi6 libxinerama1 \
        libxrandr2 libxrender1 xvfb xauth openbox xdotool x11-utils xclip imagemagick
    toolchains="$VG_ROOT/../shared/toolchains"
    archive="$toolchains/qt-6.4.2-mingw64.tar.xz"
    [ -f "$archive" ] || vg_die "the Qt for Windows is missing: $archive"
    build="$VG_ROOT/build-windows"
    qt="$build/qt-6.4.2-mingw64"
    if [ ! -e "$qt/.vg-unpacked" ]; then
        vg_say "Unpacking the Qt for Windows"
        echo "77afb849301c81b656f6ea5a3ce10cb6644c171140b793ee160d2694762ed682  $archive" |
            sha256sum -c --quiet - || vg_die "the Qt for Windows archive is not the one expected"
        mkdir -p "$build"
        rm -rf "$qt"
        tar xf "$archive" -C "$build"
        # The offscreen platform of the tests reads its fonts from here (Qt ships none): the
        # stand-ins for Courier New and Verdana.
        mkdir -p "$qt/lib/fonts"
        cp /usr/share/fonts/truetype/liberation/LiberationMono-*.ttf \
            /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$qt/lib/fonts/"
        touch "$qt/.vg-unpacked"
    fi
    vg_build "$build" -DCMAKE_BUILD_TYPE=Release -DVG_WERROR=$werror \
        -DCMAKE_TOOLCHAIN_FILE="$toolchains/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$VG_ROOT/scripts/wine-run.sh;$qt"
    # The task-bar test opens a real window: Wine draws it on a virtual display.
    xvfb-run -a -s "-screen 0 1280x800x24" \
        "$VG_ROOT/scripts/wine-ctest.sh" "$qt" "$build" --output-on-failure -j "$jobs" ||
        vg_die "tests failed under Wine"

    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    rm -rf "$build/stage"
    cmake --install "$build" --prefix "$build/stage" >/dev/null
    mkdir -p "$VG_ROOT/dist"
    setup="$VG_ROOT/dist/VerbaGrillo-$version-setup.exe"
    makensis -V2 -DVERSION="$version" -DSTAGE="$build/stage" -DOUTFILE="$setup" \
        "$VG_ROOT/packaging/windows/verbagrillo.nsi" || vg_die "makensis failed"
    vg_say "Wrote $setup"
    pictures=${2:-$VG_ROOT/docs}
    mkdir -p "$pictures"
    "$VG_ROOT/scripts/windows-install-check.sh" "$setup" "$pictures/windows.png"
    ;;
*)
    sed -n '2,27p' "$0" >&2
    exit 2
    ;;
esac
