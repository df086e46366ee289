"""Sky, distance, rock and ground."""

import math

from geometry import line, oval, points_of, polar, polygon, xy
from palette import GOLD, OUTLINE, WHITE, light, mix, shade
from scenery.brush import facets, fade, fade_between, glow, scatter, shadow, solid, sparkle
from scenery.geometry import between, box, height_at, ring, rounded, scallops, spaced, spline
from svg import at, clip, faint, fill, inked, join, stroke

WIDTH, HEIGHT = 800, 480
# A scene goes on this far past each side of the 800 that the screens place, for screens wider than 5:3.
OVERHANG = 176
LEFT, RIGHT = -OVERHANG, WIDTH + OVERHANG


def sky(*colours, horizon=300):
    span = RIGHT - LEFT
    return fill(box(LEFT, 0, span, HEIGHT, 0), colours[-1]) + fade(box(LEFT, 0, span, horizon, 0), *colours)


def widened(points, before="", after=""):
    """A smooth left-to-right line that goes on through `before` and `after`, with the part between its own points
    just as spline() draws it alone. Each side leaves the line along its last direction, so there is no kink."""
    core = spline(points)
    (ax, ay), (bx, by) = points[0], points[1]
    (yx, yy), (zx, zy) = points[-2], points[-1]
    lead = [*points_of(before), (ax - 30, ay - (by - ay) * 30 / (bx - ax)), (ax, ay)]
    tail = [(zx, zy), (zx + 30, zy + (zy - yy) * 30 / (zx - yx)), *points_of(after)]
    return (spline(lead)[:-1] if before else []) + core + (spline(tail)[1:] if after else [])


def sun(x, y, radius, colour="#FFF8D2"):
    return join(
        fill(oval(x, y, radius * size), colour, share) for size, share in ((3, 0.14), (1.9, 0.2), (1.3, 0.35), (1, 1))
    )


def sunbeams(x, y, angles, colour="#FFF6C8", strength=0.3, reach=520):
    wedges = (
        polygon([(x, y), *(polar(angle + side * (2.6 + i % 3 * 1.2), reach * 2, centre=(x, y)) for side in (-1, 1))])
        for i, angle in enumerate(angles)
    )
    return clip(join(wedges), glow(x, y, reach, colour, strength))


def cloud(rng, x, y, width, top=WHITE, under="#CFE3F7"):
    """A flat-bottomed heap of puffs that rests on (x, y)."""
    puffs = [
        (px + rng.uniform(-2, 2), py, radius * rng.uniform(0.9, 1.12))
        for px, py, radius in points_of("-50,1,7 -37,-3,11 -19,-10,14 2,-15,16 22,-8,13 37,-2,10 50,2,7")
    ]
    body = join(oval(*puff) for puff in puffs) + box(-50, -6, 100, 12)
    sunlit = join(oval(px - radius * 0.14, py - radius * 0.25 - 2, radius * 0.98) for px, py, radius in puffs)
    heap = clip(body, fill(body, under), at(1, 4, fill(sunlit, mix(top, under, 0.5))), fill(sunlit, top))
    wisps = stroke("M-62 3H60M67 3H74M-24 8H30", under, 2.6)
    return at(x, y, wisps, clip(box(-80, -60, 160, 64), heap), scale=width / 115, flip=rng.random() < 0.3)


def birds(x, y, colour, scale=1):
    wings = fill("M-9-2Q-4-6 0 0Q4-7 10-4Q4-3 0 3Q-4-3-9-2Z", colour)
    flock = ((0, 0, 1, 0), (22, -11, 0.8, -14), (34, 6, 0.6, 10))
    return at(x, y, (at(dx, dy, wings, scale=size, turn=turn) for dx, dy, size, turn in flock), scale=scale)


def peak(rng, x, y, width, colour, mist, snow=None, foot=300):
    """A distant mountain with its summit at (x, y), fading into `mist` at the foot."""

    def ridge(end_x, sway):
        steps = [between((x, y), (end_x, foot), i / 8) for i in range(1, 9)]
        return [(px + sway * (-1) ** i * rng.uniform(0.3, 1), py) for i, (px, py) in enumerate(steps)]

    left, right, middle = ridge(x - width / 2, 7), ridge(x + width / 2, -7), ridge(x + width * 0.1, 8)
    body = polygon([*left[::-1], (x, y), *right])
    snowline = [(x + i * 11, y + (foot - y) * (0.3 + (-1) ** i * rng.uniform(0.02, 0.08))) for i in range(-9, 10)]
    gullies = (polygon([(px, py), (px - 16, py + 34), (px - 3, py + 24), (px + 2, py + 40)]) for px, py in left[1:6:2])
    return clip(
        body,
        fill(body, colour),
        fill(polygon([(x - 99, y - 9), *snowline, (x + 99, y - 9)]), snow or colour),
        (fill(gully, "#39408C", 0.13) for gully in gullies),
        fill(polygon([(x, y), *middle, (x + width, foot), (x + width, y)]), "#39408C", 0.24),
        fade(body, (mist, 0), (mist, 0.15), (mist, 0.9)),
    )


