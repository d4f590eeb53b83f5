#!/usr/bin/env bash
# Start-up time and memory of velmora beside the other desktop calculators: installs what it needs (Xvfb, a
# D-Bus daemon, the X helpers' headers, gnuplot), builds velmora, map-wait and the plain Qt window, then runs
# benchmarks/startup.py, which prints the table and the target ratios and draws docs/startup-memory.png.
# The peers are measured when installed; --with-peers installs them from Debian's packages first.
set -euo pipefail
cd "$(dirname "$0")/.."

with_peers=0
pass=()
for arg in "$@"; do
    if [ "$arg" = "--with-peers" ]; then with_peers=1; else pass+=("$arg"); fi
done

scripts/install-deps.sh run
scripts/install-deps.sh xvfb dbus-daemon libxcb1-dev libxcb-res0-dev pkg-config gnuplot-nox python3
if [ "$with_peers" = 1 ]; then
    # xfonts-base gives xcalc the core fonts it asks for, as on any desktop that has it installed.
    scripts/install-deps.sh x11-apps xfonts-base galculator speedcrunch kcalc qalculate-gtk gnome-calculator
fi

cmake --preset release >/dev/null
cmake --build --preset release --parallel 2 --target velmora velmora-plain-window map-wait
exec python3 benchmarks/startup.py "${pass[@]}"
