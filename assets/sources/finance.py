"""The bank, the tax return and the calendar of the accountancy's tabs."""

from pen import *


def coins(x, y, count):
    stack = []
    for level in range(count):
        top = y - 7 * level
        stack += [ellipse(x, top + 5, 17, 6, "#E0940F"), rect(x - 17, top, 34, 5, "#E0940F")]
        stack += [ellipse(x, top, 17, 6, AMBER), ellipse(x, top, 11, 3.4, "#FFD767")]
    return stack


def ground():
    return ellipse(100, 174, 92, 11, INK, 0.16)


def bank():
    columns = [
        [rect(x, 84, 14, 66, WHITE), rect(x + 9, 84, 5, 66, CHROME)]
        + [rect(x - 3, y, 20, 6, SNOW, 2) for y in (81, 146)]
        for x in (38, 66, 120, 148)
    ]
    save(
        "finance/bank",
        200,
        200,
        ground(),
        rect(34, 76, 132, 78, SAND),
        rect(34, 76, 132, 14, dark(SAND, 0.14)),
        [rect(x, 104, 9, 26, GLINT, 4) for x in (54.5, 136.5)],
        path("M86 152V114A14 14 0 0 1 114 114V152Z", GLASS),
        line("M100 102V152", AMBER, 1.5),
        columns,
        polygon(((100, 20), (182, 68), (18, 68)), dark(TEAL)),
        polygon(((100, 29), (164, 66), (36, 66)), TEAL),
        rect(22, 66, 156, 15, SNOW, 3),
        rect(22, 77, 156, 4, CHROME, 2),
        at(86, 37, drawn("icons/coin"), scale=0.58),
        rect(26, 151, 148, 11, SNOW, 2),
        rect(16, 161, 168, 12, CHROME, 3),
        coins(28, 176, 4),
        coins(54, 182, 2),
        coins(170, 178, 3),
    )


def tax():
    form = [
        rect(4, 5, 96, 132, INK, 7, 0.14),
        rect(0, 0, 96, 132, WHITE, 7),
        path("M0 7Q0 0 7 0H89Q96 0 96 7V26H0Z", BLUE),
        rect(12, 9, 46, 8, WHITE, 4),
        [[rect(12, y, 44, 5, CHROME, 3), rect(66, y, 18, 5, STEEL, 3)] for y in (38, 51, 64)],
        ring(34, 102, 19, RED, 3),
        line("M42 93L26 111", RED, 3.5),
        [ring(x, y, 3.4, RED, 2.6) for x, y in ((27, 95), (41, 109))],
    ]
    keys = [
        rect(8 + 16 * column, 34 + 15 * row, 12, 11, AMBER if (row, column) == (2, 2) else SNOW, 3)
        for row in range(3)
        for column in range(3)
    ]
    calculator = [rect(2, 3, 60, 84, INK, 9), rect(0, 0, 60, 84, SLATE, 9), rect(8, 8, 44, 19, "#BDF0C4", 4)]
    digits = [rect(x, 13, 5, 9, GREEN, 1.5) for x in (27, 35, 43)]
    save(
        "finance/tax",
        200,
        200,
        ground(),
        at(56, 24, rect(0, 0, 96, 132, PAPER, 7), turn=7),
        at(34, 38, form, turn=-6),
        at(124, 84, calculator, keys, digits, turn=8),
        coins(30, 174, 4),
        coins(100, 180, 2),
    )


def calendar():
    days = [
        rect(19 + 17 * column, 44 + 15 * row, 11, 10, AMBER if (row, column) == (1, 2) else WHITE, 3)
        for row in range(3)
        for column in range(4)
    ]
    save(
        "finance/calendar",
        100,
        100,
        rect(8, 18, 84, 80, dark(SKY, 0.2), 12),
        rect(8, 13, 84, 80, SKY, 12),
        path("M8 25Q8 13 20 13H80Q92 13 92 25V37H8Z", RED),
        [rect(x, 4, 8, 20, SLATE, 4) for x in (26, 66)],
        days,
    )


def draw():
    bank()
    tax()
    calendar()
