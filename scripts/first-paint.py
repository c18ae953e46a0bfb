#!/usr/bin/python3
"""Times programs from exec to their window's first paint, and their peak memory.

Starts a program, watches the X server for the windows it makes
(SubstructureNotify on the root) and their drawing (DAMAGE): the first
paint ends with the last rectangle drawn before QUIET seconds without any.
SETTLE seconds later it reads the process's peak resident memory (VmHWM)
and ends the process. The programs take turns, round by round, so that
the machine's load falls on all of them alike.

Usage: first-paint.py [--raw FILE] ROUNDS NAME=COMMAND [NAME=COMMAND...]
  COMMAND is split on spaces; its leading words of the form VAR=VALUE are
  set in the program's environment (LANG=de_DE.UTF-8 build/wexo4). Prints, per NAME, the median and the range of
  the first paint in ms and of the peak memory in MiB; --raw writes every
  round's figures to FILE as JSON, so that rounds can be paired.
"""

import json
import os
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

QUIET = 0.05  # seconds without drawing that end the first paint
SETTLE = 0.3  # seconds after the first paint before the memory is read
TIMEOUT = 20.0


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def split_environment(command):
    """The VAR=VALUE words that lead COMMAND, as a dict, and the rest."""
    words = command.split(" ")
    environment = {}
    while words and "=" in words[0] and not words[0].startswith("/"):
        name, value = words.pop(0).split("=", 1)
        environment[name] = value
    return environment, words


def run_once(screen, command):
    """The seconds to the first paint and the peak memory in KiB of one run."""
    environment, command = split_environment(command)
    root = screen.screen().root
    damage_event = screen.extension_event.DamageNotify
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(os.environ, QT_QPA_PLATFORM="xcb", **environment))
    first = last = None
    deadline = start + TIMEOUT
    while True:
        while screen.pending_events():
            event = screen.next_event()
            if event.type == X.CreateNotify and event.parent == root:
                window = screen.create_resource_object("window", event.window.id)
                window.damage_create(damage.DamageReportRawRectangles)
                screen.flush()
            elif event.type == damage_event:
                last = time.perf_counter()
                first = first or last
                deadline = last + QUIET
        left = deadline - time.perf_counter()
        if left <= 0:
            break
        select.select([screen], [], [], left)
    if first is None:
        process.kill()
        process.wait()
        sys.exit(f"{' '.join(command)} drew nothing within {TIMEOUT} s")
    time.sleep(SETTLE)
    memory = peak_memory_kib(process.pid)
    process.terminate()
    process.wait()
    return last - start, memory


def main():
    arguments = sys.argv[1:]
    raw = None
    if arguments[:1] == ["--raw"]:
        raw = arguments[1]
        arguments = arguments[2:]
    if len(arguments) < 2:
        sys.exit(__doc__)
    rounds = int(arguments[0])
    programs = [argument.split("=", 1) for argument in arguments[1:]]
    screen = display.Display()
    if not screen.has_extension("DAMAGE"):
        sys.exit("the X server has no DAMAGE extension")
    screen.damage_query_version()
    # A window may be gone before its damage object is made: not an error here.
    screen.set_error_handler(lambda *_: None)
    screen.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.flush()
    times = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    for _ in range(rounds):
        for name, command in programs:
            took, peak = run_once(screen, command)
            times[name].append(took * 1000)
            memory[name].append(peak / 1024)
    if raw:
        with open(raw, "w") as output:
            json.dump({"first paint ms": times, "peak memory MiB": memory}, output, indent=1)
    for name, _ in programs:
        print(f"{name}: first paint median {statistics.median(times[name]):.1f} ms "
              f"({min(times[name]):.1f}-{max(times[name]):.1f}), peak memory median "
              f"{statistics.median(memory[name]):.1f} MiB "
              f"({min(memory[name]):.1f}-{max(memory[name]):.1f}), {rounds} runs")


if __name__ == "__main__":
    main()
