#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
echo "run: building (release preset)"
cmake --preset release >/dev/null
cmake --build --preset release

echo "run: the desktop window comes later; here is the headless driver on a short demonstration line:"
echo "run: build/release/cli/velmora-keys 1 2 . 5 back 7"
build/release/cli/velmora-keys 1 2 . 5 back 7
