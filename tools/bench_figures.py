#!/usr/bin/env python3
"""Today's figures of the benchmarks, from one run, as docs/testing.md lists them.

Runs every benchmark of build/bench on one core with repetitions and reads the
medians of both clocks Google Benchmark keeps: the processor time of the thread
that runs the benchmark ("CPU") and the time on the wall ("wall"). Then runs
every benchmark that has a budget under callgrind, which counts the instructions
of each call of what the user waits for (the click's handler, the search, the
look-up of a typed place, a pass over the notation rows, the first read of the
zone areas and the first clock look-up, each in a fresh process), whatever
else the machine is doing. Prints the table of docs/testing.md's
"Today's figures", to be pasted there whole, so that every figure of it comes
from the same run.

    tools/bench_figures.py                 # core 3, 5 repetitions, build/
    tools/bench_figures.py --core 6 --repetitions 10 --build build

Needs valgrind (callgrind) and taskset; takes some ten minutes.
"""

import argparse
import datetime
import fnmatch
import json
import os
import re
import subprocess
import sys
import tempfile

# The benchmarks of a click or a search, the functions whose instructions
# callgrind counts (what runs from the click to the joined document, or the
# search itself), and how often a repetition calls them: the year forecast's
# benchmark makes a forecast before it measures one. Callgrind switches counting
# on and off thread by thread, so the search names what its threads run too: the
# threads that score the candidates.
COUNTED = [
    ("BM_PersonalHoroscope", ["Command30_Click(Session&, SquareChart*)"], 1),
    ("BM_YearForecast", ["Compute_Click(Session&)"], 2),
    ("BM_ForecastByDays/365", ["Command77_Click(Session&)"], 1),
    ("BM_Rectification/1", ["rectification_candidate_search(Session&)", "std::thread::_State_impl<*score_candidates*_M_run()"], 1),
]
# The benchmarks with a budget whose every iteration is one call of a function
# that reads nothing the first call would read for the later ones: callgrind
# counts them all and the call count divides.
COUNTED_PER_CALL = [
    ("BM_ZoneOfPlace/0", "ZoneAreas::zone_of_place*"),
    ("BM_ZoneOfPlace/1", "ZoneAreas::zone_of_place*"),
    ("BM_EveryNotationRowOnReferenceChart", "*every_notation_row*"),
]
# The benchmarks of a fresh process, its program (bench/fresh), the arguments
# its benchmark gives it ("{data}": the shipped data folder) and the functions
# whose instructions are what the program times: the read of the zone areas and
# the answer for the same place; the first clock look-up, the read of tzdata.zi
# within it.
FRESH_PROCESSES = [
    ("BM_ZoneAreasFreshProcess", "zone_areas_first_place", ["{data}/zone_areas.bin", "59.3706", "28.2106"],
     ["read_zone_areas*", "ZoneAreas::zones_of_place*"]),
    ("BM_TzFirstLookupFreshProcess", "tz_first_lookup", ["Europe/Moscow", "1985", "5", "15", "14.5"],
     ["tz_database_offsets*"]),
]
# With a minimum time this short, each repetition of a benchmark is one
# iteration: one call of the function measured, on a session of its own, after
# the first repetition has read the tables that the program keeps.
ONE_ITERATION = "--benchmark_min_time=0.000000001"
FEW, MORE = 2, 6


