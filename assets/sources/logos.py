"""The logos of the local companies: a trade's sign on a coloured badge."""

from pen import *

BADGES = (
    lambda c: circle(50, 50, 48, c),
    lambda c: rect(4, 4, 92, 92, c, 22),
    lambda c: path(
        "M44 3Q50 0 56 3L89 22Q94 25 94 31V69Q94 75 89 78L56 97Q50 100 44 97L11 78Q6 75 6 69V31Q6 25 11 22Z", c
    ),
    lambda c: path("M50 2Q70 11 93 11V52Q93 84 50 99Q7 84 7 52V11Q30 11 50 2Z", c),
)


def cog(x, y, radius, colour, hole):
    tooth = rect(-radius * 0.22, -radius * 1.28, radius * 0.44, radius * 2.56, colour, radius * 0.1)
    teeth = [at(x, y, tooth, turn=turn) for turn in (0, 45, 90, 135)]
    return [teeth, circle(x, y, radius, colour), circle(x, y, radius * 0.44, hole)]


def drop(x, y, scale, colour):
    outline = path("M0 -30Q21 -4 21 9A21 21 0 0 1 -21 9Q-21 -4 0 -30Z", colour)
    return at(x, y, outline, line("M-12 8Q-12 18 -4 21", WHITE, 4, 0.7), scale=scale)


def fir(x, y, scale, colour):
    return at(
        x,
        y,
        rect(-3, -10, 6, 10, BARK),
        path("M0 -56L14 -34H8L20 -9H-20L-8 -34H-14Z", colour),
        path("M0 -56L14 -34H8L20 -9H0Z", INK, 0.16),
        scale=scale,
    )


