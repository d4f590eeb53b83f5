#!/usr/bin/env bash
# The tape window's tests (shell_tests, TapeWindowTest) under a real X server: starts its own Xvfb on a
# display number the server picks as free and runs them there with no window manager, where, unlike on Qt's
# offscreen platform, opening, closing and activating the windows goes through the X server's focus. The
# server is stopped on the way out, the run has a time limit, and the exit status is non-zero when a test
# fails.
# Usage: tests/shell/tape_window_test.sh [path/to/shell_tests]
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=tests/shell/script_helpers.sh
source tests/shell/script_helpers.sh

shell_tests="${1:-build/release/tests/shell/shell_tests}"

fail() {
    echo "tape-window: FAIL: $*" >&2
    exit 1
}

command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/install-deps.sh installs it)"
[ -x "$shell_tests" ] || fail "no program at $shell_tests (build the release preset first)"

workdir="$(mktemp -d)"
xvfb_pid=""
stop() {
    stopProcesses "$xvfb_pid"
    rm -rf "$workdir"
}
trap stop EXIT
trap 'exit 130' INT TERM

startXvfb
echo "tape-window: Xvfb on $DISPLAY"
if ! timeout 120 "$shell_tests" --gtest_filter='TapeWindowTest.*' >"$workdir/run.log" 2>&1; then
    cat "$workdir/run.log"
    fail "the tape window's tests failed under X11"
fi
grep -E '^\[  PASSED  \]' "$workdir/run.log"
echo "tape-window: the tape window's tests passed under X11"
