"""The fittings that trucks and trailers are assembled from."""

from pen import *


def wheel(x, radius=15, hub=CHROME, arch=IRON):
    y, span = 121 - radius, radius + 4
    return [
        path(f"M{x - span} {y}a{span} {span} 0 0 1 {2 * span} 0Z", arch),
        circle(x, y, radius, TYRE),
        circle(x, y, radius * 0.57, hub),
        circle(x, y, radius * 0.37, dark(hub, 0.33)),
        circle(x, y, radius * 0.16, TYRE),
    ]


def shade(outline):
    return path(outline, INK, 0.22)


def shine(outline):
    return path(outline, WHITE, 0.28)


def seam(outline):
    return line(outline, INK, 1.2, 0.35)


def window(outline, x, top, bottom):
    slant = (bottom - top) * 0.35
    glint = [(x, top), (x + 7, top), (x + 7 - slant, bottom), (x - slant, bottom)]
    return path(outline, GLASS) + polygon(glint, GLINT, 0.6)


def door(x, top, handle):
    return seam(f"M{x} {top}V86") + rect(x + 4, handle, 8, 2.5, INK, 1)


def mirror(x, y, height=15):
    return rect(x, y, 4.5, height, INK, 2)


def nose(x, bumper=CHROME, y=89):
    return rect(x - 7, y, 8, 7, LAMP, 2) + rect(x - 13, 101, 16, 8, bumper, 3)


def stack(x, top):
    return [
        rect(x, top, 5, 93 - top, CHROME, 2),
        rect(x - 1.5, 52, 8, 36, "#E9EEF2", 3),
        [rect(x + 0.5, y, 4, 1.4, STEEL) for y in range(57, 85, 5)],
    ]


def steps(x, width=24):
    return rect(x, 96, width, 12, CHROME, 3) + rect(x, 101, width, 2, IRON)


def vents(x, y, count, height=11):
    return [rect(x + 5 * i, y, 2, height, INK, 1, 0.35) for i in range(count)]


def beacons(x, y, count):
    return [rect(x + 8 * i, y, 6, 4, AMBER, 2) for i in range(count)]


def fuel_tank(x, width):
    return [
        rect(x, 94, width, 16, CHROME, 5),
        rect(x, 104, width, 6, STEEL, 3),
        [rect(strap, 94, 2, 16, IRON) for strap in (x + 6, x + width - 8)],
    ]
