#!/usr/bin/python3
"""Climbs the ladder of the real program from level 1 as a child does who
makes one slip in each exercise and puts it right with one key: in the first
step of each exercise it types a wrong digit, which the program selects, and
then the right one over it, with real X events. Checks that the wrong digit
costs 1 and the right one earns 4, that each exercise fills one mark of the
run ("N of 3 towards level 2" under the grid), and that after the third
exercise New problem brings level 2, told once and shown under the grid.

Run by announcements_under_atspi.sh. usage: climb_a_level.py PROGRAM"""

import sys

import atspi_client as client
from atspi_client import check, find, find_all, text_of

pyatspi = client.start()
heard = client.Heard()

COLUMNS = ["ones", "tens", "hundreds"]


def play(program):
    program.focus()
    app = program.application()

    def named(description):
        node = find(app, lambda each: each.description == description)
        node.clearCache()
        return node

    def score():
        node = named("score")
        return int(node.name.split()[-1])

    def reaches(wanted):
        return client.poll(lambda: score() == wanted) is not None

    def label_named(prefix):
        def found():
            for node in find_all(app, lambda each: each.getRole() == pyatspi.ROLE_LABEL):
                node.clearCache()
                if node.name.startswith(prefix):
                    return node.name
            return None
        return client.poll(found)

    heard.take()
    for exercise in range(1, 4):
        boxes = {node.name: node for node in
                 find_all(app, lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.name)}
        top = sum(int(text_of(boxes[f"top number, {c} column"])) * 10 ** i
                  for i, c in enumerate(COLUMNS) if f"top number, {c} column" in boxes)
        bottom = int(text_of(boxes["bottom number, ones column"]))
        product = top * bottom
        digits = [int(d) for d in reversed(str(product))]
        check(f"exercise {exercise} reads over AT-SPI", top > 0 and bottom > 1,
              f"{top} x {bottom}")
        wanted = score()
        for column, digit in enumerate(digits):
            name = f"first line, {COLUMNS[column]} column"
            x, y, width, height = client.extents(boxes[name])
            client.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
            wanted += 4
            if not check(f"exercise {exercise}: {name} chosen", reaches(wanted),
                         f"score {score()}"):
                return
            if column == 0:
                client.xdotool("type", str((digit + 1) % 10))
                wanted = max(0, wanted - 1)
                if not check(f"exercise {exercise}: the wrong digit costs 1", reaches(wanted),
                             f"score {score()}"):
                    return
            client.xdotool("type", str(digit))
            wanted += 4
            boxes[name].clearCache()
            if not check(f"exercise {exercise}: {digit} in {name} earns 4", reaches(wanted),
                         f"score {score()}, the box holds \"{text_of(boxes[name])}\""):
                return
        run = label_named(f"{exercise} of 3 towards level 2")
        check(f"exercise {exercise} fills a mark", run is not None, str(run))
        client.xdotool("key", "alt+n")
        client.poll(lambda: named("message line 1").name == "Now try this one....")
    level = label_named("Level 2 of 10")
    check("level 2 shows under the grid", level is not None, str(level))
    said = [text for text in heard.take(through=named("score")) if "Level 2" in text]
    check("level 2 is told once", len(said) == 1, str(said))
    check("and says what it poses", bool(said) and
          "Now 2 digit by 1 digit numbers with carrying" in said[0], str(said))


with client.Program(sys.argv[1], "--level", "1") as running:
    play(running)
sys.exit(client.exit_code())
