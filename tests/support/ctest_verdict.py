#!/usr/bin/python3
"""Reads the JUnit report of a ctest run (ctest --output-junit) and gives the
run's verdict on what it did not run: a test that ctest skipped (its script
missed a tool, exit code 77, or ctest matched its skip expression) and a Qt
Test that skipped some of its functions or rows (QSKIP) while ctest counted
it passed. Each is named with the reason it gave, the tool it missed. Then it
prints the slowest ten tests and the run's total.

Exits with 1 if anything was skipped, unless skips are allowed (--allow-skips,
as WEXO4_ALLOW_SKIPS=1 asks in scripts/test.sh); the list then closes the run.

usage: ctest_verdict.py JUNIT_FILE WALL_MICROSECONDS [--allow-skips]"""

import re
import sys
import xml.etree.ElementTree as ElementTree

SLOWEST = 10
# What a test says when it skips: the scripts' need() and Qt Test's QSKIP.
SKIP_LINES = re.compile(r"^(SKIP: .*|SKIP   : .*)$", re.MULTILINE)


def reasons(case):
    output = case.findtext("system-out") or ""
    return SKIP_LINES.findall(output)


def main():
    report, wall = sys.argv[1], int(sys.argv[2]) / 1e6
    allowed = "--allow-skips" in sys.argv[3:]
    cases = ElementTree.parse(report).getroot().iter("testcase")
    timed, skipped = [], []
    for case in cases:
        name = case.get("name")
        timed.append((float(case.get("time") or 0), name))
        said = reasons(case)
        if case.find("skipped") is not None:
            skipped.append((name, said or [case.find("skipped").get("message", "skipped")]))
        elif said and case.get("status") == "run":
            # Qt Test counts a QSKIP as no failure, and so ctest passes the test.
            skipped.append((name, said))

    print(f"The slowest {min(SLOWEST, len(timed))} of {len(timed)} tests:")
    for seconds, name in sorted(timed, reverse=True)[:SLOWEST]:
        print(f"  {seconds:7.2f} s  {name}")
    print(f"Total: {len(timed)} tests in {wall:.1f} s of wall time"
          f" ({sum(seconds for seconds, _ in timed):.1f} s of test time)")

    if not skipped:
        return 0
    print(f"{len(skipped)} test{'s' if len(skipped) > 1 else ''} did not run whole:")
    for name, said in skipped:
        print(f"  {name}: {'; '.join(line.strip() for line in said)}")
    if allowed:
        print("Skips allowed (WEXO4_ALLOW_SKIPS=1): the run passes without them.")
        return 0
    print("FAIL: a skipped test is a failed one: install what it missed "
          "(bash scripts/setup.sh), or set WEXO4_ALLOW_SKIPS=1 to allow skips on this machine.")
    return 1


sys.exit(main())
