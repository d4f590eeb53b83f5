# Sourced by the window's script tests (x11_clipboard_test.sh, atspi_test.sh, palette_contrast_test.sh,
# wayland_on_top_test.sh), which start servers and programs of their own and must leave
# none behind, whatever step fails. Each sets script_name, the word its messages start with, before it
# sources this file.
# The callers set script_name, workdir and velmora, which shellcheck cannot see from here.
# shellcheck shell=bash disable=SC2154

# Says what failed, on standard error after the script's name, and ends the script with status 1; its trap
# then stops what it started.
fail() {
    echo "$script_name: FAIL: $*" >&2
    exit 1
}

# Fails unless every program named is installed, naming the first one missing.
requireTools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
    done
}

# Fails unless each path given is a program of the build.
requireBuilt() {
    local program
    for program in "$@"; do
        [ -x "$program" ] || fail "no program at $program (build the release preset first)"
    done
}

# Stops each process id given, in the order given (the programs before the servers they talk to), each only
# by the id it was started with. A process that does not end within two seconds is killed outright. Empty
# ids, for processes not started yet, are passed over.
stopProcesses() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# Starts Xvfb on a free display and returns once it accepts clients: sets xvfb_pid, and DISPLAY and
# QT_QPA_PLATFORM for X11 alone (no Wayland). The caller's $workdir holds the server's log; a server that
# does not start fails the script.
startXvfb() {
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
}

# Starts velmora ($velmora) on that display and waits until its window is mapped and has the keyboard focus:
# sets velmora_pid and window. Its output goes to $workdir/velmora.log.
startVelmora() {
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
}