def hills(skyline, *colours, before="", after=""):
    """Smooth land from a left-to-right line down to the bottom of the picture, going on through `before` and
    `after` past its ends. Its blend runs from the top of the line between its own points, wherever the rest goes."""
    crest = widened(points_of(skyline), before, after)
    land = polygon([*crest, (crest[-1][0], HEIGHT), (crest[0][0], HEIGHT)])
    blend = (colours[0], *(colours[1:] or colours))
    if not before and not after:
        return fade(land, *blend)
    top = min(y for _, y in spline(points_of(skyline)))
    return fade_between(land, top, HEIGHT, *blend)


def treeline(rng, skyline, colour, size=20, leafy=False, before="", after="", beyond=None):
    """A far wood as one flat silhouette: firs, or round crowns. The wood goes on through `before` and `after`,
    where `beyond` plants it, or `rng` when no source is given for what lies past the sides."""

    def tree(x, y, rng):
        if leafy:
            return fill(scallops(ring(rng, (x, y - size * rng.uniform(0, 0.5)), size * 0.55, size * 0.45, 7)), colour)
        fir = fill("M0-20L3-13H1.5L5-6H3L7 2H-7L-3-6H-5L-1.5-13H-3Z", colour)
        return at(x + rng.uniform(-2, 2), y, fir, scale=size / 20 * rng.uniform(0.65, 1.3))

    beyond = beyond or rng
    crest = points_of(skyline)
    left = spaced(points_of(before) + crest[:1], size * 0.5)[:-1] if before else []
    right = spaced(crest[-1:] + points_of(after), size * 0.5)[1:] if after else []
    return join(
        hills(skyline, colour, before=before, after=after),
        [tree(x, y + 2, rng) for x, y in spaced(crest, size * 0.5)],
        [tree(x, y + 2, beyond) for x, y in left + right],
    )


def cap(rng, crest, colour, thickness=10, tooth=8):
    """Turf, moss or snow that lies along a left-to-right line and hangs over the edge."""
    top = spaced(crest, tooth)
    hem = [(x, y + thickness * rng.uniform(0.35, 0.8)) for x, y in top[-2:0:-1]] + [top[0]]
    path = line(spline([(x, y - 2) for x, y in crest], 4))
    for start, end in zip(top[-1:] + hem, hem):
        x, y = between(start, end, 0.5)
        path += f"Q{xy((x, y + thickness * rng.uniform(0.4, 1.3)))} {xy(end)}"
    return at(1, 4, fill(path + "Z", "#1A1026", 0.3)) + solid(path + "Z", colour, depth=3, edge=1.6)


BOULDER_FORMS = (  # Clockwise from the foot of the left side, in hundredths; corners 1 to 4 are the top.
    "-50,30 -50,-16 -30,-46 16,-52 44,-30 53,22 34,50 -30,50",
    "-54,34 -46,-30 -20,-50 32,-44 48,-34 50,30 40,50 -40,50",
    "-50,26 -52,-34 -38,-50 4,-46 42,-20 56,32 30,50 -36,48",
    "-56,36 -40,-20 -4,-42 28,-56 46,-36 50,26 36,50 -34,50",
)


def _boulder_outline(rng, width, height):
    return [
        ((x + rng.uniform(-5, 5)) * width / 100, (y + rng.uniform(-5, 5)) * height / 100)
        for x, y in points_of(rng.choice(BOULDER_FORMS))
    ]


