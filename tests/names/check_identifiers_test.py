#!/usr/bin/env python3
"""The check of the code's names finds each kind of design number in a file written as the
window's code once was, and nothing in comments, strings or names that merely begin alike."""
import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_identifiers  # noqa: E402


class CheckIdentifiersTest(unittest.TestCase):
    def test_finds_every_marked_name_and_nothing_else(self):
        fixture = os.path.join(HERE, "design_names_fixture.txt")
        with open(fixture, encoding="utf-8") as f:
            lines = f.read().split("\n")
        expected = []
        for number, line in enumerate(lines, start=1):
            if number <= 2:
                continue  # the fixture's own description
            marked = re.search(r"//\s+((?:\S+\s*)+)$", line)
            if marked and not line.lstrip().startswith("//"):
                expected += [(number, name) for name in marked.group(1).split()]
        found = [(int(fault.split(":")[1]), fault.split(": ")[1].split(" ")[0])
                 for fault in check_identifiers.check_file(fixture, "fixture")]
        self.assertEqual(sorted(found), sorted(expected))

    def test_file_names_are_held_to_the_same_rule(self):
        self.assertIsNotNone(check_identifiers.faults_in_name("Form1"))
        self.assertIsNotNone(check_identifiers.faults_in_name("ShowLabel17"))
        self.assertIsNone(check_identifiers.faults_in_name("MainWindow"))
        self.assertIsNone(check_identifiers.faults_in_name("PathCells"))


if __name__ == "__main__":
    unittest.main()
