#!/usr/bin/env bash
# velmora-keys against bc -l: installs bc, hyperfine and python3 when missing, builds velmora-keys, then runs
# benchmarks/keys_vs_bc.py, which generates 100,000 typical calculations in both languages, checks that the
# two programs give the same answers, and times the whole file and the start-up for one line. Its options
# pass through: --functions races 20,000 function keys; --two-operand races 100,000 single operations of two
# decimals (`359337.48 + 125.07 =`) against bc -l at scale=19, best of --runs; --keys PATH races another
# velmora-keys build (a copy kept from before a change, say) on the same file.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
scripts/install-deps.sh bc hyperfine python3
cmake --preset release >/dev/null
cmake --build --preset release --parallel 2 --target velmora-keys
exec python3 benchmarks/keys_vs_bc.py "$@"
