#!/usr/bin/env python3
"""Measures how fast velmora and the other desktop calculators installed here open, and how much memory they
hold, on one private Xvfb server without a window manager. Each program is timed by map-wait from exec until
the X server maps its top-level window; its RSS and PSS are read 1 s later. All programs take turns in every
round (one warm-up round, then the measured ones), so that a change in the machine's load falls on all of
them alike; the table gives medians and the ratios that the performance targets are about.
benchmarks/startup.sh installs and builds what this needs and then runs it."""

import argparse
import datetime
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build" / "release"

# name, command, role. "toolkit" peers are the GTK and Qt calculators that the targets compare against;
# "x" is the X Toolkit calculator; "reference" rows explain the figures and are compared against nothing.
PROGRAMS = [
    ("velmora", [str(BUILD / "shell" / "velmora")], "velmora"),
    ("plain Qt 6 window", [str(BUILD / "benchmarks" / "velmora-plain-window")], "reference"),
    ("xcalc", ["xcalc"], "x"),
    ("galculator", ["galculator"], "toolkit"),
    ("speedcrunch", ["speedcrunch"], "toolkit"),
    ("speedcrunch, no GL", ["env", "QT_XCB_GL_INTEGRATION=none", "speedcrunch"], "reference"),
    ("kcalc", ["kcalc"], "toolkit"),
    ("qalculate-gtk", ["qalculate-gtk"], "toolkit"),
    ("gnome-calculator", ["gnome-calculator"], "toolkit"),
]

START_UP_AGAINST_TOOLKIT = 0.5  # at most half the time of the fastest GTK or Qt peer
START_UP_AGAINST_XCALC = 1.5
MEMORY_AIM_MIB = 25.0


def installed(command):
    program = command[-1] if command[0] == "env" else command[0]
    return shutil.which(program) is not None or Path(program).is_file()


