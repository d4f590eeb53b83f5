#!/usr/bin/env bash
# Checks an install and the Debian package of a finished build (build/release, or the build folder given):
# an install into a scratch DESTDIR holds every file and nothing else, the desktop entry and the AppStream
# metadata validate, both manual pages render without a warning, the installed programs answer with
# project()'s version and the licence without a display, and lintian finds no error in the package; its
# warnings are shown.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/release}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
started=$SECONDS

fail() {
    echo "check-package: FAILED: $*" >&2
    exit 1
}

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
metainfo=share/metainfo/example.velmora_calculator.velmora.metainfo.xml

# Every file of an install under its prefix. The package holds the same files under /usr.
expected=(
    bin/velmora
    bin/velmora-keys
    share/applications/velmora.desktop
    share/doc/velmora-calculator/changelog.gz
    share/doc/velmora-calculator/copyright
    share/icons/hicolor/scalable/apps/velmora.svg
    share/man/man1/velmora-keys.1.gz
    share/man/man1/velmora.1.gz
    "$metainfo"
)
iconSizes=(16 22 24 32 48 64 128 256)
for size in "${iconSizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/velmora.png")
done
sortedExpected="$(printf '%s\n' "${expected[@]}" | sort)"

echo "check-package: installing $build into a scratch DESTDIR"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
installed="$(cd "$scratch/root/usr" && find . -type f -printf '%P\n' | sort)"
if [ "$installed" != "$sortedExpected" ]; then
    diff <(echo "$sortedExpected") <(echo "$installed") >&2 || true
    fail "the install does not hold exactly the expected files (< missing, > unexpected)"
fi
usr="$scratch/root/usr"
for size in "${iconSizes[@]}"; do
    file -b "$usr/share/icons/hicolor/${size}x${size}/apps/velmora.png" | grep -q "^PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is not a PNG of that size"
done

echo "check-package: validating the desktop entry and the AppStream metadata"
desktopReport="$(desktop-file-validate "$usr/share/applications/velmora.desktop" 2>&1)" ||
    fail "desktop-file-validate: $desktopReport"
[ -z "$desktopReport" ] || fail "desktop-file-validate: $desktopReport"
# validate-tree runs "appstreamcli validate" on the metadata and also checks that the desktop entry it
# launches is installed beside it.
appstreamcli validate-tree --no-net --pedantic "$scratch/root" >"$scratch/appstream.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$scratch/appstream.log")"

echo "check-package: rendering the manual pages"
for page in velmora velmora-keys; do
    # groff's warnings go to standard error; the page itself must name the version it belongs to.
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/$page.1.gz" >"$scratch/$page.txt" \
        2>"$scratch/$page.warnings" || fail "man could not render $page(1)"
    [ ! -s "$scratch/$page.warnings" ] || fail "man --warnings on $page(1): $(cat "$scratch/$page.warnings")"
    grep -q "Velmora Calculator $version" "$scratch/$page.txt" || fail "$page(1) does not name version $version"
done

echo "check-package: asking the installed programs for their version and licence without a display"
headless=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for program in velmora velmora-keys; do
    "${headless[@]}" "$usr/bin/$program" --version >"$scratch/$program.version" || fail "$program --version"
    [ "$(head -n 1 "$scratch/$program.version")" = "$program $version" ] || fail "$program --version: no version"
    grep -q "^License GPL-3.0-or-later" "$scratch/$program.version" || fail "$program --version: no licence"
done
"${headless[@]}" "$usr/bin/velmora" --help | grep -q "^usage: velmora " || fail "velmora --help"
status=0
"${headless[@]}" "$usr/bin/velmora" --frobnicate 2>"$scratch/option.err" >/dev/null || status=$?
[ "$status" -eq 2 ] || fail "velmora --frobnicate exited with $status, not 2"
grep -q "unknown option '--frobnicate'" "$scratch/option.err" || fail "velmora --frobnicate gave no clear error"

echo "check-package: building the Debian package"
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$scratch/cpack.log")"
deb="$scratch/package/velmora-calculator_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$scratch/package")"
packaged="$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' | sort)"
if [ "$packaged" != "$sortedExpected" ]; then
    diff <(echo "$sortedExpected") <(echo "$packaged") >&2 || true
    fail "the package does not hold exactly the expected files (< missing, > unexpected)"
fi
depends="$(dpkg-deb --field "$deb" Depends)"
# dpkg-shlibdeps finds the Qt and C++ libraries; libqt6gui6 also holds the X11 platform plugin that the
# window opens with. qt6-qpa-plugins holds only plugins the window never loads (VNC, on Debian 12). libxcb1 is
# velmora's own since it asks the X display for a connection before Qt starts.
for package in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libxcb1; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
[[ ", $depends," != *", qt6-qpa-plugins"[\ ,]* ]] || fail "Depends names qt6-qpa-plugins, which the window never loads"
recommends="$(dpkg-deb --field "$deb" Recommends)"
for package in fonts-dejavu-core fonts-liberation; do
    [[ ", $recommends," == *", $package"[\ ,]* ]] || fail "Recommends lacks $package, a face the window names: $recommends"
done

echo "check-package: running lintian on $(basename "$deb")"
# CI runs as root, which lintian only remarks on; that remark is no finding about the package.
lintian --fail-on error "$deb" 2>&1 | grep -v "running with root privileges" >"$scratch/lintian.log" ||
    [ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian: $(cat "$scratch/lintian.log")"
sed 's/^/check-package: lintian: /' "$scratch/lintian.log"
echo "check-package: install and package of version $version are complete ($((SECONDS - started)) s)"
