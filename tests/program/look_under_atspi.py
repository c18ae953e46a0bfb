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
  zoom [no-larger-step]  every box of the sheet is a text, in its column and
                    row; the window starts on the screen, Ctrl+plus ten times
                    keeps it and every box there, in its column and row (and
                    grows it, unless told that no larger step fits), with the
                    signs left of their rows; Ctrl+0 goes back

Each look waits for what it looks at: the window drawn in its palette, the
act's announcement and the box drawn anew, the zoom heard and the window
grown and drawn, and, where a key is to change nothing, a Tab after it that
moves the focus (the program handles keys in order).

The sheet is the one of the program with no option, or of the size given.

Run by look.sh. usage: look_under_atspi.py PROGRAM [--size MxN] MODE [ARGUMENT]"""

import os
import sys
from collections import namedtuple

import atspi_client as client
import written_method
from atspi_client import check, extents

# The boxes of a sheet by name: the exercise's digits, from the top number's
# leftmost; the answers, in the order of the written method, the first step's
# box, which is chosen; each sign and the first box of the row it starts; the
# rules, from the top.
Sheet = namedtuple("Sheet", "given answers chosen signs rules")


def shape_of(options):
    """The digits of the two numbers the options pose: three times two
    without --size."""
    size = options[options.index("--size") + 1] if "--size" in options else "3x2"
    return tuple(int(digits) for digits in size.split("x"))


def sheet_of(program, shape):
    """The names of the sheet's boxes, its exercise read off them once the
    exercise's boxes of SHAPE are there. The exercise's boxes are named from
    the shape, so that one named wrongly or not at all is missed."""
    given = (client.factor_box_names("top number", shape[0])
             + client.factor_box_names("bottom number", shape[1]))
    found = client.poll(lambda: (lambda named: named if all(
        name in named for name in given) else None)(program.accessibles()))
    if not found:
        client.fail(f"the exercise's boxes not all in the AT-SPI tree: {given}")
    multiplicand = client.factor(found, "top number")
    multiplier = client.factor(found, "bottom number")
    steps = written_method.steps_of(multiplicand, multiplier)
    answers = [client.answer_box_name(step, multiplier) for step in steps]
    # The plus stands left of the last line of working, where there is a sum.
    signs = {"\u00d7": given[shape[0]]}
    rules = ["rule under the bottom number"]
    working = len(str(multiplier))
    if working > 1:
        last = max((step for step in steps if step.line == working), key=lambda step: step.column)
        signs["+"] = client.answer_box_name(last, multiplier)
        rules.append(f"rule under the {client.LINES[working - 1]}")
    print(f"{multiplicand} x {multiplier}: {len(given) + len(answers)} boxes", flush=True)
    return Sheet(given, answers, answers[0], signs, rules), steps[0]


TEXT_CONTRAST = 4.5
INDICATOR_CONTRAST = 3.0
BORDER_CONTRAST = 3.0
RULE_CONTRAST = 3.0
INDICATOR_WIDTH = 2
# A pixel this far from the background belongs to the digit's ink.
INK_CONTRAST = 1.3

pyatspi = client.start()
heard = client.Heard()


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



def around(rect, margin=4):
    """A box with its ring."""
    x, y, width, height = rect
    return x - margin, y - margin, width + 2 * margin, height + 2 * margin


def boxes_of(program, sheet):
    """The program's accessibles by name, once every box and sign is there."""
    wanted = sheet.given + sheet.answers + list(sheet.signs) + sheet.rules
    missing = []

    def found():
        named = program.accessibles()
        missing[:] = [name for name in wanted if name not in named]
        return None if missing else named
    return client.poll(found) or client.fail(f"not in the AT-SPI tree: {missing}")


