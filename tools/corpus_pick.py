#!/usr/bin/env python3
"""Picks the corpus of births by what they decide in the reading code.

    tools/corpus_pick.py [--pool 36000] [--jobs 4] [--fresh] [--write]

One command does it all:
  1. builds the measuring build (scripts/cover-build.sh: the reading code with
     the condition probe, src/measure/condition_probe.h, and the programs that
     measure with it and name the lines of the reading code);
  2. measures the pool: the first POOL draws of the corpus's seeded generator
     (tests/corpus/corpus.cpp, kSeed) and the births picked by hand, each with
     its personal horoscope, its year forecast and its forecast by days
     (build-cover/corpus_measure --measure, tools/corpus_measure/, in JOBS
     processes);
  3. starts from the corpus as it stands (tests/corpus/chosen.txt; with
     --fresh from none) and adds, by greedy set cover weighted by what each
     run costs the corpus test, the fewest runs that decide every goal the
     pool meets and the corpus does not: every condition and branch of the
     Vedic readings, the profession analysis, the natal readings and the
     forecasts held and failed, every comparison met on its bound, every
     number written as a bound met from both sides within one unit of its last
     digit (condition_probe.h says what each goal is). The corpus is measured
     again after each round, until no goal is open;
  4. lists for each goal the first runs of the corpus that decide it (by draw
     number), and leaves out a birth that is listed for no goal: a change of
     one line moves only the births of what it changes;
  5. keeps the births every test run checks as they were (with --fresh, or
     while the budget allows more, the most goals for their cost);
  6. prints per area, for the corpus as it stood and as picked, the share of
     the conditions the pool takes both ways that the corpus takes both ways,
     and of the bounds the pool meets from both sides that the corpus meets so,
     and how long the pick took;
  7. with --write: writes the births by their draw numbers
     (tests/corpus/chosen.txt), the births that decide each line of the
     reading code and each condition of the profession tables, "-" for a line
     no birth of the pool decides (tests/corpus/deciders.txt.xz), the measure
     per area (tests/corpus/measure.txt), and what the pool never meets, with
     each site's nearest values (build-cover/unreached.txt, not kept: the
     command writes it anew).

The pool is the generator's, whose seed stands in corpus.cpp, and the pick is
deterministic (ties go to the earlier draw): the same command on the same code
and corpus picks the same corpus. Then `build/tests_corpus --rewrite` writes
the reference of the new corpus. Pick anew when the corpus test says so
(CorpusFresh), and say so in the change.
"""
import argparse
import collections
import heapq
import lzma
import os
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The measuring program (tools/corpus_measure/), and the corpus test program,
# which names the lines of the reading code, both of the measuring build.
MEASURE = os.path.join(ROOT, "build-cover", "corpus_measure")
CORPUS_PROGRAM = os.path.join(ROOT, "build-cover", "tests_corpus")
CORPUS = os.path.join(ROOT, "tests", "corpus")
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
DECIDERS_HEADER = (
    "# The births that decide the conditions of each line of the reading code that holds a comparison\n"
    "# or a branch, and of each condition of the profession tables (tools/corpus_pick.py writes this\n"
    "# file): where the line stands (a source file, or \"notation\" for the conditions of the profession\n"
    "# tables), the line's key (what it decides: tests/corpus/corpus.h, line_key and notation_key), and\n"
    "# the draw numbers of the births (\"-\" where no birth of the pool decides it).\n")


class Sites:
    """The sites of every file read, by key."""

    def __init__(self):
        self.index = {}  # key -> site number
        self.area, self.op, self.bound, self.key, self.text, self.bound_line = [], [], [], [], [], []
        self.nearest = {}  # site -> [below, on, above]

    def read(self, lines):
        """Reads the S and N lines of a file; returns its site numbers by its own ids."""
        local = {}
        for fields in lines:
            if fields[0] == "S":
                _, i, area, op, bound, key, text, bound_line = fields
                if key not in self.index:
                    self.index[key] = len(self.key)
                    for column, value in ((self.area, area), (self.op, op), (self.bound, bound),
                                          (self.key, key), (self.text, text), (self.bound_line, int(bound_line))):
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
    # The runs listed for a goal in draw order, whichever process met them.
    for entry in met.values():
        entry[1].sort(key=run_order)
    return met


def run_order(run):
    """Draws first, by number, then the births picked by hand; a birth's
    horoscope before its forecasts."""
    birth, name = run
    return birth < 0, abs(birth), RUN_BITS[name]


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
    run_all([[MEASURE, "--measure", path, str(first), str(last), str(LISTED)]
             for path, (first, last) in zip(files, parts)], jobs)
    return read_measure(files, sites)


