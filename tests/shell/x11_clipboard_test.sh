#!/usr/bin/env bash
# The window's clipboard and keyboard end to end, under a real X server: starts its own Xvfb on a display
# number the server picks as free, runs velmora there with no window manager, types and clicks with xdotool,
# talks to the clipboard and the primary selection with xclip, and switches the keyboard layout with
# setxkbmap.
#   1. types 1.5+2.25=, presses Ctrl+C with nothing selected, and reads 3.75 from the clipboard;
#   2. puts 3 on the clipboard, types 2+, presses Ctrl+V and =, and reads 5 back through Ctrl+C;
#   3. types 4+, puts 6 in the primary selection, middle-clicks the display, types = and reads 10 back;
#   4. under the German layout, types 1,5+1= and reads 2.5 back, and types 2, the dead circumflex, 10= and
#      reads 1024 back; then the layout is set back to what it was;
#   5. runs the window's clipboard tests (shell_tests) on this server, where, unlike on Qt's offscreen
#      platform, there is a primary selection, and the tape window's tests, where opening, closing and
#      activating its window goes through the X server's focus.
# Every step has a time limit, everything started here is stopped on the way out, and the exit status is
# non-zero when a step fails.
# Usage: tests/shell/x11_clipboard_test.sh [path/to/velmora [path/to/shell_tests]]; shell_tests is looked for
# in the build folder that velmora is in.
set -euo pipefail
cd "$(dirname "$0")/../.."
script_name="x11-clipboard"
# shellcheck source=tests/shell/script_helpers.sh
source tests/shell/script_helpers.sh

velmora="${1:-build/release/shell/velmora}"
shell_tests="${2:-$(dirname "$velmora")/../tests/shell/shell_tests}"

requireTools Xvfb xdotool xclip setxkbmap timeout
requireBuilt "$velmora" "$shell_tests"

workdir="$(mktemp -d)"
xvfb_pid=""
velmora_pid=""
xclip_pid=""
primary_pid=""
layout=""

stop() {
    # The layout goes back to what it was while the server still runs; then the programs, then the server.
    if [ -n "$layout" ]; then
        timeout 10 setxkbmap "$layout" || echo "x11-clipboard: could not set the layout back to $layout" >&2
    fi
    stopProcesses "$primary_pid" "$xclip_pid" "$velmora_pid" "$xvfb_pid"
    rm -rf "$workdir"
}
trap stop EXIT
trap 'exit 130' INT TERM

startXvfb
echo "x11-clipboard: Xvfb on $DISPLAY"

startVelmora

keys() { timeout 10 xdotool key --clearmodifiers --delay 40 "$@" || fail "xdotool key $*"; }
type_text() { timeout 10 xdotool type --delay 40 "$1" || fail "xdotool type $1"; }

# Reads the clipboard until it holds `expected`, for up to five seconds: Qt answers clipboard requests from
# its event loop, which may still be busy with the keys.
expect_clipboard() {
    local expected="$1" what="$2" got=""
    for _ in $(seq 50); do
        got="$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)"
        [ "$got" = "$expected" ] && return 0
        sleep 0.1
    done
    fail "$what: the clipboard holds '$got', expected '$expected'"
}

type_text "1.5+2.25="
keys ctrl+c
expect_clipboard "3.75" "Ctrl+C with nothing selected after 1.5+2.25="
echo "x11-clipboard: copied 3.75"

# xclip serves the clipboard from the foreground until another program takes the selection over.
printf '3' | xclip -quiet -selection clipboard -i >"$workdir/xclip.log" 2>&1 &
xclip_pid=$!
expect_clipboard "3" "xclip holding the clipboard"
keys Escape
type_text "2+"
keys ctrl+v
type_text "="
keys ctrl+c
expect_clipboard "5" "2+, Ctrl+V of 3, ="
echo "x11-clipboard: pasted 3 into 2+ and read 5"

# The primary selection is served by xclip as the clipboard is. The display lies at the top of the window's
# client area, below the menu bar: the window's height is the menu bar's and the client area's (214 pixels).
printf '6' | xclip -quiet -selection primary -i >"$workdir/primary.log" 2>&1 &
primary_pid=$!
for _ in $(seq 50); do
    [ "$(timeout 2 xclip -o -selection primary 2>/dev/null || true)" = "6" ] && break
    sleep 0.1
done
height="$(timeout 5 xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')"
[ -n "$height" ] || fail "could not read the window's height"
keys Escape
type_text "4+"
timeout 10 xdotool mousemove --window "$window" 116 $((height - 214 + 11)) click 2 || fail "middle click on the display"
type_text "="
keys ctrl+c
expect_clipboard "10" "4+, a middle click pasting 6 from the primary selection, ="
echo "x11-clipboard: middle-clicked 6 into 4+ and read 10"

# The German layout has a decimal comma and a dead circumflex. The window follows the change of layout as a
# desktop's layout switch makes it.
layout="$(timeout 5 setxkbmap -query | sed -n 's/^layout: *//p')"
[ -n "$layout" ] || fail "could not read the keyboard layout"
timeout 10 setxkbmap de || fail "setxkbmap de"
keys Escape
type_text "1,5+1="
keys ctrl+c
expect_clipboard "2.5" "1,5+1= under the German layout"
echo "x11-clipboard: typed 1,5+1= under the German layout and read 2.5"
keys Escape
type_text "2"
keys dead_circumflex
type_text "10="
keys ctrl+c
expect_clipboard "1024" "2, the dead circumflex, 10= under the German layout"
echo "x11-clipboard: typed 2 ^ 10 = with the dead circumflex and read 1024"
timeout 10 setxkbmap "$layout" || fail "could not set the layout back to $layout"
layout=""

kill -0 "$velmora_pid" 2>/dev/null || fail "velmora ended during the test: $(cat "$workdir/velmora.log")"

# The window's own tests of the primary selection skip themselves on Qt's offscreen platform.
timeout 120 "$shell_tests" --gtest_filter='ClipboardTest.*:TapeWindowTest.*' >"$workdir/shell_tests.log" 2>&1 \
    || { tail -n 40 "$workdir/shell_tests.log"; fail "the window's clipboard and tape tests on X11"; }
grep -q '^\[  SKIPPED \] ClipboardTest.AMiddleClick' "$workdir/shell_tests.log" \
    && fail "the window's clipboard tests found no primary selection on X11"
echo "x11-clipboard: the window's clipboard and tape window tests passed on X11"
echo "x11-clipboard: passed"
