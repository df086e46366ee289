"""SVG path data that can be moved about.

Paths use absolute M, L, Q, C and Z only and write every point as "x,y". Angles are degrees, clockwise.
"""

import math
import re

from geometry import line, points_of, polar, xy

_POINT = re.compile(r"(-?[\d.]+),(-?[\d.]+)")


def _written(points):
    return " ".join(map(xy, points))


def moved(path, x=0, y=0, turn=0, scale=1, flip=False):
    """The path flipped left to right, scaled and turned about the origin, which then goes to (x, y)."""
    cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))

    def move(match):
        px, py = float(match[1]) * (-1 if flip else 1), float(match[2])
        return _written([(x + px * cos - py * sin, y + px * sin + py * cos)])

    return _POINT.sub(move, path)


def symmetric(half):
    """The closed outline whose right half is given, from x = 0 to x = 0, in segments of one kind."""
    command = next((letter for letter in "CQ" if letter in half), "L")
    first, *rest = points_of(half)
    back = [(-x, y) for x, y in reversed([first, *rest[:-1]])]
    return f"M{_written([first])} {command}{_written(rest + back)}Z"


def oval(x, y, rx, ry=None, turn=0):
    """Made of curves, since arcs cannot be moved point by point."""
    ry = ry or rx
    kx, ky = rx * 0.552, ry * 0.552
    half = [(0, -ry), (kx, -ry), (rx, -ky), (rx, 0), (rx, ky), (kx, ry), (0, ry)]
    return moved(symmetric("C" + _written(half)), x, y, turn)


def pill(x, y, width, height, turn=0):
    """A box centred on (x, y) whose sides bulge like a cushion's."""
    w, h = width / 2, height / 2
    half = [(0, -h), (w, -h), (w, -h), (w, 0), (w, h), (w, h), (0, h)]
    return moved(symmetric("C" + _written(half)), x, y, turn)


def spiral(inner, outer, turns):
    steps = round(turns * 32)
    return line(polar(360 * turns * i / steps - 90, inner * (outer / inner) ** (i / steps)) for i in range(steps + 1))