def measure_chosen(chosen, jobs, folder, sites):
    """goal -> [how many chosen runs decide it, the first DECIDERS of them by
    draw number]."""
    births = sorted(chosen, key=lambda b: run_order((b, "personal")))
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
        commands.append([MEASURE, "--measure-runs", files[-1], listing, str(DECIDERS)])
    run_all(commands, jobs)
    decided = read_measure(files, sites)
    for entry in decided.values():
        del entry[1][DECIDERS:]
    return decided


def prune(chosen, decided, keep):
    """Leaves out the runs of the corpus that are listed for no goal (a birth
    whose horoscope is listed for none with its forecasts), but the births in
    keep. Every goal keeps the runs listed for it."""
    listed = {r for _, runs in decided.values() for r in runs}
    out = {}
    for birth, runs in chosen.items():
        if birth not in keep and (birth, "personal") not in listed and not any(
                runs & RUN_BITS[name] and (birth, name) in listed for name in ("year", "days")):
            continue
        kept = runs
        for name in ("year", "days"):
            if birth not in keep and runs & RUN_BITS[name] and (birth, name) not in listed:
                kept &= ~RUN_BITS[name]
        out[birth] = kept
    return out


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
    order = run_order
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


def always_checked(chosen, decided, kept=frozenset()):
    """The births every test run checks: those checked so far that the corpus
    keeps, then greedily the most decided goals (as the measure of the chosen
    runs lists their deciders) for their cost, within the budget."""
    by_birth = collections.defaultdict(set)
    for goal, (count, listed) in decided.items():
        for birth, _ in listed:
            by_birth[birth].add(goal)
    out = {b for b in kept if b in chosen}
    spent = sum(cost_of(chosen[b]) for b in out)
    left = set(decided) - {g for b in out for g in by_birth.get(b, ())}
    heap = [(-len(g) / cost_of(chosen[b]), b) for b, g in by_birth.items() if b not in out]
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


def notation_key(condition):
    """The key of a condition of the profession tables, as the corpus program
    computes it (tests/corpus/corpus.h, notation_key)."""
    return fnv(without_blanks(condition))


def condition_lines():
    """(where, key) of every line of the reading code that holds a comparison
    or a branch, and of every condition of the profession tables, as the
    corpus program finds them (tests/corpus/corpus.h, is_condition_line)."""
    out = subprocess.run([CORPUS_PROGRAM, "--condition-lines"], check=True, capture_output=True, text=True, cwd=ROOT).stdout
    return {tuple(line.split("\t")[:2]) for line in out.splitlines()}


class Sources:
    """The lines of the source files, read once, and their keys."""

    def __init__(self, root=ROOT):
        self.root, self.files = root, {}

    def line(self, where, number):
        if where not in self.files:
            with open(os.path.join(self.root, where), encoding="utf-8") as f:
                self.files[where] = f.read().split("\n")
        return self.files[where][number - 1]

    def keys(self, places):
        """(where, line number) -> the key of that line, as the corpus program
        computes it (tests/corpus/corpus.h, line_key): a line is known by what
        it decides, not by the texts it writes."""
        places = sorted(places)
        text = "".join(self.line(where, number) + "\n" for where, number in places)
        out = subprocess.run([CORPUS_PROGRAM, "--line-keys"], input=text.encode("utf-8"), check=True,
                             capture_output=True, cwd=ROOT).stdout.decode("utf-8").split()
        if len(out) != len(places):
            sys.exit(f"{CORPUS_PROGRAM} --line-keys gave {len(out)} keys for {len(places)} lines")
        return dict(zip(places, out))


def places_of_site(sites, site):
    """The lines a site stands on, as (where, line number): its operator's or
    its `if`'s line, and the line of its bound where that is another; none for
    a condition of the profession tables."""
    key = sites.key[site]
    if key.startswith("notation:"):
        return []
    where, line = key.split(":")[:2]
    return [(where, int(line))] + ([(where, sites.bound_line[site])] if sites.bound_line[site] else [])


def lines_of_site(sites, site, keys):
    """The (where, key) of the lines a site stands on (keys: Sources.keys of
    its places); for a condition of the profession tables the condition
    itself."""
    if sites.key[site].startswith("notation:"):
        return [("notation", notation_key(sites.text[site]))]
    return [(place[0], keys[place]) for place in places_of_site(sites, site)]


