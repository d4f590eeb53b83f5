#!/usr/bin/env bash
# Cross-builds the engine, velmora-keys and the tests without a window for another processor and runs the
# tests under qemu's user-mode emulator:
#
#     scripts/test-cross.sh arm64|armhf|i386
#
# arm64 is 64-bit Arm, armhf 32-bit Arm with the hardware float ABI, i386 32-bit x86; each is the preset of
# that name (cmake/*.cmake are their toolchain files). Then it runs every line of the golden key files
# (tests/cli/golden/*.txt) through that processor's velmora-keys and through this machine's release build of
# it (build/release, which scripts/test.sh has built by then; it is brought up to date here) and requires the
# same output, display and all, line for line. Prints a diff of the lines that differ and exits non-zero on
# any failure, naming the step that failed. scripts/install-deps.sh (its cross set) installs the cross
# compilers, the libraries of the three processors and qemu.
set -euo pipefail
cd "$(dirname "$0")/.."

architecture="${1:-}"
case "$architecture" in
arm64) emulator=qemu-aarch64-static ;;
armhf) emulator=qemu-arm-static ;;
i386) emulator=qemu-i386-static ;;
*)
    echo "usage: scripts/test-cross.sh arm64|armhf|i386" >&2
    exit 2
    ;;
esac
step="test-cross $architecture"

jobs=2
start=$SECONDS

echo "$step: configuring and building the $architecture preset"
cmake --preset "$architecture" >/dev/null || { echo "$step: FAILED: configuring the $architecture preset (above)"; exit 1; }
cmake --build --preset "$architecture" --parallel "$jobs" || { echo "$step: FAILED: building for $architecture (above)"; exit 1; }
built=$SECONDS

# A failing test does not stop the comparison of the golden lines, which tells more about the fault.
echo "$step: running the $architecture tests under $emulator"
failed=0
ctest --preset "$architecture" -j "$jobs" || { echo "$step: FAILED: tests failed on $architecture (above)"; failed=1; }
tested=$SECONDS

# This machine's velmora-keys is the reference. scripts/test.sh has built it; run alone, this script builds it
# (ninja finds nothing to do when it is up to date).
native=build/release/cli/velmora-keys
{ [ -f build/release/build.ninja ] || cmake --preset release >/dev/null; } \
    && cmake --build --preset release --parallel "$jobs" --target velmora-keys >/dev/null \
    || { echo "$step: FAILED: building this machine's velmora-keys, the reference (above)"; exit 1; }
cross=build/$architecture/cli/velmora-keys

# Each golden line "KEYS => "DISPLAY"" gives its keys; --json shows the display with the memory and operator
# fields, the beeps and the warnings, so that any difference a user could see shows. The tape's golden file
# gives its keys as "> KEYS" lines, followed by what they print; those run with --tape as well, so that the
# tape's entries are compared too.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
differ=0
lines=0
for golden in tests/cli/golden/*.txt; do
    name="$(basename "$golden" .txt)"
    options=(--json)
    if grep -q '^> ' "$golden"; then
        options+=(--tape)
        awk '/^> / { print FNR "\t" substr($0, 3) }' "$golden" >"$scratch/$name.lines"
    else
        awk '!/^$/ && !/^#/ {
                 arrow = index($0, " => \"")
                 if (arrow == 0) { print FILENAME ":" FNR ": not a golden line" > "/dev/stderr"; exit 1 }
                 print FNR "\t" substr($0, 1, arrow - 1)
             }' "$golden" >"$scratch/$name.lines"
    fi
    cut -f2- "$scratch/$name.lines" >"$scratch/$name.keys"
    lines=$((lines + $(wc -l <"$scratch/$name.keys")))

    nativeStatus=0
    "$native" "${options[@]}" <"$scratch/$name.keys" >"$scratch/$name.amd64" 2>/dev/null || nativeStatus=$?
    crossStatus=0
    "$emulator" "$cross" "${options[@]}" <"$scratch/$name.keys" >"$scratch/$name.cross" 2>/dev/null || crossStatus=$?

    if [ "$nativeStatus" -ne "$crossStatus" ]; then
        echo "$step: $golden: velmora-keys ended with status $nativeStatus on amd64 but $crossStatus on $architecture"
        differ=1
    fi
    if [ "$(wc -l <"$scratch/$name.amd64")" -ne "$(wc -l <"$scratch/$name.keys")" ] \
        || [ "$(wc -l <"$scratch/$name.cross")" -ne "$(wc -l <"$scratch/$name.keys")" ]; then
        echo "$step: $golden: velmora-keys did not print one line for each key line"
        diff -u --label amd64 --label "$architecture" "$scratch/$name.amd64" "$scratch/$name.cross" || true
        differ=1
        continue
    fi
    awk -v file="$golden" -v amd64="$scratch/$name.amd64" -v cross="$scratch/$name.cross" -v name="$architecture" '{
            tab = index($0, "\t")
            getline shownAmd64 <amd64
            getline shownCross <cross
            if (shownAmd64 != shownCross) {
                printf "%s:%s: %s\n  amd64: %s\n  %s: %s\n", file, substr($0, 1, tab - 1), substr($0, tab + 1),
                    shownAmd64, name, shownCross
                differ = 1
            }
        }
        END { exit differ }' "$scratch/$name.lines" || differ=1
done

echo "$step: build $((built - start)) s, tests $((tested - built)) s, golden lines $((SECONDS - tested)) s;" \
    "the $architecture step took $((SECONDS - start)) s"
if [ "$differ" -ne 0 ]; then
    echo "$step: FAILED: the $architecture velmora-keys shows something else than the amd64 one (above)"
    failed=1
else
    echo "$step: all $lines golden key lines show the same on $architecture as on amd64"
fi
exit "$failed"
