#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velmora Calculator need, only those missing, on
# Debian 12 or Debian 13. Safe to run again: it does nothing when everything is there.
#
#     scripts/install-deps.sh [SET or PACKAGE ...]
#
# Without arguments it installs every set. A set names what one kind of work needs:
#   build  compile the release preset: the programs, the tests and the benchmarks
#   run    build, and the fonts that the window draws with
#   test   run, and the tools of scripts/test.sh on this machine: the X servers, the Wayland compositor
#          and the clipboard tools of the window's tests, the package checks, LLVM 19 (the fuzzer,
#          clang-tidy, the layout check) and debootstrap for the Debian 13 step
#   cross  the cross compilers for 64-bit Arm, 32-bit Arm and 32-bit x86, those processors' libraries and
#          qemu to run their tests
# Any other argument is a Debian package name (the benchmark scripts bring in their tools this way).
set -euo pipefail

build=(
    cmake
    ninja-build
    g++
    pkg-config
    git
    libgmp-dev
    libmpfr-dev
    # The 128-bit integer of processors whose compiler has none (32-bit Arm and x86).
    libabsl-dev
    qt6-base-dev
    # velmora asks the X display for one connection before Qt starts (shell/display_checks.h). Only the
    # window links it, and the cross presets build no window, so no other architecture needs it.
    libxcb1-dev
    googletest
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    # The icon's PNG sizes, the manual pages and the changelog are made at build time.
    librsvg2-bin
    gzip
)
# The window names its fonts (DejaVu Sans, then Liberation Sans); a minimal system has neither.
run=("${build[@]}" fonts-dejavu-core fonts-liberation)
test=(
    "${run[@]}"
    # The window's clipboard and keyboard test and the tape window's tests under a real X server
    # (tests/shell/x11_clipboard_test.sh);
    # setxkbmap, in x11-xkb-utils, gives it a German layout.
    xvfb
    xdotool
    xclip
    x11-xkb-utils
    # The window's screen-reader events read over AT-SPI on a private session bus
    # (tests/shell/atspi_test.sh).
    python3-pyatspi
    at-spi2-core
    dbus-x11
    # The window in a headless Wayland session through XWayland (tests/shell/wayland_on_top_test.sh):
    # xwininfo and xprop are in x11-utils.
    weston
    xwayland
    x11-utils
    # The contrast test on the desktop's palettes (tests/shell/palette_contrast_test.sh): Adwaita and
    # Adwaita-dark through the GTK platform theme, and a dark colour scheme read by qt6ct.
    qt6-gtk-platformtheme
    qt6ct
    # The Debian package and its checks (scripts/package.sh, scripts/check-package.sh).
    dpkg-dev
    file
    appstream
    desktop-file-utils
    man-db
    lintian
    # One LLVM version that Debian 12 and 13 both carry: the fuzzer's compiler and runtime, clang-tidy and
    # the layout check (scripts/check-format.sh) give the same results on both.
    clang-19
    clang-tidy-19
    clang-format-19
    libclang-rt-19-dev
    # The Debian 13 step (scripts/test-debian13.sh) builds a minimal Debian 13 system to test in.
    debootstrap
)
cross=(qemu-user-static g++-aarch64-linux-gnu g++-arm-linux-gnueabihf g++-i686-linux-gnu)
for architecture in arm64 armhf i386; do
    cross+=("libgmp-dev:$architecture" "libmpfr-dev:$architecture" "libgtest-dev:$architecture"
        "libgmock-dev:$architecture")
done
# Only the 32-bit compilers lack a 128-bit integer.
cross+=(libabsl-dev:armhf libabsl-dev:i386)

packages=()
[ $# -gt 0 ] || set -- test cross
for argument in "$@"; do
    case "$argument" in
    build) packages+=("${build[@]}") ;;
    run) packages+=("${run[@]}") ;;
    test) packages+=("${test[@]}") ;;
    cross) packages+=("${cross[@]}") ;;
    *) packages+=("$argument") ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything asked for is installed ($*)"
    exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi
# A package for another processor (name:arm64) needs that architecture known to dpkg before apt-get update.
for package in "${missing[@]}"; do
    case "$package" in
    *:*)
        architecture="${package##*:}"
        if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
            echo "install-deps: adding the $architecture architecture to dpkg"
            "${sudo[@]}" dpkg --add-architecture "$architecture"
        fi
        ;;
    esac
done
echo "install-deps: installing ${missing[*]}"
# Other developers may be installing at the same moment: wait for their apt-get rather than fail.
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends \
    "${missing[@]}"
