"""Staff portraits in work clothes, player avatars in their best, and the trainer."""

from pen import *

SKINS = ("#F9D9BE", "#F2BE96", "#E0A577", "#C58552", "#A0643C", "#7A4A2E")
BLACK, BROWN, GINGER, BLOND, GREY, SILVER = "#2E2226", "#7A4326", "#C4532A", "#E9B445", "#9AA3AD", "#E6E9ED"
PASTELS = ("#9BD8F0", "#FFD98A", "#B9E39C", "#D5C3F7", "#FBBDB0", "#A5E4D7", "#F9C9DF")
BRIGHTS = ("#FFC44D", "#58B7EE", "#F58C74", "#5FD0B5", "#B195F2", "#93D46B", "#F59AC0")


def curls(colour, radius, reach, first, last, y=42):
    angles = (math.radians(degrees) for degrees in range(first, last + 1, 24))
    return [circle(50 + reach * math.sin(a), y - reach * math.cos(a), radius, colour) for a in angles]


def hair(style, c):
    """What lies behind the shoulders, and what lies over the face."""
    temples = mirrored(50, rect(27.5, 33, 4.5, 14, c, 2))
    swept = path("M27 48Q24 17 50 17T73 48Q66 40 58 28Q46 40 27 44Z", c)
    parted = path("M27 48Q24 17 50 17T73 48Q66 36 50 28Q34 36 27 48Z", c)
    fringe = path("M27 47Q24 16 50 16T73 47L68 37H32Z", c)
    plait = [circle(25 - i, 57 + 8 * i, 5.6, c) for i in range(3)] + [circle(22.5, 80, 2.8, AMBER)]
    return {
        "bald": ("", mirrored(50, rect(26.5, 36, 5.5, 12, c, 2.5))),
        "buzz": ("", [temples, path("M28 40Q27 18 50 18T72 40L67 31Q50 27 33 31Z", c)]),
        "side": ("", [temples, path("M27 42Q23 16 48 15Q76 13 73 42L66 30Q50 37 36 30Z", c)]),
        "quiff": ("", [temples, path("M28 40Q23 20 38 16Q52 7 72 11Q71 17 69 20Q75 28 72 40L66 29Q46 33 34 30Z", c)]),
        "spiky": (
            "",
            [temples, path("M28 40L25 22L33 23L34 12L43 17L50 8L56 17L66 12L67 22L75 22L72 40L66 31H34Z", c)],
        ),
        "curly": ("", [temples, curls(c, 7.5, 19, -72, 72, 40)]),
        "afro": (curls(c, 10, 24, -108, 108), curls(c, 6.5, 19, -60, 60, 44)),
        "long": (path("M24 46Q22 14 50 14T76 46L80 82H20Z", c), swept),
        "waves": (mirrored(50, path("M51 14Q24 13 23 42Q15 52 21 61Q12 74 24 84H51Z", c)), parted),
        "bob": (path("M22 46Q21 14 50 14T78 46Q81 70 68 71H32Q19 70 22 46Z", c), fringe),
        "mane": (path("M24 46Q22 15 50 15T76 46Q80 66 70 70H30Q20 66 24 46Z", c), parted),
        "bun": (circle(50, 14, 10, c), parted),
        "buns": (mirrored(50, circle(28, 21, 10, c)), fringe),
        "tail": (path("M62 20Q86 12 85 42Q84 60 90 70Q70 68 71 44Z", c), swept),
        "plaits": (mirrored(50, plait), parted),
        "pixie": ("", path("M26 50Q20 15 50 15Q79 14 73 48L66 31Q54 42 33 38Z", c)),
    }[style]


