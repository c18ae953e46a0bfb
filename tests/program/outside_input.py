#!/usr/bin/python3
"""Plays on the real program what comes from outside the keyboard's ordinary
typing, through real X events and as an AT-SPI client, and checks the score
and the boxes after each act:
- undo and redo after New problem bring back nothing of the last exercise;
- a text set, inserted or deleted through the accessibility interface on the
  chosen box is judged like typing; a disabled answer box and a question box
  refuse it and report themselves not editable;
- with 10 MiB pasted into the chosen box, every act is answered, and an
  accessibility query of the box's text answers, within 100 ms (the paste
  itself, with the page's way over X, within 5 s); the time of each is
  printed.

Run inside its own session bus on its own X display. usage: outside_input.py PROGRAM"""

import os
import subprocess
import sys
import time

# The accessibility bus must be up before the AT-SPI client and the program connect.
bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(1)

import pyatspi  # noqa: E402

from written_method import digits_of  # noqa: E402

DEADLINE_MS = 100
# The page crosses the X connection from its owner first; before the boxes
# were bounded, the window took minutes over it.
PASTE_DEADLINE_MS = 5000
PAGE = 10 << 20
failures = []


def check(label, passed, detail):
    print(f"{'PASS' if passed else 'FAIL'}: {label}: {detail}")
    if not passed:
        failures.append(label)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def find(node, test):
    if test(node):
        return node
    for child in node:
        if child is not None and (found := find(child, test)) is not None:
            return found
    return None


def application_of(pid):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    raise SystemExit("FAIL: the program never showed itself over AT-SPI")


def text_of(box):
    box.clearCache()
    return box.queryText().getText(0, -1)


def editable(box):
    box.clearCache()
    return box.getState().contains(pyatspi.STATE_EDITABLE)


program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
try:
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                             str(program.pid)], check=True, capture_output=True,
                            text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    app = application_of(program.pid)
    box = {}
    for name in ["top number, hundreds", "top number, tens", "top number, ones",
                 "bottom number, tens", "bottom number, ones", "first line, ones",
                 "first line, tens"]:
        box[name] = find(app, lambda node, name=name: node.name == name)
    score_line = find(app, lambda node: node.description == "score")
    chosen = box["first line, ones"]
    second = box["first line, tens"]

    def score():
        score_line.clearCache()
        return int(score_line.name.split()[-1].rstrip("."))

    def wait_for_score(wanted, seconds=30):
        end = time.monotonic() + seconds
        while score() != wanted and time.monotonic() < end:
            time.sleep(0.002)
        return score()

    def digits():
        number = "".join(text_of(box[name]) for name in list(box)[:5])
        return digits_of(int(number[:3]), int(number[3:]))

    def click(target):
        x, y, width, height = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")

    def act(label, command, wanted):
        """Plays the act and waits for the score it brings; returns the
        milliseconds from the act's events being sent to the score."""
        subprocess.run(command, check=True)
        start = time.monotonic()
        got = wait_for_score(wanted)
        elapsed = (time.monotonic() - start) * 1000
        check(label, got == wanted, f"score {got}, wanted {wanted}, in {elapsed:.0f} ms")
        return elapsed

    # Undo after New problem.
    right = digits()
    click(chosen)
    wait_for_score(4)
    xdotool("type", right[0])
    wait_for_score(8)
    xdotool("key", "alt+n")
    time.sleep(0.5)
    right = digits()
    click(chosen)
    wait_for_score(12)
    for keys in ["ctrl+z", "ctrl+shift+z", "ctrl+y"]:
        xdotool("key", keys)
        time.sleep(0.3)
        check(f"{keys} after New problem", (text_of(chosen), score()) == ("", 12),
              f"box {text_of(chosen)!r}, score {score()}")

    # Text from the accessibility interface.
    for label, target, before in [("a disabled answer box", second, ""),
                                  ("a question box", box["top number, hundreds"],
                                   text_of(box["top number, hundreds"]))]:
        check(f"{label} reports itself", not editable(target), "not editable wanted")
        target.queryEditableText().setTextContents("9")
        time.sleep(0.3)
        check(f"setTextContents on {label}", (text_of(target), score()) == (before, 12),
              f"box {text_of(target)!r}, score {score()}")
    check("the chosen box reports itself", editable(chosen), "editable wanted")
    wrong = str((int(right[0]) + 1) % 10)
    chosen.queryEditableText().setTextContents(wrong)
    check("setTextContents of a wrong digit", wait_for_score(11, 5) == 11, f"score {score()}")
    chosen.queryEditableText().deleteText(0, 1)
    check("deleteText of it", wait_for_score(10, 5) == 10, f"score {score()}")
    chosen.queryEditableText().insertText(0, right[0], 1)
    check("insertText of the right digit", wait_for_score(14, 5) == 14, f"score {score()}")

    # A page in the chosen box.
    click(second)
    wait_for_score(18)
    feeder = subprocess.Popen(["xclip", "-selection", "clipboard", "-loops", "1"],
                              stdin=subprocess.PIPE)
    feeder.stdin.write(b"7" * PAGE)
    feeder.stdin.close()
    time.sleep(0.5)
    pasted = act("a paste of 10 MiB", ["xdotool", "key", "ctrl+v"], 17)
    check(f"the paste within {PASTE_DEADLINE_MS} ms", pasted <= PASTE_DEADLINE_MS, f"{pasted:.1f} ms")
    feeder.wait(30)
    times = {}
    wanted = 17
    for label, command in [("a digit", ["xdotool", "type", "1"]),
                           ("Backspace", ["xdotool", "key", "BackSpace"]),
                           ("Home, then Delete", ["xdotool", "key", "Home", "Delete"]),
                           ("undo", ["xdotool", "key", "ctrl+z"]),
                           ("redo", ["xdotool", "key", "ctrl+shift+z"])]:
        wanted -= 1
        times[label] = act(f"{label} in the full box", command, wanted)
    for label, command in [("a click on the box", ["xdotool", "click", "1"]),
                           ("End", ["xdotool", "key", "End"]),
                           ("Shift+Home", ["xdotool", "key", "shift+Home"])]:
        subprocess.run(command, check=True)
        start = time.monotonic()
        text_of(second)
        times[label] = (time.monotonic() - start) * 1000
    start = time.monotonic()
    length = len(text_of(second))
    times["a query of the box's text"] = (time.monotonic() - start) * 1000
    print(f"the box holds {length} characters")
    for label, elapsed in times.items():
        check(f"{label} within {DEADLINE_MS} ms", elapsed <= DEADLINE_MS, f"{elapsed:.1f} ms")
    xdotool("key", "ctrl+a")
    act("the right digit over it all", ["xdotool", "type", right[1]], wanted + 4)
finally:
    program.terminate()
    program.wait(10)
    bus.terminate()

sys.exit(1 if failures else 0)
