"""The clicker's workers, the prize wheel and the advent calendar."""

import math
import random

from people import BLACK, BLOND, BROWN, GINGER, GREY, person
from pen import *
from prizes import icon, placed, present
from scenery import block, cloud, house, rig, tree

PINE, FROST, NIGHT = "#2C8565", "#DCE9F5", "#1F3A66"


def wheels(*xs, y=186, radius=22):
    return [circle(x, y, radius, TYRE) + circle(x, y, radius * 0.6, CHROME) + circle(x, y, 4, IRON) for x in xs]


def parcel(x, y, size):
    return [rect(x, y, size, size, WOOD, 4), rect(x + size * 0.4, y, size * 0.2, size * 0.45, PAPER)]


def street(sky, *behind):
    dashes = [rect(x, 224, 22, 3, "#FFE08A", 1) for x in range(20, 340, 42)]
    return [rect(0, 0, 360, 240, sky), cloud(180, 26), cloud(310, 44, 0.7), behind, rect(0, 200, 360, 40, ROAD), dashes]


def workers():
    hills = [path("M0 150Q90 90 190 140T360 120V200H0Z", HILL), tree(330, 200, 1.6)]
    town = [block(x, 200, 52, height, "#B5CCE6") for x, height in ((120, 110), (180, 140), (240, 96), (300, 126))]
    barrow = [line("M186 70H204V190H290", RED, 9), parcel(212, 120, 66), parcel(216, 70, 48), wheels(204, radius=20)]
    bicycle = [
        [ring(x, 172, 33, TYRE, 8) for x in (186, 308)],
        line("M186 172L218 122H288L244 172H186M244 172L214 108M308 172L282 98H268", TEAL, 8),
        line("M202 106H226", INK, 9),
        parcel(152, 84, 46),
    ]
    scooter = [
        wheels(194, 310, y=184, radius=24),
        path("M160 176Q160 134 204 134H240V168H274L288 104H304L326 164Q290 160 284 186H232L228 176Z", RED),
        rect(198, 122, 50, 14, INK, 7),
        line("M296 104L290 84H272", IRON, 8),
        circle(308, 106, 8, LAMP),
        rect(150, 76, 52, 56, AMBER, 7),
        emblem(176, 104, 17),
    ]
    scenes = (
        street("#FFE2B0", town),
        street(SKY, hills),
        street("#FBD3C9", town),
        street(SKY, at(-110, -200, house(150, 200, PAPER, RED), house(200, 200, SAND, BLUE), scale=2)),
        street("#E4DAF8", town),
        street("#D8EDC2", hills),
        street("#FFE2B0", hills),
        [rect(0, 0, 360, 240, SKY), drawn("announcements/train")],
        [rect(0, 0, 360, 240, SKY), drawn("announcements/ship")],
        [rect(0, 0, 360, 240, SKY), drawn("announcements/airplane")],
    )
    vehicles = (
        barrow,
        bicycle,
        scooter,
        at(-122, 64, drawn("trucks/13"), scale=1.17),
        at(-30, 94, drawn("trucks/17"), scale=0.95),
        rig(-10, 212, 0.88, 6, "wood"),
        rig(-10, 212, 0.88, 10, "tank"),
        "",
        "",
        "",
    )
    crew = (
        (False, 0, "spiky", GINGER, "overalls", BLUE, "freckles"),
        (True, 3, "buzz", BLACK, "tee", TEAL, "cap"),
        (False, 2, "buzz", BLACK, "hood", RED, "stubble helmet"),
        (True, 1, "mane", BLOND, "polo", AMBER, "earrings"),
        (False, 4, "buzz", BLACK, "polo", VIOLET, "goatee cap"),
        (False, 0, "buzz", GINGER, "check", RED, "bushy beanie"),
        (True, 5, "buzz", BLACK, "vest", ORANGE, "helmet"),
        (False, 1, "buzz", GREY, "overalls", BLUE, "moustache flat"),
        (False, 2, "buzz", GREY, "polo", SLATE, "beard captain"),
        (True, 1, "mane", BROWN, "polo", SLATE, "shades captain"),
    )
    for number, (scene, vehicle, traits) in enumerate(zip(scenes, vehicles, crew), 1):
        save(f"rewards/workers/{number}", 360, 240, scene, vehicle, at(-8, 90, person(*traits, mood=number), scale=1.5))