def run_benchmarks(bench, core, repetitions):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run(["taskset", "-c", str(core), bench, f"--benchmark_repetitions={repetitions}",
                        "--benchmark_report_aggregates_only=true", f"--benchmark_out={out.name}",
                        "--benchmark_out_format=json"], check=True, stdout=subprocess.DEVNULL)
        with open(out.name, encoding="utf-8") as f:
            report = json.load(f)
    medians = {}
    for b in report["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        medians[b["run_name"]] = b
    return report["context"], medians


def instructions(bench, core, name, functions, repetitions):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["taskset", "-c", str(core), "valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                        "--collect-atstart=no", *(f"--toggle-collect={f}" for f in functions), bench,
                        f"--benchmark_filter=^{re.escape(name)}(/|$)", ONE_ITERATION,
                        f"--benchmark_repetitions={repetitions}"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    return int(line.split()[1])
    raise RuntimeError(f"callgrind wrote no total for {name}")


def instructions_per_call(bench, core, name, functions, calls_per_repetition):
    """The instructions of one call of `functions`, the first repetition of the
    process left out: the difference of two runs of FEW and MORE repetitions."""
    few = instructions(bench, core, name, functions, FEW)
    more = instructions(bench, core, name, functions, MORE)
    return (more - few) / ((MORE - FEW) * calls_per_repetition)


def callgrind(core, command, functions):
    """The callgrind output of `command` counting inside `functions` only."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["taskset", "-c", str(core), "valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                        "--collect-atstart=no", *(f"--toggle-collect={f}" for f in functions), *command],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return subprocess.run(["callgrind_annotate", "--tree=caller", "--inclusive=yes", out], check=True,
                              capture_output=True, text=True).stdout


def total_of(annotated):
    for line in annotated.splitlines():
        if line.strip().endswith("PROGRAM TOTALS"):
            return int(line.split()[0].replace(",", ""))
    raise RuntimeError("callgrind_annotate gave no total")


def calls_of(annotated, pattern):
    """How often the callers called the function `pattern` names, from a
    caller tree: each function's line (" * ") follows those of its callers
    (" < "), which end in the count of their calls, "(N x)"."""
    calls, callers = 0, 0
    for line in annotated.splitlines():
        caller = re.match(r"^\s*[\d,]+ \([^)]*\)\s+<.*\(([\d,]+)x\)", line)
        if caller:
            callers += int(caller.group(1).replace(",", ""))
            continue
        function = re.match(r"^\s*[\d,]+ \([^)]*\)\s+\*\s+[^:]*:(.*?)(?: \[[^]]*\])?$", line)
        if function and fnmatch.fnmatchcase(function.group(1), pattern):
            calls += callers
        if not line.strip() or function:
            callers = 0
    return calls


def per_call(bench, core, name, pattern):
    """The instructions of one call of the function, the mean over every call of
    a short run: the total divided by the calls its callers made."""
    annotated = callgrind(core, [bench, f"--benchmark_filter=^{re.escape(name)}$", "--benchmark_min_time=0.05"],
                          [pattern])
    calls = calls_of(annotated, pattern)
    if calls == 0:
        raise RuntimeError(f"callgrind counted no call of {pattern} in {name}")
    return total_of(annotated) / calls


def fresh_process(build, core, program, args, functions):
    data = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "data")
    command = [os.path.join(build, program), *(a.replace("{data}", data) for a in args)]
    return total_of(callgrind(core, command, functions))


def count_text(instructions):
    if instructions >= 1e6:
        return f"{instructions / 1e6:.2f} M"
    return f"{instructions / 1e3:.1f} k"


def time_text(nanoseconds):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if nanoseconds >= scale:
            value = nanoseconds / scale
            break
    else:
        unit, value = "ns", nanoseconds
    digits = 0 if value >= 100 else 1 if value >= 10 else 2
    return f"{value:.{digits}f} {unit}"


def nanoseconds(entry, key):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[entry.get("time_unit", "ns")]
    return entry[key] * scale


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--core", type=int, default=3)
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--build", default="build")
    args = parser.parse_args()
    bench = os.path.join(args.build, "bench")
    if not os.access(bench, os.X_OK):
        sys.exit(f"{bench} is missing: build first (scripts/build.sh)")

    context, medians = run_benchmarks(bench, args.core, args.repetitions)
    counted = {name: instructions_per_call(bench, args.core, name, functions, calls)
               for name, functions, calls in COUNTED}
    counted.update({name: per_call(bench, args.core, name, pattern) for name, pattern in COUNTED_PER_CALL})
    counted.update({name: fresh_process(args.build, args.core, program, program_args, functions)
                    for name, program, program_args, functions in FRESH_PROCESSES})

    mhz = context.get("mhz_per_cpu")
    load = context.get("load_avg") or []
    print(f"Figures of {datetime.date.today().isoformat()}: medians of {args.repetitions} repetitions on core "
          f"{args.core} of a machine with {context.get('num_cpus')} processors ({mhz} MHz), load average "
          f"{', '.join(f'{x:.1f}' for x in load)} at the start; instructions per call by callgrind "
          "(tools/bench_figures.py).")
    print()
    print("| benchmark | CPU | wall | instructions per call |")
    print("|---|---|---|---|")
    for name, entry in medians.items():
        shown = re.sub(r"/(real|manual)_time$", "", name)
        cpu = time_text(nanoseconds(entry, "cpu_time"))
        wall = time_text(nanoseconds(entry, "real_time"))
        if name.endswith("/manual_time"):
            # A fresh process a measurement: the time it reports is its own
            # processor time for the read and the answer, the counter the
            # whole process's, start included; its wall time is not kept.
            cpu = (f"{time_text(nanoseconds(entry, 'real_time'))} (the read and the answer), "
                   f"{time_text(entry['process_cpu_ms'] * 1e6)} (the whole process)")
            wall = "—"
        elif name.endswith("/real_time"):
            # The work runs on threads of its own, whose time the benchmark's
            # thread does not count: only the wall time says what the user waits.
            cpu = "—"
        counted_text = count_text(counted[shown]) if shown in counted else ""
        print(f"| `{shown}` | {cpu} | {wall} | {counted_text} |")

if __name__ == "__main__":
    main()
