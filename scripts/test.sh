#!/usr/bin/env bash
# Installs what is missing, checks that the C++ files follow .clang-format (scripts/check-format.sh), then
# builds and runs every test in both presets (release, and debug with AddressSanitizer and
# UndefinedBehaviorSanitizer), copies and pastes through the release window under a real X server (Xvfb),
# runs the clipboard's and the tape window's tests there, measures its inks and edges there on the palettes
# of Adwaita, Adwaita-dark and a dark qt6ct scheme, reads it over AT-SPI as a screen reader does (its announced results and the memory indicator),
# opens it in a headless Wayland session (weston) and checks that it goes through XWayland and asks to stay
# on top, cross-builds for 64-bit Arm, 32-bit Arm and 32-bit x86 and runs the tests and the golden key lines
# of each under qemu (scripts/test-cross.sh), checks the release build's install and Debian package, builds
# and tests the committed tree again in a fresh minimal Debian 13 system (scripts/test-debian13.sh, which
# needs root and the network), fuzzes the engine for a minute from the seed corpus, and runs clang-tidy 19
# over the sources. Stops at the first step that fails and names it; at the end it prints each step's time.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
start=$SECONDS
timings=()

# Runs one step: its name, then the command. A failure ends the run with the step's name.
step() {
    local name="$1"
    shift
    local began=$SECONDS
    echo "test: $name"
    if ! "$@"; then
        echo "test: FAILED at step '$name' after $((SECONDS - start)) s (above)"
        exit 1
    fi
    timings+=("$(printf '%5d s  %s' $((SECONDS - began)) "$name")")
}

buildAndTest() {
    cmake --preset "$1" >/dev/null && cmake --build --preset "$1" --parallel "$jobs" && ctest --preset "$1" -j "$jobs"
}

# The fuzzer writes what it finds into build/fuzz (new inputs, and a crash-* file for a failing input); the
# committed seed corpus and the kept crash inputs are only read.
fuzz() {
    cmake --preset fuzz >/dev/null && cmake --build --preset fuzz --parallel "$jobs" || return 1
    mkdir -p build/fuzz/corpus
    build/fuzz/fuzz/velmora_engine_fuzzer -max_total_time="$fuzz_seconds" -print_final_stats=1 \
        -artifact_prefix=build/fuzz/ build/fuzz/corpus fuzz/corpus fuzz/regressions 2>build/fuzz/fuzz.log \
        || { tail -n 60 build/fuzz/fuzz.log; echo "test: the fuzzer found a failing input (see build/fuzz/crash-*)"; return 1; }
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::' build/fuzz/fuzz.log
}

# On the fuzz preset's compile commands, which are clang's.
clangTidy() {
    run-clang-tidy-19 -clang-tidy-binary clang-tidy-19 -p build/fuzz -j "$jobs" -quiet \
        "$PWD/(engine|fixedpoint|floatfn|cli|fuzz)/" >build/fuzz/clang-tidy.log 2>&1 \
        || { cat build/fuzz/clang-tidy.log; echo "test: clang-tidy found problems"; return 1; }
}

step "installing what is missing" scripts/install-deps.sh
step "checking the layout of the C++ files against .clang-format" scripts/check-format.sh
step "building and testing the release preset" buildAndTest release
step "copying and pasting through the clipboard of a real X server, and the tape window there (Xvfb)" \
    tests/shell/x11_clipboard_test.sh build/release/shell/velmora
step "measuring the window's inks and edges on the palettes of Adwaita, Adwaita-dark and qt6ct (Xvfb)" \
    tests/shell/palette_contrast_test.sh build/release/tests/shell/shell_tests
step "reading the window as a screen reader does, over AT-SPI (Xvfb and a private session bus)" \
    tests/shell/atspi_test.sh build/release/shell/velmora
step "opening the window in a headless Wayland session (weston) through XWayland, on top" \
    tests/shell/wayland_on_top_test.sh build/release/shell/velmora
step "building and testing the debug-asan preset" buildAndTest debug-asan
# After the release preset: its velmora-keys is the reference for the other processors' ones.
for architecture in arm64 armhf i386; do
    step "cross-building and testing for $architecture under qemu" scripts/test-cross.sh "$architecture"
done
step "checking the install and the Debian package" scripts/check-package.sh build/release
step "building and testing the committed tree in a fresh Debian 13" scripts/test-debian13.sh
fuzz_seconds="${VELMORA_FUZZ_SECONDS:-60}"
step "building the fuzz preset and fuzzing the engine for $fuzz_seconds seconds" fuzz
step "running clang-tidy 19 on engine/ fixedpoint/ floatfn/ cli/ fuzz/" clangTidy

echo "test: the time of each step:"
printf '    %s\n' "${timings[@]}"
echo "test: all tests passed (release, debug-asan, arm64, armhf, i386, Debian 13), the fuzzer and clang-tidy" \
    "found nothing ($((SECONDS - start)) s)"
