#!/usr/bin/python3
"""Tests of the copyright file's check (packaging/check_copyright.py): the
package's own file passes, and each fault planted into a small sound file is
found and named."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_copyright as cc  # noqa: E402

SOUND = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Example

Files: *
Copyright: 2026 The example's developers
License: Own

Files: data/areas.bin
Copyright: Map contributors
 2016 A quadtree's author
License: ODbL-1.0 and Expat

License: Own
 All rights reserved.

License: ODbL-1.0
 The database licence's text.

License: Expat
 The MIT licence's text.
"""


class CopyrightCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        os.makedirs(os.path.join(self.folder.name, "data"))
        open(os.path.join(self.folder.name, "data", "areas.bin"), "w").close()

    def tearDown(self):
        self.folder.cleanup()

    def test_the_packages_own_file_passes(self):
        with open(os.path.join(HERE, "copyright"), encoding="utf-8") as f:
            self.assertEqual(cc.faults(f.read(), os.path.dirname(HERE)), [])

    def test_a_sound_file_passes(self):
        self.assertEqual(cc.faults(SOUND, self.folder.name), [])

    def test_each_planted_fault_is_named(self):
        cases = [
            ("no format line", SOUND.split("\n", 1)[1], "not a strict machine-readable"),
            ("a licence left out of Files", SOUND.replace("License: ODbL-1.0 and Expat\n", ""),
             "missing License field"),
            ("a holder left out", SOUND.replace("Copyright: Map contributors\n 2016 A quadtree's author\n", ""),
             "missing Copyright field"),
            ("a line not continued", SOUND.replace(" 2016 A quadtree's", "2016 A quadtree's"), "Parse error"),
            ("a licence without its text", SOUND.replace("License: Expat\n The MIT licence's text.\n", ""),
             "Files: data/areas.bin: the licence Expat has no text in the file"),
            ("a licence text named by no file", SOUND + "\nLicense: GPL-2\n Text.\n",
             "the License paragraph GPL-2 is named by no Files paragraph"),
            ("a pattern that names no file", SOUND.replace("Files: data/areas.bin", "Files: data/areas.bin data/old.txt"),
             "no file of the sources is data/old.txt"),
        ]
        for name, text, fault in cases:
            with self.subTest(name):
                found = cc.faults(text, self.folder.name)
                self.assertTrue(any(fault in f for f in found), found)

    def test_each_name_of_a_licence_expression(self):
        self.assertEqual(cc.license_names("CC-BY-4.0 and LGPL-2.1+ or public-domain"),
                         ["CC-BY-4.0", "LGPL-2.1+", "public-domain"])
        self.assertEqual(cc.license_names("GPL-2+ with OpenSSL exception"), ["GPL-2+ with OpenSSL exception"])


if __name__ == "__main__":
    unittest.main()
