"""Everything that grows."""

from geometry import line, oval, points_of, polar, xy
from palette import OUTLINE, TIMBER, TIMBER_DARK, WHITE, light, mix, shade
from scenery.brush import cord, fade, glow, scatter, shadow, solid
from scenery.geometry import between, normal, ribbon, ring, scallops, spline
from svg import at, clip, fill, inked, join, stroke

SUNLIT = "#F2F58A"


def _bough(rng, width, height, teeth):
    """One skirt of a fir, with its tip at the origin."""
    hem = [
        (width * (1 - 2 * i / teeth), height * (1 + 0.2 * (1 - (1 - 2 * i / teeth) ** 2)) + rng.uniform(-2, 2))
        for i in range(teeth + 1)
    ]
    path = f"M0 0Q{xy((width * .35, height * .72))} {xy(hem[0])}"
    for a, b in zip(hem, hem[1:]):
        x, y = between(a, b, 0.5)
        notch = (x * 0.84, y - height * 0.2)
        path += f"Q{xy((x * 1.02, y))} {xy(notch)}Q{xy((x * .96, y - 2))} {xy(b)}"
    return path + f"Q{xy((-width * .35, height * .72))} 0 0Z"


def fir(rng, colour="#2F8A55", snow=None):
    """About 150 high."""
    drawn = [shadow(6, 0, 34), solid("M-6-34L-7-6Q-9-1-13 1H13Q8-1 7-6L6-34Z", "#7A4B27", depth=3)]
    for tip, width, height, teeth in (
        (-72, 45, 44, 6),
        (-94, 38, 40, 5),
        (-114, 30, 35, 5),
        (-132, 22, 29, 4),
        (-152, 14, 27, 3),
    ):
        path = _bough(rng, width, height, teeth)
        lit = at(
            -width * 0.22,
            -height * 0.1,
            fill(_bough(rng, width * 0.8, height * 0.92, teeth), colour),
            at(-width * 0.2, -2, fill(_bough(rng, width * 0.55, height * 0.85, 3), mix(colour, SUNLIT, 0.33))),
        )
        if snow:
            lit += at(0, -height * 0.26, solid(path, snow, depth=4, edge=0.8, ink=shade(colour, 0.6)))
        drawn.append(
            at(rng.uniform(-1, 1), tip, fill(path, shade(colour, 0.38)), clip(path, lit), stroke(path, OUTLINE, 1.7))
        )
    return join(drawn)


def leaf(length, colour, edge=1.1, plump=0.32):
    """Points right from the origin."""
    half = f"M0 0Q{xy((length * .35, -length * plump * 1.5))} {length:.1f} 0"
    whole = half + f"Q{xy((length * .4, length * plump * 1.4))} 0 0Z"
    return fill(whole, colour) + fill(half, mix(colour, SUNLIT, 0.3)) + stroke(whole, OUTLINE, edge)


def foliage(rng, x, y, rx, ry, colour, berries=None):
    """One round mass of leaves: a bush, or part of a crown."""

    def lobe(shift, size):
        return scallops(ring(rng, (-rx * shift, -ry * shift * 1.4), rx * size, ry * size, int(7 + rx * size / 4.5)))

    def fleck(px, py):
        tone = mix(colour, SUNLIT, 0.6) if px / rx + py / ry < -0.2 else mix(colour, SUNLIT, 0.15)
        return at(px, py, fill("M0 0Q3-4 7 0Q3 3 0 0Z", tone), turn=rng.uniform(20, 140), scale=rng.uniform(0.6, 1))

    path, area = lobe(0, 1), (-rx * 0.8, -ry * 0.8, rx * 0.8, ry * 0.6)
    return at(
        x,
        y,
        fill(path, shade(colour, 0.36)),
        clip(
            path,
            fill(lobe(0.14, 0.86), colour),
            fill(lobe(0.3, 0.55), mix(colour, SUNLIT, 0.33)),
            scatter(rng, int(rx * ry / 45), area, fleck),
        ),
        stroke(path, OUTLINE, 1.7),
        scatter(rng, int(rx / 4), area, lambda px, py: berry(px, py, berries)) if berries else "",
    )


def berry(x, y, colour):
    return inked(oval(x, y, 2.8), colour, 1) + fill(oval(x - 0.8, y - 0.9, 0.9), WHITE, 0.8)


def bush(rng, colour, berries=None):
    return shadow(4, 2, 44) + join(
        foliage(rng, *mass, colour, berries) for mass in ((0, -24, 26, 19), (-22, -11, 19, 12), (20, -10, 21, 12))
    )