def boulder(rng, x, y, width, height, colour, cover=None, edge=2):
    """A chiselled rock centred on (x, y), with an optional `cover` of turf or snow."""
    outer = _boulder_outline(rng, width, height)
    face = [
        (px * rng.uniform(0.58, 0.78) - width * 0.05, py * rng.uniform(0.5, 0.74) + height * 0.07) for px, py in outer
    ]
    path = rounded(outer, min(width, height) * 0.08)
    bright, dark = mix(colour, "#FFE9C4", 0.36), shade(colour, 0.5)
    marks = []
    if min(width, height) > 24:
        cx, cy = between(face[2], face[3], rng.random())
        crack = line(
            [(cx + 3, cy - height * 0.2), (cx, cy), (cx + 4, cy + height * 0.13), (cx - 1, cy + height * 0.27)]
        )
        marks = [
            fade(path, ("#1F1436", 0), ("#1F1436", 0.06), ("#1F1436", 0.42)),
            stroke(line(face[1:4]), light(colour, 0.5), 1.1, 0.7),
            [at(1, 0, stroke(crack, bright, 1)), stroke(crack, shade(colour, 0.7), 1.2)] if rng.random() < 0.55 else "",
            scatter(
                rng,
                4,
                (-width * 0.3, 0, width * 0.25, height * 0.3),
                lambda px, py: fill(oval(px, py, rng.uniform(1, 3.2), 1.1), rng.choice((dark, bright)), 0.55),
            ),
        ]
    return at(
        x,
        y,
        at(edge * 0.3, edge * 0.4, stroke(path, OUTLINE, edge)),
        clip(path, fill(path, colour), facets(outer, face, bright, colour, dark), marks),
        stroke(path, OUTLINE, edge),
        cap(rng, outer[1:5], cover, min(13, height * 0.24)) if cover else "",
        turn=rng.uniform(-6, 6),
    )


def cliff(rng, skyline, colours, stone=(84, 66), cover=None, covered=0.15, foot=296):
    """A wall of boulders under a left-to-right line. The top ones, and a share of the others, wear `cover`."""
    crest = points_of(skyline)
    width, height = stone
    left, right = crest[0][0] + width * 0.4, crest[-1][0] - width * 0.6
    mass = polygon([(left, foot), *[(min(max(x, left), right), y + height * 0.6) for x, y in crest], (right, foot)])
    stones = []
    x = crest[0][0] + width * 0.3
    while x < crest[-1][0] - width * 0.2:
        y, on_top = height_at(crest, x) + height * 0.62, True
        while y < foot + height * 0.1:
            stones.append((min(y, foot - height * 0.3), x + (0 if on_top else rng.uniform(-0.3, 0.3) * width), on_top))
            y, on_top = y + height * rng.uniform(0.6, 0.85), False
        x += width * rng.uniform(0.62, 0.8)
    drawn = [fill(mass, shade(colours[0], 0.75))]
    for y, x, on_top in sorted(stones):
        size = rng.uniform(0.9, 1.35)
        colour = shade(rng.choice(colours), rng.uniform(0, 0.14))
        worn = cover if on_top or rng.random() < covered else None
        drawn.append(boulder(rng, x, y, width * size, height * size * rng.uniform(0.9, 1.1), colour, worn))
        if not on_top and rng.random() < 0.2:
            chip = (x + width * rng.choice((-0.5, 0.5)), y + height * 0.2, width * 0.42, height * 0.4)
            drawn.append(boulder(rng, *chip, light(colour, 0.06)))
    return join(drawn)


def strata(rng, layers, colours):
    """A weathered butte of sandstone beds. Each layer is (left, right, top, thickness), from the lowest up."""

    def bed(left, right, top, thickness, colour):
        def dip(x):
            return top + 6 * math.sin(x / 95 + top / 70)

        upper = [(x, dip(x) + rng.uniform(-2, 2)) for x, _ in spaced([(left + 12, 0), (right - 12, 0)], 44)]
        lower = [(x, dip(x) + thickness + rng.uniform(-3, 8)) for x, _ in spaced([(right - 8, 0), (left + 8, 0)], 30)]
        nose = thickness * rng.uniform(0.3, 0.7)
        path = rounded([*upper, (right + 4, dip(right) + nose), *lower, (left - 4, dip(left) + nose)], 7)
        marks = [stroke(line([(x, y + 2) for x, y in upper]), mix(colour, "#FFB870", 0.45), 7)]
        x = left + rng.uniform(20, 70)
        while x < right - 12:
            reach, y = rng.uniform(8, 30), dip(x)
            cleft = [
                (x, y - 4),
                (x + rng.uniform(-9, 9), y + thickness * 0.5),
                (x + rng.uniform(-9, 9), y + thickness + 9),
            ]
            marks += [
                fill(
                    polygon([*cleft, (cleft[2][0] - reach, cleft[2][1]), (x - reach * 0.7, y + 8)]),
                    shade(colour, 0.4),
                    0.7,
                ),
                at(1.6, 0, stroke(line(cleft), light(colour, 0.3), 1.6)),
                stroke(line(cleft), OUTLINE, 1.5),
                [
                    stroke(
                        f"M{xy((x + rng.uniform(8, 30), y + thickness * share))}q12-2 {reach + 8:.0f} 0",
                        shade(colour, 0.4),
                        1.1,
                    )
                    for share in (0.45, 0.72)
                ],
            ]
            x += rng.uniform(46, 130)
        overhang = polygon([(x, y - 6) for x, y in lower[1:-1]] + [(x, y + 9) for x, y in lower[-2:0:-1]] or lower)
        return fill(overhang, "#2A0F1E", 0.42) + solid(path, colour, marks, depth=3)

    return join(bed(*layer, colours[i % len(colours)]) for i, layer in enumerate(layers))