def start_xvfb(log):
    """Starts Xvfb on a free display and returns (process, display); -displayfd tells when it is ready."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"],
        pass_fds=[write_end], stdout=log, stderr=log)
    os.close(write_end)
    with os.fdopen(read_end) as ready:
        number = ready.readline().strip()
    if not number:
        sys.exit("startup: Xvfb did not start (see its log)")
    return server, ":" + number


def start_session_bus(environment):
    """A desktop session has a D-Bus session bus, and the GTK and KDE programs expect one: without it they
    try to start one each time, which no desktop user waits for."""
    output = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                            env=environment, check=True, capture_output=True, text=True).stdout.split()
    return output[0], int(output[1])


def measure(map_wait, command, environment, settle_ms, log_path):
    result = subprocess.run([map_wait, "--settle", str(settle_ms), "--log", str(log_path), "--", *command],
                            env=environment, capture_output=True, text=True)
    if result.returncode != 0:
        return None
    milliseconds, rss, pss = result.stdout.split()
    return float(milliseconds), int(rss) / 1024, int(pss) / 1024


def machine_description():
    cpu = "unknown processor"
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            cpu = " ".join(line.split(":", 1)[1].split())
            break
    debian = Path("/etc/debian_version").read_text().strip() if Path("/etc/debian_version").exists() else "?"
    return f"{os.cpu_count()} cores of {cpu}, Debian {debian}, Linux {platform.release()}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=10, help="measured rounds after the warm-up (default 10)")
    parser.add_argument("--settle-ms", type=int, default=1000, help="wait after the map before reading memory")
    parser.add_argument("--only", default="", help="comma-separated names of the programs to measure")
    parser.add_argument("--program", action="append", default=[], metavar="NAME=COMMAND",
                        help="another program to measure beside them, for instance an earlier build of velmora "
                             "copied aside (the command is split at blanks); compared with nothing")
    parser.add_argument("--tsv", default=str(ROOT / "build" / "benchmarks" / "startup.tsv"))
    parser.add_argument("--plot", default=str(ROOT / "docs" / "startup-memory.png"),
                        help="PNG to draw; an empty value draws none")
    args = parser.parse_args()

    map_wait = str(BUILD / "benchmarks" / "map-wait")
    chosen = set(args.only.split(",")) if args.only else None
    extra = [(name, command.split(), "reference")
             for name, _, command in (entry.partition("=") for entry in args.program)]
    programs = [(name, command, role) for name, command, role in PROGRAMS + extra
                if installed(command) and (chosen is None or name in chosen)]
    work = Path(tempfile.mkdtemp(prefix="velmora-startup-"))
    logs = Path(args.tsv).parent / "logs"
    logs.mkdir(parents=True, exist_ok=True)
    # Every program gets the same small environment and an empty home, so no settings of this machine's
    # user and no earlier run's files change what it does at start.
    (work / "home").mkdir()
    (work / "runtime").mkdir(mode=0o700)
    environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": str(work / "home"),
                   "XDG_RUNTIME_DIR": str(work / "runtime"), "LANG": "C.UTF-8"}
    with open(logs / "xvfb.log", "w") as xvfb_log:
        server, display = start_xvfb(xvfb_log)
    environment["DISPLAY"] = display
    bus_address, bus_pid = start_session_bus(environment)
    environment["DBUS_SESSION_BUS_ADDRESS"] = bus_address

    samples = {name: [] for name, _, _ in programs}
    try:
        print(f"startup: {len(programs)} programs on Xvfb {display}, 1 warm-up round and {args.runs} measured")
        for round_number in range(args.runs + 1):
            for name, command, _ in programs:
                result = measure(map_wait, command, environment, args.settle_ms,
                                 logs / (name.replace(" ", "_").replace(",", "") + ".log"))
                if result is None:
                    print(f"startup: {name} mapped no window in round {round_number}; see {logs}", file=sys.stderr)
                elif round_number > 0:
                    samples[name].append(result)
            print(f"startup: round {round_number} of {args.runs} done", file=sys.stderr)
    finally:
        os.kill(bus_pid, 15)
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)

    rows = []
    for name, _, role in programs:
        if samples[name]:
            ms, rss, pss = (statistics.median(column) for column in zip(*samples[name]))
            rows.append((name, role, ms, rss, pss, len(samples[name])))
    report(rows, args)


def report(rows, args):
    ours = next((row for row in rows if row[1] == "velmora"), None)
    if ours is None:
        sys.exit("startup: velmora mapped no window; nothing to compare")
    _, _, our_ms, our_rss, our_pss, _ = ours
    when = datetime.date.today().isoformat()
    machine = machine_description()

    print(f"\nStart-up (exec to map) and memory 1 s later, medians of {args.runs} runs, {when}, {machine}\n")
    print(f"| program | runs | start-up ms | RSS MiB | PSS MiB | velmora's time ÷ this | velmora's RSS ÷ this |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    for name, _, ms, rss, pss, runs in rows:
        print(f"| {name} | {runs} | {ms:.1f} | {rss:.1f} | {pss:.1f} | {our_ms / ms:.2f} | {our_rss / rss:.2f} |")

    toolkit = [row for row in rows if row[1] == "toolkit"]
    xcalc = next((row for row in rows if row[0] == "xcalc"), None)
    print("\nTargets:")
    if toolkit:
        fastest = min(toolkit, key=lambda row: row[2])
        ratio = our_ms / fastest[2]
        verdict = "met" if ratio <= START_UP_AGAINST_TOOLKIT else "NOT met"
        print(f"- start-up ≤ {START_UP_AGAINST_TOOLKIT}× the fastest GTK/Qt peer ({fastest[0]}, "
              f"{fastest[2]:.1f} ms): {ratio:.2f}× — {verdict}")
        lightest = min(toolkit, key=lambda row: row[3])
        verdict = "met" if our_rss < lightest[3] else "NOT met"
        print(f"- RSS below every GTK/Qt peer (lightest: {lightest[0]}, {lightest[3]:.1f} MiB): "
              f"{our_rss:.1f} MiB = {our_rss / lightest[3]:.2f}× — {verdict}")
    else:
        print("- no GTK or Qt peer is installed (benchmarks/startup.sh --with-peers installs them)")
    if xcalc:
        ratio = our_ms / xcalc[2]
        verdict = "met" if ratio <= START_UP_AGAINST_XCALC else "NOT met"
        print(f"- start-up ≤ {START_UP_AGAINST_XCALC}× xcalc ({xcalc[2]:.1f} ms): {ratio:.2f}× — {verdict}")
    verdict = "met" if our_rss <= MEMORY_AIM_MIB else "NOT met"
    print(f"- RSS ≤ {MEMORY_AIM_MIB:.0f} MiB (the aim): {our_rss:.1f} MiB — {verdict}")

    tsv = Path(args.tsv)
    tsv.parent.mkdir(parents=True, exist_ok=True)
    with open(tsv, "w") as out:
        out.write("# program\tstart-up ms\tRSS MiB\tPSS MiB\n")
        for name, _, ms, rss, pss, _ in rows:
            out.write(f'"{name}"\t{ms:.1f}\t{rss:.1f}\t{pss:.1f}\n')
    print(f"\nstartup: figures written to {tsv}")
    if args.plot:
        title = f"Start-up and memory under Xvfb, medians of {args.runs} runs, {when}\\n{machine}"
        subprocess.run(["gnuplot", "-e", f"data='{tsv}'; output='{args.plot}'; heading=\"{title}\"",
                        str(ROOT / "benchmarks" / "startup_plot.gp")], check=True)
        print(f"startup: plot drawn to {args.plot}")


if __name__ == "__main__":
    main()
