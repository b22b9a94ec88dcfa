"""The partnerships' emblems, the three wildcards, the five contract sizes and the auctions' gavel."""

from pen import *


def sign(index):
    """A white figure around 0, 0."""
    return [
        [path("M-26 26L-7 -24H7L26 26Z", WHITE), [rect(-2, y, 4, 9, INK, 1) for y in (-18, -3, 13)]],
        [ring(0, 0, 22, WHITE, 7), circle(0, 0, 7, WHITE), line("M-20 -2H20M0 0V20", WHITE, 6)],
        [star(0, 0, 30, WHITE, 4, 0.3), star(19, -19, 9, LAMP, 4, 0.35), star(-19, 18, 7, LAMP, 4, 0.35)],
        [path("M6 -28L-19 5H-3L-7 29L19 -6H3Z", WHITE)],
        [path("M-30 20L-8 -22L4 0L12 -10L30 20Z", WHITE), circle(19, -21, 6, LAMP)],
        [star(0, 0, 29, LAMP, 10, 0.68), circle(0, 0, 15, WHITE)],
        [
            path("M-21 -6H15V8Q15 22 -3 22Q-21 22 -21 8Z", WHITE),
            ring(17, 5, 7, WHITE, 4),
            line("M-10 -14Q-14 -19 -10 -25M3 -14Q-1 -19 3 -25", WHITE, 4),
        ],
        [
            rect(-28, -17, 34, 28, WHITE, 3),
            path("M9 -9H20L28 2V11H9Z", WHITE),
            [circle(x, 14, 7, INK) + circle(x, 14, 3, WHITE) for x in (-16, 17)],
        ],
    ][index]


def shield(index, colour):
    outline = "M60 6Q82 17 104 17V58Q104 96 60 114Q16 96 16 58V17Q38 17 60 6Z"
    return [
        at(0, 3, path(outline, "#C98512")),
        path(outline, AMBER),
        path("M60 15Q78 24 96 25V58Q96 90 60 105Q24 90 24 58V25Q42 24 60 15Z", colour),
        path("M60 15Q78 24 96 25V58Q96 90 60 105Z", dark(colour, 0.16)),
        at(60, 57, sign(index), scale=0.92),
    ]


def wildcard(stars, colour):
    def card(fill):
        return [rect(-34, -46, 68, 96, INK, 9, 0.2), rect(-34, -48, 68, 96, WHITE, 9), rect(-29, -43, 58, 86, fill, 6)]

    return [
        at(48, 62, card(dark(colour)), turn=-17, scale=0.9),
        at(72, 62, card(light(colour, 0.4)), turn=17, scale=0.9),
        at(
            60,
            59,
            card(colour),
            star(0, -9, 28, light(colour, 0.3), 12, 0.72),
            star(0, -7, 21, "#C98512"),
            star(0, -9, 21, AMBER),
            rect(-23, 23, 46, 15, dark(colour), 8),
            [star((i - (stars - 1) / 2) * 14, 31, 6, LAMP) for i in range(stars)],
        ),
    ]


def crate(x, y):
    return [
        rect(x, y, 27, 27, BARK, 2),
        rect(x + 3.5, y + 3.5, 20, 20, WOOD),
        line(f"M{x + 4} {y + 23}L{x + 23} {y + 4}", BARK, 3),
    ]


def container(x, y, colour):
    ribs = [rect(x + rib, y + 4, 3, 19, dark(colour), 1) for rib in range(6, 52, 7)]
    return [rect(x, y, 56, 27, colour, 2), rect(x, y, 56, 3, light(colour), 1), ribs]


def gavel():
    return [
        ellipse(60, 110, 44, 5, INK, 0.14),
        rect(14, 98, 60, 11, BARK, 4),
        rect(21, 90, 46, 10, WOOD, 4),
        at(
            48,
            46,
            rect(10, -5, 62, 10, WOOD, 5),
            rect(-15, -24, 30, 48, BARK, 4),
            [rect(-19, y, 38, 12, dark(BARK), 5) for y in (-32, 20)],
            rect(-15, -5, 30, 10, AMBER),
            turn=32,
        ),
    ]


def draw():
    for index, colour in enumerate((ORANGE, SLATE, TEAL, RED, GREEN, VIOLET, BARK, BLUE)):
        save(f"partnership/emblem{index}", 120, 120, shield(index, colour))
    for number, colour in enumerate((TEAL, BLUE, VIOLET), 1):
        save(f"partnership/wildcard{number}", 120, 120, wildcard(number, colour))
    piles = [
        [crate(32, 78), crate(61, 78)],
        [[crate(x, 78) for x in (17, 46, 75)], crate(32, 50), crate(61, 50)],
        [container(3, 78, BLUE), container(61, 78, ORANGE), crate(32, 50), crate(61, 50)],
        [container(3, 78, RED), container(61, 78, TEAL), container(32, 50, AMBER), crate(46, 22)],
        [
            [container(x, y, colour) for x, y, colour in ((3, 78, BLUE), (61, 78, RED), (3, 50, GREEN), (61, 50, AMBER))],
            container(32, 22, VIOLET),
            star(60, 11, 11, AMBER),
        ],
    ]
    for size, pile in enumerate(piles, 1):
        save(f"partnership/size{size}", 120, 120, ellipse(60, 106, min(59, 26 + 11 * size), 5, INK, 0.2), pile)
    save("partnership/gavel", 120, 120, gavel())
