#!/usr/bin/env bash
# Tries the committed tree as a new user of Debian 13 ("trixie") would: it makes a minimal Debian 13 system
# with debootstrap in a scratch folder outside this checkout, clones this checkout's HEAD into it (so only
# committed work is tested), and runs there scripts/run.sh (which installs the run set of
# scripts/install-deps.sh, builds the release preset and, with no display, falls back to velmora-keys), then
# the release tests with ctest, the golden key lines among them. Nothing else is installed there: no cross
# toolchains, no X server (the window's tests run on Qt's offscreen platform).
#
# It needs root (debootstrap, mount and chroot; it asks sudo when run as another user) and the network
# (debootstrap's default mirror). On the way out it unmounts what it mounted and deletes the scratch folder,
# but only when findmnt shows nothing mounted below it any more; otherwise it says what is still mounted and
# deletes nothing. Each step says what it does, a failure says which step broke, and the end prints how
# long each phase took.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then
        exec sudo -- "$PWD/scripts/test-debian13.sh" "$@"
    fi
    echo "test-debian13: FAILED: this step needs root (debootstrap, mount, chroot) and sudo is missing" >&2
    exit 1
fi

timings=()
phaseStart=$SECONDS
endPhase() {
    timings+=("$1 $((SECONDS - phaseStart)) s")
    phaseStart=$SECONDS
}
timeTaken() {
    local joined
    joined="$(printf '%s, ' "${timings[@]}")"
    echo "${joined%, }${timings[*]:+; }$SECONDS s in all"
}
fail() {
    echo "test-debian13: FAILED at step '$1': $2 (time taken: $(timeTaken))" >&2
    exit 1
}
for tool in debootstrap git findmnt chroot mount umount; do
    command -v "$tool" >/dev/null || fail "tools" "$tool is missing (scripts/install-deps.sh test installs it)"
done

source="$PWD"
# The clone is made by root from a checkout that may belong to the user who called sudo; git refuses to read
# another user's repository unless told that it is safe.
git=(git -c safe.directory="$source")
head="$("${git[@]}" rev-parse HEAD)" || fail "clone" "git could not read this checkout's HEAD"
if [ -n "$("${git[@]}" status --porcelain --untracked-files=no)" ]; then
    echo "test-debian13: this checkout has uncommitted changes; they are not tested, only commit $head"
fi

scratch="$(mktemp -d /var/tmp/velmora-debian13.XXXXXX)"
root="$scratch/trixie"
mounted=()

# Undoes the mounts in reverse order, then deletes the scratch folder only when nothing is mounted below it:
# rm would otherwise reach into the host's /dev or /proc through a mount that is still there.
cleanUp() {
    local status=$?
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        umount "${mounted[index]}" || echo "test-debian13: could not unmount ${mounted[index]}" >&2
    done
    local below
    below="$(findmnt --list --noheadings --output TARGET | awk -v top="$scratch" \
        '$0 == top || substr($0, 1, length(top) + 1) == top "/"')"
    if [ -n "$below" ]; then
        echo "test-debian13: FAILED at step 'clean up': still mounted below $scratch, so nothing was deleted:" >&2
        echo "$below" >&2
        exit 1
    fi
    rm -rf --one-file-system "$scratch"
    exit "$status"
}
trap cleanUp EXIT
# An interrupt ends the script through the same clean-up.
trap 'echo "test-debian13: interrupted" >&2; exit 130' INT TERM HUP

# Runs a command inside the Debian 13 system with a clean environment, so that nothing of this machine's
# (a display, a compiler choice, a locale) leaks into the test. No DISPLAY: run.sh must take its fallback.
inside() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        CMAKE_BUILD_PARALLEL_LEVEL=2 bash -c "cd /root/velmora && $1"
}

echo "test-debian13: making a minimal Debian 13 system in $root (debootstrap --variant=minbase trixie)"
debootstrap --variant=minbase trixie "$root" >"$scratch/debootstrap.log" 2>&1 \
    || { tail -n 30 "$scratch/debootstrap.log" >&2; fail debootstrap "debootstrap could not make the system (above)"; }
endPhase debootstrap

echo "test-debian13: mounting /proc /sys /dev /dev/pts /dev/shm into it and copying /etc/resolv.conf"
for place in proc sys dev dev/pts dev/shm; do
    mkdir -p "$root/$place"
    mount --bind "/$place" "$root/$place" || fail "mount" "could not bind-mount /$place"
    mounted+=("$root/$place")
done
cp --dereference --remove-destination /etc/resolv.conf "$root/etc/resolv.conf" \
    || fail "mount" "could not copy /etc/resolv.conf"
# Packages must not start services in a system that is only being tested.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

echo "test-debian13: cloning commit $head into /root/velmora there"
"${git[@]}" clone --quiet --no-hardlinks "$source" "$root/root/velmora" || fail "clone" "could not clone $source"
git -C "$root/root/velmora" checkout --quiet --detach "$head" || fail "clone" "the clone has no commit $head"

# run.sh installs what it needs itself; installing first, through the same set, times apt apart from the build.
echo "test-debian13: installing what building and running need (scripts/install-deps.sh run)"
inside 'scripts/install-deps.sh run' || fail "apt" "scripts/install-deps.sh run failed (above)"
endPhase apt

echo "test-debian13: running scripts/run.sh without a display"
inside 'scripts/run.sh' | tee "$scratch/run.log" || fail "run.sh" "scripts/run.sh failed (above)"
grep -q '^run: no display found' "$scratch/run.log" \
    || fail "run.sh" "scripts/run.sh did not say that it fell back to velmora-keys without a display"
endPhase "build and run.sh"

echo "test-debian13: running the release tests and the golden key lines (ctest --preset release)"
inside 'ctest --preset release -j 2' || fail "ctest" "the release tests failed in Debian 13 (above)"
endPhase ctest

echo "test-debian13: Debian 13 builds, runs and passes every release test; $(timeTaken)"
