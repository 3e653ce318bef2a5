# Shared by run.sh and test.sh: installs what the build needs and configures/builds a tree.
# Sourced, not run.

# Packages every build needs: compiler, CMake, Ninja, Qt 6, Fontconfig's header (the program has it
# read its configuration early) and the fonts the window asks for (Liberation Mono stands in for
# Courier New, DejaVu Sans for Verdana).
VG_BASE_PACKAGES=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-translations-l10n libxcb1-dev libfontconfig-dev
    fonts-liberation fonts-dejavu-core
)

# What the tests need besides: a CUPS scheduler to start privately, a PDF queue's driver, and
# poppler's tools to read the printout back.
VG_TEST_PACKAGES=(
    cups-daemon cups-client cups-filters poppler-utils
)

vg_say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }
vg_die() { printf 'error: %s\n' "$*" >&2; exit 1; }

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
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            vg_die "these packages are missing and installing them needs root (run as root or install sudo): ${missing[*]}"
        fi
    fi
    vg_say "Installing: ${missing[*]}"
    # A fresh machine has no package lists yet; update once per run.
    if [ -z "${VG_APT_UPDATED:-}" ]; then
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q ||
            vg_die "apt-get update failed"
        VG_APT_UPDATED=1
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" ||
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
