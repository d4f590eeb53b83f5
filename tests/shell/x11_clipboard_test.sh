#!/usr/bin/env bash
# The window's clipboard end to end, under a real X server: starts its own Xvfb on a display number the
# server picks as free, runs velmora there with no window manager, types with xdotool and talks to the
# clipboard with xclip.
#   1. types 1.5+2.25=, presses Ctrl+C with nothing selected, and reads 3.75 from the clipboard;
#   2. puts 3 on the clipboard, types 2+, presses Ctrl+V and =, and reads 5 back through Ctrl+C.
# Every step has a time limit, everything started here is stopped on the way out, and the exit status is
# non-zero when a step fails. Usage: tests/shell/x11_clipboard_test.sh [path/to/velmora]
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/shell/stop_processes.sh
source tests/shell/stop_processes.sh

velmora="${1:-build/release/shell/velmora}"

fail() {
    echo "x11-clipboard: FAIL: $*" >&2
    exit 1
}

for tool in Xvfb xdotool xclip timeout; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done
[ -x "$velmora" ] || fail "no program at $velmora (build the release preset first)"

workdir="$(mktemp -d)"
xvfb_pid=""
velmora_pid=""
xclip_pid=""

stop() {
    # The programs first, then the server.
    stopProcesses "$xclip_pid" "$velmora_pid" "$xvfb_pid"
    rm -rf "$workdir"
}
trap stop EXIT
trap 'exit 130' INT TERM

# Xvfb writes the number of the display it found free to descriptor 3 once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
    sleep 0.1
done
[ -s "$workdir/display" ] || fail "Xvfb gave no display number within 10 s"
DISPLAY=":$(head -n 1 "$workdir/display")"
export DISPLAY
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
echo "x11-clipboard: Xvfb on $DISPLAY"

"$velmora" >"$workdir/velmora.log" 2>&1 &
velmora_pid=$!

# The window appears once Qt has mapped it; without a window manager the program's own windows are the
# only ones with its process id.
window=""
for _ in $(seq 100); do
    window="$(timeout 5 xdotool search --onlyvisible --pid "$velmora_pid" 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    kill -0 "$velmora_pid" 2>/dev/null || fail "velmora ended early: $(cat "$workdir/velmora.log")"
    sleep 0.1
done
[ -n "$window" ] || fail "velmora's window did not appear within 10 s"

# Without a window manager nothing activates a window, so the test gives it the keyboard focus itself.
timeout 10 xdotool windowfocus --sync "$window" || fail "could not give the window the focus"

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

kill -0 "$velmora_pid" 2>/dev/null || fail "velmora ended during the test: $(cat "$workdir/velmora.log")"
echo "x11-clipboard: passed"
