#!/usr/bin/env bash
# velmora-keys against bc -l: installs bc, hyperfine and python3 when missing, builds velmora-keys, then runs
# benchmarks/keys_vs_bc.py, which generates 100,000 typical calculations in both languages, checks that the
# two programs give the same answers, and times the whole file and the start-up for one line.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/install-deps.sh bc hyperfine python3
cmake --preset release >/dev/null
cmake --build --preset release --parallel 2 --target velmora-keys
exec python3 benchmarks/keys_vs_bc.py "$@"
