"""A truck's parts, and the props of the workshop and of the staff's screens."""

from pen import *


def part(name, *shapes):
    save(f"workshop/{name}", 120, 120, ellipse(60, 110, 42, 5, INK, 0.12), shapes)


def around(count, *shapes):
    """The shapes repeated in a full turn about the origin."""
    return [at(0, 0, shapes, turn=360 * i / count) for i in range(count)]


def gear(x, y, radius, colour, teeth):
    tooth = rect(-radius * 0.16, -radius * 1.24, radius * 0.32, radius * 0.4, colour, 2)
    hub = circle(0, 0, radius * 0.66, dark(colour, 0.18)), circle(0, 0, radius * 0.34, SNOW)
    return at(x, y, around(teeth, tooth), circle(0, 0, radius, colour), hub, circle(0, 0, radius * 0.16, IRON))


def spanner(colour=CHROME):
    jaw = path("M-7 -54A18 18 0 1 0 7 -54V-38L0 -33L-7 -38Z", colour)
    return rect(-7, -28, 14, 80, colour, 7), jaw, rect(-2.5, -10, 5, 40, dark(colour, 0.2), 2.5), circle(0, 43, 3.5, IRON)


def screwdriver():
    grip = rect(-10, 4, 20, 48, RED, 9), rect(-5, 12, 4, 32, light(RED, 0.4), 2), rect(-8, 0, 16, 8, IRON, 2)
    return rect(-3, -44, 6, 48, STEEL), path("M-3 -56H3L6 -42L3 -36H-3L-6 -42Z", CHROME), grip


def drivetrain():
    part(
        "engine",
        rect(40, 86, 52, 20, IRON, 6),
        rect(98, 52, 14, 32, STEEL, 4),
        rect(26, 42, 76, 50, RED, 7),
        rect(26, 78, 76, 14, dark(RED), 6),
        rect(38, 15, 14, 12, AMBER, 3),
        rect(30, 24, 68, 22, CHROME, 6),
        rect(36, 29, 56, 4, WHITE, 2),
        [line(f"M{x} 44V58Q{x} 68 {x + 8} 68", SNOW, 6) for x in (50, 66, 82)],
        rect(54, 65, 50, 9, SNOW, 4.5),
        line("M17 48L14 84M35 50L36 84", TYRE, 4),
        [(circle(25, y, r, IRON), circle(25, y, r - 5, STEEL), circle(25, y, 3, SNOW)) for y, r in ((50, 11), (84, 14))],
    )
    part("gearbox", gear(46, 70, 30, BLUE, 10), gear(88, 34, 19, AMBER, 8), gear(97, 84, 11, STEEL, 6))
    part(
        "turbocharge",
        rect(54, 24, 50, 26, STEEL),
        rect(100, 18, 11, 38, BLUE, 4),
        circle(54, 66, 42, STEEL),
        line("M21 58Q28 32 56 31H94", CHROME, 5),
        circle(54, 66, 29, CHROME),
        circle(54, 66, 23, IRON),
        at(54, 66, around(8, path("M0 0Q-9 -10 -2 -21L6 -20Q-1 -11 4 -2Z", AQUA)), circle(0, 0, 6, SNOW)),
    )
    lining = around(12, rect(-1.2, -48, 2.4, 16, BARK))
    dampers = around(4, rect(-11, -26, 22, 11, AMBER, 4), [rect(x, -26, 2, 11, dark(AMBER)) for x in (-6, -1, 4)])
    hub = circle(0, 0, 11, STEEL), star(0, 0, 8, IRON, 10, 0.75)
    part("clutch", at(60, 59, circle(0, 0, 48, WOOD), lining, circle(0, 0, 33, CHROME), dampers, hub))