def around(radius, degrees):
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def wheel():
    colours = [c for deep in ("#7443D1", "#1B67B3", "#187A48") * 2 for c in (deep, PAPER)]
    colours[3::4] = [AMBER, AMBER, SKY]
    x, y = around(320, 15)
    wedge = f"M0 0L{num(-x)} {num(y)}A320 320 0 0 1 {num(x)} {num(y)}Z"
    save(
        "rewards/wheel/disc",
        640,
        640,
        [at(0, 0, path(wedge, colour), turn=30 * i) for i, colour in enumerate(colours)],
        ring(0, 0, 313, INK, 14, 0.16),
        [
            at(0, 0, line("M0 0V-308", WHITE, 4), circle(0, -306, 10, SLATE), circle(0, -306, 7, SNOW), turn=15 + 30 * i)
            for i in range(12)
        ],
        left=-320,
        top=-320,
    )
    save(
        "rewards/wheel/rim",
        760,
        860,
        ellipse(0, 456, 290, 20, INK, 0.25),
        path("M-90 300H90L170 440H-170Z", dark(RED, 0.4)),
        rect(-240, 424, 480, 36, SLATE, 14),
        circle(0, 8, 372, "#B9740C"),
        circle(0, 0, 372, AMBER),
        circle(0, 0, 364, "#C5362C"),
        circle(0, 0, 327, AMBER),
        left=-380,
        top=-380,
    )
    save("rewards/wheel/hub", 120, 120, circle(60, 64, 56, INK, 0.25), circle(60, 60, 54, WHITE), emblem(60, 60, 46))
    pointer = "M40 104L12 48A32 32 0 1 1 68 48Z"
    save("rewards/wheel/pointer", 80, 112, at(0, 6, path(pointer, INK, 0.3)), path(pointer, WHITE), circle(40, 33, 19, RED))
    save("rewards/wheel/light_off", 44, 44, circle(22, 22, 11, dark(RED, 0.4)), circle(22, 22, 8, "#E8907A"))
    save("rewards/wheel/light_on", 44, 44, circle(22, 22, 20, LAMP, 0.3), circle(22, 22, 13, "#FFD767"), circle(22, 22, 9, WHITE))
    x, y = around(52, 22.5)
    slice_ = f"M0 0L{num(-x)} {num(y)}A52 52 0 0 1 {num(x)} {num(y)}Z"
    save(
        "rewards/wheel/small",
        120,
        120,
        circle(60, 62, 58, AMBER),
        [at(60, 62, path(slice_, (RED, PAPER, BLUE, PAPER, GREEN, PAPER, VIOLET, PAPER)[i]), turn=45 * i) for i in range(8)],
        circle(60, 62, 13, AMBER),
        path("M48 0H72L60 26Z", INK),
    )
    x, y = around(100, 7.5)
    ray = f"M0 0L{num(-x)} {num(y)}A100 100 0 0 1 {num(x)} {num(y)}Z"
    save("rewards/rays", 200, 200, [at(100, 100, path(ray, WHITE), turn=turn) for turn in range(0, 360, 30)])


def fir(x, ground, scale, baubles=False):
    tiers = [path(f"M0 {top}L{half} {top + 44}Q0 {top + 54} {-half} {top + 44}Z", colour) for top, half, colour in ((-62, 44, dark(PINE, 0.14)), (-84, 35, PINE), (-106, 25, light(PINE, 0.12)))]
    balls = ((-8, -74, RED), (10, -66, AMBER), (-18, -44, AQUA), (4, -48, PINK), (20, -42, RED), (-26, -20, AMBER), (-4, -22, RED), (22, -19, AQUA))
    trim = [[circle(bx, by, 3.6, colour) for bx, by, colour in balls], star(0, -108, 11, AMBER)] if baubles else ""
    return at(x, ground, rect(-6, -16, 12, 16, BARK), tiers, trim, scale=scale)


def snowman():
    return [
        circle(0, 22, 25, WHITE),
        circle(0, -12, 18, WHITE),
        rect(-16, 0, 32, 7, RED, 3),
        rect(-18, -29, 36, 5, INK, 2),
        rect(-11, -44, 22, 17, INK, 2),
        mirrored(0, circle(-6, -16, 2.2, INK)),
        path("M0 -13L14 -9L0 -7Z", ORANGE),
        [circle(0, y, 2.4, INK) for y in (16, 27)],
    ]


