#!/usr/bin/env python3
"""Today's figures of the benchmarks, from one run, as docs/testing.md lists them.

Runs every benchmark of build/bench on one core with repetitions and reads the
medians of both clocks Google Benchmark keeps: the processor time of the thread
that runs the benchmark ("CPU") and the time on the wall ("wall"). Then runs the
benchmarks that have a budget under callgrind, which counts the instructions of
each call of the function the user waits for (the click's handler, the search),
whatever else the machine is doing. Prints the table of docs/testing.md's
"Today's figures", to be pasted there whole, so that every figure of it comes
from the same run.

    tools/bench_figures.py                 # core 3, 5 repetitions, build/
    tools/bench_figures.py --core 6 --repetitions 10 --build build

Needs valgrind (callgrind) and taskset; takes some ten minutes.
"""

import argparse
import datetime
import json
import os
import re
import subprocess
import sys
import tempfile

# The benchmarks with a budget, the functions whose instructions callgrind
# counts (what runs from the click to the joined document, or the search
# itself), and how often a repetition calls them: the year forecast's benchmark
# makes a forecast before it measures one. Callgrind switches counting on and
# off thread by thread, so the search names what its threads run too: the
# threads that score the candidates.
COUNTED = [
    ("BM_PersonalHoroscope", ["Command30_Click(Session&, SquareChart*)"], 1),
    ("BM_YearForecast", ["Compute_Click(Session&)"], 2),
    ("BM_ForecastByDays/365", ["Command77_Click(Session&)"], 1),
    ("BM_Rectification/1", ["rectification_candidate_search(Session&)", "std::thread::_State_impl<*score_candidates*_M_run()"], 1),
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
        counted_text = f"{counted[shown] / 1e6:.2f} M" if shown in counted else ""
        print(f"| `{shown}` | {cpu} | {wall} | {counted_text} |")

if __name__ == "__main__":
    main()
