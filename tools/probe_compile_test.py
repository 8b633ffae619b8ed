#!/usr/bin/env python3
"""Tests of the measuring build's rewriter (tools/probe_compile.py) on small
snippets: which sites it finds, what it refuses, and a program built from
measured copies that records what the probe should."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import probe_compile as pc  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Snippets(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.src = os.path.join(self.folder.name, "src")
        os.makedirs(os.path.join(self.src, "natal"))

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = os.path.join(self.src, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))
        return path

    def sites(self, text, name="natal/a.cpp"):
        path = self.write(name, text)
        found = pc.find_sites(path, ["-I", self.src], os.path.join(self.folder.name, "build"))
        return [(s.line, s.op, s.literal, s.literal_left, s.bound_line) for s in found]


class Finding(Snippets):
    def test_comparisons_wherever_they_stand_on_the_line(self):
        sites = self.sites("""\
            #include <string>
            bool f(int a, int b, double x, const std::string& s) {
                bool t = a<b;
                t = t || x >=
                             2.5;
                t = t || -1.5 <= x || s == "x";
                return t && a != 0 && b > a;
            }
            """)
        self.assertEqual(sites, [(3, "<", None, False, 0), (4, ">=", "2.5", False, 5), (6, "<=", "-1.5", True, 0),
                                 (6, "==", None, False, 0), (7, "!=", "0", False, 0), (7, ">", None, False, 0)])

    def test_comparisons_of_classes_and_in_templates(self):
        sites = self.sites("""\
            #include <compare>
            struct V {
                int x;
                bool operator==(const V&) const = default;
                auto operator<=>(const V&) const = default;
            };
            template <class T>
            bool less(T a, T b) { return a < b; }
            bool f(V v, V w) { return v != w || v < w || less(v, w); }
            """)
        # The defaulted operators' own comparisons are the compiler's, not sites.
        self.assertEqual([(line, op) for line, op, *_ in sites], [(8, "<"), (9, "!="), (9, "<")])

    def test_conditions_of_if_while_and_do(self):
        path = self.write("natal/a.cpp", """\
            int* find(int);
            int f(int a) {
                if (int k = a * 2; k >= 4) return 2;
                if (int* p = find(a)) return *p;
                while (a > 0) --a;
                do { ++a; } while (a < 7);
                return a;
            }
            """)
        found = pc.find_sites(path, [], os.path.join(self.folder.name, "build"))
        branches = [s for s in found if s.op == "if"]
        self.assertEqual([s.line for s in branches], [3, 4, 5, 6])
        copy = pc.rewrite(path, found, header=False)
        # A condition that declares its variable tests it after an init-statement.
        self.assertIn("if (int* p = find(a); ::vortanel_probe_file::branch<", copy)
        self.assertIn("(static_cast<bool>(p)))", copy)
        self.assertIn("if (int k = a * 2; ::vortanel_probe_file::branch<", copy)

    def test_what_is_decided_when_compiling_is_no_site(self):
        sites = self.sites("""\
            #include <array>
            constexpr int kLimit = 3 > 2 ? 4 : 5;
            static_assert(kLimit == 4);
            enum E { kA = 1 < 2 };
            constexpr std::array<bool (*)(int), 1> kRows{{+[](int k) { return k < 12; }}};
            int f(int a) {
                if constexpr (sizeof(int) == 4) a += 1;
                switch (a) {
                    case 1 < 2: return a == 1;
                }
                return 0;
            }
            """)
        # The lambda's body runs when it is called: a site.
        self.assertEqual([(line, op) for line, op, *_ in sites], [(5, "<"), (9, "==")])

    def test_a_comparison_in_a_macros_argument_is_a_site(self):
        sites = self.sites("""\
            #define RETURN(expr) return expr;
            bool f(int h) { RETURN(h == 0) }
            """)
        self.assertEqual(sites, [(2, "==", "0", False, 0)])

    def test_what_cannot_be_measured_stops_the_build(self):
        # A macro that compares in its own body: the measure cannot reach it.
        with self.assertRaisesRegex(pc.Unmeasured, r"a\.cpp:1:.*macro with `>`"):
            self.sites("""\
                #define POSITIVE(x) ((x) > 0)
                bool f(int h) { return POSITIVE(h); }
                """)
        # A stretch libclang cannot make out drops its lambda from the tree:
        # the lambda's comparison is not lost quietly.
        with self.assertRaisesRegex(pc.Unmeasured, r"a\.cpp:2:.*comparison `>`(.|\n)*undeclared_function"):
            self.sites("""\
                struct Row { int (*f)(int); };
                const Row kRows[] = {{undeclared_function, [](int k) { return k > 2; }}};
                """)


class MeasuredProgram(Snippets):
    """A header included by two files and a source file, compiled from their
    measured copies with the probe: each site is registered once and records
    the goals its values meet."""

    def test_the_probe_records_what_the_values_meet(self):
        self.write("natal/limits.h", """\
            #pragma once
            inline bool above_seven(int x) { return x > 7; }
            inline bool within(double x) { return x <
                                                  2.5; }
            """)
        a = self.write("natal/a.cpp", """\
            #include "natal/limits.h"
            bool first(int x) { return above_seven(x); }
            int count(int x) {
                int n = 0;
                if (x == 3) ++n;
                return n;
            }
            """)
        b = self.write("natal/b.cpp", """\
            #include "natal/limits.h"
            bool second(double x) { return within(x); }
            """)
        main = os.path.join(self.folder.name, "main.cpp")
        with open(main, "w") as f:
            f.write(textwrap.dedent("""\
                #include <cstdio>
                #include "measure/condition_probe.h"
                bool first(int); int count(int); bool second(double);
                int main() {
                    const char* numbers[] = {"130", "2.5", "-0.1", "-1", "0.05", "9.9"};
                    for (const char* n : numbers) std::printf("moved %s %.17g %.17g\\n", n, probe::moved(n, 1), probe::moved(n, -1));
                    probe::take_goals();
                    first(7); first(8); count(3); second(2.55);
                    for (std::uint32_t g : probe::take_goals()) {
                        const probe::Site& s = *probe::sites()[g / probe::kGoalsPerSite];
                        std::printf("goal %s:%d %u\\n", s.file + std::string(s.file).rfind('/') + 1, s.line, g % probe::kGoalsPerSite);
                    }
                    std::printf("sites %zu\\n", probe::sites().size());
                }
                """))
        build = os.path.join(self.folder.name, "build")
        os.makedirs(build)
        flags = ["-std=c++20", "-DVORTANEL_CONDITION_PROBE", "-I", os.path.join(build, "probe-src"), "-I", self.src,
                 "-I", os.path.join(ROOT, "src"), "-Wno-parentheses"]
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "probe_compile.py"), "--folders=natal", "--headers", build, self.src,
                        "-DVORTANEL_CONDITION_PROBE"], check=True)
        objects = []
        for source in (a, b, main, os.path.join(ROOT, "src", "measure", "condition_probe.cpp")):
            objects.append(os.path.join(build, os.path.basename(source) + ".o"))
            subprocess.run([sys.executable, os.path.join(ROOT, "tools", "probe_compile.py"), "--folders=natal", "c++"] + flags +
                           ["-c", source, "-o", objects[-1]], check=True, cwd=build)
        program = os.path.join(build, "program")
        subprocess.run(["c++", "-o", program] + objects, check=True)
        out = subprocess.run([program], check=True, capture_output=True, text=True).stdout.splitlines()

        moved = {line.split()[1]: (float(line.split()[2]), float(line.split()[3])) for line in out if line.startswith("moved")}
        self.assertEqual(moved, {"130": (131, 129), "2.5": (2.6, 2.4), "-0.1": (0.0, -0.2), "-1": (0, -2),
                                 "0.05": (0.06, 0.04), "9.9": (10.0, 9.8)})
        held, failed, on, above, below = range(5)
        goals = {(line.split()[1], int(line.split()[2])) for line in out if line.startswith("goal")}
        self.assertEqual(goals, {
            # x > 7 with 7: failed, on its bound, and 6 would hold it (below); with 8: held, and 8 would fail it.
            ("limits.h:2", failed), ("limits.h:2", on), ("limits.h:2", below), ("limits.h:2", held),
            ("limits.h:2", above),
            # x < 2.5 written over two lines, with 2.55: failed, and 2.6 would hold it.
            ("limits.h:3", failed), ("limits.h:3", above),
            # if (x == 3) with 3: held, and the comparison too.
            ("a.cpp:5", held), ("a.cpp:5", below), ("a.cpp:5", above)})
        # The header's two sites once, though two files include it; the source file's two.
        self.assertIn("sites 4", out)


if __name__ == "__main__":
    unittest.main()
