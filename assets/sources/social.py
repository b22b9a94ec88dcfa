"""Medals, the achievements, and the coffee house's table and boosts."""

from pen import *
from prizes import icon, placed, shadow

BREW = "#6B3F22"
FIGURES = ("M53 66L62 59V89", "M51 67Q52 58 61 59Q71 61 68 70L52 88H70", "M52 62Q68 54 68 66Q67 73 59 73Q70 73 69 82Q66 94 51 86")


def medals():
    metals = (("gold", AMBER, "#D98C0C", RED), ("silver", "#DCE4EB", STEEL, BLUE), ("bronze", "#E9A066", "#B0672F", GREEN))
    for (name, face, rim, ribbon), figure in zip(metals, FIGURES):
        save(
            f"medals/{name}",
            120,
            120,
            path("M96 2H70L44 46L66 52Z", dark(ribbon)),
            path("M24 2H50L76 46L54 52Z", ribbon),
            path("M34 2H40L67 48L62 50Z", WHITE, 0.7),
            circle(60, 74, 44, rim),
            circle(60, 74, 36, face),
            line("M32 68A29 29 0 0 1 50 47", WHITE, 4, 0.7),
            line(figure, INK, 7),
        )


def badge(name, disc, *shapes):
    save(f"achievements/{name}", 160, 160, star(80, 80, 80, dark(disc, 0.14), 20, 0.92), circle(80, 80, 66, disc), at(26, 22, shapes, scale=0.9))


def achievements():
    badge("total_km", "#CDEBC0", drawn("rewards/distance"))
    squares = [rect(34 + 17 * i, 14 + 17 * j, 17, 17, INK) for i in range(4) for j in range(3) if (i + j) % 2 == 0]
    badge("total_routes", SKY, shadow(36), rect(34, 14, 68, 51, WHITE), squares, rect(26, 10, 8, 100, BARK, 4), circle(30, 9, 7, AMBER), circle(80, 90, 20, GREEN), line("M70 90L78 98L91 83", WHITE, 5))
    lines = [rect(-18, y, width, 5, STEEL, 3) for y, width in ((-10, 36), (1, 36), (12, 22))]
    badge("tickets", "#FFE9B8", shadow(40), rect(39, 70, 8, 40, STEEL), circle(43, 46, 36, RED), circle(43, 46, 26, WHITE), line("M29 56A17 17 0 1 1 57 56", INK, 4), line("M43 48L53 37", RED, 5), at(86, 76, rect(-25, -32, 50, 62, WHITE, 5), rect(-25, -32, 50, 14, BLUE, 5), lines, turn=12))
    badge("crashes", "#FBD9D2", shadow(48), star(72, 46, 44, ORANGE, 9, 0.6), star(72, 46, 28, LAMP, 9, 0.6), path("M40 32H50L68 102H22Z", RED), path("M35 52H55L59 66H31ZM28 78H62L65 90H25Z", WHITE), rect(12, 100, 66, 10, SLATE, 4), circle(94, 92, 18, TYRE), circle(94, 92, 8, CHROME))
    badge("total_spent", "#C9F0EA", drawn("rewards/money"))
    badge("total_wages", "#FCDDE8", placed("driver", 50, 58, 108), icon("coin", 94, 90, 46))
    badge("total_krz", "#E4DAF8", drawn("rewards/krz"))


def cup(x, y, colour):
    """As seen from above."""
    return at(x, y, circle(2, 3, 22, INK, 0.15), circle(0, 0, 22, WHITE), rect(10, -4, 16, 8, colour, 4), circle(0, 0, 15, colour), circle(0, 0, 11, BREW), circle(-3, -3, 4, WOOD))


def plant(x, y):
    leaves = [at(0, 0, ellipse(0, -34, 15, 34, (GREEN, LIME)[i % 2]), turn=45 * i) for i in (0, 2, 4, 6, 1, 3, 5, 7)]
    return at(x, y, circle(5, 7, 62, INK, 0.12), circle(0, 0, 44, "#B4623A"), leaves, circle(0, 0, 11, PINK))


