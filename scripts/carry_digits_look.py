#!/usr/bin/python3
"""Works whole exercises of the real program with the small carry digits, as a
learner would, with the mouse and real keys, and looks at the carries: where
each one stands against the box that takes it, its digit against the written
method's arithmetic, its contrast measured from the screen's pixels, and what
a screen reader hears as it is written. Saves a screenshot of the window after
each line of working.

Run by scripts/carry-digits.sh. usage: carry_digits_look.py PROGRAM FOLDER
LABEL ZOOM_PRESSES OPTION..."""

import sys

import atspi_client as client
from atspi_client import check, extents, find_all, text_of

pyatspi = client.start()
heard = client.Heard()

COLUMNS = ["ones", "tens", "hundreds", "thousands", "ten thousands", "hundred thousands",
           "millions"]
LINES = ["first line", "second line", "third line"]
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


def factor(boxes, which):
    value = 0
    for column, name in enumerate(COLUMNS):
        if (box := boxes.get(f"{which}, {name} column")) is not None:
            value += int(text_of(box)) * 10 ** column
    return value


def steps_of(multiplicand, multiplier):
    """(line, column, digit, carry out) of each step, from place-value
    arithmetic alone: a line of working is the multiplicand times one digit,
    the sum adds the lines column by column."""
    digits = [int(d) for d in str(multiplier)][::-1]
    steps = []
    for k, digit in enumerate(digits):
        carry = 0
        line = str(multiplicand * digit)[::-1]
        top = [int(d) for d in str(multiplicand)][::-1]
        for place in range(len(line)):
            value = (top[place] * digit if place < len(top) else 0) + carry
            carry = value // 10
            steps.append((LINES[k], k + place, line[place], carry))
    if len(digits) > 1:
        product = str(multiplicand * multiplier)[::-1]
        lines = [multiplicand * digit * 10 ** k for k, digit in enumerate(digits)]
        carry = 0
        for place in range(len(product)):
            value = sum(line // 10 ** place % 10 for line in lines) + carry
            carry = value // 10
            steps.append(("answer line", place, product[place], carry))
    return steps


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


def play(program, folder, label, zoom_presses):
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

    def score():
        lines["score"].clearCache()
        return int(lines["score"].name.split()[-1].rstrip("."))

    wanted = score()
    expected = {}
    heard.take()
    for index, (line, column, digit, carry) in enumerate(steps):
        name = f"{line}, {COLUMNS[column]} column"
        bx, by, bw, bh = extents(boxes[name])
        client.xdotool("mousemove", str(bx + bw // 2), str(by + bh // 2), "click", "1")
        wanted += 4
        client.wait_for(f"choosing {name}", lambda: score() == wanted)
        client.xdotool("type", digit)
        wanted += 4
        client.wait_for(f"{digit} in {name}", lambda: score() == wanted)
        said = heard.take(lines["score"])
        if carry:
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
            shown = carries_of(app)
            for carry_name, node in shown.items():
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
            print(f"SCREENSHOT {path}: {len(shown)} carries shown")
    lines["message line 1"].clearCache()
    check("the exercise ends completed",
          lines["message line 1"].name == "Problem completed! Well done!",
          lines["message line 1"].name)


with client.Program(sys.argv[1], *sys.argv[5:]) as running:
    play(running, sys.argv[2], sys.argv[3], int(sys.argv[4]))
sys.exit(client.exit_code())
