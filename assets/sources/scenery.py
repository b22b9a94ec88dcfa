"""The start screens' landscapes, the announcements and the empty plot."""

import random

from icons import flags
from logos import fir
from pen import *


def cloud(x, y, scale=1):
    return at(x, y, rect(-30, 0, 60, 15, WHITE, 8), circle(-8, 1, 11, WHITE), circle(9, 3, 9, WHITE), scale=scale)


def tree(x, y, scale=1, colour="#4FAE55"):
    return at(
        x,
        y,
        ellipse(4, 0, 14, 3, INK, 0.15),
        rect(-2.5, -16, 5, 16, BARK),
        circle(0, -28, 16, dark(colour, 0.16)),
        circle(-2, -30, 13.5, colour),
        circle(-6, -35, 5, light(colour, 0.3)),
        scale=scale,
    )


def block(x, ground, width, height, colour, pane=WHITE):
    top = ground - height
    return [
        rect(x, top, width, height, colour),
        rect(x + width * 0.8, top, width * 0.2, height, INK, 0, 0.14),
        rect(x - 1, top - 2, width + 2, 3, dark(colour), 1),
        [
            rect(left, y, 4.5, 6, pane, 0.8, 0.8)
            for left in range(x + 4, int(x + width * 0.8) - 4, 8)
            for y in range(top + 6, ground - 8, 11)
        ],
    ]


def house(x, ground, wall, roof, height=24):
    top = ground - height
    return [
        rect(x + 20, top - 15, 4, 10, dark(roof)),
        rect(x, top, 28, height, wall),
        path(f"M{x - 3} {top}l17 -16l17 16Z", roof),
        rect(x + 17, ground - 11, 6, 11, dark(roof), 1),
        [rect(x + 5, y, 7, 7, GLASS, 1) for y in range(top + 6, ground - 10, 12)],
    ]


def rig(x, ground, scale, model, trailer):
    layers = (f"trucks/{model}_chassis", f"trailers/{trailer}", f"trucks/{model}_body", f"trucks/{model}_details")
    return at(x, ground - 121 * scale, [drawn(layer) for layer in layers], scale=scale)


def turbine(x, ground, turn):
    blades = [at(x, ground - 52, path("M0 0Q5 -8 0 -28Q-2 -10 0 0Z", WHITE), turn=turn + i) for i in (0, 120, 240)]
    return [path(f"M{x - 2} {ground}l1.3 -52h1.4l1.3 52Z", SNOW), blades, circle(x, ground - 52, 2, CHROME)]


