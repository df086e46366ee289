"""Sky, distance, rock and ground."""

from palette import GOLD, OUTLINE, WHITE, light, mix, shade

from .brush import at, clip, facets, fade, fill, glow, inked, join, scatter, shadow, solid, sparkle, stroke
from .geometry import (between, box, height_at, line, oval, points_of, polar, polygon, ring, rounded, scallops, spaced,
                       spline, xy)

WIDTH, HEIGHT = 800, 480


def sky(*colours, horizon=300):
    return fill(box(0, 0, WIDTH, HEIGHT, 0), colours[-1]) + fade(box(0, 0, WIDTH, horizon, 0), *colours)


def sun(x, y, radius, colour="#FFF8D2"):
    return join(fill(oval(x, y, radius * size), colour, share) for size, share in ((3, .14), (1.9, .2), (1.3, .35), (1, 1)))


def sunbeams(x, y, angles, colour="#FFF6C8", strength=0.1, reach=900):
    for i, angle in enumerate(angles):
        ends = [polar(angle + side * (1.6 + i % 3), reach, centre=(x, y)) for side in (-1, 1)]
        yield fill(polygon([(x, y), *ends]), colour, strength)


def cloud(rng, x, y, width, top=WHITE, under="#D3E6F7"):
    crest = [polar(180 + 180 * (i + rng.uniform(-.25, .25)) / 6, 42, rng.uniform(17, 26)) for i in range(1, 6)]
    body = scallops([(-50, 0), *crest, (50, 0)], 0.5)
    puffs = clip(box(-80, -60, 160, 60), fill(body, under), clip(body, at(-5, -5, fill(
        scallops([(-50, 0), *crest, (46, -8), (24, -5), (4, -2), (-22, -3)], 0.42), top))))
    return at(x, y, puffs, stroke("M-66 0H40M50 0H70M-30 5H16", under, 3), scale=width / 110)


def birds(x, y, colour, scale=1):
    wings = fill("M-9-2Q-4-6 0 0Q4-7 10-4Q4-3 0 3Q-4-3-9-2Z", colour)
    flock = ((0, 0, 1, 0), (22, -11, 0.8, -14), (34, 6, 0.6, 10))
    return at(x, y, (at(dx, dy, wings, scale=size, turn=turn) for dx, dy, size, turn in flock), scale=scale)


def peak(rng, x, y, width, colour, mist, snow=None, foot=300):
    """A distant mountain with its summit at (x, y), fading into `mist` at the foot."""
    def ridge(end_x, sway):
        steps = [between((x, y), (end_x, foot), i / 8) for i in range(1, 9)]
        return [(px + sway * (-1) ** i * rng.uniform(0.3, 1), py) for i, (px, py) in enumerate(steps)]

    left, right, middle = ridge(x - width / 2, 7), ridge(x + width / 2, -7), ridge(x + width * 0.06, 15)
    body = polygon([*left[::-1], (x, y), *right])
    snowline = [(x + i * 11, y + (foot - y) * (0.3 + (-1) ** i * rng.uniform(0.02, 0.08))) for i in range(-9, 10)]
    gullies = (polygon([(px, py), (px - 16, py + 34), (px - 3, py + 24), (px + 2, py + 40)]) for px, py in left[1:6:2])
    return clip(
        body, fill(body, colour),
        fill(polygon([(x - 99, y - 9), *snowline, (x + 99, y - 9)]), snow or colour),
        (fill(gully, "#39408C", 0.13) for gully in gullies),
        fill(polygon([(x, y), *middle, (x + width, foot), (x + width, y)]), "#39408C", 0.24),
        fade(body, (mist, 0), (mist, 0.15), (mist, 0.9)),
    )


def hills(skyline, *colours):
    """Smooth land from a left-to-right line down to the bottom of the picture."""
    crest = spline(points_of(skyline))
    return fade(polygon([*crest, (crest[-1][0], HEIGHT), (crest[0][0], HEIGHT)]), colours[0], *colours[1:] or colours)