def clothes(kind, c, skin):
    torso = path("M15 100Q15 79 40 76H60Q85 79 85 100Z", SNOW if kind == "overalls" else c)
    neck = path("M41 62H59V77L50 86L41 77Z", mix(skin, "#8A3B2A", 0.2))
    collar = mirrored(50, path("M40 74L50 86L41 92L33 78Z", SNOW))
    lapels = mirrored(50, path("M39 75L47 100H41L31 87L35 85L31 78Z", dark(c)))
    shirt = path("M39 75L50 86L61 75L56 100H44Z", WHITE)
    return [
        torso,
        neck,
        {
            "polo": collar,
            "tee": line("M39 77L50 87L61 77", dark(c), 4),
            "overalls": [
                mirrored(50, rect(31, 77, 7, 18, c, 1)),
                rect(31, 91, 38, 9, c),
                mirrored(50, circle(34.5, 93, 2, AMBER)),
            ],
            "vest": [path("M41 78L50 86L59 78L55 100H45Z", SLATE), mirrored(50, rect(29, 80, 5, 20, LAMP))],
            "check": [
                line("M27 85V99M73 85V99M38 90V99M62 90V99M21 93H79", INK, 3, 0.25),
                mirrored(50, path("M40 74L50 86L41 91L34 78Z", dark(c))),
            ],
            "hood": [line("M33 77Q50 97 67 77", dark(c), 7), line("M44 90V97M56 90V97", WHITE, 1.6)],
            "tie": [shirt, path("M50 85L54 89L52 91L54 100H46L48 91L46 89Z", RED), lapels],
            "bow": [shirt, lapels, mirrored(50, path("M51 87L42 82V92Z", AMBER))],
            "pearls": [shirt, lapels, [circle(50 + 3.6 * i, 85 - 0.8 * i * i, 2, LAMP) for i in range(-3, 4)]],
            "scarf": [lapels, line("M38 77Q50 88 62 77M56 84L60 96", AMBER, 7)],
            "roll": [rect(39, 73, 22, 14, dark(c), 5), circle(68, 91, 3, AMBER)],
        }[kind],
    ]


def whiskers(c):
    moustache = mirrored(50, path("M50.5 57Q42 55 37 63Q45 64 50.5 60.5Z", c))
    jaw = "M29 50Q33 60 41 57H59Q67 60 71 50"
    return {
        "beard": path(jaw + "Q73 78 50 78T29 50Z", c),
        "bushy": path(jaw + "Q76 82 50 88Q24 82 29 50Z", c),
        "stubble": path(jaw + "Q72 73 50 73T29 50Z", c, 0.25),
        "goatee": rect(40, 57.5, 20, 18, c, 8),
        "moustache": moustache,
    }


def accessories(c):
    dome = path("M27 35Q27 12 50 12T73 35Z", c)
    peak = path("M24 38Q50 27 76 38Q76 32 72 31Q50 24 28 31Q24 32 24 38Z", dark(c))
    return {
        "freckles": mirrored(50, [circle(x, y, 0.8, BARK) for x, y in ((35, 55), (38, 57), (40, 54))]),
        "glasses": [mirrored(50, line("M29 46H34M34 44H47V53H34Z", INK, 1.7)), line("M47 47h6", INK, 1.7)],
        "round": [mirrored(50, ring(40.5, 48.5, 6.5, BARK, 1.7)), line("M47 47h6", BARK, 1.7)],
        "shades": [
            mirrored(50, rect(33, 43.5, 15, 11, INK, 4.5), line("M37 50l3 -3", GLINT, 1.4)),
            line("M29 45.5H71", INK),
        ],
        "earrings": mirrored(50, ring(27.5, 59, 3.4, AMBER, 1.8)),
        "cap": [dome, peak, circle(50, 21, 4, WHITE)],
        "beanie": [circle(50, 10, 5, SNOW), dome, rect(25, 28, 50, 10, dark(c), 4)],
        "helmet": [
            path("M26 34Q26 11 50 11T74 34Z", AMBER),
            rect(45, 9, 10, 22, "#FFD767", 3),
            rect(22, 31, 56, 6, ORANGE, 3),
        ],
        "flat": [path("M24 33Q22 15 50 15T76 33Z", dark(c, 0.45)), peak],
        "band": [path("M27 32Q50 19 73 32V39Q50 27 27 39Z", c), path("M72 35l11 -7l-1 10Z", c)],
        "headset": [
            line("M26 46Q24 15 50 15T74 46", SLATE, 3.4),
            mirrored(50, rect(22, 42, 8, 16, SLATE, 4)),
            line("M26 56Q28 68 39 67", SLATE),
            circle(40, 67, 2.6, SLATE),
        ],
        "ranch": [
            path("M32 30L35 10Q42 7 50 12Q58 7 65 10L68 30Z", BARK),
            rect(32.5, 23, 35, 6, IRON),
            path("M12 24Q50 35 88 24Q84 39 50 37Q16 39 12 24Z", WOOD),
        ],
        "captain": [
            path("M28 30L21 18Q50 3 79 18L72 30Z", WHITE),
            rect(28, 26, 44, 7, SLATE),
            path("M27 32H73Q50 44 27 32Z", INK),
            star(50, 20, 5.5, AMBER),
        ],
        "fedora": [
            path("M30 30L34 11Q50 15 66 11L70 30Z", SLATE),
            rect(31, 23, 38, 6, RED),
            rect(17, 29, 66, 6, SLATE, 3),
        ],
        "beret": [at(47, 21, ellipse(0, 0, 28, 11, RED), rect(-1, -15, 3, 6, RED, 1), turn=-10)],
        "flower": [star(69, 26, 9, WHITE, 6, 0.65), circle(69, 26, 3.4, AMBER)],
    }