def mesa(x, y, width, colour, mist, foot=290):
    """A far table mountain."""
    half, height = width / 2, foot - y
    body = (
        f"M{-half * 2.2} {height}Q{-half * 1.2} {height * .7} {-half * 1.1} {height * .45}L{-half} 8l6-8H{half * .3}"
        f"l3 9H{half}l4 {height * .4}Q{half * 1.3} {height * .75} {half * 2.4} {height}Z"
    )
    beds = join(f"M{-width * 2} {height * share:.0f}H{width * 2}" for share in (0.12, 0.3, 0.46))
    side = f"M{half * .3} 0l5 {height * .3}l-7 {height * .2}L{half} {height}H{width * 2}V0Z"
    return at(
        x,
        y,
        fill(body, colour),
        clip(body, stroke(beds, light(colour), 4, 0.5), fill(side, "#5A2A6E", 0.22)),
        fade(body, (mist, 0), (mist, 0.2), (mist, 0.85)),
    )


def basalt(rng, skyline, colours, width=34, foot=300):
    """Six-sided columns of stone, in ranks that step down from a left-to-right line."""

    def column(x, top, colour):
        half, rise = width / 2 + 1, width * 0.16
        body = f"M{-half} 0L{-half / 2} {-rise}H{half / 2}L{half} 0V{foot - top}H{-half}Z"
        joint = rng.uniform(24, 50)
        return at(
            x,
            top,
            fill(body, colour),
            fill(box(-half, 0, half / 2, foot - top, 0), light(colour, 0.14)),
            fill(box(half / 2, 0, half / 2, foot - top, 0), shade(colour, 0.45)),
            fade(box(-half, 0, half * 2, foot - top, 0), ("#150C30", 0), ("#150C30", 0.5), ("#150C30", 0.55)),
            stroke(f"M{-half} {joint:.0f}l{half / 2} {rise}h{half}l{half / 2} {-rise}", shade(colour, 0.7), 1.1),
            inked(polygon([polar(60 * i, half, rise * 1.15) for i in range(6)]), mix(colour, "#C9C4FF", 0.42), 0.8),
            stroke(body, OUTLINE, 1.8),
        )

    crest = points_of(skyline)
    for rank in range(4):
        for x in range(int(crest[0][0]) + rank % 2 * width // 2, int(crest[-1][0]), width):
            top = height_at(crest, x) + rank * 56 + rng.uniform(-12, 16)
            if top < foot - 14:
                yield column(x, top, rng.choice(colours))


def icicles(rng, left, right, y, longest=22):
    def icicle(x):
        length = longest * rng.uniform(0.3, 1)
        return inked(f"M{x - 3} {y}L{x} {y + length:.0f}L{x + 3} {y}Z", "#C6EEFF", 1, "#39648F")

    return join(icicle(x) for x in range(left, right, 7) if rng.random() < 0.8)


def rainbow(x, y, radius):
    colours = ("#FF7A8A", "#FFB45E", "#FFEE7A", "#8BE58A", "#74C8FF", "#B497FF")
    return faint(0.6, (stroke(oval(x, y, radius - i * 6), colour, 6.4) for i, colour in enumerate(colours)))


def aurora(rng, course, colour):
    """A curtain of light that rises from a left-to-right line and thins out at both ends."""
    hem = spline(points_of(course), 18)
    for i, (a, b) in enumerate(zip(hem, hem[1:])):
        height, strength = rng.uniform(44, 64), min(1, min(i, len(hem) - 2 - i) / 16)
        ray = polygon([a, (a[0] + 5, a[1] - height), (b[0] + 5, b[1] - height), b])
        yield fade(ray, *((colour, share * strength) for share in (0, 0.12, 0.35, 0.6, 0.85, 0)))


def pond(rng, x, y, radius, colour="#47C4DC", bank="#8C8794"):
    shore = [
        (x + px * radius / 100, y + py * radius / 100)
        for px, py in spline(points_of("-100,0 -72,-17 -20,-18 30,-25 84,-13 98,4 60,13 24,25 -40,22 -84,14 -100,0"), 4)
    ]
    path = polygon(shore)
    ripples = scatter(
        rng,
        12,
        (x - radius, y - radius * 0.1, x + radius, y + radius * 0.2),
        lambda px, py: stroke(f"M{xy((px, py))}h{rng.uniform(6, 20):.0f}", WHITE, 1.3, 0.7),
    )
    stones = (
        boulder(rng, *shore[i], size * 1.5, size, bank, edge=1.3)
        for i, size in ((5, 13), (3, 9), (14, 8), (18, 11), (35, 8), (33, 12), (26, 7))
    )
    return join(
        fill(path, shade(bank, 0.5)),
        clip(path, at(0, 4, fade(path, shade(colour, 0.15), light(colour))), ripples),
        stroke(path, OUTLINE, 1.4),
        stones,
    )


def nugget(rng, x, y, size, colour=GOLD):
    outer = ring(rng, (0, 0), size, size * 0.85, 6)
    face = [(px * 0.52 - size * 0.08, py * 0.5 - size * 0.08) for px, py in outer]
    path = polygon(outer)
    return at(
        x,
        y,
        inked(path, light(colour, 0.25), min(3.2, size * 0.5)),
        facets(outer, face, light(colour, 0.8), colour, mix(colour, "#6B1E10", 0.45)),
    )


def vein(rng, x, y, colour=GOLD, scale=1):
    """A few nuggets that stick out of the rock."""
    lumps = ((-11, 4, 4.5), (10, -6, 4), (0, 0, 8), (11, 7, 3.2))
    return at(
        x, y, glow(0, 0, 26, colour, 0.35), (nugget(rng, *lump, colour) for lump in lumps), sparkle(-4, -6), scale=scale
    )


def pebbles(rng, count, area, colour):
    def pebble(x, y):
        size = rng.uniform(4, 10) * (y / 380) ** 1.5
        return shadow(x + 2, y + size * 0.3, size * 0.75) + boulder(rng, x, y, size * 1.3, size * 0.8, colour, edge=1.1)

    return scatter(rng, count, area, pebble)


def patches(rng, count, area, colour, opacity=1, size=30):
    """Flat dabs that break up a plain of grass, sand or snow."""

    def dab(x, y):
        reach = size * rng.uniform(0.4, 1.2) * y / 400
        return fill(rounded(ring(rng, (x, y), reach, reach * 0.17, 7, 0.3), 30), colour, opacity)

    return scatter(rng, count, area, dab)


def waterfall(rng, x, top, bottom, width, colour="#6FD6EE"):
    half = width / 2
    sheet = (
        f"M{x - half * .8} {top}Q{x} {top - 5} {x + half * .8} {top}Q{x + half} {top + 14} {x + half} {bottom}"
        f"H{x - half}Q{x - half} {top + 14} {x - half * .8} {top}Z"
    )
    streaks = scatter(
        rng,
        int(width * 0.8),
        (x - half, top - 10, x + half, bottom),
        lambda px, py: stroke(
            f"M{xy((px, py))}v{rng.uniform(8, 34):.0f}", rng.choice((light(colour, 0.6), shade(colour, 0.2))), 1.6, 0.7
        ),
    )
    foam = join(
        oval(x + width * i / 5, bottom + rng.uniform(-2, 2), width * (0.22 - abs(i) * 0.03)) for i in range(-4, 5)
    )
    return join(
        fade(sheet, light(colour), colour, colour, colour, light(colour, 0.7)),
        clip(sheet, streaks),
        stroke(sheet, shade(colour, 0.5), 1.2),
        at(1, 2, fill(foam, light(colour))),
        fill(foam, WHITE),
    )


def motes(rng, count, area, colour):
    """Fireflies, spores or embers."""

    def mote(x, y):
        size = rng.uniform(0.8, 1.9)
        return fill(oval(x, y, size * 3), colour, 0.2) + fill(oval(x, y, size), light(colour, 0.7))

    return scatter(rng, count, area, mote)
