#!/usr/bin/python3
"""Looks at the real program as a learner and a screen reader do: finds the
boxes and the signs of the sum through AT-SPI, where a screen reader finds
them, and measures what the screen shows of them from screenshots.

  contrast PALETTE  every given digit, and a typed one, stands at least 4.5:1
                    against its box and sits in its middle, the given ones at
                    100, 150 and 200 % too; the chosen box's
                    indicator is at least 2 pixels thick and 3:1 against the
                    colours beside it; empty disabled boxes' borders and the
                    signs stand out from the window
  zoom [no-larger-step]  the window starts on the screen, Ctrl+plus ten times
                    keeps it and every box there (and grows it, unless told
                    that no larger step fits), with the signs left of their
                    rows; Ctrl+0 goes back

Run inside its own session bus on its own X display.
usage: look_under_atspi.py PROGRAM MODE [PALETTE]"""

import os
import subprocess
import sys
import tempfile
import time

# The accessibility bus must be up before the AT-SPI client and the program connect.
bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
time.sleep(1)

import pyatspi  # noqa: E402
from PIL import Image  # noqa: E402

GIVEN = ["top number, hundreds", "top number, tens", "top number, ones",
         "bottom number, tens", "bottom number, ones"]
ANSWERS = ["first line, hundreds", "first line, tens",
           "first line, ones", "second line, thousands",
           "second line, hundreds", "second line, tens",
           "answer line, thousands", "answer line, hundreds", "answer line, tens", "answer line, ones"]
CHOSEN = "first line, ones"
# Each sign and the box its row starts with.
SIGNS = {"\u00d7": "bottom number, tens", "+": "second line, thousands"}

TEXT_CONTRAST = 4.5
INDICATOR_CONTRAST = 3.0
BORDER_CONTRAST = 3.0
RULE_CONTRAST = 3.0
RULES = ["rule under the bottom number", "rule under the second line"]
INDICATOR_WIDTH = 2
# A pixel this far from the background belongs to the digit's ink.
INK_CONTRAST = 1.3

failures = []


def check(label, passed, detail):
    print(f"{'PASS' if passed else 'FAIL'}: {label}: {detail}")
    if not passed:
        failures.append(label)


def run(*args):
    return subprocess.run(list(args), check=True, capture_output=True, text=True).stdout


def luminance(rgb):
    def linear(channel):
        value = channel / 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(channel) for channel in rgb[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    a, b = luminance(one), luminance(other)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def hex_of(rgb):
    return "#%02x%02x%02x" % tuple(rgb[:3])


def screenshot():
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        run("import", "-window", "root", file.name)
        return Image.open(file.name).convert("RGB").load()


def accessibles(pid):
    """Every showing accessible of the program's window, by name."""
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in desktop if app is not None and app.get_process_id() == pid]
    found = {}

    def walk(node):
        for child in node:
            if child is None:
                continue
            if child.getState().contains(pyatspi.STATE_SHOWING) and child.name:
                found.setdefault(child.name, child)
            walk(child)
    for app in apps:
        walk(app)
    return found


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def most_common(pixels, points):
    counts = {}
    for point in points:
        counts[pixels[point]] = counts.get(pixels[point], 0) + 1
    return max(counts, key=counts.get)


