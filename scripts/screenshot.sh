#!/usr/bin/env bash
# Renders the calculator's window, as it opens, to docs/velmora.png (or the file given) on Qt's offscreen
# platform, so that no screen is needed. The README shows this picture.
set -euo pipefail
cd "$(dirname "$0")/.."

output="${1:-docs/velmora.png}"
cmake --preset release >/dev/null
cmake --build --preset release --target velmora-screenshot
mkdir -p "$(dirname "$output")"
QT_QPA_PLATFORM=offscreen build/release/shell/velmora-screenshot "$output"
echo "screenshot: wrote $output"