def calendar():
    cane = "M-6 40V-20A15 15 0 0 1 24 -20V-12"
    motifs = (
        (BLUE, snowman()),
        (RED, fir(0, 48, 0.8, True)),
        (GREEN, at(-6, 0, line(cane, WHITE, 13), [line(f"M-10 {y}l8 -5", RED, 5) for y in (34, 18, 2, -14)], line("M9 -39v8M20 -20h8", RED, 5), turn=14)),
        (VIOLET, [circle(0, 30, 9, ORANGE), ring(0, -34, 6, AMBER, 4), path("M-36 28Q-24 16 -24 -6A24 24 0 0 1 24 -6Q24 16 36 28Z", AMBER), line("M-14 -6Q-13 -16 -6 -19", LAMP, 4)]),
        (TEAL, [path("M-10 -26H22V18Q22 32 8 36L-16 42Q-34 40 -28 22L-10 12Z", RED), rect(-15, -42, 42, 20, WHITE, 7), star(6, 0, 9, LAMP)]),
        (ORANGE, at(-50, -52, present(BLUE, WHITE), scale=0.84)),
        (NIGHT, [line("M0 -50V-30", AMBER, 3), rect(-8, -32, 16, 12, AMBER, 3), circle(0, 8, 32, RED), line("M-28 8l9 -7l9 9l10 -9l10 9l9 -9l9 7", WHITE, 4)]),
        ("#D9880B", [star(0, 2, 48, LAMP), star(0, 2, 30, WHITE)]),
    )
    for number, (colour, motif) in enumerate(motifs):
        chance = random.Random(number)
        flakes = [circle(chance.uniform(4, 196), chance.uniform(4, 110), chance.uniform(1.5, 3), WHITE, 0.4) for _ in range(22)]
        drift = path("M0 124Q50 110 100 122T200 118V160H0Z", mix(colour, FROST, 0.72))
        save(f"rewards/doors/{number}", 200, 160, rect(0, 0, 200, 160, colour), flakes, drift, at(140, 78, motif, scale=0.92))
    save(
        "rewards/doors/opened",
        120,
        120,
        path("M34 62L14 6H106L86 62Z", LAMP, 0.3),
        [star(x, y, radius, LAMP, 4, 0.35) for x, y, radius in ((44, 26, 9), (70, 40, 12), (82, 14, 6))],
        rect(28, 62, 64, 48, RED, 5),
        rect(53, 62, 14, 48, AMBER),
        at(100, 86, rect(-30, -7, 60, 14, light(RED, 0.14), 4), rect(-7, -7, 14, 14, AMBER), turn=68),
    )
    chance = random.Random(25)
    save(
        "rewards/winter",
        400,
        480,
        rect(0, 0, 400, 480, NIGHT),
        circle(330, 110, 46, LAMP, 0.14),
        circle(330, 110, 30, LAMP),
        [circle(chance.uniform(0, 400), chance.uniform(0, 330), chance.uniform(1, 3), WHITE, 0.7) for _ in range(70)],
        path("M0 300Q110 240 220 290T400 270V480H0Z", "#9DB9DC"),
        fir(36, 316, 0.8),
        fir(372, 310, 0.9),
        path("M0 350Q180 300 400 340V480H0Z", FROST),
        fir(190, 384, 2.5, True),
        at(338, 352, snowman(), scale=1.15),
        placed("gift", 112, 374, 84),
        at(222, 348, present(BLUE, WHITE), scale=0.56),
        at(40, 364, present(VIOLET, LAMP), scale=0.44),
    )


def fairground():
    def tent(x, colour):
        stripes = [path(f"M0 -120L{left} -60V0H{left + 24}V-60Z", WHITE if left % 48 else colour) for left in range(-72, 72, 24)]
        return at(x, 250, stripes, path("M0 -52L20 0H-20Z", INK), line("M0 -120V-142", SLATE, 3), path("M0 -144L24 -136L0 -128Z", AMBER))

    save(
        "rewards/wheel/fairground",
        1600,
        320,
        path("M0 120Q240 20 520 120T1100 110T1600 70V320H0Z", HILL),
        path("M0 220Q400 170 800 210T1600 200V320H0Z", GRASS),
        tent(110, RED),
        tent(1500, BLUE),
        [tree(x, y, scale) for x, y, scale in ((240, 270, 2), (30, 306, 1.6), (960, 280, 2), (1390, 290, 1.7))],
        at(880, 190, drawn("trucks/13"), scale=0.9),
    )


def badges():
    save(
        "rewards/level",
        120,
        120,
        mirrored(60, path("M42 70L24 114L42 110L51 120L64 78Z", BLUE)),
        star(60, 50, 48, "#E0940F", 16, 0.86),
        circle(60, 50, 37, AMBER),
        circle(60, 50, 31, LAMP),
    )
    save(
        "rewards/doubled",
        120,
        120,
        placed("money", 50, 62, 104),
        circle(90, 30, 28, GREEN),
        line("M73 24Q75 16 82 18Q90 22 82 31L73 41H87M95 28L107 41M107 28L95 41", WHITE, 4.6),
    )
    save(
        "rewards/half_hour",
        120,
        120,
        rect(42, 2, 24, 14, SLATE, 4),
        circle(54, 60, 48, SLATE),
        circle(54, 60, 40, WHITE),
        path("M54 26A34 34 0 0 1 54 94Z", AMBER),
        line("M54 34V60", INK, 6),
        icon("coin", 94, 92, 52),
    )
    save(
        "rewards/exchange",
        120,
        120,
        icon("gem", 34, 38, 60),
        icon("coin", 86, 84, 62),
        [at(60, 60, line("M12 -40Q36 -40 36 -18M27 -25L36 -15L45 -25", GREEN, 6), turn=turn) for turn in (0, 180)],
    )


def draw():
    workers()
    wheel()
    fairground()
    calendar()
    badges()
