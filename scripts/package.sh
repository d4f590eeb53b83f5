#!/usr/bin/env bash
# Builds the Debian package of Velmora Calculator: installs what is missing, then runs CMake's "package"
# workflow (configure and build without tests, then CPack) and prints where the .deb is. Install it with
# sudo apt install ./build/package/velmora-calculator_<version>_amd64.deb
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh build dpkg-dev file
cmake --workflow --preset package
package="$(ls build/package/velmora-calculator_*_amd64.deb)"
echo "package: built $package"
echo "package: install it with: sudo apt install ./$package"