def backdrop():
    chance = random.Random(7)
    skyline = [
        block(x, 255, chance.randrange(22, 32), chance.randrange(40, 85), "#AFCBE6") for x in range(452, 700, 27)
    ]
    towers = (
        (476, 30, 58, "#F3D9A4"),
        (512, 38, 96, "#4F9FE0"),
        (556, 30, 70, "#F08F78"),
        (592, 38, 112, TEAL),
        (636, 30, 62, "#A98BE8"),
        (670, 38, 82, "#F3D9A4"),
    )
    homes = (
        (392, PAPER, RED),
        (430, "#FFD98A", SLATE),
        (500, PAPER, ORANGE),
        (572, "#FBBDB0", SLATE),
        (644, PAPER, RED),
    )
    save(
        "start/backdrop",
        2100,
        1200,
        group(
            "scale(3)",
            [rect(0, 44 * i, 700, 400 - 44 * i, mix("#7CC8F4", "#E4F5FB", i / 5)) for i in range(6)],
            [circle(112, 92, radius, LAMP, opacity) for radius, opacity in ((62, 0.18), (46, 0.3), (31, 1))],
            cloud(160, 108, 1.1),
            cloud(300, 52, 0.8),
            cloud(450, 96, 0.9),
            cloud(610, 62, 1.3),
            cloud(30, 48, 0.7),
            line("M520 60q4 -5 8 0q4 -5 8 0M500 48q3 -4 6 0q3 -4 6 0", SLATE, 1.2),
            path("M-10 240L70 152L118 200L190 136L262 206L310 174L400 250Z", "#9DBFDF"),
            path("M70 152L89 171L76 168L68 177L62 168L53 171ZM190 136L216 161L200 157L190 168L181 157L163 160Z", SNOW),
            path("M70 152L118 200L96 240H82ZM190 136L262 206L240 250H204Z", INK, 0.08),
            skyline,
            path("M0 222Q90 188 200 222T420 226T700 236V400H0Z", HILL),
            turbine(250, 236, 10),
            turbine(296, 242, 50),
            turbine(342, 242, 85),
            path("M0 252Q130 218 280 250T700 250V400H0Z", GRASS),
            path("M70 256Q160 236 262 258L300 290H40Z", "#F0CB62"),
            line(
                "M96 255L78 286M124 251L116 286M152 250L154 286M180 251L192 286M208 254L230 286M236 258L266 286",
                "#DDAE45",
                3,
            ),
            [block(x, 284, width, height, colour) for x, width, height, colour in towers],
            emblem(607, 160, 11),
            [house(x, 294, wall, roof) for x, wall, roof in homes],
            house(34, 268, RED, SLATE),
            [
                fir(x, y, size, "#2C8565")
                for x, y, size in ((12, 290, 1), (80, 262, 0.55), (322, 272, 0.7), (346, 280, 0.9))
            ],
            [
                tree(x, 297, 0.8, colour)
                for x, colour in ((372, "#4FAE55"), (476, "#F2A03A"), (548, "#4FAE55"), (622, PINK), (692, "#4FAE55"))
            ],
            rect(0, 300, 700, 52, "#F3E9D2"),
            rect(0, 304, 700, 44, ROAD),
            [rect(x, 325, 20, 2.2, "#FFE08A", 1) for x in range(6, 700, 38)],
            group("matrix(-1 0 0 1 700 0)", rig(84, 319, 0.36, 7, "tank")),
            rig(76, 342, 0.48, 8, "tarpaulin"),
            path("M0 378Q140 356 330 380T700 370V400H0Z", "#7BBE55"),
            [
                circle(chance.randrange(700), chance.randrange(360, 398), 1.6, chance.choice((WHITE, LAMP, PINK)))
                for _ in range(70)
            ],
            tree(18, 404, 1.5),
            tree(676, 406, 1.6, "#F2A03A"),
            fir(636, 408, 1.1, "#2C8565"),
        ),
    )


def card(name, sky, *shapes):
    save(name, 360, 240, rect(0, 0, 360, 240, sky, 18), shapes)


def floor(top, colour):
    """A card's ground, from the outline of its upper edge, which runs from x = 0 to x = 360."""
    return path(f"{top}V222Q360 240 342 240H18Q0 240 0 222Z", colour)


def street():
    return [floor("M0 204H360", ROAD), [rect(x, 226, 22, 3, "#FFE08A", 1) for x in range(20, 340, 42)]]


def banner(flag):
    return [rect(20, 18, 4, 182, SNOW, 2), at(24, 22, flag, scale=0.8), circle(22, 17, 4, AMBER)]


