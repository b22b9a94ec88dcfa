"""The round pictures above prompts and above the notices of empty lists."""

from logos import cog
from pen import *
from scenery import block, cloud, tree


def vignette(name, disc, *shapes):
    save(name, 200, 200, circle(100, 100, 96, disc), shapes)


def shadow(width=56):
    return ellipse(100, 160, width, 6, INK, 0.14)


def sparkles(colour=WHITE):
    return [star(x, y, radius, colour, 4, 0.35) for x, y, radius in ((40, 56, 10), (162, 62, 8), (144, 34, 5))]


def gem(x, y, scale):
    return at(x, y, drawn("icons/gem"), scale=scale)


def prompts():
    vignette(
        "prompts/rate",
        "#FFE9B8",
        shadow(),
        sparkles(),
        star(100, 102, 66, "#E0940F", 5, 0.54),
        star(100, 96, 66, AMBER, 5, 0.54),
        mirrored(100, circle(87, 92, 4.5, INK), circle(78, 104, 6, RED, 0.3)),
        line("M90 106Q100 117 110 106", INK, 4),
        gem(126, 118, 1.1),
    )
    vignette(
        "prompts/email",
        "#E4DAF8",
        shadow(),
        sparkles(),
        path("M42 88L100 42L158 88V150H42Z", "#E0940F"),
        rect(56, 58, 88, 80, WHITE, 6),
        gem(77, 62, 0.96),
        path("M42 88L100 124L158 88V150Q158 158 150 158H50Q42 158 42 150Z", AMBER),
        path("M44 155L100 114L156 155L150 158H50Z", "#FFD767"),
    )
    vignette(
        "prompts/release",
        "#D6ECFA",
        shadow(44),
        sparkles(),
        path("M66 44H134Q136 84 106 100Q136 116 134 152H66Q64 116 94 100Q64 84 66 44Z", WHITE),
        path("M76 70H124Q118 88 100 97Q82 88 76 70ZM72 150Q82 126 100 122Q118 126 128 150Z", AMBER),
        line("M100 96V124", AMBER, 3),
        rect(56, 34, 88, 13, BLUE, 6),
        rect(56, 148, 88, 13, BLUE, 6),
    )
    vignette(
        "prompts/upgrade",
        "#D8EDC2",
        sparkles(),
        cloud(60, 146, 0.9),
        cloud(142, 136, 0.8),
        at(
            102,
            96,
            path("M-14 36Q-16 58 0 74Q16 58 14 36Z", ORANGE),
            path("M-7 36Q-8 50 0 58Q8 50 7 36Z", LAMP),
            mirrored(0, path("M-20 4Q-42 20 -40 48L-16 34Z", RED)),
            path("M0 -70Q38 -30 19 38H-19Q-38 -30 0 -70Z", WHITE),
            path("M0 -70Q14 -55 20 -38H-20Q-14 -55 0 -70Z", RED),
            circle(0, -10, 14, SLATE),
            circle(0, -10, 9, GLINT),
            turn=30,
        ),
    )
    vignette(
        "prompts/company",
        SKY,
        path("M17 148Q100 132 183 148A96 96 0 0 1 17 148Z", GRASS),
        cloud(46, 66, 0.7),
        at(
            40,
            156,
            block(0, 0, 28, 36, "#F3D9A4", GLASS),
            block(52, 0, 28, 44, "#F08F78"),
            block(22, 0, 38, 66, BLUE),
            scale=1.5,
        ),
        rect(91, 138, 18, 18, AMBER, 2),
        emblem(101, 36, 19),
        tree(34, 160, 0.8),
        tree(166, 160, 0.7),
    )
    vignette(
        "prompts/settings",
        "#D6ECFA",
        shadow(),
        cog(82, 88, 36, SLATE, "#D6ECFA"),
        cog(136, 130, 21, AMBER, "#D6ECFA"),
        star(152, 58, 10, WHITE, 4, 0.35),
    )
    vignette(
        "prompts/reset",
        "#FBD3CB",
        line("M46 72A61 61 0 1 1 42 119", RED, 14),
        path("M26 48L32 96L74 72Z", RED),
        line("M100 72L128 122H72Z", AMBER, 12),
        path("M100 72L128 122H72Z", AMBER),
        line("M100 86V104", INK, 7),
        circle(100, 117, 4.2, INK),
    )


