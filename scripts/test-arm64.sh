#!/usr/bin/env bash
# Cross-builds the engine, velmora-keys and the tests without a window for 64-bit Arm (the arm64 preset) and
# runs the tests under qemu's user-mode emulator. Then it runs every line of the golden key files
# (tests/cli/golden/*.txt) through the arm64 velmora-keys and through this machine's release build of it
# (build/release, which scripts/test.sh has built by then; it is brought up to date here) and requires the
# same output, display and all, line for line. Prints a diff of the lines that differ and exits non-zero on
# any failure. scripts/install-deps.sh installs the cross compiler, the arm64 libraries and qemu.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=2
start=$SECONDS

echo "test-arm64: configuring and building the arm64 preset"
cmake --preset arm64 >/dev/null
cmake --build --preset arm64 --parallel "$jobs"
built=$SECONDS

# A failing test does not stop the comparison of the golden lines, which tells more about the fault.
echo "test-arm64: running the arm64 tests under qemu"
failed=0
ctest --preset arm64 -j "$jobs" || { echo "test-arm64: FAILED: tests failed on arm64 (above)"; failed=1; }
tested=$SECONDS

# This machine's velmora-keys is the reference. scripts/test.sh has built it; run alone, this script builds it
# (ninja finds nothing to do when it is up to date).
native=build/release/cli/velmora-keys
[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
cmake --build --preset release --parallel "$jobs" --target velmora-keys >/dev/null
arm64=build/arm64/cli/velmora-keys

# Each golden line "KEYS => "DISPLAY"" gives its keys; --json shows the display with the memory and operator
# fields, the beeps and the warnings, so that any difference a user could see shows.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
differ=0
lines=0
for golden in tests/cli/golden/*.txt; do
    name="$(basename "$golden" .txt)"
    awk '!/^$/ && !/^#/ {
             arrow = index($0, " => \"")
             if (arrow == 0) { print FILENAME ":" FNR ": not a golden line" > "/dev/stderr"; exit 1 }
             print FNR "\t" substr($0, 1, arrow - 1)
         }' "$golden" >"$scratch/$name.lines"
    cut -f2- "$scratch/$name.lines" >"$scratch/$name.keys"
    lines=$((lines + $(wc -l <"$scratch/$name.keys")))

    nativeStatus=0
    "$native" --json <"$scratch/$name.keys" >"$scratch/$name.amd64" 2>/dev/null || nativeStatus=$?
    armStatus=0
    qemu-aarch64-static "$arm64" --json <"$scratch/$name.keys" >"$scratch/$name.arm64" 2>/dev/null || armStatus=$?

    if [ "$nativeStatus" -ne "$armStatus" ]; then
        echo "test-arm64: $golden: velmora-keys ended with status $nativeStatus on amd64 but $armStatus on arm64"
        differ=1
    fi
    if [ "$(wc -l <"$scratch/$name.amd64")" -ne "$(wc -l <"$scratch/$name.keys")" ] \
        || [ "$(wc -l <"$scratch/$name.arm64")" -ne "$(wc -l <"$scratch/$name.keys")" ]; then
        echo "test-arm64: $golden: velmora-keys did not print one line for each key line"
        diff -u --label amd64 --label arm64 "$scratch/$name.amd64" "$scratch/$name.arm64" || true
        differ=1
        continue
    fi
    awk -v file="$golden" -v amd64="$scratch/$name.amd64" -v arm64="$scratch/$name.arm64" '{
            tab = index($0, "\t")
            getline shownAmd64 <amd64
            getline shownArm64 <arm64
            if (shownAmd64 != shownArm64) {
                printf "%s:%s: %s\n  amd64: %s\n  arm64: %s\n", file, substr($0, 1, tab - 1), substr($0, tab + 1),
                    shownAmd64, shownArm64
                differ = 1
            }
        }
        END { exit differ }' "$scratch/$name.lines" || differ=1
done

echo "test-arm64: build $((built - start)) s, tests $((tested - built)) s, golden lines $((SECONDS - tested)) s;" \
    "the arm64 step took $((SECONDS - start)) s"
if [ "$differ" -ne 0 ]; then
    echo "test-arm64: FAILED: the arm64 velmora-keys shows something else than the amd64 one (above)"
    failed=1
else
    echo "test-arm64: all $lines golden key lines show the same on arm64 as on amd64"
fi
exit "$failed"
