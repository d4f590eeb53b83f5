#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in both presets: release, and debug with
# AddressSanitizer and UndefinedBehaviorSanitizer; then checks the release build's install and Debian
# package. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
for preset in release debug-asan; do
    echo "test: configuring and building the $preset preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    echo "test: running the $preset tests"
    ctest --preset "$preset" -j "$(nproc)"
done
scripts/check-package.sh build/release
echo "test: all tests passed in both presets"
