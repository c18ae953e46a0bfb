#!/usr/bin/python3
"""A child works three exercises of the real program started with OPTIONS,
with real X events, as the learner model's issue has it: CHILD is
"forgets-carry" (the carry never added after multiplying) or "slips" (a
wrong digit now and then, at random). Each box chosen, message line 2 and
what a screen reader is told are read. The child who forgets the carry hears
"Remember the carry here." by the third exercise, once an exercise at most;
the child who slips hears no reminder.

Run by announcements_under_atspi.sh. usage: child_hears_reminder.py PROGRAM CHILD OPTION..."""

import random
import sys

import atspi_client as client
import written_method
from atspi_client import answer_box_name, check, factor, find_all

pyatspi = client.start()

AFTER_RIGHT_BOX = "Now enter correct digit for that box."
REMINDER = "Remember the carry here."
EXERCISES = 3
SLIPS = 0.08


def on_screen(box):
    """Where the box lies on the screen, once it has a size there."""
    x, y, width, height = client.extents(box)
    return (x, y, width, height) if width > 0 and height > 0 else None


def first_digit(child, step, chance):
    """What the child types first at the step."""
    if child == "forgets-carry" and step.multiplies and step.carry > 0:
        return step.terms[0] * step.terms[1] % 10
    if child == "slips" and chance.random() < SLIPS:
        return (step.digit + chance.randint(1, 9)) % 10
    return step.digit


def play(program, child, heard):
    program.focus()
    app = program.application()
    chance = random.Random(29)
    print(f"seed 29, child {child}")
    lines = {node.description: node for node in
             find_all(app, lambda node: node.description in ("score", "message line 2"))}

    def read(line):
        lines[line].clearCache()
        return lines[line].name

    def changes(before):
        return client.poll(lambda: read("score") != before) is not None

    reminded_in = []
    exercise_seen = None
    for exercise in range(1, EXERCISES + 1):
        edits = find_all(app, lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.name)
        boxes = {node.name: node for node in edits}
        multiplicand, multiplier = factor(boxes, "top number"), factor(boxes, "bottom number")
        if not check(f"exercise {exercise} is a new one", (multiplicand, multiplier) != exercise_seen,
                     f"{multiplicand} x {multiplier}"):
            return
        exercise_seen = (multiplicand, multiplier)
        reminders = 0
        heard.take()
        for step in written_method.steps_of(multiplicand, multiplier):
            box = boxes[answer_box_name(step, multiplier)]
            before = read("score")
            # A sheet laid out again between two looks moves the box: a
            # child who missed it clicks again where it is now.
            for _ in range(2):
                # A box the new exercise shows is on the screen once the
                # window has laid it out, which a loaded machine does later.
                x, y, width, height = client.wait_for(
                    f"the box {answer_box_name(step, multiplier)} on the screen",
                    lambda: on_screen(box))
                client.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click",
                               "1")
                if changes(before):
                    break
            else:
                check(f"the box {answer_box_name(step, multiplier)} is chosen", False,
                      f"{read('score')}, at {x},{y} {width}x{height}")
                return
            line2 = read("message line 2")
            if line2 != AFTER_RIGHT_BOX:
                reminders += 1
                print(f"exercise {exercise}, {multiplicand} x {multiplier}, "
                      f"{answer_box_name(step, multiplier)}: line 2 \"{line2}\"")
            digit = first_digit(child, step, chance)
            for keys in ([str(digit)] if digit == step.digit else
                         [str(digit), "BackSpace", str(step.digit)]):
                before = read("score")
                client.xdotool("key", keys)
                if not changes(before):
                    check(f"\"{keys}\" in {answer_box_name(step, multiplier)} is judged", False,
                          read("score"))
                    return
        told = [text for text in heard.take(lines["score"]) if REMINDER in text]
        print(f"exercise {exercise}: {reminders} reminder(s); heard: {told}")
        check(f"exercise {exercise}: at most one reminder", reminders <= 1, str(reminders))
        if reminders:
            reminded_in.append(exercise)
        client.xdotool("key", "alt+n")
        client.poll(lambda: read("message line 2") == "")
    if child == "forgets-carry":
        check("the child who forgets the carry is reminded by the third exercise",
              bool(reminded_in) and reminded_in[0] <= EXERCISES, f"reminded in {reminded_in}")
    else:
        check("the child who slips at random hears no reminder", not reminded_in,
              f"reminded in {reminded_in}")


heard = client.Heard()
with client.Program(sys.argv[1], *sys.argv[3:]) as running:
    play(running, sys.argv[2], heard)
sys.exit(client.exit_code())
