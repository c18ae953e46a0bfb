#!/usr/bin/python3
"""Plays acts on the real program and checks, as an AT-SPI client the way a
screen reader listens, that each act shows the notification once with the
expected text, or not at all where the act changes no text line.

Run inside its own session bus on its own X display. usage: hear_announcements.py PROGRAM"""

import os
import re
import subprocess
import sys
import time

# The accessibility bus must be up before the AT-SPI client and the program connect.
bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])


def bus_is_up():
    return subprocess.run(["dbus-send", "--session", "--dest=org.a11y.Bus", "--print-reply",
                           "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                          capture_output=True).returncode == 0


BUS_SECONDS = 10.0
bus_deadline = time.monotonic() + BUS_SECONDS
while not bus_is_up():
    if time.monotonic() > bus_deadline:
        sys.exit(f"FAIL: the accessibility bus did not come up within {BUS_SECONDS:.0f} s")
    time.sleep(0.05)

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

from written_method import digits_of  # noqa: E402

# How long an announcement may take to arrive, and how long after the act,
# or after the announcement, a further one would have come.
ARRIVAL_SECONDS = 10.0
QUIET_SECONDS = 0.7
heard = []


def on_showing(event):
    source = event.source
    if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
        # Without this, the name read is the one the client saw last time.
        source.clearCache()
        heard.append(source.name)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


failures = []


def heard_since_last(expecting):
    deadline = time.monotonic() + ARRIVAL_SECONDS
    while expecting and not heard and time.monotonic() < deadline:
        pump(0.05)
    pump(QUIET_SECONDS)
    got = heard[:]
    heard.clear()
    return got


def check(label, got, wanted):
    passed = got == wanted
    print(f"{'PASS' if passed else 'FAIL'}: {label}: heard {got}" +
          ("" if passed else f", wanted {wanted}"))
    if not passed:
        failures.append(label)


def expect(label, expected):
    """The act is told once with the expected text, or, for None, not at all."""
    check(label, heard_since_last(expected is not None), [] if expected is None else [expected])


def expect_exercise(label, lines):
    """The act poses an exercise: told once, the lines and then the exercise
    as two numbers. Returns the factors, or None."""
    got = heard_since_last(True)
    pattern = re.escape(lines) + r" The exercise is (\d{3}) times (\d{2})\."
    found = re.fullmatch(pattern, got[0]) if len(got) == 1 else None
    check(label, got, got if found else [lines + " The exercise is <multiplicand> times <multiplier>."])
    return tuple(map(int, found.groups())) if found else None


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
program = subprocess.Popen([sys.argv[1]], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
try:
    window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(program.pid)).split()[0]
    expect("before the window is active", None)
    xdotool("windowfocus", "--sync", window)
    exercise = expect_exercise("start-up", "Welcome to the long multiplication helper! Click on "
                               "the box which should be done first. Score is 0.")
    if exercise is None:
        sys.exit(1)
    digits = digits_of(*exercise)
    wrong = str((int(digits[0]) + 1) % 10)

    xdotool("key", "Tab", "Tab")
    expect("Tab twice to the first line's ones", None)
    xdotool("key", "Return")
    expect("Return chooses it",
           "Right box, yes. Now enter correct digit for that box. Score is 4.")
    xdotool("key", "Return")
    expect("Return on the chosen box again", None)
    xdotool("type", wrong)
    expect("a wrong digit", "No, sorry. Score is 3.")
    xdotool("key", "BackSpace")
    expect("deleting it", "No, sorry. Score is 2.")
    xdotool("type", digits[0])
    expect("the right digit",
           "Correct digit, good. Click on the box which should be done next. Score is 6.")
    xdotool("key", "Left")
    expect("an arrow key", None)
    xdotool("key", "Tab", "Return")
    expect("a wrong box", "No, sorry, try again. Score is 4.")
    xdotool("key", "alt+n")
    expect_exercise("New problem", "Now try this one.")
    # The 1024x768 screen holds the window up to 175 %.
    for percent in (125, 150, 175):
        xdotool("key", "ctrl+plus")
        expect(f"Ctrl+plus to {percent} %", f"Zoom {percent} %")
    xdotool("key", "ctrl+plus")
    expect("Ctrl+plus where the window would no longer fit the screen", None)
    xdotool("key", "ctrl+0")
    expect("Ctrl+0", "Zoom 100 %")
finally:
    program.terminate()
    program.wait(10)
    bus.terminate()

sys.exit(1 if failures else 0)
