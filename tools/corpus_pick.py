#!/usr/bin/env python3
"""Chooses the drawn births of the corpus (tests/corpus/corpus.cpp, kChosenDraws).

Runs the first POOL draws of the corpus's seed through build/tests_corpus --draws
(in JOBS processes), then keeps a few draws of each accuracy of the birth time
(the first ones drawn) and adds, one at a time, the draw that reaches the most
rules no kept draw reaches yet, until COUNT draws are kept. Prints the draw
numbers as the C++ list to paste into kChosenDraws, and on the error stream how
many rules the choice reaches against as many draws taken in order.

    tools/corpus_pick.py [--pool 20000] [--count 288] [--jobs 4] [--base 12]

The choice is made once; the list in the source is the corpus. Choose anew only
when the generator changes, and say so in the change.
"""
import argparse
import subprocess
import sys

RULE_LINES = ("natal", "vedic", "profession", "forecast")


def rules_of(line):
    """The rules a line of rules names: "table:id" for each, once."""
    out = set()
    for token in line.split():
        table, _, ids = token.rpartition(":")
        for i in ids.split(","):
            out.add(table + ":" + i.split("*")[0])
    return out


def read_draws(program, first, last):
    """draw number -> (accuracy class, set of "report table:id")."""
    out = subprocess.run([program, "--draws", str(first), str(last)], check=True, capture_output=True,
                         text=True).stdout
    draws = {}
    for line in out.splitlines():
        key, _, value = line.partition(":")
        number, report = key.split(" ")
        n = int(number)
        cls, rules = draws.setdefault(n, ["", set()])
        if report == "birth":
            fields = value.split()
            option = fields[fields.index("forecast") - 1]
            empty_hour = fields[1].startswith("-:")
            draws[n][0] = option + (" empty" if empty_hour else "")
        elif report in RULE_LINES:
            rules |= {report + " " + r for r in rules_of(value.strip())}
    return draws


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pool", type=int, default=20000)
    parser.add_argument("--count", type=int, default=288)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--base", type=int, default=12, help="draws kept of each accuracy first")
    parser.add_argument("--program", default="build/tests_corpus")
    args = parser.parse_args()

    step = (args.pool + args.jobs - 1) // args.jobs
    procs = []
    for k in range(args.jobs):
        first, last = k * step + 1, min((k + 1) * step, args.pool)
        procs.append(subprocess.Popen([sys.executable, __file__, "--part", args.program, str(first), str(last)],
                                      stdout=subprocess.PIPE, text=True))
    draws = {}
    for p in procs:
        out, _ = p.communicate()
        if p.returncode != 0:
            sys.exit("a part of the pool failed")
        for line in out.splitlines():
            n, cls, *rules = line.split("\t")
            draws[int(n)] = (cls, set(rules))

    chosen, reached = [], set()
    by_class = {}
    for n in sorted(draws):
        cls = draws[n][0]
        if len(by_class.setdefault(cls, [])) < args.base:
            by_class[cls].append(n)
            chosen.append(n)
            reached |= draws[n][1]
    gains = {n: len(rules - reached) for n, (cls, rules) in draws.items() if n not in chosen}
    while len(chosen) < args.count and gains:
        # Gains only fall as rules are reached: recount the best until it stays best.
        while True:
            best = max(gains, key=lambda n: (gains[n], -n))
            fresh = len(draws[best][1] - reached)
            if fresh == gains[best]:
                break
            gains[best] = fresh
        chosen.append(best)
        reached |= draws[best][1]
        del gains[best]
    chosen.sort()

    in_order = set()
    for n in sorted(draws)[:args.count]:
        in_order |= draws[n][1]
    print(f"{len(reached)} rules reached by the choice, {len(in_order)} by the first {args.count} draws, "
          f"{len(set().union(*(r for c, r in draws.values())))} by all {len(draws)}", file=sys.stderr)
    lines, line = [], ""
    for n in chosen:
        item = f"{n}, "
        if len(line) + len(item) > 100:
            lines.append(line.rstrip())
            line = ""
        line += item
    lines.append(line.rstrip().rstrip(","))
    print("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--part":
        for n, (cls, rules) in read_draws(sys.argv[2], int(sys.argv[3]), int(sys.argv[4])).items():
            print("\t".join([str(n), cls] + sorted(rules)))
    else:
        main()
