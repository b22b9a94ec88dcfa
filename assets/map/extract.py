#!/usr/bin/env python3
"""Writes outlines.txt from TopoJSON: extract.py countries-50m.json states-10m.json

Each line is one outer ring: a shade that none of its neighbours has, then longitude and latitude in hundredths of a
degree, every point but the first as the step from the one before. Large rings come first, so enclaves stay visible.
"""

import json
import sys
from itertools import accumulate
from pathlib import Path

SHADES = 5
LEFT_OUT = {"Antarctica", "United States of America"}  # the states stand in for the latter


def regions(path, layer):
    """Yields the outer rings of each region, and the borders that they are made of."""
    topology = json.loads(Path(path).read_text())
    (scale_x, scale_y), (left, bottom) = topology["transform"]["scale"], topology["transform"]["translate"]
    arcs = [[(round((x * scale_x + left) * 100), round((y * scale_y + bottom) * 100))
             for x, y in accumulate(arc, lambda a, b: (a[0] + b[0], a[1] + b[1]))] for arc in topology["arcs"]]
    for region in topology["objects"][layer]["geometries"]:
        if region["properties"]["name"] in LEFT_OUT:
            continue
        outlines = [polygon[0] for polygon in ([region["arcs"]] if region["type"] == "Polygon" else region["arcs"])]
        rings = [[point for i in outline for point in (arcs[i] if i >= 0 else arcs[~i][::-1])] for outline in outlines]
        yield rings, {(layer, i if i >= 0 else ~i) for outline in outlines for i in outline}


def steps(ring):
    yield ring[0]
    for (x0, y0), (x1, y1) in zip(ring, ring[1:]):
        # The short way round, so that a ring may run past 180 degrees.
        step = ((x1 - x0 + 18000) % 36000 - 18000, y1 - y0)
        if step != (0, 0):
            yield step


def extent(ring):
    xs, ys = zip(*ring)
    return (max(xs) - min(xs)) * (max(ys) - min(ys))


def main(countries, states):
    painted, lines = [], []
    everything = [*regions(countries, "countries"), *regions(states, "states")]
    for rings, borders in sorted(everything, key=lambda region: -len(region[1])):
        taken = [shade for shade, others in painted if borders & others]
        shade = min(range(SHADES), key=lambda s: (taken.count(s), (s + len(painted)) % SHADES))
        painted.append((shade, borders))
        lines += [(extent(ring), f"{shade} " + " ".join(f"{x} {y}" for x, y in steps(ring))) for ring in rings]
    text = "".join(line + "\n" for size, line in sorted(lines, reverse=True) if size >= 50)
    Path(__file__).with_name("outlines.txt").write_text(text)


main(*sys.argv[1:])
