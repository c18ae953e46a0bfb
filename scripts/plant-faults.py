#!/usr/bin/python3
"""Plants faults in the tutor logic, one at a time, and tells which of them
the tutor's and the window's unit tests catch.

A fault is one small change a slip of the hand makes: a constant one off, a
comparison turned (== and !=, < and <=, > and >=) or an index one off. The
script copies the tree into a scratch folder and builds it there, so that
the working tree is never touched; for each fault it changes one place,
builds the tests, runs them, and puts the place back. A fault the build
refuses is not counted. A fault no test fails on survives: either a test is
missing, or the change means the same (an equivalent fault), which only a
reader can tell. The tutor's tests are built and run first, and a fault they
catch is not built into the window's tests: the verdict is the same, sooner.
Each caught fault names the first test that failed on it.

usage: plant-faults.py [--count N] [--seed S] [--named] [--only LIST] [--again FILE]
                       [--since REV] [--sanitize] [--work DIR] [--jobs J]
  --count N  faults drawn at random from every place in tutor/ (default 40)
  --seed S   the draw's seed (default: from the clock; printed, to draw again)
  --named    also the faults a review found surviving (see NAMED below)
  --only LIST  of those, only the faults numbered so, "3,17,41"
  --again FILE only the faults that survived in FILE, the output of an
             earlier run, planted again by their text wherever it now stands
  --since REV every place on the lines of tutor/ changed since the git
             revision REV, none drawn: the code added since an earlier draw
  --sanitize builds with the address and undefined behaviour sanitizers, for
             a survivor that reads past an array's end, which a plain build
             may not show (slow: use it with --again or --only)
  --work DIR the scratch folder (default: a new one under /tmp)
  --jobs J   build and test jobs (default 4)
It ends with one line per fault and the share caught, and exits with 0."""

import argparse
import ast
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SUITES = ["tests/tutor", "tests/window"]
TIMEOUT_S = 120
# lld links the many test programs in a fraction of the default linker's time.
FAST_LINK = ["-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld"] if shutil.which("ld.lld") else []

# Faults a review of the tests found surviving once: (file, the text as it
# stands, the text with the fault). A text no longer in the file is left out.
NAMED = [
    ("tutor/Ladder.h", "{{3, 2}, Carries::Any},\n    {{3, 2}, Carries::Many},",
     "{{4, 2}, Carries::Any},\n    {{3, 2}, Carries::Many},"),
    ("tutor/Ladder.h", "int slips = 0;", "int slips = 1;"),
    ("tutor/Hints.cpp", "text.size() == 1 && text[0] >= '0'", "text.size() == 1 && text[1] >= '0'"),
    ("tutor/Tutor.cpp", "if (state_.Sheet.Cells().empty()) {",
     "if (!state_.Sheet.Cells().empty()) {"),
    ("tutor/WindowOps.h", "static_cast<int>(sheet.FactorDigits().size() + *index) + 1;",
     "static_cast<int>(sheet.FactorDigits().size() + *index) + 2;"),
    ("tutor/Sheet.cpp", "digits[static_cast<std::size_t>(count - 1 - column)] : 0;",
     "digits[static_cast<std::size_t>(count - 1 - column)] : 1;"),
    # Found surviving by a later draw.
    ("tutor/LearnerModel.cpp", "shared_[bug][other] = shared_[other][bug] = 0;",
     "shared_[bug][other] = shared_[other][bug] = 1;"),
    ("tutor/LearnerModel.cpp", "for (int units = 0; units < 10; ++units) {\n        if (units != rightUnits)",
     "for (int units = 1; units < 10; ++units) {\n        if (units != rightUnits)"),
]

STRING = re.compile(r'"(\\.|[^"\\])*"|\'(\\.|[^\\\'])\'')
COMPARISON = re.compile(r"(?<=\s)(==|!=|<=|>=|<|>)(?=\s)")
TURNED = {"==": "!=", "!=": "==", "<": "<=", "<=": "<", ">": ">=", ">=": ">"}
# A number with or without its suffix (1U, 0L): the suffix stays.
NUMBER = re.compile(r"(?<![\w.'])(\d+)(?=[uUlL]*(?![\w.']))")
# An index: not a lambda's capture, an attribute or an array's size.
INDEX = re.compile(r"(?<=[\w\])])\[([^\[\]]+)\]")


def masked(line):
    """The line with its strings and its comment blanked, so that no fault
    lands in a text."""
    line = STRING.sub(lambda match: " " * len(match.group(0)), line)
    comment = line.find("//")
    return line if comment < 0 else line[:comment] + " " * (len(line) - comment)


