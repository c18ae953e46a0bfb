#!/usr/bin/python3
"""The written method worked from the two numbers alone, by place value: the
twin, for the Python clients, of tests/support/WrittenMethod.h, and checked
against it (tests/tutor/test_written_method.cpp). It says nothing of boxes,
names or texts.

Run as a program, it reads exercises from standard input, "MULTIPLICAND
MULTIPLIER" a line, and prints each one's steps, a line each:
"MULTIPLICAND MULTIPLIER LINE COLUMN MULTIPLIES TERMS CARRY DIGIT", the terms
joined by commas."""

import sys
from collections import namedtuple

# line: 1..N the lines of working, N + 1 the sum; column: of the sheet, 0 =
# ones; multiplies: a multiplicand digit times the line's multiplier digit,
# else adding (a column of the sum, or a line's leftmost cell that holds the
# carry alone); terms: the two digits multiplied, or the column's digits top
# first; carry: from the column to the right; digit: what the cell holds.
Step = namedtuple("Step", "line column multiplies terms carry digit")


def digit_at(number, column):
    return number // 10 ** column % 10


def line_value(multiplicand, multiplier, line):
    if line > len(str(multiplier)):
        return multiplicand * multiplier
    return multiplicand * digit_at(multiplier, line - 1)


def steps_of(multiplicand, multiplier):
    """Each line of working right to left, each one column further left,
    then the sum right to left."""
    working = len(str(multiplier))
    steps = []
    for line in range(1, working + 1):
        by = digit_at(multiplier, line - 1)
        value = multiplicand * by
        for place in range(len(str(value))):
            multiplies = place < len(str(multiplicand))
            terms = (digit_at(multiplicand, place), by) if multiplies else ()
            carry = multiplicand % 10 ** place * by // 10 ** place
            steps.append(Step(line, place + line - 1, multiplies, terms, carry,
                              digit_at(value, place)))
    if working == 1:
        return steps
    product = multiplicand * multiplier
    for column in range(len(str(product))):
        values = [line_value(multiplicand, multiplier, line) for line in range(1, working + 1)]
        terms = tuple(digit_at(value, column - shift) for shift, value in enumerate(values)
                      if 0 <= column - shift < len(str(value)))
        right = sum(value * 10 ** shift % 10 ** column for shift, value in enumerate(values))
        steps.append(Step(working + 1, column, False, terms, right // 10 ** column,
                          digit_at(product, column)))
    return steps


def digits_of(multiplicand, multiplier):
    """The digit of each answer cell, as typed, in the order of the method."""
    return [str(step.digit) for step in steps_of(multiplicand, multiplier)]


if __name__ == "__main__":
    for exercise in sys.stdin:
        a, b = (int(number) for number in exercise.split())
        for step in steps_of(a, b):
            print(a, b, step.line, step.column, int(step.multiplies),
                  ",".join(str(term) for term in step.terms), step.carry, step.digit)
