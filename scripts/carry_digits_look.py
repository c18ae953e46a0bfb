#!/usr/bin/python3
"""Works whole exercises of the real program with the small carry digits, as a
learner would, with the mouse and real keys, and looks at the carries: where
each one stands against the box that takes it, its digit against the written
method's arithmetic, its contrast measured from the screen's pixels, and what
a screen reader hears as it is written. Saves a screenshot of the window after
each line of working.

With CARRY_SLIPS=1 in the environment it works as a weaker child does: at
each step that adds a carry, the first digit typed is a carry slip, in
turn the working without the carry and, where the step multiplies, the
carry added before multiplying; then F1, and what line 2 says is printed;
then the right digit.

Run by scripts/carry-digits.sh. usage: carry_digits_look.py PROGRAM FOLDER
LABEL ZOOM_PRESSES OPTION..."""

import os

import sys

import atspi_client as client
from atspi_client import COLUMNS, LINES, check, extents, factor, find_all

pyatspi = client.start()
heard = client.Heard()

TEXT_CONTRAST = 4.5
INK_CONTRAST = 1.3


def luminance(rgb):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    a, b = luminance(one), luminance(other)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def steps_of(multiplicand, multiplier):
    """(line, column, digit, carry out) of each step, from place-value
    arithmetic alone: a line of working is the multiplicand times one digit,
    the sum adds the lines column by column."""
    digits = [int(d) for d in str(multiplier)][::-1]
    steps = []
    slips.clear()
    for k, digit in enumerate(digits):
        carry = 0
        line = str(multiplicand * digit)[::-1]
        top = [int(d) for d in str(multiplicand)][::-1]
        for place in range(len(line)):
            multiplies = place < len(top)
            value = (top[place] * digit if multiplies else 0) + carry
            slips.append([(value - carry) % 10] +
                         ([(top[place] + carry) * digit % 10] if multiplies and carry else []))
            carry = value // 10
            steps.append((LINES[k], k + place, line[place], carry))
    if len(digits) > 1:
        product = str(multiplicand * multiplier)[::-1]
        lines = [multiplicand * digit * 10 ** k for k, digit in enumerate(digits)]
        carry = 0
        for place in range(len(product)):
            value = sum(line // 10 ** place % 10 for line in lines) + carry
            slips.append([(value - carry) % 10])
            carry = value // 10
            steps.append(("answer line", place, product[place], carry))
    return steps


# For each step, the carry slips a weaker child makes there, if it adds a carry.
slips = []
SLIPPING = os.environ.get("CARRY_SLIPS") == "1"


def window_picture(program, path):
    x, y, width, height = client.outer_geometry(program.window)
    picture = client.screenshot()
    picture.crop((x, y, x + width, y + height)).save(path)
    return picture.load()


def carries_of(app):
    return {node.name: node for node in
            find_all(app, lambda node: node.getRole() == pyatspi.ROLE_LABEL and
                     node.name.startswith("Carry ") and
                     node.getState().contains(pyatspi.STATE_SHOWING))}


def measure(pixels, rect):
    x, y, width, height = rect
    points = [(i, j) for i in range(x, x + width) for j in range(y, y + height)]
    counts = {}
    for point in points:
        counts[pixels[point]] = counts.get(pixels[point], 0) + 1
    background = max(counts, key=counts.get)
    stroke = max((pixels[point] for point in points), key=lambda rgb: contrast(rgb, background))
    return contrast(stroke, background)


def play(program, folder, label, zoom_presses, shown):
    program.focus()
    app = program.application()
    for _ in range(zoom_presses):
        client.xdotool("key", "--clearmodifiers", "ctrl+plus")
    if zoom_presses:
        heard.wait_for_announcement("the zoom", zoom_presses)
    boxes = {node.name: node for node in
             find_all(app, lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.name)}
    lines = {node.description: node for node in
             find_all(app, lambda node: node.description in ("score", "message line 1",
                                                             "message line 2"))}
    multiplicand, multiplier = factor(boxes, "top number"), factor(boxes, "bottom number")
    steps = steps_of(multiplicand, multiplier)
    print(f"EXERCISE {multiplicand} x {multiplier}: {sum(1 for s in steps if s[3])} of "
          f"{len(steps)} steps carry")
    x, y, width, height = client.outer_geometry(program.window)
    print(f"WINDOW {width}x{height} at {x},{y}")

    def text_line(which):
        lines[which].clearCache()
        return lines[which].name

    def score():
        lines["score"].clearCache()
        return int(lines["score"].name.split()[-1].rstrip("."))

    wanted = score()
    expected = {}
    heard.take()
    slipped = 0
    for index, (line, column, digit, carry) in enumerate(steps):
        name = f"{line}, {COLUMNS[column]} column"
        bx, by, bw, bh = extents(boxes[name])
        client.xdotool("mousemove", str(bx + bw // 2), str(by + bh // 2), "click", "1")
        wanted += 4
        client.wait_for(f"choosing {name}", lambda: score() == wanted)
        carried_in = index > 0 and steps[index - 1][0] == line and steps[index - 1][3] > 0
        typed = None
        if SLIPPING and carried_in:
            choices = slips[index]
            typed = choices[slipped % len(choices)]
            slipped += 1
        if typed is not None and str(typed) != digit:
            hint_before = text_line("message line 2")
            client.xdotool("type", str(typed))
            client.wait_for(f"the slip {typed} in {name} judged",
                            lambda: text_line("message line 1") == "No, sorry...")
            client.xdotool("key", "F1")
            client.wait_for("the hint", lambda: text_line("message line 2") != hint_before)
            print(f"SLIP {name}: typed {typed} for {digit}; line 2: "
                  f"{text_line('message line 2')}", flush=True)
            client.xdotool("key", "BackSpace")
            client.xdotool("type", digit)
            client.wait_for(f"{digit} in {name} judged right",
                            lambda: text_line("message line 1") in (
                                "Correct digit, good", "Problem completed! Well done!"))
            wanted = score()
        else:
            client.xdotool("type", digit)
            wanted += 4
            client.wait_for(f"{digit} in {name}", lambda: score() == wanted)
        said = heard.take(lines["score"])
        if carry and shown:
            where = f"above the {COLUMNS[column + 1]} of the {line}"
            expected[f"Carry {carry}, {where}."] = f"{line}, {COLUMNS[column + 1]} column"
            heard_it = any(f"Carry {carry}, {where}." in each for each in said)
            check(f"{name}: the carry {carry} is told", heard_it, " / ".join(said))
        last_of_line = index + 1 == len(steps) or steps[index + 1][0] != line
        # One look, too, at a carry still to be added, in the first line.
        first_written = carry and index == next(i for i, s in enumerate(steps) if s[3])
        if last_of_line or first_written:
            client.pump()
            pixels = client.settled_screenshot(f"the {line} done")
            moment = f"{line} carry written" if first_written and not last_of_line else line
            path = f"{folder}/{label}-{moment.replace(' ', '-')}.png"
            window_picture(program, path)
            written = carries_of(app)
            for carry_name, node in written.items():
                target = boxes[expected[carry_name]] if carry_name in expected else None
                cx, cy, cw, ch = extents(node)
                if target is None:
                    check(f"{carry_name}: written by a step that carries", False, "unexpected")
                    continue
                tx, ty, tw, _ = extents(target)
                placed = abs((cx + cw / 2) - (tx + tw / 2)) <= 1 and 0 <= ty - (cy + ch) <= 2
                check(f"{carry_name}: over its box", placed,
                      f"carry {cx},{cy} {cw}x{ch}; box {tx},{ty} width {tw}")
                used = not node.getState().contains(pyatspi.STATE_ENABLED)
                ratio = measure(pixels, (cx, cy, cw, ch))
                check(f"{carry_name}: {'used' if used else 'to add'} {ratio:.2f}:1",
                      ratio >= TEXT_CONTRAST, f"{ratio:.2f}:1")
            print(f"SCREENSHOT {path}: {len(written)} carries shown")
    lines["message line 1"].clearCache()
    check("the exercise ends completed",
          lines["message line 1"].name == "Problem completed! Well done!",
          lines["message line 1"].name)


with client.Program(sys.argv[1], *sys.argv[5:]) as running:
    play(running, sys.argv[2], sys.argv[3], int(sys.argv[4]), "hidden" not in sys.argv[5:])
sys.exit(client.exit_code())