def places(path):
    """Every (line index, start, end, replacement) a fault can go to."""
    found = []
    with open(os.path.join(ROOT, path), encoding="utf-8") as source:
        lines = source.read().split("\n")
    for index, line in enumerate(lines):
        if line.lstrip().startswith(("#", "//")) or "static_assert" in line or "virtual" in line:
            continue
        plain = masked(line)
        for match in COMPARISON.finditer(plain):
            found.append((index, match.start(), match.end(), TURNED[match.group(1)]))
        for match in NUMBER.finditer(plain):
            number = int(match.group(1))
            found.append((index, match.start(), match.end(), str(number + 1)))
        for match in INDEX.finditer(plain):
            inside = match.group(1)
            found.append((index, match.start(1), match.end(1), f"{inside} + 1"))
    return lines, found


def sources():
    listed = subprocess.run(["git", "ls-files", "tutor"], cwd=ROOT, check=True,
                            capture_output=True, text=True).stdout.split()
    return [path for path in listed if path.endswith((".cpp", ".h"))]


def drawn_faults(count, seed):
    """(path, description, original text, faulty text) for COUNT places
    drawn from every place in tutor/."""
    every = []
    for path in sources():
        lines, found = places(path)
        for index, start, end, replacement in found:
            line = lines[index]
            faulty = line[:start] + replacement + line[end:]
            every.append((path, f"{path}:{index + 1}: {line.strip()}  ->  {faulty.strip()}",
                          index, faulty))
    picked = random.Random(seed).sample(every, min(count, len(every)))
    return every, picked


def replaced_near(text, standing, faulty, near):
    """TEXT with STANDING replaced by FAULTY once: where it stands nearest to
    line NEAR (counted from 0), for a text that a file has more than once."""
    starts = [match.start() for match in re.finditer(re.escape(standing), text)]
    at = min(starts, key=lambda start: abs(text.count("\n", 0, start) - near))
    return text[:at] + faulty + text[at + len(standing):]


def changed_since(revision):
    """(path, description, line index, faulty line) for every place on the
    lines of tutor/ that changed since REVISION."""
    diff = subprocess.run(["git", "diff", "-U0", revision, "--", "tutor"], cwd=ROOT, check=True,
                          capture_output=True, text=True).stdout
    changed, path = {}, None
    for line in diff.split("\n"):
        if line.startswith("+++ b/"):
            path = line.removeprefix("+++ b/")
        elif hunk := re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", line):
            start, count = int(hunk.group(1)), int(hunk.group(2) or 1)
            changed.setdefault(path, set()).update(range(start - 1, start - 1 + count))
    every, _ = drawn_faults(0, 0)
    return [fault for fault in every if fault[2] in changed.get(fault[0], ())]


def survivors_of(report, tree):
    """The faults listed as survived in an earlier run's output, each planted
    by replacing its line's text, or its named text, where it stands now:
    nearest to where it stood, if it stands in more than one place."""
    faults = []
    drawn = re.compile(r"^survived: (\S+?):(\d+): (.*)  ->  (.*)$")
    named = re.compile(r"^survived: (\S+) \(named\): (.*)  ->  (.*)$")
    with open(report, encoding="utf-8") as earlier:
        for line in earlier.read().split("\n"):
            if match := named.match(line):
                path, near = match.group(1), 0
                standing, faulty = (ast.literal_eval(text) for text in match.group(2, 3))
            elif match := drawn.match(line):
                path, near, standing, faulty = match.group(1), int(match.group(2)) - 1, \
                    *match.group(3, 4)
            else:
                continue
            with open(os.path.join(tree, path), encoding="utf-8") as source:
                if standing not in source.read():
                    print(f"no longer applies: {line}")
                    continue
            faults.append((path, line.removeprefix("survived: "),
                           lambda text, standing=standing, faulty=faulty, near=near:
                           replaced_near(text, standing, faulty, near)))
    return faults


def run(command, cwd, log):
    with open(log, "a", encoding="utf-8") as out:
        return subprocess.run(command, cwd=cwd, stdout=out, stderr=subprocess.STDOUT).returncode


