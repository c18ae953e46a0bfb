#!/usr/bin/python3
"""Times how long a window takes to repaint after a key press.

Presses the given keys in turn through the XTEST extension, one act at a
time, and watches the window's drawing through the DAMAGE extension: an act
lasts from the press until the last rectangle the window draws in answer to
it (the drawing of one act ends once nothing more comes for QUIET seconds).
Prints the median and the 99th percentile of those times.

Usage: repaint-timer.py [--times FILE] WINDOW ACTS KEY [KEY...]
  KEY: an X keysym name, or a chord of them such as Alt_L+n; the time runs
  from the press of its last key.
  --times FILE: also adds each act's time in milliseconds to FILE, one a line.
"""

import select
import statistics
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

QUIET = 0.03  # seconds without drawing that end an act's repaint
TIMEOUT = 1.0  # seconds to wait for the first drawing after a press
WARM_UP = 10  # acts played first and not counted


class Watch:
    """A window's drawing, seen through a DAMAGE object on it."""

    def __init__(self, screen, window_id):
        screen.damage_query_version()
        self.screen = screen
        self.damage_event = screen.extension_event.DamageNotify
        window = screen.create_resource_object("window", window_id)
        window.damage_create(damage.DamageReportRawRectangles)

    def drawing_times(self, first_within):
        """The times of the drawing that comes before QUIET seconds of rest.

        A rectangle's time is that of the read that brought it: reading the
        events takes this client some microseconds each, and a repaint of
        many rectangles would otherwise seem to last longer by that much."""
        times = []
        deadline = time.perf_counter() + first_within
        while True:
            while True:
                read_at = time.perf_counter()
                count = self.screen.pending_events()
                if not count:
                    break
                for _ in range(count):
                    if self.screen.next_event().type == self.damage_event:
                        times.append(read_at)
                        deadline = read_at + QUIET
            left = deadline - time.perf_counter()
            if left <= 0:
                return times
            select.select([self.screen], [], [], left)

    def play(self, chord):
        """One act: press and release the chord's keys; the seconds until its
        repaint ended."""
        *modifiers, key = chord
        for modifier in modifiers:
            xtest.fake_input(self.screen, X.KeyPress, modifier)
        self.screen.flush()
        self.drawing_times(QUIET)  # whatever was still drawing
        start = time.perf_counter()
        xtest.fake_input(self.screen, X.KeyPress, key)
        self.screen.flush()
        drawn = self.drawing_times(TIMEOUT)
        for keycode in reversed(chord):
            xtest.fake_input(self.screen, X.KeyRelease, keycode)
        self.screen.flush()
        return drawn[-1] - start if drawn else None


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


def main():
    arguments = sys.argv[1:]
    times_file = None
    if arguments[:1] == ["--times"] and len(arguments) > 1:
        times_file, arguments = arguments[1], arguments[2:]
    if len(arguments) < 3:
        sys.exit(__doc__)
    window_id, acts, keys = int(arguments[0], 0), int(arguments[1]), arguments[2:]
    screen = display.Display()
    for extension in ("DAMAGE", "XTEST"):
        if not screen.has_extension(extension):
            sys.exit(f"the X server has no {extension} extension")
    watch = Watch(screen, window_id)
    chords = [[screen.keysym_to_keycode(XK.string_to_keysym(name)) for name in key.split("+")]
              for key in keys]
    if any(0 in chord for chord in chords):
        sys.exit(f"a key of {keys} has no keycode")

    times, missed = [], 0
    for act in range(WARM_UP + acts):
        took = watch.play(chords[act % len(chords)])
        if act < WARM_UP:
            continue
        if took is None:
            missed += 1
        else:
            times.append(took * 1000)
    if not times:
        sys.exit("the window drew nothing after any key: has it the keyboard focus?")
    if times_file:
        with open(times_file, "a", encoding="utf-8") as out:
            out.writelines(f"{took:.3f}\n" for took in times)
    print(f"{' '.join(keys)}: {len(times)} acts, median {statistics.median(times):.2f} ms, "
          f"99th percentile {percentile(times, 0.99):.2f} ms, max {max(times):.2f} ms"
          + (f", {missed} with no repaint" if missed else ""))


if __name__ == "__main__":
    main()