def broadleaf(rng, colour="#58A83C", bark=TIMBER, fruit=None):
    """A round-crowned tree about 170 high."""
    trunk = "M-18 1Q-7-8-8-40Q-9-66-30-92L-22-98Q-8-84-2-72Q4-92 20-106L27-99Q9-76 9-46Q8-10 21 1Q8 3 2-1Q-6 4-18 1Z"
    marks = stroke("M-3-12V-30M3-36Q2-50 5-62M-4-46V-56M5-8V-18", shade(bark, 0.55), 1.3)
    masses = ((4, -140, 38, 26), (-36, -118, 30, 23), (40, -116, 30, 23), (0, -108, 32, 21))
    return join(shadow(8, 0, 44), solid(trunk, bark, marks), (foliage(rng, *mass, colour, fruit) for mass in masses))


def tuft(rng, x, y, colour, scale=1, edge=0):
    path = "M-7 0"
    for i in range(5):
        tip = ((i - 2) * 5.5 + rng.uniform(-2, 2), -rng.uniform(11, 17) + abs(i - 2) * 3)
        root = -7 + 2.8 * (i + 1)
        path += f"Q{xy((root - 3, tip[1] * .6))} {xy(tip)}Q{xy((root, tip[1] * .5))} {xy((root, -2 if i < 4 else 0))}"
    blades = fill(path, colour)
    if edge:
        blades += clip(path, at(-1.6, -1, fill(path, mix(colour, SUNLIT, 0.4)))) + stroke(path, OUTLINE, edge / scale)
    return at(x, y, blades, scale=scale)


def grass(rng, count, area, *colours):
    return scatter(rng, count, area, lambda x, y: tuft(rng, x, y, rng.choice(colours), rng.uniform(0.4, 0.8) * y / 400))


def flower(x, y, colour, scale=1, heart="#FFC22E"):
    petals = [oval(*polar(72 * i - 90, 4, 3.5, (1, -14)), 2.9) for i in range(5)]
    return at(
        x,
        y,
        stroke("M0 0Q-2-7 1-13", "#2C6B2F", 1.5),
        at(0, -2, leaf(8, "#4C9A38", 0.7), turn=-35),
        (stroke(petal, OUTLINE, 1.7) for petal in petals),
        (fill(petal, colour) for petal in petals),
        inked(oval(1, -14, 2.1), heart, 0.6),
        scale=scale,
    )


def flowers(rng, count, area, *colours):
    return scatter(rng, count, area, lambda x, y: flower(x, y, rng.choice(colours), rng.uniform(0.6, 1) * y / 400))


def lupin(x, y, colour, scale=1):
    buds = (
        inked(oval(side * (5 - i * 0.55), -18 - i * 4.6 + side, 3.9 - i * 0.25), light(colour, i * 0.07), 0.9)
        for i in range(8)
        for side in (1, -1)
    )
    leaves = (at(0, -2, leaf(17, "#3F9440"), turn=turn) for turn in (-160, -125, -50, -15))
    return at(x, y, cord("M0 0V-40", "#4C9A38", 1.5, 0.8), leaves, buds, scale=scale)


def frond(length, colour, droop=0.35):
    """A feathered leaf of palm or fern that arches to the right of the origin."""
    spine = spline(
        [(0, 0), (length * 0.35, -length * 0.17), (length * 0.72, -length * 0.08), (length, length * droop * 0.5)], 4
    )
    sides = []
    for side in (1, -1):
        path = "M0 0"
        for i, (a, b) in enumerate(zip(spine, spine[1:])):
            reach = side * length * 0.62 * ((i + 1.2) / 13) ** 0.6 * (1 - i / 12.5) ** 0.9 * 0.72
            nx, ny = normal(a, b)
            tip = (b[0] + nx * reach + (b[0] - a[0]) * 0.9, b[1] + ny * reach + (b[1] - a[1]) * 0.9)
            path += (
                f"Q{xy((a[0] + nx * reach * .8, a[1] + ny * reach * .8))} {xy(tip)}"
                f"L{xy((b[0] + nx * reach * .3, b[1] + ny * reach * .3))}"
            )
        sides.append(path + "L" + line(spine[::-1])[1:] + "Z")
    return join(
        (stroke(side, OUTLINE, 2.6) for side in sides),
        fill(sides[0], mix(colour, SUNLIT, 0.22)),
        fill(sides[1], shade(colour, 0.14)),
        stroke(line(spine), mix(colour, SUNLIT, 0.55), 1.1),
    )


