#!/usr/bin/env python3
"""Tests of the corpus picking tool (tools/corpus_pick.py) on small made-up
measures: what the cover picks, what the measure counts, how a line is named."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import corpus_pick as cp  # noqa: E402
import corpus_review as cr  # noqa: E402


def goal(site, kind):
    return site * cp.GOALS_PER_SITE + kind


class Cover(unittest.TestCase):
    def test_the_fewest_runs_for_their_cost_and_every_goal(self):
        # Birth 1's horoscope meets goals 0 and 1; its year forecast goal 2.
        # Birth 2's horoscope meets 0, 1 and 2: one birth without a forecast
        # costs less than birth 1 with one.
        met = {0: [2, [(1, "personal"), (2, "personal")]],
               1: [2, [(1, "personal"), (2, "personal")]],
               2: [2, [(1, "year"), (2, "personal")]]}
        chosen = {}
        self.assertEqual(cp.cover({0, 1, 2}, met, chosen), set())
        self.assertEqual(chosen, {2: 0})

    def test_a_forecast_brings_its_horoscope(self):
        # Only birth 3's forecast by days meets goal 5, only its horoscope goal 6.
        met = {5: [1, [(3, "days")]], 6: [1, [(3, "personal")]], 7: [1, [(4, "year")]]}
        chosen = {}
        self.assertEqual(cp.cover({5, 6, 7}, met, chosen), set())
        self.assertEqual(chosen, {3: 2, 4: 1})

    def test_a_goal_no_listed_run_meets_stays_open(self):
        met = {1: [1, [(1, "personal")]], 2: [0, []]}
        chosen = {}
        self.assertEqual(cp.cover({1, 2}, met, chosen), {2})


class Measure(unittest.TestCase):
    def test_a_condition_counts_both_ways_and_a_bound_from_both_sides(self):
        sites = cp.Sites()
        sites.read([["S", "0", "vedic", ">", "7", "a.cpp:1:1:>", "x > 7", "0"],
                    ["S", "1", "vedic", "if", "-", "a.cpp:2:1:if", "if (y)", "0"],
                    ["S", "2", "other", "<", "-", "b.cpp:1:1:<", "z < w", "0"]])
        reached = {goal(0, 0), goal(0, 1), goal(0, 2), goal(0, 3), goal(0, 4), goal(1, 0), goal(1, 1), goal(2, 0),
                   goal(2, 1)}
        decided = {goal(0, 0), goal(0, 1), goal(0, 3), goal(1, 0)}
        table = cp.measure_table(sites, reached, decided)
        # Conditions: site 0 both ways, site 1 one way; bounds: site 0 above
        # only; on the bound: never; the other area is left out.
        self.assertEqual(table["vedic"], [[1, 2], [0, 1], [0, 1]])
        self.assertEqual(table["natal"], [[0, 0], [0, 0], [0, 0]])

    def test_the_unreached_name_their_goals_and_nearest_values(self):
        sites = cp.Sites()
        sites.read([["S", "0", "natal", "<=", "2.5", "n.cpp:9:3:<=", "x <= 2.5", "0"],
                    ["N", "0", "-0.25", "0", "0.5"]])
        [line] = cp.unreached_lines(sites, {goal(0, 0), goal(0, 1), goal(0, 3)})
        self.assertIn("never on the bound, within its step below", line)
        self.assertIn("below 2.25, on the bound 0 times, above 3", line)


class Lines(unittest.TestCase):
    def test_the_hash_is_the_programs(self):
        # 64-bit FNV-1a, as corpus.cpp's text_hash computes it; a condition of
        # the profession tables is keyed without its blanks.
        self.assertEqual(cp.fnv(""), "cbf29ce484222325")
        self.assertEqual(cp.fnv("a"), "af63dc4c8601ec8c")
        self.assertEqual(cp.notation_key("sep(1, 2)\t< 97"), cp.fnv("sep(1,2)<97"))

    def test_a_line_is_kept_for_the_births_that_decide_it(self):
        sites = cp.Sites()
        sites.read([["S", "0", "vedic", ">", "7.5", "src/vedic/a.cpp:4:9:>", "if (x >", "5"],
                    ["S", "1", "profession", "<", "97", "notation:t, row 1:0:1:<", "sep(1,2) < 97", "0"],
                    ["S", "2", "profession", "<", "9", "notation:t, gate:0:1:<", "not (k < 9)", "0"],
                    ["S", "3", "natal", "row", "-", "src/natal/b.cpp:0:1:row:t, row 2", "t, row 2", "0"],
                    ["S", "4", "vedic", "if", "-", "src/vedic/a.cpp:6:5:if", "if (y)", "0"]])
        decided = {goal(0, 0): [3, [(10, "personal"), (11, "year")]], goal(0, 3): [1, [(-2, "personal")]],
                   goal(1, 1): [1, [(10, "personal")]], goal(2, 0): [1, [(11, "personal")]],
                   goal(3, 0): [1, [(12, "personal")]]}
        source = FakeSources({"src/vedic/a.cpp": ["", "", "", "    if (x >", "            7.5)", "    if (y)"]})
        known = {("notation", cp.notation_key("sep(1,2) < 97")), ("src/vedic/a.cpp", "key of while (z)")}
        lines = cp.deciders_by_line(sites, decided, known, source)
        # The operator's line and the bound's each keep the births, by the
        # program's key of each; a line no birth decides, and a known line
        # without a site, keep none; a row, and a condition the tables no
        # longer list, are no line.
        self.assertEqual(dict(lines), {("src/vedic/a.cpp", "key of if (x >"): {10, 11, -2},
                                       ("src/vedic/a.cpp", "key of 7.5)"): {10, 11, -2},
                                       ("src/vedic/a.cpp", "key of if (y)"): set(),
                                       ("src/vedic/a.cpp", "key of while (z)"): set(),
                                       ("notation", cp.notation_key("sep(1,2)<97")): {10}})
        # The program was asked once, for the lines the sites stand on.
        self.assertEqual(source.asked, [[("src/vedic/a.cpp", 4), ("src/vedic/a.cpp", 5), ("src/vedic/a.cpp", 6)]])
        self.assertEqual(cp.birth_list({11, -2, 10}), "10,11,-2")
        self.assertEqual(cp.birth_list(set()), "-")

    def test_every_goal_of_a_crowded_line_keeps_a_birth(self):
        # One line with more goals than a line keeps births, each goal met by
        # other births: every goal still has one of its births kept.
        count = cp.DECIDERS_PER_LINE + 5
        sites = cp.Sites()
        sites.read([["S", str(k), "forecast", ">", "-", f"src/forecast/f.cpp:1:{k + 1}:>", "a > b && c > d", "0"]
                    for k in range(count)])
        decided = {goal(k, 0): [2, [(100 + 2 * k, "personal"), (101 + 2 * k, "personal")]] for k in range(count)}
        source = FakeSources({"src/forecast/f.cpp": ["a > b && c > d"]})
        [(line, births)] = cp.deciders_by_line(sites, decided, set(), source).items()
        for k in range(count):
            self.assertTrue(births & {100 + 2 * k, 101 + 2 * k}, f"goal {k} lost its births")
        self.assertEqual(len(births), count)


class FakeSources:
    """Source lines, keyed as "key of" and the line without its indent (the
    corpus program's key is held by its own tests)."""

    def __init__(self, files):
        self.files, self.asked = files, []

    def keys(self, places):
        self.asked.append(sorted(places))
        return {(where, n): "key of " + self.files[where][n - 1].strip() for where, n in places}


class Stable(unittest.TestCase):
    """A pick anew starts from the corpus as it stands: what it lists for each
    goal and what it leaves out follow the draw numbers, not the order it
    measured in."""

    def test_the_runs_listed_for_a_goal_are_the_first_draws(self):
        sites = cp.Sites()
        with tempfile.TemporaryDirectory() as folder:
            parts = []
            for k, runs in enumerate(("40:personal\t7:year", "3:days\t-1:personal")):
                parts.append(os.path.join(folder, f"part{k}.txt"))
                with open(parts[-1], "w") as f:
                    f.write(f"S\t0\tnatal\tif\t-\tsrc/natal/a.cpp:1:1:if\tif (x)\t0\nG\t0\t2\t{runs}\n")
            met = cp.read_measure(parts, sites)
        self.assertEqual(met, {0: [4, [(3, "days"), (7, "year"), (40, "personal"), (-1, "personal")]]})

    def test_a_birth_listed_for_no_goal_is_left_out(self):
        decided = {goal(0, 0): [5, [(3, "personal"), (8, "year")]], goal(0, 1): [1, [(9, "days")]]}
        chosen = {3: 3, 8: 1, 9: 2, 12: 0, 15: 1}
        # 3 keeps its horoscope, not its forecasts; 9 its forecast by days
        # (which brings the horoscope); 12 goes, 15 stays as a birth checked
        # at every run.
        self.assertEqual(cp.prune(chosen, decided, keep={15}), {3: 0, 8: 1, 9: 2, 15: 1})

    def test_the_births_checked_at_every_run_stay(self):
        decided = {goal(0, 0): [2, [(3, "personal")]], goal(0, 1): [1, [(4, "personal")]]}
        chosen = {3: 0, 4: 0, 5: 0}
        self.assertEqual(cp.always_checked(chosen, decided, kept={5}), {3, 4, 5})
        self.assertEqual(cp.always_checked(chosen, decided, kept={6}), {3, 4})


class Review(unittest.TestCase):
    """What tools/corpus_review.py finds moved between two references."""

    def test_moved_added_and_left_out_births(self):
        before = cr.parse("# a comment\n"
                          "185 birth: 1951-6-15\n185 natal: a:1,2\n185 messages:\n"
                          "-2 birth: 1946-1-11\n-2 natal: #" + cp.fnv("b:3")[:8] + "\n"
                          "7 birth: 2000-1-1\n7 vedic: #" + cp.fnv("v:1")[:8] + "\n"
                          "9 birth: 1990-1-1\n")
        now = cr.parse("185 birth: 1951-6-15\n185 natal: a:1,3\n185 messages:\n"
                       "-2 birth: 1946-1-11\n-2 natal: b:3\n"
                       "7 birth: 2000-1-1\n7 vedic: #" + cp.fnv("v:2")[:8] + "\n"
                       "11 birth: 1980-1-1\n")
        self.assertEqual(before["185 messages"], "")
        # A hash and the whole line it stands for are the same line.
        self.assertEqual(cr.compare(before, now), ([7, 185], [11], [9]))
        # The old reference keeps 185's lines whole: no build of the old code for it.
        self.assertEqual(cr.whole_before(before, [7, 185]), [185])


if __name__ == "__main__":
    unittest.main()
