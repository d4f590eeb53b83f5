#!/usr/bin/env bash
# Renders the calculator's window, as it opens, to docs/velmora.png and, in the colours of a dark desktop
# theme, to docs/velmora-dark.png (or into the folder given) on Qt's offscreen platform, so that no screen
# is needed. The README shows both pictures.
set -euo pipefail
cd "$(dirname "$0")/.."

folder="${1:-docs}"
cmake --preset release >/dev/null
cmake --build --preset release --target velmora-screenshot
mkdir -p "$folder"
QT_QPA_PLATFORM=offscreen build/release/shell/velmora-screenshot "$folder/velmora.png"
QT_QPA_PLATFORM=offscreen build/release/shell/velmora-screenshot --dark "$folder/velmora-dark.png"
QT_QPA_PLATFORM=offscreen build/release/shell/velmora-screenshot --points 14 "$folder/velmora-14pt.png"
echo "screenshot: wrote $folder/velmora.png, $folder/velmora-dark.png and $folder/velmora-14pt.png"
