"""The palette and the few SVG Tiny shapes that every drawing is made of."""

import math
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent

INK, SLATE, PAPER, SAND, WHITE = "#14293D", "#27465F", "#FBF3E1", "#E8D9B9", "#FFFFFF"
AMBER, ORANGE, RED, PINK, VIOLET = "#FFB92E", "#F0862F", "#E5503C", "#F28FB1", "#8A5BE0"
BLUE, AQUA, TEAL, GREEN, LIME = "#2F7FCB", "#3CD0E0", "#1FA79A", "#2E9A5C", "#5CCB6B"
SKY, HILL, GRASS, ROAD, WATER = "#BFE7FA", "#A9D9A0", "#8FCB62", "#56647A", "#4FB4E6"
TYRE, IRON, STEEL, CHROME, SNOW = "#1B2230", "#2B3648", "#8C9BAA", "#CBD5DD", "#F2F5F7"
GLASS, GLINT, LAMP, WOOD, BARK = "#1D3F5E", "#8FD8F5", "#FFF1B8", "#DDA45F", "#A8713A"


def num(value):
    return f"{round(value, 2):g}"


def mix(colour, other, share):
    channels = (int(colour[i : i + 2], 16) * (1 - share) + int(other[i : i + 2], 16) * share for i in (1, 3, 5))
    return "#" + "".join(f"{round(channel):02X}" for channel in channels)


def dark(colour, share=0.28):
    return mix(colour, "#1F2A5C", share)


def light(colour, share=0.22):
    return mix(colour, "#FFFBEA", share)


def _shape(tag, fill, opacity, **numbers):
    geometry = "".join(f' {key}="{num(value)}"' for key, value in numbers.items() if value)
    veil = f' fill-opacity="{opacity}"' if opacity < 1 else ""
    return f'<{tag}{geometry} fill="{fill}"{veil}/>\n'


def rect(x, y, width, height, fill, radius=0, opacity=1):
    radius = min(radius, width / 2, height / 2)
    return _shape("rect", fill, opacity, x=x, y=y, width=width, height=height, rx=radius)


def circle(x, y, radius, fill, opacity=1):
    return _shape("circle", fill, opacity, cx=x, cy=y, r=radius)


def ellipse(x, y, rx, ry, fill, opacity=1):
    return _shape("ellipse", fill, opacity, cx=x, cy=y, rx=rx, ry=ry)


def path(outline, fill, opacity=1):
    return _shape(f'path d="{outline}"', fill, opacity)


def polygon(points, fill, opacity=1):
    return path("M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z", fill, opacity)


def line(outline, colour, width=2, opacity=1):
    veil = f' stroke-opacity="{opacity}"' if opacity < 1 else ""
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}"{veil}'
        ' stroke-linecap="round" stroke-linejoin="round"/>\n'
    )


def ring(x, y, radius, colour, width=2, opacity=1):
    half = f"a{radius} {radius} 0 1 0"
    outline = f"M{num(x - radius)} {y}{half} {2 * radius} 0{half} {-2 * radius} 0Z"
    return line(outline, colour, width, opacity)


def star(x, y, radius, fill, points=5, waist=0.48):
    corners = []
    for i in range(2 * points):
        reach, angle = radius * (waist if i % 2 else 1), math.pi * i / points
        corners.append((x + reach * math.sin(angle), y - reach * math.cos(angle)))
    return polygon(corners, fill)


def flat(parts):
    """Joins shapes, which may come in nested lists and generators."""
    return parts if isinstance(parts, str) else "".join(flat(part) for part in parts)


def group(transform, *parts):
    return f'<g transform="{transform}">\n{flat(parts)}</g>\n'


def at(x, y, *parts, scale=1, turn=0):
    transform = f"translate({num(x)} {num(y)})"
    transform += f" rotate({num(turn)})" if turn else ""
    return group(transform + (f" scale({scale:g})" if scale != 1 else ""), parts)


def mirrored(axis, *parts):
    """The shapes together with their reflection in the upright line x = axis."""
    return flat(parts) + group(f"matrix(-1 0 0 1 {2 * axis} 0)", parts)


def emblem(x, y, radius):
    arrow = path("M-12.4 -14H0A14 14 0 0 1 0 14H-12.4L-4 0Z", INK)
    return at(x, y, circle(0, 0, 24, AMBER), arrow, scale=round(radius / 24, 3))


def drawn(name):
    """The shapes of a saved picture, to be placed inside another."""
    text = (ASSETS / "art" / f"{name}.svg").read_text()
    return text[text.index(">") + 1 : text.rindex("</svg>")]


def save(name, width, height, *parts, left=0, top=0):
    file = ASSETS / "art" / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"'
        f' viewBox="{left} {top} {width} {height}" width="{width}" height="{height}">\n'
        f"{flat(parts)}</svg>\n"
    )
