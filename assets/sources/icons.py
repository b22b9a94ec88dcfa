"""Rating stars, small icons and flags."""

from logos import drop
from pen import *


def ratings():
    """Five places; the step beyond the highest rating shows as five crowned in violet."""
    for rating in range(7):
        earned = "#F59E0B" if rating <= 5 else VIOLET
        save(
            f"rating/{rating}",
            160,
            32,
            [star(16 + 32 * i, 17.5, 15.5, earned if i < rating else SAND) for i in range(5)],
        )


def cup():
    return [
        ellipse(23, 42, 20, 4, CHROME),
        ring(37, 26, 6, "#C5362C", 3.5),
        path("M7 17H37V27Q37 42 22 42T7 27Z", RED),
        path("M29 17H37V27Q37 42 22 42Q29 37 29 27Z", INK, 0.16),
        ellipse(22, 17, 15, 4.5, PAPER),
        ellipse(22, 17.4, 12, 3, "#6B3A1E"),
        line("M17 10q-3 -3 0 -7M26 10q-3 -3 0 -7", STEEL, 2.4),
    ]


def icons():
    def tile(colour):
        return rect(0, 0, 48, 48, colour, 11)

    for name, shapes in {
        "fragile": [
            tile("#1B67B3"),
            path("M14 8H34V17Q34 26 26 28V36H32V40H16V36H22V28Q14 26 14 17Z", WHITE),
            line("M26 8L22 14L27 17L24 22", "#1B67B3"),
        ],
        "danger": [
            tile("#C2571A"),
            path("M25 6Q26 15 33 21Q39 29 34 36Q30 41 24 41Q12 40 11 29Q11 22 17 16Q17 21 20 22Q19 12 25 6Z", WHITE),
            path("M24 25Q31 32 29 36Q24 41 19 36Q17 32 24 25Z", "#C2571A"),
        ],
        "oversized": [
            tile("#7443D1"),
            rect(14, 10, 20, 16, WHITE, 2),
            rect(22, 10, 4, 6, "#7443D1"),
            line("M8 35H40M13 30L8 35L13 40M35 30L40 35L35 40", WHITE, 3.2),
        ],
        "fuel": [
            line("M31 24H35V35Q39 41 42 35V17L36 10", IRON, 3),
            rect(7, 4, 25, 39, RED, 5),
            rect(11, 9, 17, 11, SKY, 2),
            drop(19.5, 32, 0.24, AMBER),
            rect(4, 41, 31, 5, IRON, 2),
        ],
        "experience": [circle(24, 26, 21, "#14508C"), circle(24, 23, 21, BLUE), star(24, 24, 16, "#FFD767")],
        "coffee": cup(),
    }.items():
        save(f"icons/{name}", 48, 48, shapes)


def bands(colours, upright):
    """Each band runs on under the next, so that no seam shows between them."""
    share = 1 / len(colours)
    if upright:
        return [rect(90 * share * i, 0, 90 * (1 - share * i), 60, c) for i, c in enumerate(colours)]
    return [rect(0, 60 * share * i, 90, 60 * (1 - share * i), c) for i, c in enumerate(colours)]


def flags():
    navy, red, gold, white = "#1F3F8F", "#D5302F", "#FFCC2E", SNOW
    saltire = "M0 0H7L45 25.3L83 0H90V4.7L52 30L90 55.3V60H83L45 34.7L7 60H0V55.3L38 30L0 4.7Z"
    thin_saltire = "M0 0H2.6L90 58.3V60H87.4L0 1.7ZM90 0V1.7L2.6 60H0V58.3L87.4 0Z"
    arms = [
        path("M21 23H33V33Q33 39 27 39T21 33Z", red),
        rect(27, 23, 6, 7, white),
        rect(22, 19, 10, 3, red, 1),
        mirrored(27, rect(16, 23, 2.4, 15, white)),
    ]
    return {
        "en": [
            rect(0, 0, 90, 60, navy),
            path(saltire, white),
            path(thin_saltire, red),
            path("M36 0H54V21H90V39H54V60H36V39H0V21H36Z", white),
            path("M40 0H50V25H90V35H50V60H40V35H0V25H40Z", red),
        ],
        "ro": bands((navy, gold, red), True),
        "de": bands((TYRE, red, gold), False),
        "es": [bands((red, gold, gold, red), False), arms],
        "it": bands((GREEN, white, red), True),
        "pl": bands((white, red), False),
    }


def draw():
    ratings()
    icons()
    for code, shapes in flags().items():
        save(f"flags/{code}", 90, 60, shapes)
