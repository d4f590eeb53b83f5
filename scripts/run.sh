#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the desktop calculator. Without a display
# to open a window on, it says so and runs the headless driver velmora-keys on a short demonstration.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
echo "run: building (release preset)"
cmake --preset release >/dev/null
cmake --build --preset release

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: starting build/release/shell/velmora"
    exec build/release/shell/velmora
fi

echo "run: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open."
echo "run: the same calculator runs without a window as build/release/cli/velmora-keys; a demonstration:"
echo "run: build/release/cli/velmora-keys 1 2 . 5 back 7"
build/release/cli/velmora-keys 1 2 . 5 back 7
