"""The silo trailer, and the compact icon of every trailer kind."""

from pen import *
from truck_parts import wheel


def silo():
    hoppers = (70, 154, 238)
    save(
        "trailers/silo",
        310,
        124,
        ellipse(130, 121, 128, 3, INK, 0.25),
        line("M16 82V50M112 82V54M196 82V54M292 82V50", ROAD, 5),
        [
            [
                rect(x - 13, 9, 26, 8, STEEL, 2),
                path(f"M{x - 48} 52H{x + 48}L{x + 8} 82H{x - 8}Z", "#D9C697"),
                path(f"M{x + 16} 52H{x + 48}L{x + 8} 82H{x}Z", INK, 0.14),
            ]
            for x in hoppers
        ],
        rect(8, 14, 294, 44, "#F3E6C4", 21),
        rect(30, 19, 250, 5, WHITE, 3),
        rect(8, 33, 294, 9, GREEN, 3),
        path("M12 49H298Q292 58 281 58H29Q18 58 12 49Z", INK, 0.12),
        [rect(x, 14, 3, 44, INK, 0, 0.18) for x in (111, 195)],
        line("M40 14V5H268V14M112 5V14M196 5V14", ROAD),
        line("M12 78H250", CHROME, 4),
        [circle(x, 77, 4.5, RED) for x in hoppers],
        rect(8, 82, 294, 6, IRON, 2),
        rect(28, 88, 108, 10, IRON, 3),
        rect(144, 94, 62, 4, CHROME, 2),
        rect(150, 88, 3, 8, IRON),
        rect(212, 88, 5, 18, ROAD),
        rect(7, 88, 6, 9, RED, 2),
        [wheel(x) for x in (48, 82, 116)],
    )


def snowflake(x, y, scale, colour):
    arm = line("M0 0V-19M-5 -16L0 -11L5 -16", colour, 3.6)
    return [at(x, y, arm, scale=scale, turn=turn) for turn in range(0, 360, 60)]


ICONS = {
    "frigo": (SKY, [rect(6, 9, 48, 25, WHITE, 3), rect(54, 12, 5, 12, STEEL, 2), snowflake(30, 21.5, 0.52, BLUE)]),
    "isothermal": (
        "#C4EDE4",
        [
            rect(6, 9, 52, 25, TEAL, 3),
            line("M32 14V25", WHITE, 4),
            circle(32, 27, 4.6, WHITE),
            circle(32, 27, 2.4, RED),
            line("M38 15h4M38 20h4", WHITE, 1.6),
        ],
    ),
    "tarpaulin": (
        "#D3E3F8",
        [
            rect(6, 9, 52, 25, BLUE, 3),
            path("M24 14h6l7 8l-7 8h-6l7 -8Z", WHITE),
            path("M35 14h6l7 8l-7 8h-6l7 -8Z", AMBER),
            line("M12 11V32M18 11V32", INK, 1.2, 0.3),
        ],
    ),
    "tank": ("#FBD3CB", [rect(26, 8, 12, 6, ROAD, 2), rect(6, 12, 52, 22, WHITE, 11), rect(6, 20, 52, 6, RED, 2)]),
    "silo": (
        "#D8EDC2",
        [
            [path(f"M{x} 21h26l-10 13h-6Z", BARK) + rect(x + 9, 6, 8, 5, ROAD, 1) for x in (6, 32)],
            rect(6, 9, 52, 15, PAPER, 7),
            rect(6, 15, 52, 4, GREEN, 1),
        ],
    ),
    "platform": (
        "#E4DAF8",
        [
            rect(10, 12, 22, 18, WOOD, 1),
            rect(35, 18, 18, 12, WOOD, 1),
            rect(6, 29, 52, 5, RED, 1),
            line("M13 15H29V27H13V15L29 27M44 19V28", BARK),
        ],
    ),
    "tipper": (
        "#FFE9B8",
        [
            path("M10 17Q22 3 32 11Q44 5 54 17Z", ROAD),
            path("M5 15H59L53 34H11Z", ORANGE),
            line("M20 20V30M32 20V30M44 20V30", INK, 2, 0.25),
        ],
    ),
    "wood": (
        "#EEDFC6",
        [
            [rect(7, y, 51, 7.4, BARK, 3.5) + circle(10, y + 3.7, 3.7, "#F3CF9A") for y in (11, 19, 27)],
            line("M22 9V34M46 9V34", IRON, 3),
        ],
    ),
}


def draw():
    silo()
    wheels = [circle(x, 39, 5, TYRE) + circle(x, 39, 2.2, CHROME) for x in (15, 26)]
    for name, (tile, load) in ICONS.items():
        save(
            f"trailers/{name}_icon",
            64,
            48,
            rect(0, 0, 64, 48, tile, 10),
            load,
            rect(6, 34, 52, 3, IRON, 1),
            rect(46, 36, 3, 7, ROAD),
            wheels,
        )
