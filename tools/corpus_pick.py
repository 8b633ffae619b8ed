#!/usr/bin/env python3
"""Picks the corpus of births by what they decide in the reading code.

    tools/corpus_pick.py [--pool 36000] [--jobs 8] [--write]

One command does it all:
  1. builds the measuring build (scripts/cover-build.sh: the reading code with
     the condition probe, src/report/condition_probe.h);
  2. measures the pool: the first POOL draws of the corpus's seeded generator
     (tests/corpus/corpus.cpp, kSeed) and the births picked by hand, each with
     its personal horoscope, its year forecast and its forecast by days
     (build-cover/tests_corpus --measure, in JOBS processes);
  3. picks, by greedy set cover weighted by what each run costs the corpus
     test, the fewest runs that decide every goal the pool meets: every
     condition and branch of the Vedic readings, the profession analysis, the
     natal readings and the forecasts held and failed, every comparison met on
     its bound, every number written as a bound met from both sides within one
     unit of its last digit (condition_probe.h says what each goal is). Each
     process lists only the first runs that met a goal, so the pick is checked
     by measuring the chosen runs, and picks again for any goal still open,
     until none is;
  4. chooses among the corpus the births every test run checks: the most goals
     for their cost, within a few seconds of the plain build;
  5. prints per area, for the corpus as it stood and as picked, the share of
     the conditions the pool takes both ways that the corpus takes both ways,
     and of the bounds the pool meets from both sides that the corpus meets so;
  6. with --write: writes the births (tests/corpus/chosen.txt), the births that
     decide each line of the reading code and each condition of the profession
     tables (tests/corpus/deciders.txt), and what the pool never meets, with
     each site's nearest values (tests/corpus/unreached.txt).

The pool is the generator's, whose seed stands in corpus.cpp, and the pick is
deterministic (ties go to the earlier draw): the same command on the same code
picks the same corpus. Then `build/tests_corpus --rewrite` writes the reference
of the new corpus. Pick anew when the reading code or the generator changes
enough that goals fall open, and say so in the change.
"""
import argparse
import collections
import heapq
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PROGRAM = os.path.join(ROOT, "build-cover", "tests_corpus")
AREAS = ("vedic", "profession", "natal", "forecast")
GOALS = ("held", "failed", "on the bound", "within its step above", "within its step below")
GOALS_PER_SITE = 5
RUN_BITS = {"personal": 0, "year": 1, "days": 2}
# What a run costs the corpus test, in millions of instructions of the plain
# build (callgrind over thirty draws): the personal horoscope, the year forecast
# and the three days of the forecast by days.
COST = {"personal": 16.5, "year": 6.9, "days": 15.0}
# The births every test run checks: this many millions of instructions, some
# two seconds.
ALWAYS_BUDGET = 6000.0
# The runs listed for each goal by each measuring process of the pool, and by
# the measure of the chosen runs (the births kept for a line).
LISTED = 24
DECIDERS = 4
# The draws one measuring process of the pool runs, and the chosen births.
POOL_PART = 1000
CHOSEN_PART = 300
DECIDERS_PER_LINE = 16


class Sites:
    """The sites of every file read, by key."""

    def __init__(self):
        self.index = {}  # key -> site number
        self.area, self.op, self.bound, self.key, self.text = [], [], [], [], []
        self.nearest = {}  # site -> [below, on, above]

    def read(self, lines):
        """Reads the S and N lines of a file; returns its site numbers by its own ids."""
        local = {}
        for fields in lines:
            if fields[0] == "S":
                _, i, area, op, bound, key, text, _bound_line = fields
                if key not in self.index:
                    self.index[key] = len(self.key)
                    for column, value in ((self.area, area), (self.op, op), (self.bound, bound),
                                          (self.key, key), (self.text, text)):
                        column.append(value)
                local[int(i)] = self.index[key]
        for fields in lines:
            if fields[0] == "N":
                _, i, below, on, above = fields
                kept = self.nearest.setdefault(local[int(i)], [None, 0, None])
                if below != "-" and (kept[0] is None or float(below) > kept[0]):
                    kept[0] = float(below)
                kept[1] += int(on)
                if above != "-" and (kept[2] is None or float(above) < kept[2]):
                    kept[2] = float(above)
        return local