def deciders_by_line(sites, decided, known_lines, sources):
    """(where, key) -> the draw numbers of the births that decide a goal of a
    site on that line: a source line, or a notation condition. Every goal of a
    line keeps one of the births listed for it, however many goals the line
    holds; then the line takes more of the listed births, up to
    DECIDERS_PER_LINE in all, since a birth that meets a bound can still miss a
    change that another condition of the same row hides. Every line of
    known_lines, and every line a site of the areas stands on, is named, with
    no births where no birth of the corpus decides it."""
    listed_by_line = collections.defaultdict(list)
    out = {line: set() for line in known_lines}
    named = []
    for site in range(len(sites.key)):
        if sites.area[site] not in AREAS or sites.op[site] == "row":
            continue
        if sites.key[site].startswith("notation:") and ("notation", notation_key(sites.text[site])) \
                not in known_lines:
            continue  # a condition the tables no longer list
        named.append(site)
    keys = sources.keys({place for site in named for place in places_of_site(sites, site)})
    for site in named:
        for line in lines_of_site(sites, site, keys):
            out.setdefault(line, set())
            for kind in range(GOALS_PER_SITE):
                goal = site * GOALS_PER_SITE + kind
                if goal in decided:
                    listed_by_line[line].append([birth for birth, _ in decided[goal][1]])
    for line, per_goal in listed_by_line.items():
        births = out[line]
        for numbers in per_goal:
            if numbers and not births.intersection(numbers):
                births.add(numbers[0])
        for numbers in per_goal:
            for n in numbers:
                if len(births) >= DECIDERS_PER_LINE:
                    break
                births.add(n)
    return out


def birth_list(births):
    return ",".join(str(n) for n in sorted(births, key=lambda b: run_order((b, "personal")))) or "-"


def goals_of(sites, site):
    """The goals a site has: held and failed; on the bound for an ordering;
    within its step both ways for a number written as its bound."""
    op = sites.op[site]
    return [0, 1] + ([2] if op in ("<", "<=", ">", ">=") else []) + ([3, 4] if sites.bound[site] != "-" else [])


def unreached_sites(sites, reached):
    """The sites of the four areas with a goal the pool never met."""
    return [site for site in range(len(sites.key)) if sites.area[site] in AREAS and
            any(site * GOALS_PER_SITE + g not in reached for g in goals_of(sites, site))]


def unreached_lines(sites, reached, unsteady=frozenset()):
    """The sites of the four areas with goals the pool never met, or met only
    after other births (unsteady)."""
    out = []
    for site in unreached_sites(sites, reached):
        key, op, goals = sites.key[site], sites.op[site], goals_of(sites, site)
        never = [GOALS[g] for g in goals if site * GOALS_PER_SITE + g not in reached]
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


def write(path, header, lines, compressed=False):
    text = header + "".join(line + "\n" for line in lines)
    if compressed:
        with open(path, "wb") as f:
            f.write(lzma.compress(text.encode("utf-8"), preset=6))
    else:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def read_chosen(path):
    """birth -> (runs, checked at every run) of a chosen.txt."""
    out = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                birth, runs, always = line.split()
                out[int(birth)] = (int(runs), always == "1")
    return out


