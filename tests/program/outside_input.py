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

Run by announcements_under_atspi.sh. usage: outside_input.py PROGRAM"""

import subprocess
import sys
import time

import atspi_client as client
from written_method import digits_of

DEADLINE_MS = 100
# The page crosses the X connection from its owner first; before the boxes
# were bounded, the window took minutes over it.
PASTE_DEADLINE_MS = 5000
PAGE = 10 << 20
QUESTIONS = ["top number, hundreds column", "top number, tens column", "top number, ones column",
             "bottom number, tens column", "bottom number, ones column"]

pyatspi = client.start()
heard = client.Heard()


def play(program):
    program.focus()
    app = program.application()
    box = {name: client.find(app, lambda node, name=name: node.name == name)
           for name in QUESTIONS + ["first line, ones column", "first line, tens column"]}
    score_line = client.find(app, lambda node: node.description == "score")
    chosen = box["first line, ones column"]
    second = box["first line, tens column"]

    def score():
        score_line.clearCache()
        return int(score_line.name.split()[-1].rstrip("."))

    def reaches_score(wanted, seconds=30):
        return client.poll(lambda: score() == wanted, seconds) is not None

    def score_after(what, wanted):
        client.wait_for(f"the score {wanted} after {what}", lambda: score() == wanted)

    def exercise():
        return "".join(client.text_of(box[name]) for name in QUESTIONS)

    def digits():
        number = exercise()
        return digits_of(int(number[:3]), int(number[3:]))

    clicked = []

    def click(target):
        """A click in the middle of TARGET, or, where the last click was, a few
        pixels beside it: a second press there within the double-click time
        would be a double click."""
        x, y, width, height = client.extents(target)
        place = (x + width // 2, y + height // 2)
        if clicked and clicked[-1] == place:
            place = (place[0] + width // 4, place[1])
        clicked.append(place)
        client.xdotool("mousemove", str(place[0]), str(place[1]), "click", "1")

    def act(label, command, wanted):
        """Plays the act and waits for the score it brings; returns the
        milliseconds from the act's events being sent to the score."""
        subprocess.run(command, check=True)
        start = time.monotonic()
        reached = reaches_score(wanted)
        elapsed = (time.monotonic() - start) * 1000
        client.check(label, reached, f"score {score()}, wanted {wanted}, in {elapsed:.0f} ms")
        return elapsed

    def handled(keys):
        """Presses KEYS, then Ctrl+plus and Ctrl+minus, and returns once both
        zooms are heard: the program handles keys in order, so by then it has
        handled KEYS, which change nothing that could be awaited."""
        client.xdotool("key", keys)
        for key, said in [("ctrl+plus", "Zoom 125 %"), ("ctrl+minus", "Zoom 100 %")]:
            heard.take()
            client.xdotool("key", key)
            heard.wait_for_announcement(f"\"{said}\" after {keys}")
            got = heard.take()
            if got != [said]:
                client.fail(f"after {keys}, {key} said {got}, not [{said!r}]")

    # Undo after New problem.
    right = digits()
    click(chosen)
    score_after("a click on the right box", 4)
    client.xdotool("type", right[0])
    score_after("the right digit", 8)
    before = exercise()
    client.xdotool("key", "alt+n")
    client.wait_for("a new exercise after Alt+N", lambda: exercise() != before)
    right = digits()
    click(chosen)
    score_after("a click on the right box", 12)
    for keys in ["ctrl+z", "ctrl+shift+z", "ctrl+y"]:
        handled(keys)
        client.check(f"{keys} after New problem", (client.text_of(chosen), score()) == ("", 12),
                     f"box {client.text_of(chosen)!r}, score {score()}")

    # Text from the accessibility interface: each call returns once the
    # program has handled it.
    for label, target, before in [("a disabled answer box", second, ""),
                                  ("a question box", box["top number, hundreds column"],
                                   client.text_of(box["top number, hundreds column"]))]:
        client.check(f"{label} reports itself",
                     not client.has_state(target, pyatspi.STATE_EDITABLE), "not editable wanted")
        target.queryEditableText().setTextContents("9")
        client.check(f"setTextContents on {label}",
                     (client.text_of(target), score()) == (before, 12),
                     f"box {client.text_of(target)!r}, score {score()}")
    client.check("the chosen box reports itself",
                 client.has_state(chosen, pyatspi.STATE_EDITABLE), "editable wanted")
    wrong = str((int(right[0]) + 1) % 10)
    chosen.queryEditableText().setTextContents(wrong)
    client.check("setTextContents of a wrong digit", reaches_score(11, 5), f"score {score()}")
    chosen.queryEditableText().deleteText(0, 1)
    client.check("deleteText of it", reaches_score(10, 5), f"score {score()}")
    chosen.queryEditableText().insertText(0, right[0], 1)
    client.check("insertText of the right digit", reaches_score(14, 5), f"score {score()}")

    # A page in the chosen box.
    click(second)
    score_after("a click on the next box", 18)
    feeder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"],
                              stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        feeder.stdin.write(b"7" * PAGE)
        feeder.stdin.close()
        client.wait_for("xclip taking the clipboard", lambda: subprocess.run(
            ["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"],
            capture_output=True).returncode == 0)
        pasted = act("a paste of 10 MiB", ["xdotool", "key", "ctrl+v"], 17)
    finally:
        feeder.terminate()
        feeder.wait(10)
    client.check(f"the paste within {PASTE_DEADLINE_MS} ms", pasted <= PASTE_DEADLINE_MS,
                 f"{pasted:.1f} ms")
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
        client.text_of(second)
        times[label] = (time.monotonic() - start) * 1000
    start = time.monotonic()
    length = len(client.text_of(second))
    times["a query of the box's text"] = (time.monotonic() - start) * 1000
    print(f"the box holds {length} characters")
    for label, elapsed in times.items():
        client.check(f"{label} within {DEADLINE_MS} ms", elapsed <= DEADLINE_MS,
                     f"{elapsed:.1f} ms")
    client.xdotool("key", "ctrl+a")
    act("the right digit over it all", ["xdotool", "type", right[1]], wanted + 4)


with client.Program(sys.argv[1]) as running:
    play(running)
sys.exit(client.exit_code())