def treeline(rng, skyline, colour, size=20, leafy=False):
    """A far wood as one flat silhouette: firs, or round crowns."""
    def tree(x, y):
        if leafy:
            return fill(scallops(ring(rng, (x, y - size * rng.uniform(0, .5)), size * .55, size * .45, 7)), colour)
        fir = fill("M0-20L3-13H1.5L5-6H3L7 2H-7L-3-6H-5L-1.5-13H-3Z", colour)
        return at(x + rng.uniform(-2, 2), y, fir, scale=size / 20 * rng.uniform(0.65, 1.3))

    return hills(skyline, colour) + join(tree(x, y + 2) for x, y in spaced(points_of(skyline), size * 0.5))


def cap(rng, crest, colour, thickness=10, tooth=8):
    """Turf, moss or snow that lies along a left-to-right line and hangs over the edge."""
    top = spaced(crest, tooth)
    hem = [(x, y + thickness * rng.uniform(0.35, 0.8)) for x, y in top[-2:0:-1]] + [top[0]]
    path = line(spline([(x, y - 2) for x, y in crest], 4))
    for start, end in zip(top[-1:] + hem, hem):
        x, y = between(start, end, 0.5)
        path += f"Q{xy((x, y + thickness * rng.uniform(0.4, 1.3)))} {xy(end)}"
    return at(1, 4, fill(path + "Z", "#1A1026", 0.3)) + solid(path + "Z", colour, depth=3, edge=1.6)


def _boulder_outline(rng, width, height):
    """Clockwise from the foot of the left side; corners 1 to 4 are the top."""
    corners = ((-.5, .3), (-.5, -.16), (-.3, -.46), (.16, -.52), (.44, -.3), (.53, .22), (.34, .5), (-.3, .5))
    return [((x + rng.uniform(-.07, .07)) * width, (y + rng.uniform(-.07, .07)) * height) for x, y in corners]


def boulder(rng, x, y, width, height, colour, cover=None, edge=2):
    """A chiselled rock centred on (x, y), with an optional `cover` of turf or snow."""
    outer = _boulder_outline(rng, width, height)
    face = [(px * rng.uniform(.58, .78) - width * .05, py * rng.uniform(.5, .74) + height * .07) for px, py in outer]
    path = rounded(outer, min(width, height) * 0.12)
    bright, dark = mix(colour, "#FFE9C4", 0.36), shade(colour, 0.5)
    marks = []
    if min(width, height) > 24:
        cx, cy = between(face[2], face[3], rng.random())
        crack = line([(cx + 3, cy - height * .2), (cx, cy), (cx + 4, cy + height * .13), (cx - 1, cy + height * .27)])
        marks = [
            stroke(line(face[1:4]), light(colour, 0.5), 1.1, 0.7),
            [at(1, 0, stroke(crack, bright, 1)), stroke(crack, shade(colour, 0.7), 1.2)] if rng.random() < 0.55 else "",
            scatter(rng, 4, (-width * .3, 0, width * .25, height * .3),
                    lambda px, py: fill(oval(px, py, rng.uniform(1, 3.2), 1.1), rng.choice((dark, bright)), 0.55)),
        ]
    return at(
        x, y, at(edge * 0.3, edge * 0.4, stroke(path, OUTLINE, edge)),
        clip(path, fill(path, colour), facets(outer, face, bright, colour, dark), marks), stroke(path, OUTLINE, edge),
        cap(rng, outer[1:5], cover, min(13, height * 0.24)) if cover else "", turn=rng.uniform(-6, 6),
    )


