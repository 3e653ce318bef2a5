# Shared by run.sh and test.sh: installs what the build needs and configures/builds a tree.
# Sourced, not run.

# Packages every build needs: compiler, CMake, Ninja, Qt 6 with its Svg module (pictures of the
# sheet in SVG), Fontconfig's header (the program has it read its configuration early) and the
# fonts the window asks for (Liberation Mono stands in for Courier New, DejaVu Sans for Verdana).
VG_BASE_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-translations-l10n libxcb1-dev libfontconfig-dev
    fonts-liberation fonts-dejavu-core
)

# What the tests need besides: a CUPS scheduler to start privately, a PDF queue's driver, and
# poppler's tools to read the printout back.
VG_TEST_PACKAGES=(
    cups-daemon cups-client cups-filters poppler-utils
)

vg_say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
vg_die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# vg_apt ARGS...: apt-get with ARGS as root (through sudo when not root), without questions,
# waiting while another apt-get or the machine's automatic updates hold a package lock (up to ten
# minutes), as a person would. apt waits for the lock of the installed packages by itself
# (DPkg::Lock::Timeout); the lock of the package lists it does not wait for, so the command is
# tried again while that one is held.
vg_apt() {
    local as_root=() err rc waited=0 deadline=$((SECONDS + 600))
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    err=$(mktemp)
    while true; do
        rc=0
        # In English, so that the lock's message reads the same whatever the user's language.
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get \
            -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" \
            2>"$err" || rc=$?
        cat "$err" >&2
        if [ "$rc" -ne 0 ] && grep -q 'Could not get lock' "$err" && [ "$SECONDS" -lt "$deadline" ]; then
            [ "$waited" -eq 0 ] && vg_say "Waiting for another package manager to finish"
            waited=1
            sleep 5
            continue
        fi
        rm -f "$err"
        return "$rc"
    done
}

# vg_need_packages PKG...: installs the packages that are not installed yet, with apt-get, as root
# or through sudo.
vg_need_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    command -v apt-get >/dev/null 2>&1 ||
        vg_die "apt-get not found; install these packages by hand: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
        vg_die "these packages are missing and installing them needs root (run as root or install sudo): ${missing[*]}"
    fi
    vg_say "Installing: ${missing[*]}"
    # A fresh machine has no package lists yet; update once per run.
    if [ -z "${VG_APT_UPDATED:-}" ]; then
        vg_apt update -q || vg_die "apt-get update failed"
        VG_APT_UPDATED=1
    fi
    vg_apt install -y -q --no-install-recommends "${missing[@]}" ||
        vg_die "could not install: ${missing[*]}"
}

# vg_build DIR [CMAKE ARGS...]: configures and builds the tree into DIR; only the target named
# in VG_TARGET when it is set.
vg_build() {
    local dir=$1
    shift
    cmake -S "$VG_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || vg_die "configuring $dir failed"
    cmake --build "$dir" ${VG_TARGET:+--target "$VG_TARGET"} || vg_die "building $dir failed"
}
