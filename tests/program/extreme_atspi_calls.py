#!/usr/bin/python3
"""Asks the real program, started with OPTIONS (such as --size 4x3), as an
AT-SPI client over the bus, what a screen reader and a voice control program
ask with odd arguments, and times each call; after each the window must
still answer at once:
- every box of the exercise and of the written method's steps is there, a
  text by its line and column;
- word, sentence, line and character queries at -1, 0, the end and past it,
  in every box: the given digits, the chosen box holding a wrong digit and
  the empty ones (Orca's Ctrl+Left asks the word at the end of a digit);
- deletes with the end before the start, or far below 0, which may only
  ever remove characters of the text;
- the extents of a range of ten million offsets in a box;
- a text of 1 MiB set on the notice.
Each call comes back within the deadline over the bus; the slowest is
printed.

Run by announcements_under_atspi.sh. usage: extreme_atspi_calls.py PROGRAM [OPTION...]"""

import sys
import time

import atspi_client as client
import written_method
from atspi_client import answer_box_name, check, factor, factor_box_names, find, text_of

pyatspi = client.start()

# The bus carries each call both ways, and a sanitizer build on a busy
# machine is many times slower; the program's own part of a call is held to
# 100 ms by the in-process test (test_accessible_calls). Here a call must
# only come back, as one that hung (minutes before the boxes answered every
# offset) would not.
DEADLINE_MS = 2000
# A page of 1 MiB crosses the bus as one message first.
PAGE_DEADLINE_MS = 5000
slowest = (0.0, "")



def piece_of(whole, offset, boundary):
    """What a query at OFFSET answers in a box holding WHOLE, one digit or
    none: the offset clamped into the text (-1 its end), where every kind of
    piece is the whole text, but a character at the end is none."""
    at_end = offset == -1 or offset >= len(whole)
    if not whole or (boundary == pyatspi.TEXT_BOUNDARY_CHAR and at_end):
        return ("", len(whole), len(whole))
    return (whole, 0, len(whole))

def timed(label, call, deadline=DEADLINE_MS):
    """The call's answer, its time checked against the deadline."""
    global slowest
    start = time.monotonic()
    answer = call()
    elapsed = (time.monotonic() - start) * 1000
    slowest = max(slowest, (elapsed, label))
    if elapsed > deadline:
        check(label, False, f"{elapsed:.0f} ms, more than {deadline} ms")
    return answer


def shape_of(options):
    """The digits of the two numbers the options pose: three times two
    without --size."""
    size = options[options.index("--size") + 1] if "--size" in options else "3x2"
    return tuple(int(digits) for digits in size.split("x"))


def sheet_boxes(app, shape):
    """Every box of the exercise of SHAPE and of its steps by name, the first
    step's first, or None where one is not there as a text. The exercise's
    boxes are named from the shape, not from the boxes found, so that a
    digit's box named wrongly or not at all is missed, not read around."""
    texts = {node.name: node for node in client.find_all(
        app, lambda node: node.getRole() == pyatspi.ROLE_TEXT and node.name)}
    multiplicand, multiplier = factor(texts, "top number"), factor(texts, "bottom number")
    steps = written_method.steps_of(multiplicand, multiplier)
    names = ([answer_box_name(step, multiplier) for step in steps]
             + factor_box_names("top number", shape[0])
             + factor_box_names("bottom number", shape[1]))
    missing = [name for name in names if name not in texts]
    check("every box is a text named by its line and column", not missing,
          f"{multiplicand} x {multiplier}: {len(names)} boxes"
          + (f", missing {missing}" if missing else ""))
    return None if missing else {name: texts[name] for name in names}


def play(program, shape):
    program.focus()
    app = program.application()
    notice = find(app, lambda node: node.name == "notice")
    score_line = find(app, lambda node: node.description == "score")
    boxes = sheet_boxes(app, shape)
    if boxes is None:
        return
    chosen_name = next(iter(boxes))
    chosen = boxes[chosen_name]

    def score():
        score_line.clearCache()
        return int(score_line.name.split()[-1].rstrip("."))

    # The first step's box, chosen with a click, which any sheet's box takes.
    wanted = score() + 4
    x, y, width, height = client.extents(chosen)
    client.xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
    check(f"the first box, {chosen_name}, chosen", client.poll(lambda: score() == wanted) is not None,
          f"score {score()}, wanted {wanted}")

    boundaries = [("character", pyatspi.TEXT_BOUNDARY_CHAR),
                  ("word start", pyatspi.TEXT_BOUNDARY_WORD_START),
                  ("word end", pyatspi.TEXT_BOUNDARY_WORD_END),
                  ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
                  ("line start", pyatspi.TEXT_BOUNDARY_LINE_START)]
    # A wrong digit, which leaves the box taking text; a right one is kept.
    units = [boxes["top number, ones column"], boxes["bottom number, ones column"]]
    wrong = str((int(text_of(units[0])) * int(text_of(units[1])) + 1) % 10)
    chosen.queryEditableText().setTextContents(wrong)
    check("a digit set", client.poll(lambda: text_of(chosen) == wrong) is not None,
          repr(text_of(chosen)))
    for where, box in boxes.items():
        text = box.queryText()
        whole = text_of(box)
        for name, boundary in boundaries:
            for offset in [-1, 0, 1, 2, 2**31 - 1, -2**31]:
                piece = timed(f"{name} at {offset} in {where}",
                              lambda: text.getTextAtOffset(offset, boundary))
                wanted = piece_of(whole, offset, boundary)
                check(f"{name} at {offset} in {where} holding {whole!r}", tuple(piece) == wanted,
                      f"{piece[0]!r} at {piece[1]}..{piece[2]}, wanted {wanted}")

    editable = chosen.queryEditableText()
    for start, end, before in [(4, 1, "12345"), (2, -100000, "12345"), (0, -4096, "")]:
        editable.setTextContents(before)
        client.wait_for(f"the box holding {before!r}", lambda: text_of(chosen) == before)
        timed(f"delete {start}..{end}", lambda: editable.deleteText(start, end))
        check(f"delete {start}..{end} from {before!r}", text_of(chosen) == before,
              repr(text_of(chosen)[:20]))

    editable.setTextContents("7" * 32767)
    client.wait_for("the box full", lambda: len(text_of(chosen)) == 32767)
    extents = timed("extents of ten million offsets",
                    lambda: chosen.queryText().getRangeExtents(0, 10**7, pyatspi.DESKTOP_COORDS))
    check("extents of ten million offsets", extents[2] > 0, f"{extents}")

    client.xdotool("key", "alt+a")
    page = "7" * (1 << 20)
    timed("1 MiB set on the notice",
          lambda: notice.queryEditableText().setTextContents(page), PAGE_DEADLINE_MS)
    count = timed("the notice's length after a page", lambda: notice.queryText().characterCount)
    check("the notice keeps what it holds", count <= 65536, f"{count} characters")
    timed("the score after a page", score)

    print(f"slowest call: {slowest[1]}, {slowest[0]:.0f} ms")
    check("the program still runs", program.process.poll() is None, "")


with client.Program(sys.argv[1], *sys.argv[2:]) as running:
    play(running, shape_of(sys.argv[2:]))
if client.failures:
    sys.exit(f"FAIL: {len(client.failures)} checks: {', '.join(client.failures)}")
print("PASS: every call answered sanely")
