#!/usr/bin/env bash
# Installs what is missing, checks that the C++ files follow .clang-format (scripts/check-format.sh), then
# builds and runs every test in both presets (release, and debug with AddressSanitizer and
# UndefinedBehaviorSanitizer), copies and pastes through the release window under a real X server (Xvfb),
# opens it in a headless Wayland session (weston) and checks that it goes through XWayland and asks to stay
# on top, cross-builds for 64-bit Arm, 32-bit Arm and 32-bit x86 and runs the tests and the golden key lines
# of each under qemu (scripts/test-cross.sh), checks the release build's install and Debian package, builds
# and tests the committed tree again in a fresh minimal Debian 13 system (scripts/test-debian13.sh, which
# needs root and the network), fuzzes the engine for a minute from the seed corpus, and runs clang-tidy 19
# over the sources. Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
start=$SECONDS

scripts/install-deps.sh
echo "test: checking the layout of the C++ files against .clang-format"
scripts/check-format.sh
for preset in release debug-asan; do
    echo "test: configuring and building the $preset preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$jobs"
    echo "test: running the $preset tests"
    ctest --preset "$preset" -j "$jobs"
    if [ "$preset" = release ]; then
        echo "test: copying and pasting through the clipboard of a real X server (Xvfb)"
        tests/shell/x11_clipboard_test.sh build/release/shell/velmora
        echo "test: opening the window in a headless Wayland session (weston) through XWayland, on top"
        tests/shell/wayland_on_top_test.sh build/release/shell/velmora
    fi
done
# After the release preset: its velmora-keys is the reference for the other processors' ones.
for architecture in arm64 armhf i386; do
    scripts/test-cross.sh "$architecture"
done
scripts/check-package.sh build/release
# The committed tree, cloned into a fresh minimal Debian 13 system: run.sh, the release build and its tests.
scripts/test-debian13.sh

# The fuzzer writes what it finds into build/fuzz (new inputs, and a crash-* file for a failing input); the
# committed seed corpus and the kept crash inputs are only read.
fuzz_seconds="${VELMORA_FUZZ_SECONDS:-60}"
echo "test: building the fuzz preset and fuzzing the engine for $fuzz_seconds seconds"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$jobs"
mkdir -p build/fuzz/corpus
build/fuzz/fuzz/velmora_engine_fuzzer -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ build/fuzz/corpus fuzz/corpus fuzz/regressions 2>build/fuzz/fuzz.log \
    || { tail -n 60 build/fuzz/fuzz.log; echo "test: the fuzzer found a failing input (see build/fuzz/crash-*)"; exit 1; }
grep -E '^#[0-9]+[[:space:]]+DONE|^stat::' build/fuzz/fuzz.log

echo "test: running clang-tidy 19 on engine/ fixedpoint/ floatfn/ cli/ fuzz/"
run-clang-tidy-19 -clang-tidy-binary clang-tidy-19 -p build/fuzz -j "$jobs" -quiet \
    "$PWD/(engine|fixedpoint|floatfn|cli|fuzz)/" >build/fuzz/clang-tidy.log 2>&1 \
    || { cat build/fuzz/clang-tidy.log; echo "test: clang-tidy found problems"; exit 1; }

echo "test: all tests passed (release, debug-asan, arm64, armhf, i386), the fuzzer and clang-tidy found nothing ($((SECONDS - start)) s)"
