#!/usr/bin/python3
"""Plays acts on the real program and checks, as an AT-SPI client the way a
screen reader listens, that each act shows the notification once with the
expected text, or not at all where the act changes no text line.

An act that is to say nothing is judged by the next one that says something:
the program handles the keys in order, so anything the first said would be
heard before the second's announcement. After each announcement a question
to the program makes sure that nothing more of the act is on its way.

Run by announcements_under_atspi.sh. usage: hear_announcements.py PROGRAM"""

import re
import sys

import atspi_client as client
from written_method import digits_of

pyatspi = client.start()
heard = client.Heard()
# The acts since the last announcement that were to say nothing.
quiet = []


def expect_nothing(label):
    quiet.append(label)


def expect(label, pattern, shown, notification):
    """The act is told once, as PATTERN matches (SHOWN is what a failure
    names as wanted; either may be a function, asked once the act is heard),
    and the quiet acts before it not at all. Returns the match, or None."""
    heard.wait_for_announcement(f"an announcement after {label}")
    got = heard.take(notification)
    if callable(pattern):
        pattern, shown = pattern(), shown()
    found = re.fullmatch(pattern, got[-1]) if len(got) == 1 else None
    for act in quiet:
        client.check(act, len(got) == 1, f"heard nothing before the announcement of the next act"
                     if len(got) == 1 else f"heard {got} where the next act said {shown!r} once")
    quiet.clear()
    client.check(label, found is not None, f"heard {got}" + ("" if found else f", wanted [{shown!r}]"))
    return found


def expect_text(label, text, notification):
    expect(label, re.escape(text), text, notification)


def expect_exercise(label, lines, notification):
    """The act poses an exercise: told once, the lines and then the exercise
    as two numbers. Returns the factors, or None."""
    found = expect(label, re.escape(lines) + r" The exercise is (\d{3}) times (\d{2})\.",
                   lines + " The exercise is <multiplicand> times <multiplier>.", notification)
    return tuple(map(int, found.groups())) if found else None


def notification_of(program):
    return client.wait_for("the program's notification in the AT-SPI tree", lambda: client.find(
        program.application(), lambda node: node.getRole() == pyatspi.ROLE_NOTIFICATION))


def play(program):
    notification = notification_of(program)
    expect_nothing("before the window is active")
    program.focus()
    exercise = expect_exercise("start-up", "Welcome to the long multiplication helper! Click on "
                               "the box which should be done first. Score is 0.", notification)
    if exercise is None:
        return
    digits = digits_of(*exercise)
    wrong = str((int(digits[0]) + 1) % 10)

    client.xdotool("key", "Tab", "Tab")
    expect_nothing("Tab twice to the first line's ones")
    client.xdotool("key", "Return")
    expect_text("Return chooses it",
                "Right box, yes. Now enter correct digit for that box. Score is 4.", notification)
    client.xdotool("key", "Return")
    expect_nothing("Return on the chosen box again")
    client.xdotool("type", wrong)
    expect_text("a wrong digit", "No, sorry. Score is 3.", notification)
    client.xdotool("key", "BackSpace")
    expect_text("deleting it", "No, sorry. Score is 2.", notification)
    client.xdotool("type", digits[0])
    expect_text("the right digit",
                "Correct digit, good. Click on the box which should be done next. Score is 6.",
                notification)
    client.xdotool("key", "Left")
    expect_nothing("an arrow key")
    client.xdotool("key", "Tab", "Return")
    expect_text("a wrong box", "No, sorry, try again. Score is 4.", notification)
    # A hint is told as the second message line shows it, a full stop ending it.
    line2 = client.find(program.application(),
                        lambda node: node.description == "message line 2")

    def hint():
        line2.clearCache()
        return line2.name
    client.xdotool("key", "F1")
    expect("F1 after the wrong box", lambda: re.escape(hint()) + r"\.?", hint, notification)
    client.xdotool("key", "alt+n")
    expect_exercise("New problem", "Now try this one.", notification)
    # The 1024x768 screen holds the window up to 175 %.
    for percent in (125, 150, 175):
        client.xdotool("key", "ctrl+plus")
        expect_text(f"Ctrl+plus to {percent} %", f"Zoom {percent} %", notification)
    client.xdotool("key", "ctrl+plus")
    expect_nothing("Ctrl+plus where the window would no longer fit the screen")
    client.xdotool("key", "ctrl+0")
    expect_text("Ctrl+0", "Zoom 100 %", notification)


with client.Program(sys.argv[1]) as running:
    play(running)
sys.exit(client.exit_code())