def read_file(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f]


def read_measure(paths, sites):
    """goal -> [how many runs met it, the (birth, run) listed]."""
    met = {}
    for path in paths:
        lines = read_file(path)
        local = sites.read(lines)
        for fields in lines:
            if fields[0] != "G":
                continue
            g = int(fields[1])
            goal = local[g // GOALS_PER_SITE] * GOALS_PER_SITE + g % GOALS_PER_SITE
            entry = met.setdefault(goal, [0, []])
            entry[0] += int(fields[2])
            for r in fields[3:]:
                birth, name = r.split(":")
                entry[1].append((int(birth), name))
        os.remove(path)
    return met


def run_all(commands, jobs):
    """Runs the commands, JOBS at a time; stops at the first failure."""
    waiting, running = list(commands), []
    while waiting or running:
        while waiting and len(running) < jobs:
            running.append(subprocess.Popen(waiting.pop(0), cwd=ROOT))
        for p in list(running):
            if p.poll() is not None:
                running.remove(p)
                if p.returncode != 0:
                    sys.exit(f"failed: {' '.join(p.args)}")
        if running:
            running[0].wait()


def measure_pool(pool, jobs, folder, sites):
    # Draws in parts of a fixed size, whatever the number of processes: each
    # part's births run one after another on one session.
    step = POOL_PART
    parts = [(first, min(first + step - 1, pool)) for first in range(1, pool + 1, step)]
    files = [os.path.join(folder, f"pool-{first}.txt") for first, _ in parts]
    run_all([[PROGRAM, "--measure", path, str(first), str(last), str(LISTED)]
             for path, (first, last) in zip(files, parts)], jobs)
    return read_measure(files, sites)


def measure_chosen(chosen, jobs, folder, sites):
    """goal -> [how many chosen runs decide it, the first DECIDERS of them]."""
    births = sorted(chosen)
    # Parts of a fixed size, whatever the number of processes: the runs listed
    # for a goal are the first of its part, the same on every machine.
    step = CHOSEN_PART
    commands, files = [], []
    for k in range(0, len(births), step):
        listing = os.path.join(folder, f"chosen-{k}.list")
        with open(listing, "w") as f:
            for b in births[k:k + step]:
                f.write(f"{b} {chosen[b]}\n")
        files.append(os.path.join(folder, f"chosen-{k}.txt"))
        commands.append([PROGRAM, "--measure-runs", files[-1], listing, str(DECIDERS)])
    run_all(commands, jobs)
    return read_measure(files, sites)


def cost_of(runs):
    return COST["personal"] + (COST["year"] if runs & 1 else 0) + (COST["days"] if runs & 2 else 0)


def cover(open_goals, met, chosen):
    """Adds to chosen (birth -> runs bits) the runs that meet the open goals, the
    most goals for their cost first. A birth's personal horoscope runs before
    each of its forecasts: a forecast of a birth not chosen yet brings the
    horoscope's goals and cost with it."""
    by_run = collections.defaultdict(set)
    for goal in open_goals:
        for r in met[goal][1]:
            by_run[r].add(goal)

    def picked(r):
        birth, name = r
        return birth in chosen and (name == "personal" or bool(chosen[birth] & RUN_BITS[name]))

    def cost(r):
        birth, name = r
        return (0.0 if birth in chosen else COST["personal"]) + (COST[name] if name != "personal" else 0.0)

    def goals(r):
        birth, name = r
        out = by_run.get(r, set())
        if name != "personal" and birth not in chosen:
            out = out | by_run.get((birth, "personal"), set())
        return out

    left = set(open_goals)
    # Ties go to the earlier draw (the births picked by hand, below 0, last).
    order = lambda r: (r[0] < 0, abs(r[0]), RUN_BITS[r[1]])
    heap = [(-len(goals(r)) / cost(r), order(r), r) for r in by_run]
    heapq.heapify(heap)
    while left and heap:
        ratio, rank, r = heapq.heappop(heap)
        if picked(r):
            continue
        gain = len(goals(r) & left)
        if gain == 0:
            continue
        fresh = -gain / cost(r)
        if fresh > ratio + 1e-12:
            heapq.heappush(heap, (fresh, rank, r))
            continue
        left -= goals(r)
        birth, name = r
        chosen[birth] = chosen.get(birth, 0) | RUN_BITS[name]
        # The birth's forecasts now cost less: they come back with their new ratio.
        for other in ("year", "days"):
            o = (birth, other)
            if o in by_run and not picked(o):
                heapq.heappush(heap, (-len(goals(o) & left) / cost(o), order(o), o))
    return left


def always_checked(chosen, decided):
    """The births every test run checks: greedily the most decided goals (as
    the measure of the chosen runs lists their deciders) for their cost, within
    the budget."""
    by_birth = collections.defaultdict(set)
    for goal, (count, listed) in decided.items():
        for birth, _ in listed:
            by_birth[birth].add(goal)
    left = set(decided)
    out, spent = set(), 0.0
    heap = [(-len(g) / cost_of(chosen[b]), b) for b, g in by_birth.items()]
    heapq.heapify(heap)
    while heap:
        ratio, b = heapq.heappop(heap)
        gain = len(by_birth[b] & left)
        if gain == 0:
            continue
        fresh = -gain / cost_of(chosen[b])
        if fresh > ratio + 1e-12:
            heapq.heappush(heap, (fresh, b))
            continue
        if spent + cost_of(chosen[b]) > ALWAYS_BUDGET:
            continue
        out.add(b)
        spent += cost_of(chosen[b])
        left -= by_birth[b]
    return out


def measure_table(sites, reached, decided):
    """Per area: [conditions both ways, bounds from both sides, met on the bound],
    each as (decided, reached)."""
    out = {area: [[0, 0], [0, 0], [0, 0]] for area in AREAS}
    by_site = collections.defaultdict(set)
    for goal in reached:
        by_site[goal // GOALS_PER_SITE].add(goal % GOALS_PER_SITE)
    for site, kinds in by_site.items():
        area = sites.area[site]
        if area not in AREAS:
            continue
        base = site * GOALS_PER_SITE
        for column, needed in ((0, (0, 1)), (1, (3, 4)), (2, (2,))):
            if all(k in kinds for k in needed):
                out[area][column][1] += 1
                if all(base + k in decided for k in needed):
                    out[area][column][0] += 1
    return out


def print_measure(title, table):
    print(title)
    for area, columns in table.items():
        cells = []
        for name, (d, r) in zip(("conditions both ways", "bounds from both sides", "on the bound"), columns):
            cells.append(f"{name} {100.0 * d / r:5.1f} % of {r}" if r else f"{name} -")
        print(f"  {area:11} " + ", ".join(cells))


def fnv(text):
    h = 14695981039346656037
    for b in text.encode("utf-8"):
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


def without_blanks(text):
    return "".join(c for c in text if c not in " \t\r")


def notation_conditions():
    """The conditions of the profession tables as the program lists them."""
    out = subprocess.run([os.path.join(ROOT, "build-cover", "list_rules"), "--notation"], check=True,
                         capture_output=True, text=True, cwd=ROOT).stdout
    return {without_blanks(line.split("\t")[2]) for line in out.splitlines() if line.count("\t") >= 3}


def deciders_by_line(sites, decided, number_of, conditions):
    """(where, hash) -> the corpus numbers of the births that decide a goal of a
    site on that line: a source line, or a notation condition. Every goal of a
    line keeps one of the births listed for it, however many goals the line
    holds; then the line takes more of the listed births, up to
    DECIDERS_PER_LINE in all, since a birth that meets a bound can still miss a
    change that another condition of the same row hides."""
    listed_by_line = collections.defaultdict(list)
    for goal, (count, listed) in sorted(decided.items()):
        site = goal // GOALS_PER_SITE
        if sites.area[site] not in AREAS or sites.op[site] == "row":
            continue
        key = sites.key[site]
        if key.startswith("notation:"):
            text = without_blanks(sites.text[site])
            if text not in conditions:
                continue
            where = "notation"
        else:
            where, text = key.split(":")[0], without_blanks(sites.text[site])
        listed_by_line[(where, fnv(text))].append([number_of[birth] for birth, _ in listed])
    out = {}
    for line, per_goal in listed_by_line.items():
        births = set()
        for numbers in per_goal:
            if numbers and not births.intersection(numbers):
                births.add(numbers[0])
        for numbers in per_goal:
            for n in numbers:
                if len(births) >= DECIDERS_PER_LINE:
                    break
                births.add(n)
        out[line] = births
    return out


def unreached_lines(sites, reached, unsteady=frozenset()):
    """The sites of the four areas with goals the pool never met, or met only
    after other births (unsteady)."""
    out = []
    for site, key in enumerate(sites.key):
        if sites.area[site] not in AREAS:
            continue
        op = sites.op[site]
        goals = [0, 1] + ([2] if op in ("<", "<=", ">", ">=") else []) + ([3, 4] if sites.bound[site] != "-" else [])
        never = [GOALS[g] for g in goals if site * GOALS_PER_SITE + g not in reached]
        if not never:
            continue
        line = f"{place_of(key)}\tnever {', '.join(never)}"
        after_others = [GOALS[g] for g in goals if site * GOALS_PER_SITE + g in unsteady]
        if after_others:
            line += f" (by the pool only after another birth: {', '.join(after_others)})"
        near = sites.nearest.get(site)
        if near and op not in ("if", "row"):
            bound = float(sites.bound[site]) if sites.bound[site] != "-" else 0.0
            what = "value" if sites.bound[site] != "-" else "difference of the sides"
            below = "-" if near[0] is None else f"{bound + near[0]:.10g}"
            above = "-" if near[2] is None else f"{bound + near[2]:.10g}"
            line += f"\tnearest {what}: below {below}, on the bound {near[1]} times, above {above}"
        out.append(line + "\t" + shortened(sites.text[site]))
    return sorted(out)


def shortened(text, most=80):
    return text if len(text) <= most else text[:most - 1] + "…"


def place_of(key):
    """A site as the listing names it: file:line:column:operator, or for a row
    or a profession condition its table and row, without the condition that
    the listing shows beside it."""
    where, row, rest = key.partition(":0:")
    if row:  # a row of a table or a notation condition: "where:0:ordinal:op:text"
        ordinal, op = rest.split(":")[:2]
        return f"{where}:{ordinal}:{op}"
    return key


def write(name, header, lines):
    with open(os.path.join(ROOT, "tests", "corpus", name), "w", encoding="utf-8") as f:
        f.write(header)
        for line in lines:
            f.write(line + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pool", type=int, default=36000)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--write", action="store_true", help="write the corpus and its lists")
    args = parser.parse_args()

    subprocess.run([os.path.join(ROOT, "scripts", "cover-build.sh")], check=True, cwd=ROOT)
    sites = Sites()
    with tempfile.TemporaryDirectory() as folder:
        before = os.path.join(folder, "before.txt")
        run_all([[PROGRAM, "--measure-corpus", before, "1"]], 1)
        decided_before = read_measure([before], sites)

        met = measure_pool(args.pool, args.jobs, folder, sites)
        reached = {g for g in met if sites.area[g // GOALS_PER_SITE] in AREAS}
        print(f"the pool of {args.pool} draws meets {len(reached)} goals at {len(sites.key)} sites", file=sys.stderr)

        # A goal the pool met, but none of the runs listed for it meets again
        # when measured after other births (a value a run derives from what
        # the run before left in the session): listed apart as unsteady.
        chosen, open_goals, decided, unsteady = {}, set(reached), {}, set()
        for round_number in range(1, 20):
            unsteady |= cover(open_goals, met, chosen)
            decided = measure_chosen(chosen, args.jobs, folder, sites)
            open_goals = reached - set(decided) - unsteady
            cost = sum(cost_of(r) for r in chosen.values())
            print(f"round {round_number}: {len(chosen)} births, {cost / 1000:.1f} G instructions, "
                  f"{len(open_goals)} goals still open, {len(unsteady)} unsteady", file=sys.stderr)
            for goal in sorted(open_goals)[:20]:
                site = goal // GOALS_PER_SITE
                print(f"  open: {GOALS[goal % GOALS_PER_SITE]} {sites.key[site]} ({met[goal][0]} runs of the pool, "
                      f"first {met[goal][1][:3]})", file=sys.stderr)
            if not open_goals:
                break
        conditions = notation_conditions()

    # An unsteady goal the final corpus decides after all is no longer listed.
    unsteady -= set(decided)
    always = always_checked(chosen, {g: v for g, v in decided.items() if g in reached})
    # The births checked at every run first, then the draws in their order.
    order = sorted(chosen, key=lambda b: (b not in always, b < 0, abs(b)))
    number_of = {b: n for n, b in enumerate(order, 1)}
    cost = sum(cost_of(r) for r in chosen.values())
    print(f"{len(chosen)} births ({sum(1 for r in chosen.values() if r & 1)} with the year forecast, "
          f"{sum(1 for r in chosen.values() if r & 2)} with the forecast by days), {cost / 1000:.1f} G instructions; "
          f"{len(always)} checked at every run, {sum(cost_of(chosen[b]) for b in always) / 1000:.1f} G instructions")
    steady = reached - unsteady
    print(f"{len(steady)} goals the pool meets steadily, {len(unsteady)} only after another birth")
    print_measure("the corpus as it stood", measure_table(sites, steady, decided_before))
    print_measure("the corpus picked", measure_table(sites, steady, decided))
    if args.write:
        write("chosen.txt",
              "# The births of the corpus, in their order (tools/corpus_pick.py writes this file): a draw of the\n"
              "# generator by its number, or below 0 a birth picked by hand; the runs it makes after its personal\n"
              "# horoscope (1 the year forecast, 2 the forecast by days, 3 both); 1 when every test run checks it.\n",
              [f"{b} {chosen[b]} {1 if b in always else 0}" for b in order])
        lines = deciders_by_line(sites, {g: v for g, v in decided.items() if g in reached}, number_of, conditions)
        write("deciders.txt",
              "# The births that decide the conditions of each line of the reading code and each condition of the\n"
              "# profession tables (tools/corpus_pick.py writes this file): where the line stands (a source file,\n"
              "# or \"notation\" for the conditions of the profession tables), the hash of the line with its blanks\n"
              "# taken out, and the numbers of the births in the corpus.\n",
              [f"{where}\t{h}\t{','.join(str(n) for n in sorted(births))}"
               for (where, h), births in sorted(lines.items())])
        write("unreached.txt",
              "# What no birth of the pool decides (tools/corpus_pick.py writes this file): a site of the reading\n"
              "# code or a row of its tables (file:line:column:operator), the goals the pool never met (or met\n"
              "# only in a run after another birth, which the same birth then does not meet again), the\n"
              "# nearest values met, and the source line or row.\n",
              unreached_lines(sites, reached - unsteady, unsteady))
        print("written tests/corpus/chosen.txt, deciders.txt and unreached.txt; now run build/tests_corpus --rewrite")


if __name__ == "__main__":
    main()
