#!/usr/bin/env bash
# The window as a screen reader meets it, end to end over AT-SPI: starts its own Xvfb on a display number
# the server picks as free and a private D-Bus session bus (on which the accessibility bus and its registry
# start on demand), runs velmora there with accessibility on and no window manager, and lets
# tests/shell/atspi_probe.py listen and type:
#   1. 12+3= typed with xdotool tells assistive technology "15" and nothing else (a value change of the
#      display before Qt 6.8, an announcement from then on);
#   2. after Escape, 2/0= tells it the error text and nothing else;
#   3. 7 MS puts "M" in the memory indicator's accessible text, and MC leaves it empty;
#   4. Ctrl+Shift+T opens the tape, whose window reads as a frame or a dialog titled "Tape".
# Every step has a time limit, everything started here is stopped on the way out, and the exit status is
# non-zero when a step fails.
# Usage: tests/shell/atspi_test.sh [path/to/velmora]
set -euo pipefail
cd "$(dirname "$0")/../.."
script_name="atspi"
# shellcheck source=tests/shell/script_helpers.sh
source tests/shell/script_helpers.sh

velmora="${1:-build/release/shell/velmora}"

requireTools Xvfb xdotool dbus-daemon timeout /usr/bin/python3
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed (scripts/install-deps.sh installs it)"
requireBuilt "$velmora"

workdir="$(mktemp -d)"
xvfb_pid=""
bus_pid=""
velmora_pid=""

stop() {
    # The program first, then the bus (whose own children, the accessibility bus and the registry, end
    # with it), then the server.
    stopProcesses "$velmora_pid" "$bus_pid" "$xvfb_pid"
    rm -rf "$workdir"
}
trap stop EXIT
trap 'exit 130' INT TERM

startXvfb
echo "atspi: Xvfb on $DISPLAY"

# A session bus of the test's own, so that no desktop's screen reader hears the test and the test hears no
# other program. It prints its address and its process id once it listens.
dbus-daemon --session --nofork --print-address=3 --print-pid=4 3>"$workdir/bus-address" 4>"$workdir/bus-pid" \
    2>"$workdir/bus.log" &
bus_pid=$!
for _ in $(seq 100); do
    [ -s "$workdir/bus-address" ] && break
    kill -0 "$bus_pid" 2>/dev/null || fail "dbus-daemon did not start: $(cat "$workdir/bus.log")"
    sleep 0.1
done
[ -s "$workdir/bus-address" ] || fail "dbus-daemon gave no address within 10 s"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$workdir/bus-address")"
export DBUS_SESSION_BUS_ADDRESS
# The accessibility bus is there before velmora starts, as on a desktop: Qt looks for it at start-up and
# does not start it itself. The bus launcher is started by the session bus and ends with it.
timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$workdir/a11y-bus" 2>&1 || fail "the accessibility bus did not start: $(cat "$workdir/a11y-bus")"
# Qt turns its AT-SPI bridge on without waiting for a screen reader to ask for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

startVelmora

timeout 60 /usr/bin/python3 tests/shell/atspi_probe.py || { cat "$workdir/velmora.log" >&2; fail "the probe"; }

kill -0 "$velmora_pid" 2>/dev/null || fail "velmora ended during the test: $(cat "$workdir/velmora.log")"
echo "atspi: passed"