def empty_lists():
    disc = "#D6ECFA"
    vignette(
        "empty/trucks",
        disc,
        shadow(66),
        rect(42, 80, 116, 78, PAPER),
        path("M30 84L100 40L170 84Z", ORANGE),
        rect(58, 96, 84, 62, SLATE, 2),
        rect(58, 96, 84, 18, BLUE, 2),
        line("M60 102H140M60 108H140", INK, 1.4, 0.3),
        path("M58 158L72 140H128L142 158Z", ROAD),
        line("M84 143L78 156M116 143L122 156", "#FFE08A", 2.5),
        emblem(100, 68, 10),
        path("M150 162L158 134H162L170 162Z", RED),
        rect(154, 145, 12, 5, WHITE),
        rect(146, 160, 28, 4, IRON, 2),
    )
    vignette(
        "empty/drivers",
        disc,
        shadow(44),
        ring(100, 110, 42, SLATE, 13),
        path("M60 100Q100 90 140 100V114L110 122L107 150H93L90 122L60 114Z", ROAD),
        emblem(100, 110, 11),
        at(
            114,
            66,
            path("M-34 0Q-34 -36 0 -36T34 0Z", RED),
            rect(-36, -6, 92, 10, "#B9403A", 5),
            circle(6, -20, 6, WHITE),
            turn=14,
        ),
    )
    spanner = [rect(-5, -40, 10, 60, STEEL, 4), circle(0, -46, 15, STEEL), rect(-6, -63, 12, 19, disc, 2)]
    vignette(
        "empty/mechanics",
        disc,
        shadow(62),
        at(80, 98, spanner, turn=-18),
        at(122, 98, rect(-2.5, -24, 5, 44, STEEL), rect(-8, -58, 16, 38, AMBER, 6), turn=18),
        rect(44, 102, 112, 56, RED, 8),
        rect(40, 96, 120, 22, "#C5362C", 6),
        mirrored(100, rect(62, 110, 12, 17, CHROME, 3)),
    )
    vignette(
        "empty/trailers",
        disc,
        shadow(68),
        cloud(136, 48, 0.7),
        [line(f"M{x} 72h9", STEEL, 3.5) for x in range(38, 160, 19)],
        [line(f"M38 {y}v8M161 {y}v8", STEEL, 3.5) for y in (72, 89, 106)],
        rect(30, 120, 140, 10, RED, 3),
        rect(42, 130, 66, 9, IRON, 3),
        rect(140, 130, 6, 28, ROAD),
        rect(135, 156, 16, 4, ROAD, 2),
        [circle(x, 146, 14, TYRE) + circle(x, 146, 7, CHROME) for x in (59, 91)],
    )
    vignette(
        "empty/cargo",
        disc,
        shadow(),
        path("M52 88L100 68L148 88L100 108Z", "#8A5A2C"),
        path("M52 88L100 108V164L52 142Z", WOOD),
        path("M148 88L100 108V164L148 142Z", dark(WOOD, 0.2)),
        path("M52 88L100 68L82 52L34 72ZM148 88L100 68L118 52L166 72Z", "#CB9150"),
        path("M52 88L100 108L82 128L32 106ZM148 88L100 108L118 128L168 106Z", light(WOOD, 0.35)),
        star(100, 38, 9, WHITE, 4, 0.35),
    )
    vignette(
        "empty/messages",
        disc,
        shadow(36),
        cloud(48, 48, 0.6),
        rect(94, 116, 13, 45, BARK),
        path("M68 66H130Q154 66 154 92V122H68Z", BLUE),
        path("M46 122V92A23 26 0 0 1 92 92V122Z", "#14508C"),
        path("M52 122V93A17 20 0 0 1 86 93V122Z", INK),
        path("M46 122H92L74 140Q36 146 30 136Z", WATER),
        line("M110 100H144", SNOW, 4),
        rect(132, 100, 14, 16, RED, 2),
        circle(110, 100, 4.5, AMBER),
    )
    vignette(
        "empty/search",
        disc,
        shadow(),
        path("M36 62L76 50L116 62L156 50V136L116 148L76 136L36 148Z", PAPER),
        path("M76 50L116 62V148L76 136Z", SAND),
        line("M48 128Q58 92 80 108T142 68", GRASS, 5),
        line("M130 122L158 152", BARK, 13),
        circle(108, 98, 31, WHITE, 0.65),
        ring(108, 98, 31, SLATE, 9),
        line("M91 96Q93 82 106 80", WHITE, 4),
    )


def draw():
    prompts()
    empty_lists()
