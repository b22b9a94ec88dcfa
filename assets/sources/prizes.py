"""One picture for each kind of reward, without a ground, so that it can stand on a card, a door or the wheel."""

from people import BROWN, person
from pen import *


def prize(name, *shapes):
    save(f"rewards/{name}", 120, 120, shapes)


def placed(name, x, y, size, turn=0):
    """A prize with its middle at x, y."""
    return at(x, y, at(-60, -60, drawn(f"rewards/{name}")), scale=round(size / 120, 3), turn=turn)


def icon(name, x, y, size):
    return at(x - size / 2, y - size / 2, drawn(f"icons/{name}"), scale=round(size / 48, 3))


def shadow(width=44):
    return ellipse(60, 110, width, 5, INK, 0.14)


def crown(x, y):
    return at(x, y, circle(0, 0, 20, "#7443D1"), path("M-11 8L-13 -7L-6 -1L0 -11L6 -1L13 -7L11 8Z", AMBER))


def stack(x, coins):
    return [
        rect(x - 20, y, 40, 13, "#C98512", 6) + rect(x - 20, y - 3, 40, 12, AMBER, 6) + rect(x - 12, y, 14, 3, LAMP, 2)
        for y in range(96, 96 - 13 * coins, -13)
    ]


def present(colour, ribbon):
    return [
        mirrored(60, path("M60 40Q52 8 34 16Q22 32 60 42Z", ribbon), path("M58 39Q46 22 39 24Q38 32 58 39Z", dark(ribbon))),
        rect(24, 54, 72, 55, colour, 6),
        rect(24, 58, 72, 8, INK, 0, 0.18),
        rect(17, 39, 86, 21, light(colour, 0.14), 6),
        rect(52, 39, 16, 70, ribbon),
    ]


def airplane():
    return at(
        60,
        62,
        path("M-2 -8L-24 -32H-12L22 -8Z", STEEL),
        path("M-46 -8L-56 -36H-42L-22 -10Z", AMBER),
        path("M-52 -12H32Q52 -11 58 4Q58 15 38 15H-24Q-44 10 -52 -12Z", "#DCE9F5"),
        path("M-41 5H58Q58 15 38 15H-24Q-35 12 -41 5Z", BLUE),
        path("M38 -7Q47 -6 51 -1H38Z", GLASS),
        [circle(x, -3, 2.8, GLASS) for x in range(-22, 32, 10)],
        path("M-6 6L-30 38H-16L24 6Z", CHROME),
        rect(-6, 18, 20, 11, SLATE, 5),
        rect(11, 18, 4, 11, AMBER, 2),
        turn=-16,
        scale=0.92,
    )