def window_colour(pixels, found, sheet):
    """The window's colour left of the first question box."""
    x, y, _, height = extents(found[sheet.given[0]])
    return pixels[x - 3, y + height // 2]


def zoom_to(program, sheet, percent, presses, found):
    """Presses Ctrl+plus PRESSES times, hears the zoom reach PERCENT and
    returns the screen's pixels and the accessibles once the window has
    grown and is drawn at its new size."""
    before = client.outer_geometry(program.window)
    first_box = extents(found[sheet.given[0]])
    heard.take()
    for _ in range(presses):
        client.xdotool("key", "--clearmodifiers", "ctrl+plus")
    heard.wait_for_announcement(f"the zoom to {percent} %", presses)
    said = heard.take()
    if said[-1] != f"Zoom {percent} %":
        client.fail(f"Ctrl+plus {presses} times said {said}, not \"Zoom {percent} %\" last")
    client.wait_for(f"the window growing to {percent} %",
                    lambda: client.outer_geometry(program.window) != before)
    found = boxes_of(program, sheet)
    client.wait_for(f"the boxes laid out at {percent} %",
                    lambda: extents(found[sheet.given[0]]) != first_box)
    # The whole screen, window and all, drawn and no longer changing.
    pixels = client.settled_screenshot(f"the window at {percent} %")
    return pixels, boxes_of(program, sheet)


def look_at_contrast(path, options, scheme):
    fonts = os.environ.get("LOOK_FONTS")
    palette = f"{scheme} in {fonts}" if fonts else scheme
    with client.Program(path, *options) as program:
        program.focus()
        sheet, first_step = sheet_of(program, shape_of(options))
        found = boxes_of(program, sheet)
        # A palette that did not take would leave Qt's light one in its place.
        shown = client.poll(lambda: (lambda pixels: pixels if (
            luminance(window_colour(pixels, found, sheet)) < 0.2) == (scheme != "light") else None)(
                client.screenshot().load()), 5)
        pixels = shown or client.screenshot().load()
        check(f"{palette}: the palette is in use", shown is not None,
              f"the window is {hex_of(window_colour(pixels, found, sheet))}")
        chosen_area = around(extents(found[sheet.chosen]))
        before = client.region_of(client.screenshot(), chosen_area)
        # The first step's box, chosen with Return once it has the focus:
        # on the specified sheet two Tabs from the first answer box, on
        # another sheet given the focus as a screen reader gives it.
        if options:
            found[sheet.chosen].queryComponent().grabFocus()
            client.wait_for("the first step's box focused", lambda: client.has_state(
                found[sheet.chosen], pyatspi.STATE_FOCUSED))
            client.xdotool("key", "Return")
        else:
            client.xdotool("key", "Tab", "Tab", "Return")
        heard.wait_for_announcement("the first box chosen with Return")
        pixels = client.settled_screenshot("the chosen box's ring", chosen_area, before)
        found = boxes_of(program, sheet)
        digits = [measure_digit(pixels, f"{palette}: {name}", extents(found[name]))
                  for name in sheet.given]
        width, indicator = measure_indicator(pixels, f"{palette}: chosen box",
                                             extents(found[sheet.chosen]))
        borders = [measure_border(pixels, f"{palette}: empty {name}", extents(found[name]))
                   for name in sheet.answers if name != sheet.chosen and
                   not client.has_state(found[name], pyatspi.STATE_ENABLED)]
        check(f"{palette}: empty disabled boxes seen", len(borders) == len(sheet.answers) - 1,
              f"{len(borders)} of {len(sheet.answers) - 1}")
        signs = [measure_sign(pixels, palette, sign, extents(found[sign])) for sign in sheet.signs]
        rules = [measure_rule(pixels, f"{palette}: {name}", extents(found[name])) for name in sheet.rules]

        right = str(first_step.digit)
        wrong = str((int(right) + 1) % 10)
        chosen = found[sheet.chosen]
        # A wrong digit is left in the chosen box, selected: its text is measured
        # once the selection is gone.
        before = client.region_of(client.screenshot(), chosen_area)
        client.xdotool("type", wrong)
        client.xdotool("key", "End")
        client.wait_for("the wrong digit in the chosen box, no longer selected", lambda: (
            client.text_of(chosen) == wrong and chosen.queryText().getNSelections() == 0))
        pixels = client.settled_screenshot("the typed digit", chosen_area, before)
        typed = measure_digit(pixels, f"{palette}: typed digit", extents(chosen))
        before = client.region_of(client.screenshot(), chosen_area)
        heard.take()
        client.xdotool("key", "BackSpace")
        client.xdotool("type", right)
        client.wait_for("the right digit judged", lambda: any(
            said.startswith("Correct digit") for said in heard.announcements))
        pixels = client.settled_screenshot("the right digit", chosen_area, before)
        done = measure_digit(pixels, f"{palette}: the right digit", extents(chosen))
        # Larger, the digits stay readable and in the middle.
        for percent, presses in ((150, 2), (200, 2)):
            pixels, found = zoom_to(program, sheet, percent, presses, found)
            digits += [measure_digit(pixels, f"{palette} at {percent} %: {name}",
                                     extents(found[name])) for name in sheet.given]
        known = [ratio for ratio in digits + [typed, done] + signs if ratio is not None]
        print(f"SUMMARY {palette}: digits at least {min(known):.2f}:1 (given "
              f"{min(r for r in digits if r):.2f}, typed {typed or 0:.2f}, right {done or 0:.2f},"
              f" signs {min(signs):.2f}); indicator {width} px, {indicator or 0:.2f}:1;"
              f" empty borders at least {min(borders) if borders else 0:.2f}:1;"
              f" rules at least {min(rules):.2f}:1")


# The rows of a sheet from the top, as its boxes are named.
ROWS = ["top number", "bottom number", *client.LINES, "answer line"]


def misplaced(found, sheet):
    """What is out of place among the boxes: a column's boxes one above the
    other, a row's side by side, the columns right to left from the ones and
    the rows top to bottom in the sheet's order."""
    lefts, tops = {}, {}
    for name in sheet.given + sheet.answers:
        row, column = name.split(", ")
        x, y, _, _ = extents(found[name])
        lefts.setdefault(client.COLUMNS.index(column.removesuffix(" column")), set()).add(x)
        tops.setdefault(ROWS.index(row), set()).add(y)
    faults = [f"{client.COLUMNS[column]} column at {sorted(xs)}"
              for column, xs in lefts.items() if max(xs) - min(xs) > 1]
    faults += [f"{ROWS[row]} at {sorted(ys)}" for row, ys in tops.items() if max(ys) - min(ys) > 1]
    by_column = [min(lefts[column]) for column in sorted(lefts)]
    if by_column != sorted(by_column, reverse=True) or len(set(by_column)) < len(by_column):
        faults.append(f"columns from the ones at {by_column}")
    by_row = [min(tops[row]) for row in sorted(tops)]
    if by_row != sorted(by_row) or len(set(by_row)) < len(by_row):
        faults.append(f"rows from the top at {by_row}")
    return faults


def on_screen(rect, screen):
    x, y, width, height = rect
    return x >= 0 and y >= 0 and x + width <= screen[0] and y + height <= screen[1]


def zoom_key(program, key, label, before, expect_change):
    """Presses KEY and returns the window's geometry once it has settled: if
    the key zoomed (it said so before the Tab after it moved the focus), or
    EXPECT_CHANGE says it must, once the window has left BEFORE first; if
    not, once it is the same on two looks, as nothing was asked of it."""
    heard.take()
    client.xdotool("key", "--clearmodifiers", key)
    zoomed = any(said.startswith("Zoom") for said in heard.after_sentinel(label))
    if zoomed or expect_change:
        return client.settled_geometry(program.window, before)
    return client.settled_geometry(program.window, looks=client.PICTURE_LOOKS)


def look_at_zoom(path, options, can_grow):
    screen = client.screen_size()
    label = f"{screen[0]}x{screen[1]}"
    with client.Program(path, *options) as program:
        program.focus()
        sheet, _ = sheet_of(program, shape_of(options))
        found = boxes_of(program, sheet)
        check(f"{label}: the boxes are texts",
              all(found[name].getRole() == pyatspi.ROLE_TEXT
                  for name in sheet.given + sheet.answers), "")
        first = client.settled_geometry(program.window)
        check(f"{label}: the boxes in their columns and rows", not misplaced(found, sheet),
              "; ".join(misplaced(found, sheet)))
        # Where even 100 % would not fit, the window starts smaller.
        check(f"{label}: the window starts on the screen", on_screen(first, screen),
              f"window {first[2]}x{first[3]} at {first[0]},{first[1]}")
        sizes = [first]
        for press in range(1, 11):
            outer = zoom_key(program, "ctrl+plus", f"Ctrl+plus {press}", sizes[-1], False)
            sizes.append(outer)
            found = program.accessibles()
            boxes = sheet.given + sheet.answers
            off = [name for name in boxes if name not in found or
                   not on_screen(extents(found[name]), screen)]
            check(f"{label}: Ctrl+plus {press}: window and boxes on the screen",
                  on_screen(outer, screen) and not off,
                  f"window {outer[2]}x{outer[3]} at {outer[0]},{outer[1]}"
                  + (f"; off the screen or missing: {off}" if off else ""))
            if not off:
                check(f"{label}: Ctrl+plus {press}: the boxes in their columns and rows",
                      not misplaced(found, sheet), "; ".join(misplaced(found, sheet)))
            for sign, row in sheet.signs.items():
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
        back = zoom_key(program, "ctrl+0", "Ctrl+0", sizes[-1], sizes[-1][2:] != first[2:])
        check(f"{label}: Ctrl+0 gives 100 % back", back[2:] == first[2:],
              f"{back[2]}x{back[3]}, at first {first[2]}x{first[3]}")


program_options = sys.argv[2:4] if sys.argv[2] == "--size" else []
mode, *mode_arguments = sys.argv[2 + len(program_options):]
if mode == "contrast":
    look_at_contrast(sys.argv[1], program_options, mode_arguments[0])
else:
    look_at_zoom(sys.argv[1], program_options, mode_arguments[0] != "no-larger-step")
sys.exit(client.exit_code())