def measure_digit(pixels, label, rect):
    """The digit's strokes against its box's background, and its ink's place."""
    x, y, width, height = rect
    inset = max(4, height // 8)
    inside = [(i, j) for i in range(x + inset, x + width - inset)
              for j in range(y + inset, y + height - inset)]
    background = most_common(pixels, inside)
    ink = [point for point in inside if contrast(pixels[point], background) >= INK_CONTRAST]
    if not ink:
        check(label, False, "no digit seen")
        return None
    stroke = max((pixels[point] for point in ink), key=lambda rgb: contrast(rgb, background))
    ratio = contrast(stroke, background)
    check(f"{label}: digit against its box", ratio >= TEXT_CONTRAST,
          f"{hex_of(stroke)} on {hex_of(background)}, {ratio:.2f}:1")
    left = min(i for i, _ in ink)
    right = max(i for i, _ in ink)
    top = min(j for _, j in ink)
    bottom = max(j for _, j in ink)
    across = (left + right + 1) / 2 - (x + width / 2)
    down = (top + bottom + 1) / 2 - (y + height / 2)
    check(f"{label}: digit in the middle", abs(across) <= width / 10 and abs(down) <= height / 10,
          f"ink {right - left + 1}x{bottom - top + 1}, off the middle by {across:+.1f},"
          f" {down:+.1f} in a {width}x{height} box")
    return ratio


def measure_indicator(pixels, label, rect):
    """The ring at each side's middle: its width and its contrast against the
    window outside and the box's background inside."""
    x, y, width, height = rect
    middle_x, middle_y = x + width // 2, y + height // 2
    # The box's background, whatever the blinking text cursor shows.
    inset = max(4, height // 8)
    inner = most_common(pixels, [(i, j) for i in range(x + inset, x + width - inset)
                                 for j in range(y + inset, y + height - inset)])
    # From outside the box inwards, at the middle of each side.
    sides = {
        "left": [(x - 3 + step, middle_y) for step in range(width // 2)],
        "right": [(x + width + 2 - step, middle_y) for step in range(width // 2)],
        "top": [(middle_x, y - 3 + step) for step in range(height // 2)],
        "bottom": [(middle_x, y + height + 2 - step) for step in range(height // 2)],
    }
    least_width, least_ratio = None, None
    for side, points in sides.items():
        outer = pixels[points[0]]
        # The ring's pixels come one after another from the box's edge.
        ring_width = 0
        for point in points[3:]:
            if min(contrast(pixels[point], outer), contrast(pixels[point], inner)) < 1.5:
                break
            ring_width += 1
        if ring_width == 0:
            check(f"{label}: indicator at the {side}", False, "none seen")
            continue
        core = pixels[points[3 + ring_width // 2]]
        ratio = min(contrast(core, outer), contrast(core, inner))
        least_width = ring_width if least_width is None else min(least_width, ring_width)
        least_ratio = ratio if least_ratio is None else min(least_ratio, ratio)
        check(f"{label}: indicator at the {side}",
              ring_width >= INDICATOR_WIDTH and ratio >= INDICATOR_CONTRAST,
              f"{ring_width} px of {hex_of(core)} between {hex_of(outer)} and {hex_of(inner)},"
              f" {contrast(core, outer):.2f}:1 and {contrast(core, inner):.2f}:1")
    return least_width, least_ratio


def measure_border(pixels, label, rect):
    """The left edge against the window outside and the box's background inside."""
    x, y, _, height = rect
    edge = pixels[x, y + height // 2]
    outside = pixels[x - 3, y + height // 2]
    inside = pixels[x + 3, y + height // 2]
    ratio = min(contrast(edge, outside), contrast(edge, inside))
    check(f"{label}: border against the window and the box", ratio >= BORDER_CONTRAST,
          f"{hex_of(edge)} between {hex_of(outside)} and {hex_of(inside)}, {ratio:.2f}:1")
    return ratio


def measure_rule(pixels, label, rect):
    """The rule's top and bottom edges, at the middle, against the window above
    and below it."""
    x, y, width, height = rect
    middle = x + width // 2
    above, below = pixels[middle, y - 3], pixels[middle, y + height + 2]
    top, bottom = pixels[middle, y], pixels[middle, y + height - 1]
    ratio = min(contrast(top, above), contrast(bottom, below))
    check(f"{label}: rule against the window", ratio >= RULE_CONTRAST,
          f"edges {hex_of(top)} and {hex_of(bottom)} on {hex_of(above)} and {hex_of(below)},"
          f" {ratio:.2f}:1")
    return ratio


def measure_sign(pixels, label, sign, rect):
    x, y, width, height = rect
    points = [(i, j) for i in range(x, x + width) for j in range(y, y + height)]
    background = most_common(pixels, points)
    stroke = max((pixels[point] for point in points), key=lambda rgb: contrast(rgb, background))
    ratio = contrast(stroke, background)
    check(f"{label}: sign {sign} against the window", ratio >= TEXT_CONTRAST,
          f"{hex_of(stroke)} on {hex_of(background)}, {ratio:.2f}:1")
    return ratio


def start(program):
    process = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    window = run("xdotool", "search", "--sync", "--onlyvisible", "--pid",
                 str(process.pid)).split()[0]
    run("xdotool", "windowfocus", "--sync", window)
    time.sleep(1)
    return process, window


def digits_of(found):
    """The right digit of the chosen box: the units of the first partial product."""
    multiplicand = int("".join(found[name].queryText().getText(0, -1) for name in GIVEN[:3]))
    units = int(found[GIVEN[4]].queryText().getText(0, -1))
    return str(multiplicand * units % 10)


def look_at_contrast(program, scheme):
    fonts = os.environ.get("LOOK_FONTS")
    palette = f"{scheme} in {fonts}" if fonts else scheme
    process, _ = start(program)
    try:
        run("xdotool", "key", "Tab", "Tab", "Return")
        time.sleep(1)
        found = accessibles(process.pid)
        pixels = screenshot()
        x, y, _, height = extents(found[GIVEN[0]])
        window_colour = pixels[x - 3, y + height // 2]
        # A palette that did not take would leave Qt's light one in its place.
        check(f"{palette}: the palette is in use",
              (luminance(window_colour) < 0.2) == (scheme != "light"),
              f"the window is {hex_of(window_colour)}")
        digits = [measure_digit(pixels, f"{palette}: {name}", extents(found[name]))
                  for name in GIVEN]
        width, indicator = measure_indicator(pixels, f"{palette}: chosen box",
                                             extents(found[CHOSEN]))
        borders = [measure_border(pixels, f"{palette}: empty {name}", extents(found[name]))
                   for name in ANSWERS
                   if name != CHOSEN and not found[name].getState().contains(pyatspi.STATE_ENABLED)]
        check(f"{palette}: empty disabled boxes seen", len(borders) == len(ANSWERS) - 1,
              f"{len(borders)} of {len(ANSWERS) - 1}")
        signs = [measure_sign(pixels, palette, sign, extents(found[sign])) for sign in SIGNS]
        rules = [measure_rule(pixels, f"{palette}: {name}", extents(found[name])) for name in RULES]

        right = digits_of(found)
        wrong = str((int(right) + 1) % 10)
        # A wrong digit is left in the chosen box, selected: its text is measured
        # once the selection is gone.
        run("xdotool", "type", wrong)
        run("xdotool", "key", "End")
        time.sleep(0.7)
        typed = measure_digit(screenshot(), f"{palette}: typed digit", extents(found[CHOSEN]))
        run("xdotool", "key", "BackSpace")
        run("xdotool", "type", right)
        time.sleep(0.7)
        done = measure_digit(screenshot(), f"{palette}: the right digit",
                             extents(found[CHOSEN]))
        # Larger, the digits stay readable and in the middle.
        for percent, presses in ((150, 2), (200, 2)):
            for _ in range(presses):
                run("xdotool", "key", "--clearmodifiers", "ctrl+plus")
            time.sleep(1)
            pixels = screenshot()
            found = accessibles(process.pid)
            digits += [measure_digit(pixels, f"{palette} at {percent} %: {name}",
                                     extents(found[name])) for name in GIVEN]
        known = [ratio for ratio in digits + [typed, done] + signs if ratio is not None]
        print(f"SUMMARY {palette}: digits at least {min(known):.2f}:1 (given "
              f"{min(r for r in digits if r):.2f}, typed {typed or 0:.2f}, right {done or 0:.2f},"
              f" signs {min(signs):.2f}); indicator {width} px, {indicator or 0:.2f}:1;"
              f" empty borders at least {min(borders) if borders else 0:.2f}:1;"
              f" rules at least {min(rules):.2f}:1")
    finally:
        process.terminate()
        process.wait(10)


def outer_geometry(window):
    info = run("xwininfo", "-id", window)
    values = {}
    for line in info.splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    width, height = int(values["Width"]), int(values["Height"])
    extents_line = run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    left, right, top, bottom = (int(part) for part in extents_line.split("=")[1].split(",")) \
        if "=" in extents_line else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


def settled(window):
    last, same = None, 0
    for _ in range(50):
        now = outer_geometry(window)
        same = same + 1 if now == last else 0
        if same >= 4:
            break
        last = now
        time.sleep(0.1)
    return last


def screen_size():
    for line in run("xwininfo", "-root").splitlines():
        key, _, value = line.strip().partition(":")
        if key == "Width":
            width = int(value)
        if key == "Height":
            height = int(value)
    return width, height


def on_screen(rect, screen):
    x, y, width, height = rect
    return x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1]


def look_at_zoom(program, can_grow):
    screen = screen_size()
    label = f"{screen[0]}x{screen[1]}"
    process, window = start(program)
    try:
        first = settled(window)
        # Where even 100 % would not fit, the window starts smaller.
        check(f"{label}: the window starts on the screen", on_screen(first, screen),
              f"window {first[2]}x{first[3]} at {first[0]},{first[1]}")
        sizes = [first]
        for press in range(1, 11):
            run("xdotool", "key", "--clearmodifiers", "ctrl+plus")
            time.sleep(0.4)
            outer = settled(window)
            sizes.append(outer)
            found = accessibles(process.pid)
            boxes = GIVEN + ANSWERS
            off = [name for name in boxes if name not in found or
                   not on_screen(extents(found[name]), screen)]
            check(f"{label}: Ctrl+plus {press}: window and boxes on the screen",
                  on_screen(outer, screen) and not off,
                  f"window {outer[2]}x{outer[3]} at {outer[0]},{outer[1]}"
                  + (f"; off the screen or missing: {off}" if off else ""))
            for sign, row in SIGNS.items():
                if sign not in found or row not in found:
                    check(f"{label}: Ctrl+plus {press}: sign {sign}", False, "not in the tree")
                    continue
                sx, sy, sw, sh = extents(found[sign])
                bx, by, _, bh = extents(found[row])
                beside = sx + sw <= bx and abs((sy + sh / 2) - (by + bh / 2)) <= bh / 10
                check(f"{label}: Ctrl+plus {press}: sign {sign} left of its row", beside,
                      f"sign at {sx},{sy} {sw}x{sh}, row's first box at {bx},{by}")
        grown = sizes[-1][2] > first[2]
        check(f"{label}: the zoom grew the window and stopped where it fits",
              (grown or not can_grow) and sizes[-1] == sizes[-2],
              f"{first[2]}x{first[3]} to {sizes[-1][2]}x{sizes[-1][3]}")
        run("xdotool", "key", "--clearmodifiers", "ctrl+0")
        time.sleep(0.4)
        back = settled(window)
        check(f"{label}: Ctrl+0 gives 100 % back", back[2:] == first[2:],
              f"{back[2]}x{back[3]}, at first {first[2]}x{first[3]}")
    finally:
        process.terminate()
        process.wait(10)


try:
    if sys.argv[2] == "contrast":
        look_at_contrast(sys.argv[1], sys.argv[3])
    else:
        look_at_zoom(sys.argv[1], sys.argv[3] != "no-larger-step")
finally:
    bus.terminate()

sys.exit(1 if failures else 0)
