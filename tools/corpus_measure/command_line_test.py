#!/usr/bin/env python3
"""Tests of the measuring program's command line (tools/corpus_measure/) in a
build without the probe, where it measures nothing:

    command_line_test.py PROGRAM

What it is given wrong is refused with its reason before anything is drawn,
and what it is given right is refused for want of the measuring build; in
neither case is a measure written, which the pick would read as births that
decide nothing."""
import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM = None


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.out = os.path.join(self.folder.name, "measure.txt")

    def tearDown(self):
        self.folder.cleanup()

    def listing(self, text):
        path = os.path.join(self.folder.name, f"runs-{len(os.listdir(self.folder.name))}.list")
        with open(path, "w") as f:
            f.write(text)
        return path

    def test_each_refusal_names_its_reason(self):
        missing = os.path.join(self.folder.name, "none.list")
        cases = [
            # what is given, the exit status, what the message says
            ([], 2, "usage: corpus_measure --measure FILE FIRST LAST LISTED"),
            (["--measure", self.out, "1", "5"], 2, "usage:"),
            (["--measure", self.out, "0", "5", "4"], 2, "FIRST and LAST name draws from 1 on"),
            (["--measure", self.out, "6", "5", "4"], 2, "FIRST not after LAST: 6 and 5"),
            (["--measure", self.out, "1", "5x", "4"], 1, "not a whole number: 5x"),
            (["--measure", self.out, "1", "99999999999", "4"], 1, "not a whole number: 99999999999"),
            (["--measure-corpus", self.out, ""], 1, "not a whole number: "),
            (["--measure-runs", self.out, missing, "4"], 1, "cannot read " + missing),
            # A list that would be read short of its end: a birth without its
            # runs, a word where a number stands.
            (["--measure-runs", self.out, self.listing("5 3\n7\n"), "4"], 1, 'a line "birth runs" each'),
            (["--measure-runs", self.out, self.listing("5 3\nseven 1\n"), "4"], 1, 'a line "birth runs" each'),
            (["--measure-runs", self.out, self.listing("0 3\n"), "4"], 1, "no birth numbered 0"),
            # Given right: refused for the build, naming the one that measures.
            (["--measure", self.out, "1", "3", "4"], 1, "measuring needs the measuring build"),
            (["--measure-runs", self.out, self.listing("5 3\n-1 0\n"), "4"], 1, "scripts/cover-build.sh"),
            (["--measure-corpus", self.out, "4"], 1, "build-cover/corpus_measure"),
        ]
        for args, status, message in cases:
            with self.subTest(args=args):
                run = subprocess.run([PROGRAM] + args, capture_output=True, text=True)
                self.assertEqual(run.returncode, status, run.stderr)
                self.assertIn(message, run.stderr)
                self.assertEqual(run.stdout, "")
                self.assertFalse(os.path.exists(self.out), "a measure was written")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("command_line_test.py PROGRAM: the corpus_measure of a build without the probe")
    PROGRAM = sys.argv.pop(1)
    unittest.main()
