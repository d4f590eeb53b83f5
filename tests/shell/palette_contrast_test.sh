#!/usr/bin/env bash
# The window's inks and edges on the palettes of desktop themes, under a real X server: starts its own Xvfb
# on a display number the server picks as free and runs the window's theme tests (shell_tests, ThemeTest)
# there with the palette of
#   1. Adwaita and 2. Adwaita-dark, through the GTK platform theme (qt6-gtk-platformtheme), and
#   3. a dark colour scheme of qt6ct (tests/shell/qt6ct-dark-colours.conf), read from a configuration in a
#      folder of its own, so that the user's is never read or written.
# The Fusion style's light and dark palettes are measured by every run of the theme tests. Each run names
# the shade it expects, so that a theme that fails to load fails the run instead of passing on Fusion's
# light palette. Every step has a time limit, the server is stopped on the way out, and the exit status is
# non-zero when a run fails.
# Usage: tests/shell/palette_contrast_test.sh [path/to/shell_tests]
set -euo pipefail
cd "$(dirname "$0")/../.."
script_name="palette-contrast"
# shellcheck source=tests/shell/script_helpers.sh
source tests/shell/script_helpers.sh

shell_tests="${1:-build/release/tests/shell/shell_tests}"

requireTools Xvfb
requireBuilt "$shell_tests"
for plugin in gtk3 qt6ct; do
    ls /usr/lib/*/qt6/plugins/platformthemes/lib*"$plugin"*.so >/dev/null 2>&1 \
        || fail "the $plugin platform theme is not installed (scripts/install-deps.sh installs it)"
done

workdir="$(mktemp -d)"
xvfb_pid=""
stop() {
    stopProcesses "$xvfb_pid"
    rm -rf "$workdir"
}
trap stop EXIT
trap 'exit 130' INT TERM

startXvfb
unset QT_STYLE_OVERRIDE GTK_THEME QT_QPA_PLATFORMTHEME
echo "palette-contrast: Xvfb on $DISPLAY"

# qt6ct reads its settings from XDG_CONFIG_HOME; the colour scheme is named there by its path.
mkdir -p "$workdir/config/qt6ct"
cat >"$workdir/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=$PWD/tests/shell/qt6ct-dark-colours.conf
custom_palette=true
style=Fusion
CONF

failed=0
# Runs the theme tests with the environment given: a name, the shade the theme's palette must have, then
# VARIABLE=value pairs.
runThemeTests() {
    local name="$1" shade="$2"
    shift 2
    echo "palette-contrast: $name"
    if ! env "$@" VELMORA_DESKTOP_SHADE="$shade" timeout 120 "$shell_tests" \
        --gtest_filter='ThemeTest.*:DesktopPalette.*' >"$workdir/run.log" 2>&1; then
        cat "$workdir/run.log"
        echo "palette-contrast: FAIL: $name" >&2
        failed=1
    fi
}
runThemeTests "Adwaita through the GTK platform theme" light QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita
runThemeTests "Adwaita-dark through the GTK platform theme" dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
runThemeTests "a dark colour scheme of qt6ct" dark QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$workdir/config"
[ "$failed" -eq 0 ] || exit 1
echo "palette-contrast: every palette passed"