LOGOS = {
    "works": (
        ROAD,
        [path("M22 74V46L38 36V46L54 36V46H64V24H76V74Z", SNOW), [rect(x, 55, 9, 9, AMBER, 1) for x in (29, 45, 61)]],
    ),
    "orchard": (
        "#FFE2A8",
        [
            path("M50 36Q74 24 77 50Q76 80 50 77Q24 80 23 50Q26 24 50 36Z", RED),
            line("M50 36Q50 27 45 21", BARK, 4),
            path("M52 29Q54 14 70 17Q68 31 52 29Z", GREEN),
            line("M32 52Q32 43 39 42", WHITE, 4, 0.6),
        ],
    ),
    "dairy": (
        WATER,
        [
            path("M41 24H59V34L68 47V76Q68 81 63 81H37Q32 81 32 76V47L41 34Z", WHITE),
            rect(39, 18, 22, 8, RED, 3),
            rect(32, 54, 36, 16, SLATE),
            circle(50, 62, 5, WHITE),
        ],
    ),
    "timber": ("#1F6B47", [fir(33, 72, 0.72, LIME), fir(67, 72, 0.72, LIME), fir(50, 80, 1.1, PAPER)]),
    "mill": (
        "#A9622F",
        [
            line("M50 82V34", LAMP, 3.5),
            ellipse(50, 25, 5.5, 10, AMBER),
            mirrored(50, [path(f"M49 {y}Q31 {y} 31 {y - 17}Q47 {y - 16} 49 {y}Z", AMBER) for y in (46, 60, 74)]),
        ],
    ),
    "fishery": (
        "#1B67B3",
        [
            path("M16 50Q42 18 68 45L84 33V67L68 55Q42 82 16 50Z", WHITE),
            circle(30, 47, 3.2, INK),
            line("M39 39Q45 50 39 61M50 43Q54 50 50 57", AQUA, 3.5),
        ],
    ),
    "refinery": (INK, [drop(50, 50, 1.05, AMBER)]),
    "steel": (
        ORANGE,
        [
            path("M17 36H82V46Q62 48 62 60L72 68V74H32V68L42 60Q42 52 34 50Q22 47 17 36Z", INK),
            star(56, 24, 9, LAMP, 4, 0.35),
            star(40, 27, 5, LAMP, 4, 0.35),
        ],
    ),
    "chemicals": (
        VIOLET,
        [
            path("M42 24H58V42L75 70Q78 78 69 78H31Q22 78 25 70L42 42Z", WHITE),
            rect(38, 19, 24, 6, WHITE, 3),
            path("M38 56H62L71 71Q72 74 68 74H32Q28 74 29 71Z", LIME),
            circle(52, 47, 3, LIME),
            circle(45, 65, 3, WHITE),
        ],
    ),
    "builders": (
        "#FFE2A8",
        [
            [
                rect(x, y, 19, 12, RED if (x + y) % 3 else "#B9403A", 2)
                for y, row in ((59, (19, 40, 61)), (45, (30, 51)))
                for x in row
            ],
            line("M22 42L50 22L78 42", SLATE, 7),
        ],
    ),
    "furniture": (
        TEAL,
        [
            rect(31, 28, 38, 32, AMBER, 10),
            rect(26, 55, 48, 14, LAMP, 4),
            mirrored(50, rect(20, 45, 13, 24, PAPER, 6), rect(29, 69, 5, 8, INK, 1)),
        ],
    ),
    "electronics": (
        SLATE,
        [
            [line(f"M{n} 22V78M22 {n}H78", CHROME, 4) for n in (39, 50, 61)],
            rect(29, 29, 42, 42, AQUA, 7),
            path("M54 34L40 53H49L46 66L60 46H51Z", INK),
        ],
    ),
    "textiles": (
        PINK,
        [
            path("M38 25Q50 35 62 25L82 39L74 52L66 47V77H34V47L26 52L18 39Z", WHITE),
            [rect(34, y, 32, 4.5, SLATE) for y in (49, 58, 67)],
        ],
    ),
    "vineyard": (
        "#F3E6C4",
        [
            [
                circle(x, y, 8.5, "#7443D1") + circle(x - 2, y - 2, 2.4, WHITE, 0.5)
                for x, y in ((34, 43), (50, 43), (66, 43), (42, 57), (58, 57), (50, 71))
            ],
            line("M50 34Q50 24 43 19", BARK, 4),
            path("M52 31Q56 14 74 22Q68 35 52 31Z", GREEN),
        ],
    ),
    "machinery": (AMBER, [cog(42, 44, 17, INK, AMBER), cog(67, 65, 10, WHITE, AMBER)]),
    "pharmacy": (
        GREEN,
        [
            at(
                50,
                48,
                rect(-30, -14, 60, 28, WHITE, 14),
                path("M0 -14H16A14 14 0 0 1 16 14H0Z", RED),
                line("M6 -6H17", WHITE, 3, 0.6),
                turn=-45,
            )
        ],
    ),
    "quarry": (
        "#F6B26B",
        [
            circle(68, 31, 9, LAMP),
            path("M16 70L42 25L58 52L66 43L84 70Z", SLATE),
            path("M42 25L52 42L45 39L40 45L33 41Z", WHITE),
        ],
    ),
    "apiary": (
        "#5B3B2D",
        [
            mirrored(50, at(38, 33, ellipse(0, 0, 9, 14, SKY), turn=-30)),
            ellipse(50, 57, 26, 18, AMBER),
            line("M42 42V72M55 41V73", INK, 6),
            circle(67, 53, 2.6, INK),
            path("M26 52L16 57L26 62Z", AMBER),
        ],
    ),
    "printers": (
        BLUE,
        [
            mirrored(
                50,
                rect(19, 35, 32, 38, INK, 3),
                path("M49 34Q38 25 24 29V66Q38 63 49 71Z", PAPER),
                line("M30 39Q37 38 43 42M30 48Q37 47 43 51M30 57Q37 56 43 60", STEEL),
            )
        ],
    ),
    "glassworks": (
        "#A32C4B",
        [
            path("M34 20H66Q72 52 53 57V72L64 78H36L47 72V57Q28 52 34 20Z", SNOW),
            path("M37 35H63Q62 52 50 52T37 35Z", AQUA),
            star(72, 26, 8, LAMP, 4, 0.35),
        ],
    ),
    "tyres": (
        RED,
        [
            circle(50, 50, 31, TYRE),
            circle(50, 50, 20, CHROME),
            star(50, 50, 18, ROAD, 5, 0.35),
            circle(50, 50, 4, WHITE),
        ],
    ),
    "market": (
        LIME,
        [
            circle(45, 35, 9, RED),
            circle(62, 34, 10, LAMP),
            path("M29 38H79L72 60H35Z", WHITE),
            line("M18 28H26L36 66H71", INK, 4.5),
            circle(41, 75, 5, INK),
            circle(66, 75, 5, INK),
        ],
    ),
    "shipping": (
        SLATE,
        [
            ring(50, 25, 6, WHITE, 4.5),
            line("M50 32V76M38 41H62M26 57Q30 76 50 76T74 57", WHITE, 5.5),
            mirrored(50, path("M24 48L34 60H18Z", AMBER)),
        ],
    ),
    "toys": (
        "#9BD8F0",
        [
            mirrored(50, circle(31, 31, 11, BARK), circle(31, 31, 5, LAMP)),
            circle(50, 51, 25, BARK),
            ellipse(50, 60, 12, 10, LAMP),
            mirrored(50, circle(40, 46, 3, INK)),
            ellipse(50, 56, 4.5, 3.4, INK),
            line("M45 63Q50 67 55 63", INK),
        ],
    ),
    "florist": (
        "#1F6B47",
        [
            [
                at(50, 50, ellipse(0, -18, 10, 14, PINK if turn % 120 else WHITE), turn=turn)
                for turn in range(0, 360, 60)
            ],
            circle(50, 50, 10, AMBER),
        ],
    ),
}


def draw():
    for number, (colour, sign) in enumerate(LOGOS.values()):
        badge = BADGES[(number + number // 8) % len(BADGES)]
        save(f"companies/{number}", 100, 100, badge(dark(colour, 0.22)), at(5, 4.4, badge(colour), scale=0.9), sign)
