"""The outlines that landscapes are made of: worn, uneven or flowing."""

import math

from geometry import edges, points_of, polar, polygon, xy


def between(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def normal(a, b):
    """The unit vector that points out of a clockwise outline at its edge from a to b."""
    length = math.dist(a[:2], b[:2]) or 1
    return (b[1] - a[1]) / length, (a[0] - b[0]) / length


def height_at(skyline, x):
    """The y of a left-to-right line at x; level beyond its ends."""
    for a, b in zip(skyline, skyline[1:]):
        if x <= b[0]:
            return between(a, b, max(0, (x - a[0]) / (b[0] - a[0])))[1]
    return skyline[-1][1]


def inset(points, distance):
    """A clockwise outline with every edge moved inwards."""
    moved = []
    for before, (point, after) in zip(points[-1:] + points, edges(points)):
        (ax, ay), (bx, by) = normal(before, point), normal(point, after)
        reach = distance / max(0.45, 1 + ax * bx + ay * by)
        moved.append((point[0] - (ax + bx) * reach, point[1] - (ay + by) * reach))
    return moved


def spline(points, steps=8):
    """Points along a smooth line through `points`. Further coordinates, such as a width, are blended too."""
    padded = [points[0], *points, points[-1]]
    return [
        tuple(
            b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
            for a, b, c, d in zip(*padded[i : i + 4])
        )
        for i in range(len(points) - 1)
        for t in (step / steps for step in range(steps))
    ] + [points[-1]]


def spaced(points, gap):
    """Points about `gap` apart along a line."""
    found = []
    for a, b in zip(points, points[1:]):
        count = max(1, round(math.dist(a, b) / gap))
        found += [between(a, b, i / count) for i in range(count)]
    return found + [points[-1]]


def ring(rng, centre, rx, ry, count, wobble=0.12):
    """An uneven clockwise ring of points."""
    sizes = [1 + rng.uniform(-wobble, wobble) for _ in range(count)]
    return [
        polar(360 * (i + rng.uniform(-0.25, 0.25)) / count, rx * size, ry * size, centre)
        for i, size in enumerate(sizes)
    ]


def rounded(points, radius):
    """A polygon with its corners worn off."""
    corners = []
    for before, (point, after) in zip(points[-1:] + points, edges(points)):
        start, end = (between(point, p, min(0.5, radius / (math.dist(point, p) or 1))) for p in (before, after))
        corners.append(f"{xy(start)}Q{xy(point)} {xy(end)}")
    return "M" + "L".join(corners) + "Z"


def box(x, y, width, height, radius=2):
    return rounded([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], radius)


def scallops(points, bulge=0.45):
    """A clockwise outline whose every edge swells outwards: foliage, cloud, smoke."""
    path = f"M{xy(points[0])}"
    for a, b in edges(points):
        push = [part * math.dist(a, b) * bulge for part in normal(a, b)]
        path += f"C{xy((a[0] + push[0], a[1] + push[1]))} {xy((b[0] + push[0], b[1] + push[1]))} {xy(b)}"
    return path + "Z"


def ribbon(spine):
    """A stroke of changing width through (x, y, width) points: trunks, roots, rails, tails."""
    samples = spline(points_of(spine) if isinstance(spine, str) else spine)
    left, right = [], []
    for before, (x, y, width), after in zip(samples[:1] + samples, samples, samples[1:] + samples[-1:]):
        nx, ny = normal(before, after)
        left.append((x + nx * width / 2, y + ny * width / 2))
        right.append((x - nx * width / 2, y - ny * width / 2))
    return polygon(left + right[::-1])
