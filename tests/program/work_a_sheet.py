#!/usr/bin/python3
"""Works one whole exercise of the real program started with OPTIONS, as a
learner with a screen reader would: reads the exercise from the boxes that
AT-SPI names by line and column, clicks each answer box in the order of the
written method and types its digit with real X events, and checks that the
score grows by 8 a step and that the exercise ends completed.

Run inside its own session bus on its own X display.
usage: work_a_sheet.py PROGRAM OPTION..."""

import os
import subprocess
import sys
import time

# The accessibility bus must be up before the AT-SPI client and the program connect.
bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(1)

import pyatspi  # noqa: E402

COLUMNS = ["ones", "tens", "hundreds", "thousands", "ten-thousands", "hundred-thousands",
           "millions"]
LINES = ["first line", "second line", "third line"]
failures = []


def check(label, passed, detail):
    print(f"{'PASS' if passed else 'FAIL'}: {label}: {detail}")
    if not passed:
        failures.append(label)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def find_all(node, test, found):
    if test(node):
        found.append(node)
    for child in node:
        if child is not None:
            find_all(child, test, found)
    return found


def application_of(pid):
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    raise SystemExit("FAIL: the program never showed itself over AT-SPI")


def text_of(node):
    node.clearCache()
    return node.queryText().getText(0, -1)


def factor(boxes, which):
    """The number whose boxes are named '<which>, <column> column'."""
    value = 0
    for column, name in enumerate(COLUMNS):
        if (box := boxes.get(f"{which}, {name} column")) is not None:
            value += int(text_of(box)) * 10 ** column
    return value


def steps_of(multiplicand, multiplier):
    """(name, digit) of each answer box in the order of the written method,
    from place-value arithmetic alone."""
    digits = [int(d) for d in str(multiplier)][::-1]
    steps = []
    for k, digit in enumerate(digits):
        line = str(multiplicand * digit)[::-1]
        steps += [(f"{LINES[k]}, {COLUMNS[k + place]} column", line[place])
                  for place in range(len(line))]
    if len(digits) > 1:
        product = str(multiplicand * multiplier)[::-1]
        steps += [(f"answer line, {COLUMNS[place]} column", product[place])
                  for place in range(len(product))]
    return steps


program = subprocess.Popen(sys.argv[1:], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
try:
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                             str(program.pid)], check=True, capture_output=True,
                            text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window)
    app = application_of(program.pid)
    edits = find_all(app, lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.name, [])
    boxes = {node.name: node for node in edits}
    lines = {node.description: node for node in
             find_all(app, lambda node: node.description in ("score", "message line 1"), [])}
    multiplicand, multiplier = factor(boxes, "top number"), factor(boxes, "bottom number")
    steps = steps_of(multiplicand, multiplier)
    check("the exercise reads over AT-SPI", multiplicand > 0 and multiplier > 0,
          f"{multiplicand} x {multiplier}, {len(steps)} steps")
    missing = [name for name, _ in steps if name not in boxes]
    check("every answer box is named by line and column", not missing, f"missing {missing}")
    if missing:
        raise SystemExit(1)

    def score():
        lines["score"].clearCache()
        return int(lines["score"].name.split()[-1].rstrip("."))

    def wait_for_score(wanted, seconds=10):
        end = time.monotonic() + seconds
        while score() != wanted and time.monotonic() < end:
            time.sleep(0.005)
        return score()

    wanted = score()
    for name, digit in steps:
        x, y, width, height = boxes[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
        wanted += 4
        if wait_for_score(wanted) != wanted:
            check(f"click on {name}", False, f"score {score()}, wanted {wanted}")
            raise SystemExit(1)
        xdotool("type", digit)
        wanted += 4
        if wait_for_score(wanted) != wanted:
            check(f"digit {digit} in {name}", False, f"score {score()}, wanted {wanted}")
            raise SystemExit(1)
    lines["message line 1"].clearCache()
    check("the exercise ends completed", lines["message line 1"].name ==
          "Problem completed! Well done!", f"score {score()}, line 1 \"{lines['message line 1'].name}\"")
finally:
    program.terminate()
    program.wait()
    bus.terminate()
sys.exit(1 if failures else 0)
