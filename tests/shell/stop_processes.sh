# Sourced by the window's script tests (x11_clipboard_test.sh, wayland_on_top_test.sh), which start servers
# and programs of their own and must leave none behind, whatever step fails.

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