def failed_test(build, suite, jobs, log):
    """The name of the first of SUITE's tests to fail, or None when all pass.
    ctest stops at the first failure: one is enough for a verdict."""
    ran = subprocess.run(["ctest", "--test-dir", os.path.join(build, suite), "--parallel",
                          str(jobs), "--timeout", str(TIMEOUT_S), "--stop-on-failure"],
                         capture_output=True, text=True, check=False)
    with open(log, "a", encoding="utf-8") as out:
        out.write(ran.stdout + ran.stderr)
    if ran.returncode == 0:
        return None
    for line in ran.stdout.split("\n"):
        if (ended := re.search(r"Test\s+#\d+: (\S+) ", line)) and " Passed " not in line:
            return ended.group(1)
    return "ctest"


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--count", type=int, default=40)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--named", action="store_true")
    parser.add_argument("--only", type=lambda text: {int(n) for n in text.split(",")})
    parser.add_argument("--again")
    parser.add_argument("--since")
    parser.add_argument("--sanitize", action="store_true")
    parser.add_argument("--work")
    parser.add_argument("--jobs", type=int, default=4)
    options = parser.parse_args()
    work = options.work or tempfile.mkdtemp(prefix="wexo4-faults-")
    tree, build, log = os.path.join(work, "tree"), os.path.join(work, "build"), \
        os.path.join(work, "log.txt")
    print(f"seed {options.seed} (--seed {options.seed} draws the same faults); "
          f"scratch {work}, build output in {log}", flush=True)

    tracked = subprocess.run(["git", "ls-files"], cwd=ROOT, check=True, capture_output=True,
                             text=True).stdout.split("\n")
    for path in filter(None, tracked):
        target = os.path.join(tree, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if os.path.isfile(os.path.join(ROOT, path)):
            shutil.copy2(os.path.join(ROOT, path), target)
    # The build the tests run in, optimised as theirs, without the debug
    # information that makes up most of a link's time.
    if run(["cmake", "-S", tree, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG", *FAST_LINK,
            "-DBUILD_TESTING=ON", "-DWEXO4_WERROR=OFF",
            f"-DWEXO4_SANITIZE={'ON' if options.sanitize else 'OFF'}"], tree, log) != 0:
        sys.exit(f"the scratch tree does not configure; see {log}")
    suites = []
    for suite in SUITES:
        listing = subprocess.run(["ctest", "-N", "--test-dir", os.path.join(build, suite)],
                                 capture_output=True, text=True, check=True).stdout
        suites.append((suite, re.findall(r"Test\s+#\d+: (\S+)", listing)))
    names = [name for _, tests in suites for name in tests]

    def verdict():
        """"caught by TEST", "survived" or "does not build"."""
        for suite, tests in suites:
            if run(["cmake", "--build", build, "-j", str(options.jobs), "--target", *tests],
                   tree, log) != 0:
                return "does not build"
            failed = failed_test(build, suite, options.jobs, log)
            if failed:
                return f"caught by {failed}"
        return "survived"

    if (unplanted := verdict()) != "survived":
        sys.exit(f"without a fault, the tests: {unplanted}; see {log}")

    every, picked = drawn_faults(0 if options.again or options.since else options.count,
                                 options.seed)
    if options.since:
        picked = changed_since(options.since)
    faults = [(path, description, lambda text, index=index, faulty=faulty:
               "\n".join(faulty if number == index else line
                         for number, line in enumerate(text.split("\n"))))
              for path, description, index, faulty in picked]
    if options.named:
        for path, standing, faulty in NAMED:
            with open(os.path.join(tree, path), encoding="utf-8") as source:
                if standing not in source.read():
                    print(f"named fault no longer applies: {path}: {standing!r}")
                    continue
            faults.append((path, f"{path} (named): {standing!r}  ->  {faulty!r}",
                           lambda text, standing=standing, faulty=faulty:
                           text.replace(standing, faulty, 1)))
    if options.again:
        faults += survivors_of(options.again, tree)
    print(f"{len(faults)} faults from {len(every)} places in tutor/; "
          f"tests: {' '.join(names)}", flush=True)

    verdicts = []
    for number, (path, description, plant) in enumerate(faults, 1):
        if options.only and number not in options.only:
            continue
        source = os.path.join(tree, path)
        with open(source, encoding="utf-8") as original:
            text = original.read()
        with open(source, "w", encoding="utf-8") as planted:
            planted.write(plant(text))
        with open(log, "a", encoding="utf-8") as out:
            out.write(f"\n==== fault {number}: {description}\n")
        started = time.monotonic()
        answer = verdict()
        with open(source, "w", encoding="utf-8") as restored:
            restored.write(text)
        verdicts.append((answer, description))
        print(f"{number:3} {answer:40} {time.monotonic() - started:4.0f} s  {description}",
              flush=True)

    built = [answer for answer, _ in verdicts if answer != "does not build"]
    caught = sum(answer.startswith("caught") for answer in built)
    print(f"planted {len(verdicts)}; {len(built)} build; caught {caught} of them "
          f"({100 * caught / max(1, len(built)):.0f} %); "
          f"{len(verdicts) - len(built)} did not build")
    for answer, description in verdicts:
        if answer == "survived":
            print(f"survived: {description}")


main()