def person(female, skin, style, hair_colour, outfit, colour, extras="", mood=0):
    skin, worn = SKINS[skin], extras.split()
    shadow = mix(skin, "#8A3B2A", 0.22)
    behind, over = hair(style, hair_colour)
    mouths = (
        path("M42.5 61.5H57.5Q56 68 50 68T42.5 61.5Z", WHITE),
        line("M44 63Q50 68 56 63", "#C5362C" if female else "#8A3B2A", 2.4),
        path("M43 61.5H57Q56 69.5 50 69.5T43 61.5Z", "#7A2A2A") + rect(44.5, 61.5, 11, 3, WHITE, 1),
    )
    covered = {"cap", "beanie", "helmet", "flat", "ranch", "captain", "fedora"}.intersection(worn)
    return [
        behind,
        clothes(outfit, colour, skin),
        mirrored(50, circle(28, 50, 5, shadow)),
        rect(29, 21, 42, 52, skin, 21 if female else 18),
        [shape for name, shape in whiskers(hair_colour).items() if name in worn],
        mirrored(
            50,
            circle(41, 48, 2.7, INK),
            line("M36.5 42.5l8 -1", dark(hair_colour), 1.6 if female else 2.3),
            [circle(35.5, 57, 3.6, RED, 0.2), line("M39 47l-2.4 -1.4", INK, 1.3)] if female else "",
        ),
        line("M50 50l-2 6h3.5", shadow),
        mouths[0 if {"beard", "bushy", "goatee"} & set(worn) else mood % 3],
        mirrored(50, rect(27, 33, 5, 14, hair_colour, 2)) if covered and not female else over,
        [shape for name, shape in accessories(colour).items() if name in worn],
    ]


STAFF_MEN = (
    (1, "buzz", BROWN, "polo", RED, "beard cap"),
    (0, "side", BLOND, "polo", SLATE),
    (4, "curly", BLACK, "overalls", BLUE),
    (1, "bald", SILVER, "polo", BLUE, "beard glasses"),
    (2, "buzz", BLACK, "vest", ORANGE, "moustache helmet"),
    (0, "spiky", GINGER, "hood", GREEN, "freckles"),
    (5, "buzz", BLACK, "tee", AMBER, "goatee"),
    (1, "buzz", GREY, "check", GREEN, "moustache flat"),
    (3, "quiff", BLACK, "overalls", TEAL, "stubble"),
    (0, "buzz", GINGER, "check", BLUE, "bushy beanie"),
    (2, "mane", BROWN, "tee", SLATE, "stubble band"),
    (4, "bald", GREY, "vest", AMBER, "glasses"),
    (1, "quiff", BROWN, "check", RED, "shades"),
    (3, "buzz", BLACK, "hood", VIOLET, "cap"),
    (2, "side", BLACK, "polo", TEAL, "headset"),
    (5, "afro", BLACK, "overalls", ORANGE, "beard"),
)
STAFF_WOMEN = (
    (0, "long", GINGER, "polo", TEAL),
    (4, "afro", BLACK, "polo", ORANGE),
    (3, "bun", BLACK, "polo", VIOLET, "glasses"),
    (1, "tail", BLOND, "overalls", BLUE, "cap"),
    (2, "bob", BLACK, "vest", ORANGE),
    (0, "plaits", GINGER, "check", GREEN, "freckles"),
    (5, "buns", BLACK, "hood", AMBER, "earrings"),
    (1, "pixie", SILVER, "polo", RED, "round"),
    (2, "waves", BROWN, "overalls", RED, "band"),
    (0, "mane", BLOND, "hood", TEAL, "beanie"),
    (3, "plaits", BLACK, "vest", AMBER, "helmet"),
    (1, "bob", BROWN, "tee", BLUE, "headset"),
    (4, "long", BLACK, "check", RED, "earrings"),
    (0, "pixie", VIOLET, "overalls", SLATE),
    (2, "tail", BROWN, "tee", GREEN, "shades"),
    (1, "bun", GREY, "check", BLUE),
)
AVATAR_MEN = (
    (1, "side", BROWN, "tie", SLATE),
    (4, "buzz", BLACK, "tie", BLUE, "beard"),
    (0, "quiff", BLOND, "roll", TEAL),
    (2, "buzz", BROWN, "scarf", RED, "moustache ranch"),
    (1, "buzz", SILVER, "tie", SLATE, "bushy captain"),
    (3, "curly", BLACK, "bow", VIOLET, "round"),
    (5, "bald", BLACK, "roll", SNOW, "goatee shades"),
    (0, "mane", GINGER, "scarf", GREEN, "beard"),
    (2, "spiky", BLACK, "hood", RED, "headset"),
    (1, "buzz", BLACK, "tie", ROAD, "stubble fedora"),
    (0, "side", SILVER, "bow", SLATE, "moustache glasses"),
    (4, "afro", BROWN, "scarf", BLUE, "glasses"),
    (3, "quiff", GREY, "tie", BARK, "beard"),
    (1, "spiky", AQUA, "roll", IRON, "earrings"),
    (2, "bun", BLACK, "bow", TEAL, "goatee"),
    (0, "curly", GINGER, "tie", GREEN, "freckles"),
)
AVATAR_WOMEN = (
    (1, "waves", BROWN, "pearls", SLATE),
    (4, "bun", BLACK, "pearls", RED, "earrings"),
    (0, "long", BLOND, "scarf", BLUE),
    (2, "plaits", BROWN, "scarf", TEAL, "ranch"),
    (3, "bob", BLACK, "tie", SLATE, "captain"),
    (0, "bob", BLACK, "roll", SNOW, "beret"),
    (5, "afro", BROWN, "pearls", VIOLET, "earrings band"),
    (1, "waves", GINGER, "roll", GREEN, "freckles"),
    (2, "buns", PINK, "hood", SLATE, "headset"),
    (3, "long", BLACK, "pearls", ORANGE, "flower"),
    (0, "mane", SILVER, "pearls", VIOLET, "glasses"),
    (1, "tail", BLACK, "bow", RED, "round"),
    (4, "pixie", BLOND, "roll", BLUE, "earrings"),
    (1, "waves", BLOND, "scarf", RED, "shades"),
    (2, "mane", GINGER, "tie", ROAD, "fedora"),
    (0, "long", TEAL, "roll", IRON, "round"),
)