def regions():
    def turret(x, top, width):
        return [
            rect(x, top, width, 160 - top, PAPER),
            rect(x + width * 0.7, top, width * 0.3, 160 - top, INK, 0, 0.1),
            path(f"M{x - 4} {top}l{width / 2 + 4} -{width + 6}l{width / 2 + 4} {width + 6}Z", RED),
            rect(x + width / 2 - 3, top + 8, 6, 11, GLASS, 3),
        ]

    card(
        "start/region_ro",
        SKY,
        cloud(310, 34),
        path("M0 150L70 84L112 118L170 50L250 130L310 80L360 130V200H0Z", "#9DBFDF"),
        path("M170 50L194 74L178 70L168 82L160 70L148 76Z", SNOW),
        rect(214, 104, 80, 56, "#F3E3BC"),
        path("M214 106l8 -18h66l8 18Z", "#C5362C"),
        turret(198, 92, 24),
        turret(240, 68, 28),
        turret(286, 100, 20),
        floor("M0 150Q90 130 170 152Q250 126 360 160", GRASS),
        banner(flags()["ro"]),
        [fir(x, 190, size, "#2C8565") for x, size in ((300, 0.8), (334, 1.1), (50, 0.9))],
        street(),
        rig(52, 220, 0.58, 5, "wood"),
    )
    circlet = [
        star(45 + 20 * math.sin(i * math.pi / 6), 30 - 20 * math.cos(i * math.pi / 6), 4, "#FFCC2E") for i in range(12)
    ]
    fronts = ((44, "#F08F78", 56), (86, "#FFD98A", 66), (128, "#8FD0C5", 52), (170, "#C3AEF0", 62))
    card(
        "start/region_eu",
        "#D6ECFA",
        cloud(180, 36),
        floor("M0 160Q180 130 360 160", HILL),
        path("M290 14L296 90Q302 150 336 196H314Q290 150 266 196H244Q278 150 284 90Z", "#6F7F99"),
        rect(277, 88, 26, 6, SLATE, 2),
        rect(264, 140, 52, 7, SLATE, 2),
        path("M290 102L296 138H284Z", "#D6ECFA"),
        [at(x, 196, house(0, 0, wall, SLATE, height), scale=1.4) for x, wall, height in fronts],
        floor("M0 194H360", GRASS),
        banner([rect(0, 0, 90, 60, "#1F3F8F"), circlet]),
        tree(228, 200),
        street(),
        rig(52, 220, 0.58, 8, "frigo"),
    )
    stripes = [
        rect(0, 0, 90, 60, SNOW),
        [rect(0, i * 120 / 13, 90, 60 / 13, "#D5302F") for i in range(7)],
        rect(0, 0, 40, 32.3, "#1F3F8F"),
        [star(6 + 7 * i, 6 + 7 * j, 2.4, WHITE) for i in range(5) for j in range(4)],
    ]
    card(
        "start/region_us",
        "#FFE2A8",
        circle(196, 70, 32, PAPER),
        cloud(300, 34),
        path(
            "M70 170L96 132L100 96H140L144 130L176 170ZM200 170L232 124L236 76H284L288 110H298V84H308L312 126L350 170Z",
            "#D9794A",
        ),
        path("M128 96H140L144 130L176 170H138ZM268 76H284L288 110L296 170H276Z", INK, 0.14),
        floor("M0 166Q180 150 360 166", "#F0BC6E"),
        banner(stripes),
        line("M328 198V142M328 178H314V160M328 168H342V152", GREEN, 9),
        street(),
        rig(46, 220, 0.58, 9, "tank"),
    )


def worlds():
    def globe(sea, land):
        return [
            circle(100, 100, 70, sea),
            path(
                "M52 52Q70 34 92 36Q104 48 88 58Q96 72 76 80Q66 92 78 100Q98 104 92 124Q84 138 78 156Q62 140 64 116Q42 100 40 80Q42 62 52 52Z",
                land,
            ),
            path(
                "M120 38Q150 46 163 76Q156 90 146 86Q158 112 144 134Q132 152 126 132Q126 114 112 108Q102 92 120 82Q108 70 124 60Q112 50 120 38Z",
                land,
            ),
            path("M149.5 50.5A70 70 0 0 1 50.5 149.5Q140 150 149.5 50.5Z", INK, 0.14),
        ]

    def truck(model):
        return at(-134, 86, drawn(f"trucks/{model}"), scale=0.8)

    pin = at(132, 66, path("M0 0Q-17 -20 -17 -31A17 17 0 0 1 17 -31Q17 -20 0 0Z", RED), circle(0, -31, 7, WHITE))
    save("start/world", 200, 200, globe(WATER, GRASS), pin, cloud(34, 56, 0.8), truck(8))
    save(
        "start/world_speed",
        200,
        200,
        globe("#7443D1", "#BB97FF"),
        path("M150 4L112 62H136L124 104L178 40H152L168 4Z", AMBER),
        star(28, 40, 13, AMBER, 4, 0.35),
        star(184, 100, 9, AMBER, 4, 0.35),
        line("M14 146H56M4 160H40M20 174H42", AMBER, 6),
        truck(12),
    )