def chassis():
    holes = around(12, circle(0, -35, 2, STEEL), circle(7, -27, 2, STEEL))
    hub = circle(0, 0, 19, SLATE), around(5, circle(0, -12, 2.6, SNOW)), circle(0, 0, 6, TYRE)
    caliper = line("M8 -40A41 41 0 0 1 41 -1", RED, 22), line("M14 -43A45 45 0 0 1 42 -16", light(RED, 0.45), 4)
    part("brakes", at(57, 63, circle(0, 0, 45, STEEL), circle(0, 0, 42, CHROME), holes, hub, caliper))
    strut = (
        [(circle(0, y, 10, SLATE), circle(0, y, 4.5, SNOW)) for y in (-48, 48)],
        rect(-4, -40, 8, 44, CHROME),
        rect(-9, -4, 18, 46, IRON, 3),
        [line(f"M17 {y}L-17 {y + 6}", dark(ORANGE), 6) for y in (-23, -10, 3, 16)],
        [line(f"M-17 {y}L17 {y + 7}", ORANGE, 7) for y in (-30, -17, -4, 9)],
        [rect(-22, y, 44, 7, STEEL, 3.5) for y in (-38, 22)],
    )
    part("suspension", at(60, 58, strut, turn=28))
    tread = around(22, rect(-4, -50, 8, 8, TYRE, 1.5))
    rim = circle(0, 0, 28, CHROME), around(8, circle(0, -19, 3.6, IRON)), circle(0, 0, 11, BLUE), circle(0, 0, 4, SNOW)
    part("tyres", at(60, 59, tread, circle(0, 0, 46, TYRE), ring(0, 0, 37, IRON, 4), rim))


def electrics():
    bolt = path("M3 -15L-9 3H-1L-3 15L9 -3H1Z", AMBER)
    part(
        "electromotor",
        rect(4, 66, 20, 16, AMBER, 3),
        [rect(4, y, 20, 2, dark(AMBER)) for y in (70, 76)],
        rect(82, 29, 16, 8, ORANGE, 2),
        rect(38, 22, 48, 24, CHROME, 7),
        rect(38, 46, 68, 54, TEAL, 6),
        rect(38, 88, 68, 12, dark(TEAL), 6),
        rect(44, 52, 54, 5, light(TEAL, 0.4), 2.5),
        rect(100, 50, 13, 46, IRON, 5),
        path("M20 58L34 42V104L20 90Z", STEEL),
        rect(32, 20, 11, 86, SLATE, 4),
        at(71, 74, bolt, scale=0.9),
    )
    part(
        "battery",
        rect(25, 20, 16, 14, RED, 3),
        rect(79, 20, 16, 14, STEEL, 3),
        rect(16, 40, 88, 68, BLUE, 7),
        rect(16, 96, 88, 12, dark(BLUE), 6),
        rect(11, 30, 98, 17, IRON, 5),
        line("M27 62H39M33 56V68M81 62H93", WHITE, 4),
        at(60, 72, bolt, scale=1.3),
    )


def props():
    part("tools", at(60, 60, screwdriver(), turn=42), at(60, 60, spanner(STEEL), turn=-42))
    checks = [(line(f"M29 {y}l4 4l8 -9", GREEN, 4), rect(47, y - 3, 28, 5, CHROME, 2.5)) for y in (42, 60, 78)]
    board = rect(16, 14, 72, 94, BARK, 8), rect(22, 22, 60, 80, WHITE, 4), rect(37, 8, 30, 16, SLATE, 5)
    part("revision", board, checks, at(92, 70, spanner(STEEL), scale=0.7, turn=20))
    person = circle(53, 37, 9, ORANGE), path("M37 63Q37 48 53 48T69 63Z", BLUE)
    sheet = rect(22, 12, 70, 96, SAND, 7), rect(18, 9, 70, 96, WHITE, 7), rect(31, 21, 44, 42, SKY, 5)
    writing = rect(29, 71, 48, 5, CHROME, 2.5), line("M29 93q6 -14 8 -3t8 -3t10 2", VIOLET, 3)
    part("contract", sheet, person, writing, at(66, 60, drawn("icons/gem"), scale=1))
    cap = path("M32 38H88V62Q60 76 32 62Z", INK), polygon([(60, 10), (114, 32), (60, 54), (6, 32)], SLATE)
    tassel = line("M60 32L98 42V60", AMBER, 3), rect(94, 58, 8, 14, AMBER, 3), circle(60, 32, 4, AMBER)
    scroll = rect(16, 82, 88, 20, SAND, 10), rect(16, 82, 88, 14, WHITE, 7), circle(26, 92, 10, WOOD), circle(26, 92, 4, BARK)
    part("diploma", cap, tassel, scroll, path("M56 92L50 112L62 106L74 112L68 92Z", dark(RED)), rect(55, 80, 14, 24, RED, 3))


def draw():
    drivetrain()
    chassis()
    electrics()
    props()
