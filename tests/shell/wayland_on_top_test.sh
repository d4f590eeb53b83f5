#!/usr/bin/env bash
# The window in a Wayland session: starts its own headless weston in a private runtime folder and an
# XWayland server on it, then runs velmora there as a Wayland desktop starts programs (WAYLAND_DISPLAY and
# DISPLAY both set, no platform chosen).
#   1. velmora opens as an X11 window of XWayland (it is in xwininfo's tree), since only X11 lets a window
#      stay on top, and the window asks to stay above the others (_NET_WM_STATE_ABOVE in _NET_WM_STATE);
#   2. the toolkit says nothing while it opens (no warning about a missing Wayland platform);
#   3. with no display at all, velmora ends with status 1 and one line on standard error.
# The script starts XWayland itself rather than with weston's --xwayland: weston's X11 window manager has no
# "above" and rewrites every window's _NET_WM_STATE to its own states, while the window managers of GNOME
# and KDE keep "above". Without a window manager the state stays as the window asked.
# Every step has a time limit, everything started here is stopped on the way out, and the exit status is
# non-zero when a step fails. Usage: tests/shell/wayland_on_top_test.sh [path/to/velmora]
set -euo pipefail
cd "$(dirname "$0")/../.."
script_name="wayland-on-top"
# shellcheck source=tests/shell/script_helpers.sh
source tests/shell/script_helpers.sh

velmora="${1:-build/release/shell/velmora}"

requireTools weston Xwayland xwininfo xprop timeout
requireBuilt "$velmora"

# mktemp makes the folder readable by its owner only, as a Wayland runtime folder must be.
workdir="$(mktemp -d)"
weston_pid=""
xwayland_pid=""
velmora_pid=""

stop() {
    # The program first, then the X server, then the compositor.
    stopProcesses "$velmora_pid" "$xwayland_pid" "$weston_pid"
    rm -rf "$workdir"
}
trap stop EXIT
trap 'exit 130' INT TERM

export XDG_RUNTIME_DIR="$workdir"
socket="velmora-test"
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --log="$workdir/weston.log" \
    >"$workdir/weston.out" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$workdir/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$workdir/weston.log" "$workdir/weston.out")"
    sleep 0.1
done
[ -S "$workdir/$socket" ] || fail "weston opened no Wayland socket within 10 s: $(cat "$workdir/weston.log")"

# XWayland writes the number of the display it found free to descriptor 3 once it accepts clients.
WAYLAND_DISPLAY="$socket" Xwayland -displayfd 3 -nolisten tcp -noreset 3>"$workdir/display" \
    2>"$workdir/xwayland.log" &
xwayland_pid=$!
for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    kill -0 "$xwayland_pid" 2>/dev/null || fail "XWayland did not start: $(cat "$workdir/xwayland.log")"
    sleep 0.1
done
[ -s "$workdir/display" ] || fail "XWayland gave no display number within 10 s: $(cat "$workdir/xwayland.log")"
display=":$(head -n 1 "$workdir/display")"
echo "wayland-on-top: weston on $socket, XWayland on $display"

env -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$socket" DISPLAY="$display" "$velmora" >"$workdir/velmora.log" 2>&1 &
velmora_pid=$!

# The window's line in XWayland's tree holds its class ("velmora" "Velmora Calculator") and its size; the
# program's are the only windows of this private server.
window=""
for _ in $(seq 100); do
    window="$(DISPLAY="$display" timeout 5 xwininfo -root -tree 2>/dev/null |
        awk '/\("velmora" / && / [0-9]+x[0-9]+\+/ { print $1; exit }' || true)"
    [ -n "$window" ] && break
    kill -0 "$velmora_pid" 2>/dev/null || fail "velmora ended early: $(cat "$workdir/velmora.log")"
    sleep 0.1
done
[ -n "$window" ] || fail "no velmora window in XWayland's window tree within 10 s: $(cat "$workdir/velmora.log")"
echo "wayland-on-top: velmora's window $window is an X11 window of XWayland"

# Qt sets the state when it maps the window; wait for it rather than read it a moment too early.
state=""
for _ in $(seq 50); do
    state="$(DISPLAY="$display" timeout 5 xprop -id "$window" _NET_WM_STATE 2>/dev/null || true)"
    [[ "$state" == *_NET_WM_STATE_ABOVE* ]] && break
    sleep 0.1
done
[[ "$state" == *_NET_WM_STATE_ABOVE* ]] || fail "the window does not ask to stay on top: $state"
echo "wayland-on-top: $state"

kill -0 "$velmora_pid" 2>/dev/null || fail "velmora ended during the test: $(cat "$workdir/velmora.log")"
# The runtime folder is private, so the toolkit has no cause to warn; a warning about a missing platform
# plugin would mean that it tried native Wayland first.
[ ! -s "$workdir/velmora.log" ] || fail "velmora printed while it opened: $(cat "$workdir/velmora.log")"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$velmora" >"$workdir/none.out" 2>"$workdir/none.err" ||
    status=$?
[ "$status" -eq 1 ] || fail "without a display velmora exited with $status, not 1: $(cat "$workdir/none.err")"
if [ "$(wc -l <"$workdir/none.err")" -ne 1 ] || [ -s "$workdir/none.out" ]; then
    fail "without a display velmora did not say so in one line: $(cat "$workdir/none.out" "$workdir/none.err")"
fi
echo "wayland-on-top: without a display: $(cat "$workdir/none.err")"
echo "wayland-on-top: passed"