def container(x, y, width, height, colour):
    return [
        rect(x, y, width, height, colour, 2),
        [rect(left, y + 3, 1.6, height - 6, INK, 0, 0.2) for left in range(x + 5, x + width - 3, 6)],
    ]


def announcements():
    card(
        "announcements/train",
        SKY,
        circle(60, 48, 24, LAMP),
        cloud(170, 40),
        cloud(304, 58, 0.8),
        floor("M0 130Q90 70 190 120T360 100", HILL),
        fir(320, 140, 0.9, "#2C8565"),
        floor("M0 176Q180 150 360 172", GRASS),
        rect(0, 198, 360, 12, "#CDBB92"),
        [rect(x, 198, 9, 6, BARK) for x in range(4, 352, 18)],
        rect(0, 194, 360, 4, ROAD),
        container(16, 126, 60, 46, BLUE),
        container(80, 126, 60, 46, AMBER),
        rect(12, 172, 320, 9, IRON, 3),
        line("M200 112L216 98L200 86H226", IRON, 3),
        path("M154 120Q154 112 162 112H290Q312 112 324 136L338 162V174H154Z", RED),
        rect(154, 154, 180, 7, PAPER),
        path("M282 122H304Q314 128 320 144H282Z", GLASS),
        rect(256, 122, 18, 22, GLASS, 3),
        [rect(x, 124, 20, 20, INK, 3, 0.25) for x in (166, 194, 222)],
        circle(331, 166, 4, LAMP),
        [circle(x, 184, 10, TYRE) + circle(x, 184, 4.5, CHROME) for x in (32, 56, 100, 124, 178, 202, 278, 302)],
        tree(40, 236, 0.6),
    )
    colours = (RED, AMBER, TEAL, BLUE, ORANGE, VIOLET, GREEN)
    card(
        "announcements/ship",
        SKY,
        circle(300, 46, 24, LAMP),
        cloud(190, 38),
        cloud(50, 34, 0.7),
        floor("M0 150H360", "#7CCBF0"),
        rect(56, 62, 16, 26, RED, 2),
        rect(56, 68, 16, 6, WHITE),
        rect(46, 94, 50, 56, SNOW),
        rect(42, 82, 62, 18, WHITE, 3),
        [rect(x, y, 8, 7, GLASS, 1) for x in (53, 67, 81) for y in (87, 108, 124)],
        [
            container(106 + 44 * i, 128 - 21 * j, 42, 20, colours[(i + 3 * j) % 7])
            for i in range(4)
            for j in range((2, 3, 3, 1)[i])
        ],
        line("M304 136V104M296 114H312", SNOW, 3),
        path("M26 148H270L282 134H338L304 200H46Z", SLATE),
        path("M40 184H312.5L304 200H46Z", RED),
        [circle(x, 152, 3, WHITE) for x in (294, 308)],
        floor("M0 196q22 -10 45 0t45 0t45 0t45 0t45 0t45 0t45 0t45 0", WATER),
        line("M40 216h40M150 222h56M270 214h44", WHITE, 3, 0.6),
    )
    card(
        "announcements/airplane",
        "#9BD8F0",
        circle(56, 46, 24, LAMP),
        cloud(290, 34),
        floor("M0 214Q100 186 200 212T360 200", HILL),
        cloud(70, 184, 1.5),
        cloud(296, 176, 1.2),
        at(
            184,
            116,
            path("M-10 -14L-52 -54H-32L40 -14Z", CHROME),
            path("M-130 -14L-150 -70H-126L-84 -16Z", AMBER),
            path("M-140 -20H100Q138 -18 152 8Q152 22 110 24H-70Q-120 14 -140 -20Z", WHITE),
            path("M-110 8H152Q152 22 110 24H-70Q-94 18 -110 8Z", BLUE),
            path("M112 -12Q128 -10 138 -2H112Z", GLASS),
            [circle(x, -6, 3.6, GLASS) for x in range(-70, 100, 16)],
            emblem(-124, -38, 10),
            path("M-116 -8L-150 10H-134L-92 -6Z", CHROME),
            path("M-20 8L-70 70H-46L44 8Z", "#E1E8EE"),
            rect(-20, 32, 42, 19, SLATE, 9),
            rect(16, 32, 7, 19, AMBER, 3),
            turn=-10,
        ),
    )