def fern(colour, size=50):
    return join(
        at(0, 0, frond(size * length, colour), turn=-turn if not flip else turn, flip=flip)
        for turn, length in ((68, 1), (38, 1), (8, 0.85))
        for flip in (False, True)
    )


def palm(colour="#2FA352"):
    """About 210 high, leaning to the right."""
    spine = points_of("0,0,22 4,-60,15 18,-125,12 38,-180,10")
    rings = (stroke(f"M{xy((x - 12, y - 3))}q12 8 24 2", TIMBER_DARK, 1.4) for x, y, _ in spline(spine, 6))
    crown = (
        at(0, 0, frond(size, shade(colour, dim), 0.55), turn=turn if flip else -turn, flip=flip)
        for turn, size, dim in ((-32, 62, 0.3), (58, 62, 0.16), (24, 80, 0.06), (-4, 78, 0))
        for flip in (0, 1)
    )
    nuts = (solid(oval(x, y, 6.5), "#7A4B27", depth=2, edge=1.5) for x, y in ((-6, 7), (7, 8), (0, 13)))
    return shadow(6, 0, 28) + solid(ribbon(spine), "#B0814A", rings) + at(38, -180, crown, nuts)


def giant_leaf(colour):
    """A split jungle leaf about 100 long, pointing up."""
    half = "M0-22C12-8 36-16 39-38L17-42L40-48Q41-58 37-66L14-60L33-74Q29-84 22-90L9-78L16-96Q8-104 0-112Z"
    ribs = "M0-30Q14-30 28-27M0-42Q14-52 32-56M0-60Q10-70 23-80"
    return join(
        cord("M0 10V-26", colour, 3),
        stroke(half, OUTLINE, 3.4),
        at(
            0,
            0,
            stroke(half, OUTLINE, 3.4),
            fill(half, mix(colour, SUNLIT, 0.2)),
            stroke(ribs, mix(colour, SUNLIT, 0.5), 1.2),
            flip=True,
        ),
        fill(half, shade(colour, 0.12)),
        stroke(ribs + "M0-22V-104", mix(colour, SUNLIT, 0.4), 1.3),
    )