def cliff(rng, skyline, colours, stone=(84, 66), cover=None, covered=0.15, foot=296):
    """A wall of boulders under a left-to-right line. The top ones, and a share of the others, wear `cover`."""
    crest = points_of(skyline)
    width, height = stone
    mass = polygon([(crest[0][0] + 20, foot), *[(x, y + 22) for x, y in crest[1:-1]], (crest[-1][0] - 20, foot)])
    stones = []
    x = crest[0][0] + width * 0.3
    while x < crest[-1][0] - width * 0.2:
        y, on_top = height_at(crest, x) + height * 0.5, True
        while y < foot + height * 0.1:
            stones.append((min(y, foot - height * 0.3), x + (0 if on_top else rng.uniform(-.3, .3) * width), on_top))
            y, on_top = y + height * rng.uniform(0.6, 0.85), False
        x += width * rng.uniform(0.62, 0.8)
    drawn = [fill(mass, shade(colours[0], 0.75))]
    for y, x, on_top in sorted(stones):
        size = rng.uniform(0.85, 1.25)
        colour = shade(rng.choice(colours), rng.uniform(0, 0.14))
        worn = cover if on_top or rng.random() < covered else None
        drawn.append(boulder(rng, x, y, width * size, height * size * rng.uniform(0.9, 1.1), colour, worn))
    return join(drawn)


def nugget(rng, x, y, size, colour=GOLD):
    outer = ring(rng, (0, 0), size, size * 0.85, 6)
    face = [(px * 0.52 - size * 0.08, py * 0.5 - size * 0.08) for px, py in outer]
    path = polygon(outer)
    return at(x, y, inked(path, light(colour, 0.25), min(3.2, size * 0.5)),
              facets(outer, face, light(colour, 0.8), colour, mix(colour, "#6B1E10", 0.45)))


def vein(rng, x, y, colour=GOLD, scale=1):
    """A few nuggets that stick out of the rock."""
    lumps = ((-11, 4, 4.5), (10, -6, 4), (0, 0, 8), (11, 7, 3.2))
    return at(x, y, glow(0, 0, 26, colour, 0.35), (nugget(rng, *lump, colour) for lump in lumps), sparkle(-4, -6),
              scale=scale)


def pebbles(rng, count, area, colour):
    def pebble(x, y):
        size = rng.uniform(4, 10) * (y / 380) ** 1.5
        return shadow(x + 2, y + size * .3, size * .75) + boulder(rng, x, y, size * 1.3, size * .8, colour, edge=1.1)

    return scatter(rng, count, area, pebble)


def patches(rng, count, area, colour, opacity=1, size=30):
    """Flat dabs that break up a plain of grass, sand or snow."""
    def dab(x, y):
        reach = size * rng.uniform(0.4, 1.2) * y / 400
        return fill(rounded(ring(rng, (x, y), reach, reach * 0.17, 7, 0.3), 30), colour, opacity)

    return scatter(rng, count, area, dab)


def waterfall(rng, x, top, bottom, width, colour="#6FD6EE"):
    half = width / 2
    sheet = (f"M{x - half * .8} {top}Q{x} {top - 5} {x + half * .8} {top}Q{x + half} {top + 14} {x + half} {bottom}"
             f"H{x - half}Q{x - half} {top + 14} {x - half * .8} {top}Z")
    streaks = scatter(rng, int(width * 0.8), (x - half, top - 10, x + half, bottom), lambda px, py: stroke(
        f"M{xy((px, py))}v{rng.uniform(8, 34):.0f}", rng.choice((WHITE, WHITE, shade(colour, .2))), 1.6, 0.7))
    foam = scallops(ring(rng, (x, bottom), width * 0.8, width * 0.2, 10, 0.2))
    return join(fade(sheet, light(colour, 0.6), colour, colour, light(colour, 0.7)), clip(sheet, streaks),
                stroke(sheet, shade(colour, 0.5), 1.2), at(1, 2, fill(foam, light(colour))), fill(foam, WHITE))


def motes(rng, count, area, colour):
    """Fireflies, spores or embers."""
    def mote(x, y):
        size = rng.uniform(0.8, 1.9)
        return fill(oval(x, y, size * 3), colour, 0.2) + fill(oval(x, y, size), light(colour, 0.7))

    return scatter(rng, count, area, mote)