def empty_plot():
    def point(x, y, z=0):
        return 10 * (x - y), 5 * (x + y) - 11 * z

    def box(x, y, wide, deep, high, colour, z=0):
        x2, y2, top = x + wide, y + deep, z + high
        faces = (
            (((x, y2, z), (x2, y2, z), (x2, y2, top), (x, y2, top)), colour),
            (((x2, y2, z), (x2, y, z), (x2, y, top), (x2, y2, top)), dark(colour)),
            (((x, y, top), (x2, y, top), (x2, y2, top), (x, y2, top)), light(colour)),
        )
        return [polygon([point(*corner) for corner in corners], tone) for corners, tone in faces]

    def cone(x, y):
        return at(
            *point(x, y),
            ellipse(0, 0, 9, 4, "#C2571A"),
            path("M-6 0L-1.5 -19H1.5L6 0Q0 3 -6 0Z", ORANGE),
            path("M-4.4 -7L-3.2 -12H3.2L4.4 -7Z", WHITE),
        )

    fence = [[box(n, -9.4, 0.4, 0.4, 2.2, PAPER), box(-9.4, n, 0.4, 0.4, 2.2, PAPER)] for n in range(-9, 10, 3)]
    rails = [[box(-9.2, -9.1, 18.6, 0.1, 0.4, WOOD, z), box(-9.1, -9.2, 0.1, 18.6, 0.4, WOOD, z)] for z in (0.6, 1.5)]
    hammer = at(0, -52, rect(-2.5, -8, 5, 24, BARK, 2), rect(-11, -15, 22, 10, INK, 2), turn=35)
    sign = [
        rect(-24, -34, 5, 34, BARK),
        rect(19, -34, 5, 34, BARK),
        rect(-33, -78, 66, 52, AMBER, 5),
        rect(-28, -73, 56, 42, PAPER, 3),
        hammer,
    ]
    save(
        "base/empty_plot",
        460,
        390,
        group(
            "matrix(10 5 -10 5 0 0)",
            rect(-10.2, -10.2, 20.4, 20.4, "#B99A69", 1.6),
            rect(-10.35, -10.35, 20.3, 20.3, "#DDBE88", 1.6),
            rect(-5, -5, 11, 10, "#CBA66D", 0.5),
            line("M2 9.4V6.5M3.6 9.4V6.5", "#CBA66D", 0.6),
            [
                [rect(n, y, 1, 0.25, WHITE) for y in (-5, 4.8)] + [rect(x, n, 0.25, 0.9, WHITE) for x in (-5, 5.8)]
                for n in range(-4, 5, 2)
            ],
        ),
        fence,
        rails,
        at(
            *point(3, -7),
            path("M-30 0Q-12 -34 0 -32Q12 -30 30 0Q0 14 -30 0Z", "#F0CB62"),
            path("M0 -32Q12 -30 30 0Q18 6 6 7Q12 -12 0 -32Z", INK, 0.14),
        ),
        [box(-8, 2 + 0.9 * i, 0.8 + 1.6, 0.8, 0.8 + 0.5 * (i < 3), RED) for i in range(5)],
        [box(x, y, 0.3, 0.3, 1.3, ORANGE) for x in (-5, 5.7) for y in (-5, 4.7)],
        group("matrix(1 0.5 0 1 0 4)", sign),
        [box(7.2 + 0.7 * i, -5, 0.6, 5.5, 0.5, WOOD, 0.5 * j) for j in range(2) for i in range(3 - j)],
        cone(-1, 8.4),
        cone(6.4, 8.4),
        cone(8.4, 5),
        left=-230,
        top=-270,
    )


def draw():
    backdrop()
    regions()
    worlds()
    announcements()
    empty_plot()
