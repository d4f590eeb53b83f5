#!/usr/bin/env python3
"""Splits the resident memory of velmora and the plain Qt 6 window mapping by mapping: which libraries'
code and data, which fonts, the heap, anonymous memory and the window's shared pixels. Both run in turns on
one private Xvfb server without a window manager, as in benchmarks/startup.py; map-wait copies each one's
/proc/PID/smaps one second after its window is mapped. The table gives, for every group of mappings, the
median RSS in KiB of each program and the difference against the first, so that every KiB one program
holds above another is put down to a library, a font or the heap.

    benchmarks/memory_by_mapping.py [--runs N] [--program NAME=COMMAND ...]

Without --program it compares the plain window and velmora of build/release; a --program adds a row, for
instance an earlier build of velmora copied aside. benchmarks/startup.sh builds what this needs."""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import startup  # noqa: E402  the same Xvfb, session bus and environment as the start-up benchmark

HEADER = re.compile(r"^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \d+\s*(.*)$")


def group_of(path, permissions, program):
    """The name of the group a mapping is counted in: a library's code and the rest of it apart, every font
    file, the heap, the stack, anonymous memory and the window's shared pixels."""
    if path == "":
        return "anonymous (malloc arenas, large allocations, thread stacks)"
    if path == "[heap]":
        return "heap"
    if path.startswith("["):
        return path
    if path.startswith("/SYSV") or path.startswith("/dev/shm") or path.startswith("/memfd"):
        return "shared memory (the window's pixels sent to the X server)"
    name = os.path.basename(path.replace(" (deleted)", ""))
    if Path(path).resolve() == Path(program).resolve():
        name = "the program itself"
    elif "/fonts/" in path or re.search(r"\.(ttf|otf|pcf|pfb)(\.gz)?$", path):
        return "font " + name
    elif path.endswith(".cache-8") or "/fontconfig/" in path:
        return "font configuration cache " + name
    elif ".so" in name:
        name = re.sub(r"(\.so\.\d+)[\d.]*$", r"\1", name)
    kind = "code" if "x" in permissions else "data"
    return f"{name} {kind}"


def read_smaps(path, program):
    """Resident KiB per group of one smaps copy."""
    sizes = defaultdict(int)
    group = None
    for line in Path(path).read_text().splitlines():
        header = HEADER.match(line)
        if header:
            group = group_of(header.group(4).strip(), header.group(3), program)
        elif line.startswith("Rss:") and group is not None:
            sizes[group] += int(line.split()[1])
    return sizes


def measure(map_wait, command, environment, settle_ms, smaps_path):
    result = subprocess.run([map_wait, "--settle", str(settle_ms), "--smaps", str(smaps_path), "--", *command],
                            env=environment, capture_output=True, text=True)
    if result.returncode != 0:
        return None
    return read_smaps(smaps_path, command[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7, help="measured rounds after the warm-up (default 7)")
    parser.add_argument("--settle-ms", type=int, default=1000, help="wait after the map before reading memory")
    parser.add_argument("--program", action="append", default=[], metavar="NAME=COMMAND",
                        help="another program to measure (the command is split at blanks)")
    parser.add_argument("--min-kib", type=int, default=8, help="hide groups whose medians differ by less")
    args = parser.parse_args()

    build = startup.BUILD
    programs = [("plain Qt 6 window", [str(build / "benchmarks" / "velmora-plain-window")]),
                ("velmora", [str(build / "shell" / "velmora")])]
    for entry in args.program:
        name, _, command = entry.partition("=")
        programs.append((name, command.split()))
    map_wait = str(build / "benchmarks" / "map-wait")

    work = Path(tempfile.mkdtemp(prefix="velmora-smaps-"))
    (work / "home").mkdir()
    (work / "runtime").mkdir(mode=0o700)
    environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(work / "home"),
                   "XDG_RUNTIME_DIR": str(work / "runtime"), "LANG": "C.UTF-8"}
    with open(work / "xvfb.log", "w") as xvfb_log:
        server, display = startup.start_xvfb(xvfb_log)
    environment["DISPLAY"] = display
    bus_address, bus_pid = startup.start_session_bus(environment)
    environment["DBUS_SESSION_BUS_ADDRESS"] = bus_address

    samples = {name: [] for name, _ in programs}
    try:
        for round_number in range(args.runs + 1):
            for name, command in programs:
                sizes = measure(map_wait, command, environment, args.settle_ms, work / "smaps")
                if sizes is None:
                    print(f"memory_by_mapping: {name} mapped no window in round {round_number}", file=sys.stderr)
                elif round_number > 0:
                    samples[name].append(sizes)
            print(f"memory_by_mapping: round {round_number} of {args.runs} done", file=sys.stderr)
    finally:
        os.kill(bus_pid, 15)
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)

    names = [name for name, _ in programs if samples[name]]
    groups = sorted({group for name in names for sizes in samples[name] for group in sizes})
    medians = {name: {group: statistics.median(sizes.get(group, 0) for sizes in samples[name]) for group in groups}
               for name in names}
    totals = {name: statistics.median(sum(sizes.values()) for sizes in samples[name]) for name in names}
    base = names[0]
    print(f"\nResident KiB per group of mappings, medians of {args.runs} runs; differences against {base}\n")
    heading = " | ".join(names) + " | " + " | ".join(f"{name} − {base}" for name in names[1:])
    print(f"| group | {heading} |")
    print("|---|" + "---:|" * (2 * len(names) - 1))

    def spread(group):
        return max(abs(medians[name][group] - medians[base][group]) for name in names)

    shown = [group for group in groups if spread(group) >= args.min_kib]
    for group in sorted(shown, key=lambda group: -max(medians[name][group] - medians[base][group] for name in names)):
        values = " | ".join(f"{medians[name][group]:.0f}" for name in names)
        differences = " | ".join(f"{medians[name][group] - medians[base][group]:+.0f}" for name in names[1:])
        print(f"| {group} | {values} | {differences} |")
    hidden = {name: sum(medians[name][group] - medians[base][group] for group in groups if group not in shown)
              for name in names[1:]}
    print("| smaller groups | " + " | ".join("" for _ in names) + " | "
          + " | ".join(f"{hidden[name]:+.0f}" for name in names[1:]) + " |")
    print("| total RSS | " + " | ".join(f"{totals[name]:.0f}" for name in names) + " | "
          + " | ".join(f"{totals[name] - totals[base]:+.0f}" for name in names[1:]) + " |")


if __name__ == "__main__":
    main()