def vine(rng, x, y, length, colour="#4FA83F"):
    stem = spline([(x + (rng.uniform(-5, 5) if i else 0), y + length * i / 4) for i in range(5)], max(1, length // 34))
    leaves = (
        at(*point, leaf(rng.uniform(9, 13), colour, 1), turn=90 + (-1) ** i * rng.uniform(35, 65))
        for i, point in enumerate(stem)
    )
    return cord(line(stem), shade(colour, 0.2), 1.6, 0.9) + join(leaves)


def cactus(colour="#4E9E5A"):
    """About 120 high."""
    body = (
        "M-12 0V-42Q-38-42-38-66V-84C-38-96-22-96-22-84V-68Q-22-58-12-59V-108C-12-126 12-126 12-108V-46"
        "Q23-46 23-56V-68C23-80 39-80 39-68V-54Q39-29 12-29V0Q0 4-12 0Z"
    )
    ribs = stroke("M-4-2V-114M5-2V-112M-30-86V-66Q-29-51-14-50M31-70V-55Q30-38 14-38", shade(colour, 0.4), 1.2)
    spines = join(
        stroke(f"M{x} {y}l-2.5-2m2.5 2l2.5-2", "#FFF2C4", 0.9)
        for x, y in ((-4, -20), (5, -36), (-4, -60), (5, -76), (-4, -96), (-30, -74), (31, -58))
    )
    return shadow(12, 1, 30) + solid(body, colour, ribs, spines) + at(2, -107, flower(0, 0, "#FF6F9C"))


def mushroom(rng, colour, height=70, radius=46, lean=8, shine=None):
    """A spotted cap seen a little from below, on a ringed stalk. With `shine` its gills glow."""
    thick = radius * 0.3
    stalk = ribbon(
        [
            (0, thick * 0.2, thick * 0.7),
            (-lean * 0.05, -thick * 0.35, thick * 1.6),
            (-lean * 0.3, -height * 0.3, thick * 1.25),
            (lean * 0.3, -height * 0.7, thick * 0.9),
            (lean, -height, thick),
        ]
    )
    dome = "M-50 0C-54-18-30-48 0-48C32-48 54-18 50 0C44-9 22-12 0-12C-22-12-44-9-50 0Z"
    gill = shine or "#E3B98F"
    gills = join(stroke(f"M0-3L{xy(polar(angle, 52, 14))}", shade(gill, 0.35), 1) for angle in range(0, 360, 12))
    spots = (
        fill(oval(x + rng.uniform(-2, 2), y, size, size * 0.68), light(colour, 0.85))
        for x, y, size in (
            (-26, -28, 8),
            (2, -37, 7),
            (25, -25, 8.5),
            (-4, -21, 4.5),
            (-42, -14, 4),
            (43, -15, 3.5),
            (22, -41, 3),
        )
    )
    size = radius / 50
    edge = min(2, 0.7 + size * 1.4)
    skirt = solid(
        "M-7-2Q0 1 7-2Q9 6 14 10Q9 14 5 11Q0 16-4 11Q-9 14-14 10Q-9 6-7-2Z", "#FFF3DC", depth=2, edge=edge / size
    )
    return join(
        glow(lean, -height, radius * 1.7, shine, 0.55) if shine else shadow(3, 0, radius * 0.6),
        at(
            lean,
            -height,
            inked(oval(0, -1, 49, 12), gill, edge / size),
            clip(oval(0, -1, 48, 11), gills),
            scale=size,
            turn=lean * 0.4,
        ),
        solid(
            stalk,
            mix("#F0DFC2", shine or colour, 0.18),
            fade(stalk, (shade(colour), 0.6), (colour, 0), (shade(colour), 0.3)),
            depth=thick * 0.25,
            edge=edge,
        ),
        at(lean * 0.5, -height * 0.8, skirt, scale=size),
        at(lean, -height, solid(dome, colour, spots, depth=6, edge=edge / size), scale=size, turn=lean * 0.4),
    )


def toadstools(rng, colour="#E0452F", shine=None):
    """A clump of three small mushrooms."""
    return join(
        at(x, y, mushroom(rng, colour, *form, shine))
        for x, y, form in ((0, 0, (22, 14, 3)), (-14, 3, (13, 9, -4)), (13, 4, (9, 7, 3)))
    )


def birch(rng, colour="#9CCB45"):
    """About 200 high."""
    scars = (
        stroke(f"M{rng.choice((-9, 0))} {y}q4 2 {rng.uniform(7, 11):.0f} 0", "#3A3038", rng.uniform(1, 2.4))
        for y in range(-130, -4, 11)
    )
    masses = ((4, -184, 24, 22), (-20, -156, 25, 21), (24, -150, 24, 21), (-2, -134, 22, 16), (32, -112, 15, 11))
    return join(
        shadow(5, 0, 24),
        cord("M1-84Q18-92 30-112", "#F4F0E4", 3),
        solid(ribbon("0,0,15 -1,-30,11 2,-90,9 0,-150,7"), "#F4F0E4", scars, depth=3),
        (foliage(rng, *mass, colour) for mass in masses),
    )


def root(spine, colour="#7A4E2A"):
    """A limb or root through "x,y,width" points."""
    samples = spline(points_of(spine))
    grain = (
        stroke(
            line([(x + width * side, y + width * side) for x, y, width in samples[start : start + 7]]),
            shade(colour, 0.5),
            1.1,
        )
        for start in range(1, len(samples) - 3, 5)
        for side in [0.16 * (-1) ** start]
    )
    return at(2, 4, fill(ribbon(spine), "#1A1026", 0.3)) + solid(ribbon(spine), colour, grain, depth=3)


def agave(colour="#6FAE8E"):
    return join(
        shadow(2, 1, 24),
        (
            at(0, 0, leaf(length, shade(colour, dim), 1.4, 0.17), turn=-90 + side * angle)
            for angle, length, dim in ((14, 42, 0.2), (44, 38, 0.1), (72, 32, 0))
            for side in (-1, 1)
        ),
        at(0, 1, leaf(28, colour, 1.4, 0.22), turn=-90),
    )


def sedge(colour):
    """A fan of broad blades about 50 high, for the foreground."""
    blades = ((-16, -38, -26), (14, 36, -30), (-9, -24, -46), (8, 20, -50), (0, -3, -56), (-5, -14, -28), (5, 12, -30))
    return join(
        solid(
            f"M{x - 5} 0Q{x - 6} {top * .7:.0f} {tip} {top}Q{x + 5} {top * .6:.0f} {x + 5} 0Z",
            shade(colour, 0.25 - i * 0.04),
            depth=1.8,
            edge=1.5,
        )
        for i, (x, tip, top) in enumerate(blades)
    )
