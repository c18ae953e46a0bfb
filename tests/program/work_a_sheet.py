#!/usr/bin/python3
"""Works one whole exercise of the real program started with OPTIONS, as a
learner with a screen reader would: reads the exercise from the boxes that
AT-SPI names by line and column, clicks each answer box in the order of the
written method and types its digit with real X events, and checks that the
score grows by 8 a step and that the exercise ends completed.

Run by announcements_under_atspi.sh. usage: work_a_sheet.py PROGRAM OPTION..."""

import sys

import atspi_client as client
import written_method
from atspi_client import answer_box_name, check, factor, find_all

pyatspi = client.start()

def steps_of(multiplicand, multiplier):
    """(name, digit) of each answer box in the order of the written method."""
    return [(answer_box_name(step, multiplier), str(step.digit))
            for step in written_method.steps_of(multiplicand, multiplier)]


def play(program):
    program.focus()
    app = program.application()
    edits = find_all(app, lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.name)
    boxes = {node.name: node for node in edits}
    lines = {node.description: node for node in
             find_all(app, lambda node: node.description in ("score", "message line 1"))}
    multiplicand, multiplier = factor(boxes, "top number"), factor(boxes, "bottom number")
    steps = steps_of(multiplicand, multiplier)
    check("the exercise reads over AT-SPI", multiplicand > 0 and multiplier > 0,
          f"{multiplicand} x {multiplier}, {len(steps)} steps")
    missing = [name for name, _ in steps if name not in boxes]
    if not check("every answer box is named by line and column", not missing,
                 f"missing {missing}"):
        return

    def score():
        lines["score"].clearCache()
        return int(lines["score"].name.split()[-1].rstrip("."))

    def reaches(wanted):
        return client.poll(lambda: score() == wanted) is not None

    wanted = score()
    for name, digit in steps:
        x, y, width, height = client.extents(boxes[name])
        client.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
        wanted += 4
        if not reaches(wanted):
            check(f"click on {name}", False, f"score {score()}, wanted {wanted}")
            return
        client.xdotool("type", digit)
        wanted += 4
        if not reaches(wanted):
            check(f"digit {digit} in {name}", False, f"score {score()}, wanted {wanted}")
            return
    lines["message line 1"].clearCache()
    check("the exercise ends completed", lines["message line 1"].name ==
          "Problem completed! Well done!", f"score {score()}, line 1 \"{lines['message line 1'].name}\"")


with client.Program(sys.argv[1], *sys.argv[2:]) as running:
    play(running)
sys.exit(client.exit_code())