def trainer():
    skin = SKINS[1]
    save(
        "people/trainer",
        360,
        450,
        group(
            "translate(8 0) scale(3)",
            line("M78 94L96 102L103 80", BLUE, 13),
            circle(104, 69, 7, skin),
            line("M99 71L93 66M100 65L99 57M103.5 64L104 55M107 65L108.5 57M109 68L112 61", skin, 3.4),
            path("M15 99H85L81 150H19Z", BLUE),
            person(False, 1, "buzz", GREY, "polo", BLUE, "beard cap"),
            mirrored(50, path("M32 78L45 104V150H19L22 100Q26 90 24 82Z", AMBER), rect(21, 124, 24, 6, LAMP)),
            emblem(50, 21, 5.5),
            [circle(50, y, 1.4, WHITE) for y in (98, 110, 122, 134)],
            line("M19 92L7 118L22 131", BLUE, 13),
            at(
                38,
                120,
                rect(-15, -20, 30, 40, BARK, 3),
                rect(-12, -16, 24, 33, WHITE, 1),
                rect(-6, -22, 12, 7, STEEL, 2),
                [line(f"M-9 {y}l2 2l3 -4", GREEN, 1.5) + line(f"M0 {y}h8", CHROME) for y in (-8, 0, 8)],
                turn=8,
            ),
            circle(24, 131, 6.4, skin),
        ),
    )


def draw():
    halo = circle(50, 50, 41, WHITE, 0.25)
    rays = [at(50, 50, path("M0 0L-9 -47H9Z", WHITE, 0.25), turn=turn) for turn in range(0, 360, 45)]
    for prefix, people, tiles, glow in (
        ("staff/m", STAFF_MEN, PASTELS, halo),
        ("staff/f", STAFF_WOMEN, PASTELS[1:] + PASTELS[:1], halo),
        ("avatars/m", AVATAR_MEN, BRIGHTS, rays),
        ("avatars/f", AVATAR_WOMEN, BRIGHTS[3:] + BRIGHTS[:3], rays),
    ):
        for number, traits in enumerate(people):
            save(
                f"{prefix}{number}",
                100,
                100,
                rect(0, 0, 100, 100, tiles[number % len(tiles)], 18),
                glow,
                person(prefix.endswith("f"), *traits, mood=number),
            )
    save(
        "staff/empty_seat",
        100,
        100,
        rect(0, 0, 100, 100, PAPER, 18),
        ring(50, 38, 10, "#C4AF80", 4.5),
        line("M29 71Q29 57 50 57T71 71Z", "#C4AF80", 4.5),
    )
    trainer()