def coffee_house():
    boards = []
    for row in range(14):
        for column in range(-1, 6):
            tint = mix("#EBC48C", "#DDAE70", (row * 3 + column * 2) % 5 / 5)
            boards.append(rect(column * 220 + row % 3 * 74 + 1, row * 50 + 1, 218, 48, tint))
    rug = [rect(170, 165, 760, 370, "#1B8A80", 185), rect(186, 181, 728, 338, "#F6E7C4", 169), rect(194, 189, 712, 322, TEAL, 161)]
    save("coffee/floor", 1100, 700, rect(0, 0, 1100, 700, "#C99858"), boards, rug)
    save("coffee/plant", 140, 140, plant(70, 70))

    buns = [circle(x, y, 15, colour) + circle(x, y, 5, WHITE) for x, y, colour in ((278, 98, PINK), (308, 96, BREW), (294, 122, AMBER))]
    save(
        "coffee/table",
        580,
        220,
        rect(4, 14, 576, 206, INK, 103, 0.22),
        rect(0, 6, 576, 206, dark(BARK), 103),
        rect(0, 0, 576, 206, BARK, 103),
        rect(10, 9, 556, 188, mix(BARK, WOOD, 0.4), 94),
        rect(130, 76, 316, 56, PAPER, 6),
        [rect(130, y, 316, 5, RED) for y in (83, 120)],
        circle(293, 106, 42, CHROME),
        circle(293, 104, 40, WHITE),
        buns,
        cup(190, 104, BLUE),
        cup(388, 104, RED),
    )
    save("coffee/chair", 120, 120, rect(8, 12, 108, 106, INK, 28, 0.2), rect(4, 4, 112, 108, dark(RED), 28), rect(18, 24, 84, 88, RED, 18), rect(26, 32, 68, 72, light(RED, 0.16), 14), [circle(x, y, 3, dark(RED)) for x in (46, 74) for y in (54, 82)])

    for step, colour in enumerate((GREEN, BLUE, ORANGE, RED), 1):
        streaks = [rect(4 + 5 * (i % 2), 63 - 8 * step + 16 * i, 24, 6, colour, 3) for i in range(step)]
        needle = at(0, 0, path("M-5 0L0 -28L5 0Z", INK), circle(0, 0, 7, INK), turn=45 * step - 105)
        dial = [circle(0, 0, 43, colour), circle(0, 0, 35, WHITE), line("M-22 16A27 27 0 1 1 22 16", light(colour, 0.55), 7), needle]
        save(f"coffee/speedup_{step}", 120, 120, shadow(40), streaks, at(75, 60, dial))
        top, half = 54 - 11 * step, 20 + 2 * step
        can = [rect(60 - half, top, 2 * half, 108 - top, colour, 8), rect(52 + half, top + 4, 8, 100 - top, INK, 0, 0.16), rect(63 - half, top - 5, 2 * half - 6, 9, STEEL, 4), rect(63 - half, 103, 2 * half - 6, 7, STEEL, 3)]
        bolt = at(59, (top + 108) / 2, path("M6 -28L-15 5H-2L-6 28L15 -6H2Z", LAMP), scale=0.7 + 0.1 * step)
        save(f"coffee/energy_{step}", 120, 120, shadow(32), can, bolt)


def bubble(x, y, colour, tail):
    return at(x, y, rect(-36, -26, 72, 52, colour, 16), path(f"M{tail * 6} 22L{tail * 26} 40L{tail * 24} 20Z", colour), [circle(dx, 0, 5, WHITE) for dx in (-16, 0, 16)])


def emblems():
    save("social/chat", 120, 120, bubble(78, 72, ORANGE, 1), bubble(42, 40, BLUE, -1))
    save("social/mail", 120, 120, rect(10, 28, 100, 72, "#E0940F", 10), path("M12 96L60 56L108 96Q106 100 100 100H20Q14 100 12 96Z", AMBER), path("M12 32Q14 28 20 28H100Q106 28 108 32L60 74Z", "#FFD767"), circle(60, 68, 11, RED))
    save("social/bell", 120, 120, circle(60, 98, 13, "#C98512"), circle(60, 18, 8, "#C98512"), path("M18 86Q30 76 30 54A30 32 0 0 1 90 54Q90 76 102 86Z", AMBER), rect(14, 83, 92, 13, "#E0940F", 7), line("M41 58Q40 40 52 34", LAMP, 5))
    save("social/trophy", 120, 120, mirrored(60, line("M34 26H14Q12 56 40 62", "#E0940F", 8)), rect(52, 70, 16, 24, "#E0940F"), path("M30 14H90V46A30 32 0 0 1 30 46Z", AMBER), star(60, 43, 18, LAMP), rect(34, 92, 52, 18, BARK, 5), rect(48, 98, 24, 6, LAMP, 2))
    save("social/blocked", 120, 120, bubble(48, 46, BLUE, -1), circle(82, 78, 30, RED), rect(63, 72, 38, 12, WHITE, 4))


def draw():
    medals()
    achievements()
    coffee_house()
    emblems()
