#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velmora Calculator need, only those missing.
# Safe to run again: it does nothing when everything is there. Given package names, it installs those
# instead (the benchmark scripts bring in their tools this way).
set -euo pipefail

packages=("$@")
[ ${#packages[@]} -gt 0 ] || packages=(
    cmake
    ninja-build
    g++
    pkg-config
    googletest
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libboost-dev
    libgmp-dev
    libmpfr-dev
    qt6-base-dev
    fonts-liberation
    # The window's clipboard test under a real X server (tests/shell/x11_clipboard_test.sh).
    xvfb
    xdotool
    xclip
    # The icon's PNG sizes, the manual pages and the changelog are made at build time.
    librsvg2-bin
    gzip
    # The Debian package and its checks (scripts/package.sh, scripts/check-package.sh).
    dpkg-dev
    file
    appstream
    desktop-file-utils
    man-db
    lintian
    clang
    clang-tidy
    libclang-rt-14-dev
    # The layout check (scripts/check-format.sh); Debian's unversioned package follows its default version.
    clang-format
    # The arm64 cross build and its tests under qemu (scripts/test-arm64.sh); Boost's headers serve both.
    g++-aarch64-linux-gnu
    qemu-user-static
    libgmp-dev:arm64
    libmpfr-dev:arm64
    libgtest-dev:arm64
    libgmock-dev:arm64
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything asked for is installed"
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