def area_summary(sites, reached, decided):
    """The measure per area, as tests/corpus/measure.txt keeps it."""
    table = measure_table(sites, reached, decided)
    counts = {area: collections.Counter() for area in AREAS}
    for site, area in enumerate(sites.area):
        if area in AREAS:
            kind = "notation" if sites.key[site].startswith("notation:") else \
                "row" if sites.op[site] == "row" else "branch" if sites.op[site] == "if" else "comparison"
            counts[area][kind] += 1
    for goal in reached:
        area = sites.area[goal // GOALS_PER_SITE]
        counts[area]["met"] += 1
        counts[area]["decided"] += goal in decided
    for site in unreached_sites(sites, reached):
        counts[sites.area[site]]["unreached"] += 1
    out = []
    for area in AREAS:
        c = counts[area]
        cells = [f"{c['comparison']} comparisons, {c['branch']} branches, {c['row']} table rows, "
                 f"{c['notation']} comparisons of profession conditions",
                 f"{c['met']} goals the pool meets, {c['decided']} decided by the corpus, "
                 f"{c['unreached']} sites with a goal the pool never meets"]
        for name, (d, r) in zip(("conditions both ways", "bounds from both sides", "on the bound"), table[area]):
            cells.append(f"{name} {100.0 * d / r:.1f} % of {r}" if r else f"{name} -")
        out.append(f"{area}: " + "; ".join(cells))
    return out


def main():
    started = time.monotonic()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pool", type=int, default=36000)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--fresh", action="store_true", help="pick from no corpus, not from the corpus as it stands")
    parser.add_argument("--write", action="store_true", help="write the corpus and its lists")
    args = parser.parse_args()

    subprocess.run([os.path.join(ROOT, "scripts", "cover-build.sh")], check=True, cwd=ROOT)
    built = time.monotonic()
    sites = Sites()
    standing = read_chosen(os.path.join(CORPUS, "chosen.txt"))
    with tempfile.TemporaryDirectory() as folder:
        decided_before = measure_chosen({b: runs for b, (runs, _) in standing.items()}, args.jobs, folder, sites) \
            if standing else {}
        met = measure_pool(args.pool, args.jobs, folder, sites)
        reached = {g for g in met if sites.area[g // GOALS_PER_SITE] in AREAS}
        print(f"the pool of {args.pool} draws meets {len(reached)} goals at {len(sites.key)} sites", file=sys.stderr)

        # A goal the pool met, but none of the runs listed for it meets again
        # when measured after other births (a value a run derives from what
        # the run before left in the session): listed apart as unsteady.
        chosen, decided, unsteady = {}, {}, set()
        if not args.fresh:
            chosen = {b: runs for b, (runs, _) in standing.items() if b < 0 or b <= args.pool}
            decided = decided_before
        open_goals = reached - set(decided)
        for round_number in range(1, 20):
            if not open_goals:
                break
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
        known_lines = condition_lines()

    # An unsteady goal the final corpus decides after all is no longer listed.
    unsteady -= set(decided)
    decided = {g: v for g, v in decided.items() if g in reached}
    kept_always = set() if args.fresh else {b for b, (_, always) in standing.items() if always}
    chosen = prune(chosen, decided, kept_always)
    always = always_checked(chosen, decided, kept_always)
    order = sorted(chosen, key=lambda b: run_order((b, "personal")))
    cost = sum(cost_of(r) for r in chosen.values())
    added = sorted(set(chosen) - set(standing), key=lambda b: run_order((b, "personal")))
    dropped = sorted(set(standing) - set(chosen), key=lambda b: run_order((b, "personal")))
    print(f"{len(chosen)} births ({sum(1 for r in chosen.values() if r & 1)} with the year forecast, "
          f"{sum(1 for r in chosen.values() if r & 2)} with the forecast by days), {cost / 1000:.1f} G instructions; "
          f"{len(always)} checked at every run, {sum(cost_of(chosen[b]) for b in always) / 1000:.1f} G instructions")
    runs_changed = sorted((b for b in chosen if b in standing and chosen[b] != standing[b][0]),
                          key=lambda b: run_order((b, "personal")))
    print(f"against the corpus as it stood: {len(added)} births added {added[:30]}, "
          f"{len(dropped)} left out {dropped[:30]}, {len(runs_changed)} kept with other runs {runs_changed[:30]}")
    steady = reached - unsteady
    print(f"{len(steady)} goals the pool meets steadily, {len(unsteady)} only after another birth")
    print_measure("the corpus as it stood", measure_table(sites, steady, decided_before))
    print_measure("the corpus picked", measure_table(sites, steady, decided))
    if args.write:
        write(os.path.join(CORPUS, "chosen.txt"),
              "# The births of the corpus (tools/corpus_pick.py writes this file): a draw of the generator by its\n"
              "# number, or below 0 a birth picked by hand; the runs it makes after its personal horoscope (1 the\n"
              "# year forecast, 2 the forecast by days, 3 both); 1 when every test run checks it.\n",
              [f"{b} {chosen[b]} {1 if b in always else 0}" for b in order])
        lines = deciders_by_line(sites, decided, known_lines, Sources())
        write(os.path.join(CORPUS, "deciders.txt.xz"),
              DECIDERS_HEADER,
              [f"{where}\t{h}\t{birth_list(births)}" for (where, h), births in sorted(lines.items())],
              compressed=True)
        unreached = unreached_lines(sites, reached - unsteady, unsteady)
        write(os.path.join(ROOT, "build-cover", "unreached.txt"),
              "# What no birth of the pool decides (tools/corpus_pick.py writes this file): a site of the reading\n"
              "# code or a row of its tables (file:line:column:operator), the goals the pool never met (or met\n"
              "# only in a run after another birth, which the same birth then does not meet again), the\n"
              "# nearest values met, and the source line or row.\n",
              unreached)
        write(os.path.join(CORPUS, "measure.txt"),
              f"# What the corpus decides of what the pool of {args.pool} draws meets, per area (tools/corpus_pick.py\n"
              "# writes this file, and build-cover/unreached.txt with every site the pool does not decide).\n",
              area_summary(sites, steady, decided))
        print("written tests/corpus/chosen.txt, deciders.txt.xz and measure.txt, and build-cover/unreached.txt; "
              "now run build/tests_corpus --rewrite")
    print(f"the measuring build took {(built - started) / 60:.0f} minutes, the pick "
          f"{(time.monotonic() - built) / 60:.0f} minutes with {args.jobs} processes")


if __name__ == "__main__":
    main()