def draw():
    prize("money", shadow(50), stack(34, 4), stack(68, 7), icon("coin", 88, 84, 56))
    prize("krz", shadow(48), icon("gem", 28, 86, 46), icon("gem", 94, 88, 42), icon("gem", 60, 64, 88))
    prize("clocks", shadow(), icon("clock", 36, 42, 58), icon("clock", 70, 70, 86))
    prize("experience", shadow(34), icon("experience", 60, 56, 108))
    prize("refuel", shadow(), icon("fuel", 62, 58, 106))
    prize(
        "premium_table",
        shadow(36),
        rect(52, 84, 16, 22, STEEL),
        rect(36, 102, 48, 8, SLATE, 4),
        rect(6, 18, 106, 72, SLATE, 10),
        rect(12, 24, 94, 59, WHITE, 5),
        [
            rect(18, y, 14, 11, colour, 3) + rect(37, y + 2, 62, 7, SAND, 4) + rect(37, y + 2, done, 7, LIME, 4)
            for y, colour, done in ((31, RED, 30), (48, BLUE, 52), (65, AMBER, 20))
        ],
        crown(99, 22),
    )
    prize(
        "premium_speed",
        shadow(36),
        circle(58, 62, 48, SLATE),
        circle(58, 62, 40, WHITE),
        line("M33 78A30 30 0 0 1 40 38", LIME, 9),
        line("M51 33A30 30 0 0 1 79 41", AMBER, 9),
        line("M86 52A30 30 0 0 1 83 78", RED, 9),
        at(58, 64, path("M-5 0L0 -30L5 0Z", INK), circle(0, 0, 8, INK), circle(0, 0, 3, AMBER), turn=58),
        crown(99, 22),
    )
    prize(
        "premium_drivers",
        shadow(48),
        at(-2, 14, person(True, 3, "bald", BROWN, "polo", TEAL, "cap"), scale=0.78),
        at(36, 22, person(False, 1, "buzz", BROWN, "polo", RED, "beard cap"), scale=0.86),
        circle(26, 92, 19, GREEN),
        line("M17 87H35L30 82M35 97H17L22 102", WHITE, 3.4),
        crown(99, 22),
    )
    prize(
        "sleep",
        shadow(52),
        rect(8, 52, 10, 58, BARK, 4),
        rect(102, 72, 10, 38, BARK, 4),
        rect(14, 88, 92, 12, WOOD),
        rect(19, 66, 30, 22, "#DCE9F5", 9),
        path("M44 88V72Q44 64 54 64H90Q102 64 102 76V88Z", BLUE),
        rect(44, 64, 11, 24, light(BLUE, 0.45), 4),
        line("M42 38H54L42 52H54", VIOLET, 4),
        path("M92 8A24 24 0 1 0 112 42A20 20 0 0 1 92 8Z", AMBER),
    )
    prize(
        "energy",
        shadow(32),
        rect(48, 6, 24, 14, STEEL, 4),
        rect(30, 15, 60, 94, SLATE, 12),
        rect(37, 40, 46, 62, LIME, 6),
        path("M67 28L43 68H57L52 96L78 56H63Z", LAMP),
    )
    prize(
        "distance",
        line("M18 100H84Q106 98 104 84T76 72H44Q22 70 24 58T50 46H78", ROAD, 15),
        line("M20 100H30M44 100H54M68 100H78M74 72H64M52 72H42M48 46H58", "#FFE08A", 2.5),
        path("M86 50Q66 30 68 20A18 18 0 0 1 104 20Q106 30 86 50Z", RED),
        circle(86, 21, 7, WHITE),
    )
    prize(
        "service",
        shadow(),
        at(40, 52, rect(-4, -26, 8, 44, STEEL), circle(0, -30, 13, STEEL), rect(-5, -46, 10, 17, CHROME, 2), turn=-16),
        at(80, 52, rect(-2, -16, 4, 36, STEEL), rect(-7, -44, 14, 32, AMBER, 6), turn=16),
        rect(16, 60, 88, 49, RED, 7),
        rect(12, 56, 96, 19, dark(RED, 0.16), 6),
        mirrored(60, rect(33, 68, 11, 15, CHROME, 3)),
    )
    prize(
        "reputation",
        mirrored(60, path("M44 62L28 106L44 102L52 116L64 70Z", BLUE)),
        star(60, 48, 44, "#E0940F", 14, 0.84),
        circle(60, 48, 31, AMBER),
        star(60, 49, 23, WHITE),
    )
    prize(
        "cards",
        shadow(),
        [
            at(60, 112, rect(-27, -98, 54, 80, dark(c), 8), rect(-23, -94, 46, 72, c, 5), star(0, -58, 17, LAMP), turn=t)
            for c, t in ((TEAL, -19), (ORANGE, 19), (VIOLET, 0))
        ],
    )
    driver = person(False, 2, "buzz", BROWN, "polo", BLUE, "moustache cap")
    prize("driver", shadow(50), at(3, -4, driver, scale=1.14))
    prize("truck", at(-156, 14, drawn("trucks/3"), scale=0.7))
    prize("gift", shadow(), present(RED, AMBER))
    prize("plane", airplane())
