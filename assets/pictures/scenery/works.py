"""What miners build: the railway, the camp and the gear that lies around."""

import math

from geometry import line, oval, points_of, polar, polygon, xy
from palette import (
    CRYSTAL, GOLD, IRON, OAK, OUTLINE, PARCHMENT, STEEL_DARK, TIMBER, TIMBER_DARK, WHITE, light, mix, shade,
)
from scenery import land
from scenery.brush import LAMPLIGHT, cord, fade, glow, rivet, shadow, solid, sparkle
from scenery.geometry import box, ribbon, rounded, spline
from svg import at, clip, fill, inked, join, part, stroke


def beam(rng, start, end, width, colour=OAK, edge=2):
    """A hewn timber with grain and a knot."""
    length, half = math.dist(start, end), width / 2
    corners = [(0, -half), (length / 2, -half), (length, -half), (length, half), (length / 2, half), (0, half)]
    path = rounded(
        [(x + rng.uniform(-1, 1) * width * 0.07, y + rng.uniform(-1, 1) * width * 0.06) for x, y in corners], 2.5
    )
    turn = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    lit_side = 1 if 45 < turn <= 180 or turn < -135 else -1
    grain = [
        stroke(
            f"M{xy((rng.uniform(-.1, .8) * length, rng.uniform(-.6, .6) * half))}"
            f"q{length * .12:.1f} {rng.uniform(-2, 2):.1f} {length * rng.uniform(.2, .35):.1f} 0",
            shade(colour, 0.45),
            0.9,
        )
        for _ in range(int(length * width / 380))
    ]
    if width > 14:
        knot = rng.uniform(0.25, 0.75) * length
        grain.append(inked(oval(knot, 0, 4.5, 2.2), shade(colour, 0.3), 1, shade(colour, 0.6)))
        grain.append(fill(f"M-2-3L13-1L-2 1ZM{length + 2:.1f} 0l-15 2l15 2Z", shade(colour, 0.7)))
    tones = (
        stroke(f"M0 {half * side:.1f}H{length:.1f}", tone, width * 0.42)
        for side, tone in ((lit_side, light(colour, 0.3)), (-lit_side, shade(colour)))
    )
    return at(*start, fill(path, colour), clip(path, tones, grain), stroke(path, OUTLINE, edge), turn=turn)


def plate(x, y, width, height):
    bolts = (rivet(x + dx * (width / 2 - 4), y + dy * (height / 2 - 4), 1.5) for dx in (-1, 1) for dy in (-1, 1))
    return solid(box(x - width / 2, y - height / 2, width, height), STEEL_DARK, depth=2, edge=1.6) + join(bolts)


def lantern(colour=LAMPLIGHT, metal=IRON, reach=58):
    """Hangs from the origin, 42 long."""
    glass = "M-7 14C-13 20-12 30-7 35H7C12 30 13 20 7 14Z"
    return join(
        glow(0, 25, reach, colour, 0.72),
        cord(oval(0, 4, 3.5), metal, 1.2, 0.9),
        inked(glass, colour, 1.6),
        fill(oval(0, 25, 7, 8.5), light(colour, 0.6)),
        fill("M0 18Q6 26 3 30Q0 33-3 30Q-6 26 0 18Z", WHITE),
        stroke("M-4 14Q-8 25-4 35M4 14Q8 25 4 35", shade(colour, 0.55), 0.9),
        solid("M-11 15Q-8 9-3 7H3Q8 9 11 15Z", metal, depth=1.6, edge=1.5),
        solid("M-8 35H8L10 40H-10Z", metal, depth=1.4, edge=1.5),
    )


def crystal(x, y, width, height, colour=CRYSTAL, turn=0, edge=1.8):
    w, shoulder = width / 2, -height + width * 0.75
    tip, left, right = (-w * 0.1, -height), (-w, shoulder), (w, shoulder + w * 0.2)
    near_left, near_right = (-w * 0.45, shoulder + w * 0.35), (w * 0.4, shoulder + w * 0.45)
    body = polygon([(-w * 0.75, 0), left, tip, right, (w * 0.75, 0), (0, w * 0.25)])
    deep = mix(colour, "#2A1C80", 0.45)
    return at(
        x,
        y,
        fade(body, light(colour, 0.3), colour, mix(colour, deep, 0.6)),
        fill(polygon([(-w * 0.75, 0), left, near_left, (-w * 0.33, w * 0.14)]), light(colour, 0.5)),
        fill(polygon([(w * 0.75, 0), right, near_right, (w * 0.3, w * 0.15)]), deep),
        fill(polygon([left, tip, near_left]), light(colour, 0.9)),
        fill(polygon([near_left, tip, near_right]), light(colour, 0.55)),
        fill(polygon([near_right, tip, right]), colour),
        fill(
            polygon(
                [
                    (-w * 0.41, shoulder * 0.5),
                    (w * 0.37, shoulder * 0.7),
                    (w * 0.36, shoulder * 0.56),
                    (-w * 0.39, shoulder * 0.36),
                ]
            ),
            WHITE,
            0.28,
        ),
        stroke(line([(-w * 0.38, shoulder * 0.3), near_left, near_right]), WHITE, edge * 0.5, 0.8),
        stroke(body, OUTLINE, edge),
        turn=turn,
    )


def crystals(colour=CRYSTAL, edge=1.6):
    """A glowing cluster about 60 high."""
    shards = ((-9, 0, 15, 42, -24), (10, 0, 16, 46, 22), (0, 1, 20, 62, -2), (-15, 3, 11, 24, -52), (13, 4, 12, 25, 48))
    return join(
        glow(0, -22, 58, colour, 0.5),
        (crystal(x, y, w, h, colour, turn, edge) for x, y, w, h, turn in shards),
        sparkle(-6, -50, 7),
    )


def gem(x, y, size, colour, turn=0):
    """A cut stone, 2 x `size` wide."""
    return at(x, y, part("gem", fill=colour, stroke_width=round(min(2, 19 / size), 2)), scale=size / 10, turn=turn)


def wheel(x, y, rx, ry):
    spokes = join(line([(x, y), polar(angle, rx * 0.7, ry * 0.7, (x, y))]) for angle in range(15, 375, 60))
    return join(
        inked(oval(x - 3, y - 0.5, rx, ry), shade(IRON)),
        solid(oval(x, y, rx, ry), "#7C88A0", depth=2),
        inked(oval(x, y, rx * 0.66, ry * 0.7), "#262B3A", 1),
        stroke(spokes, "#7C88A0", 1.7),
        rivet(x, y, 2.6, GOLD),
    )


def cart(rng, load=GOLD, jewels=(CRYSTAL, "#F0476B"), colour="#A8622E"):
    """A heaped ore cart that rolls towards the viewer's left, about 95 wide."""
    heap = (
        (-2, -84, 10),
        (14, -80, 9),
        (-17, -77, 10),
        (28, -74, 9),
        (-30, -66, 9),
        (0, -71, 10),
        (17, -67, 9),
        (-15, -62, 9),
        (2, -59, 8),
    )
    front, side = "M-44-58L10-54L5-11L-37-14Z", "M10-54L46-68L41-29L5-11Z"
    seams = stroke("M-44-42L10-38M-42-28L8-24M-30-35l12 1M-14-19l10 .6M-20-47l14 1", shade(colour, 0.55), 1.1)
    return join(
        at(4, -3, shadow(0, 0, 54, 0.35), turn=-9),
        wheel(-26, -10, 8, 12),
        glow(0, -72, 56, load, 0.5),
        inked("M-44-58L-8-72L46-68L10-54Z", shade(load, 0.6)),
        crystal(18, -74, 11, 28, jewels[0], 20, 1.5),
        (land.nugget(rng, *lump, load) for lump in heap),
        gem(-21, -70, 7.5, jewels[1], -20),
        solid(front, colour, seams, depth=3),
        inked(side, shade(colour, 0.35)),
        stroke("M9-38L44-54M7-24L42-41", shade(colour, 0.7), 1.1),
        cord("M-41-56L-35-15L5-12L40-30L44-65M9-53L5-12", STEEL_DARK, 4.2, 1.3),
        cord("M-45-58L10-54L47-68", "#8794AC", 6, 1.6),
        (rivet(x, y, 1.3) for x, y in points_of("-39,-57.5 -17,-56 6,-54.5 28,-61 -38,-36 7,-33 -35,-17 -15,-13.5")),
        wheel(37, -22, 7.5, 11.5),
        wheel(16, -9, 9, 13.5),
        sparkle(-8, -90, 8),
        sparkle(30, -80, 5),
    )


def railway(rng, course, sleeper=TIMBER):
    """Rails through "x,y,gauge" points, from far to near."""
    spine = points_of(course)
    drawn, last = [], None
    for x, y, gauge in spline(spine, 40):
        if last is None or math.hypot((x - last[0]) * 0.45, y - last[1]) > gauge * 0.24:
            last, reach, tilt = (x, y), gauge * rng.uniform(0.74, 0.84), gauge * 0.075
            drawn.append(shadow(x + 2, y + gauge * 0.06, reach, 0.14))
            drawn.append(
                beam(
                    rng,
                    (x - reach, y - tilt),
                    (x + reach, y + tilt),
                    gauge * 0.125,
                    shade(sleeper, rng.uniform(0, 0.15)),
                    min(1.8, gauge / 32),
                )
            )
    for side in (-1, 1):
        rail = [(x + side * gauge / 2, y + side * gauge * 0.04 - 1, gauge * 0.075) for x, y, gauge in spine]
        top = ribbon([(x - 0.6, y - width * 0.3, width * 0.45) for x, y, width in rail])
        drawn += [
            at(2, 2, fill(ribbon(rail), OUTLINE, 0.35)),
            inked(ribbon(rail), STEEL_DARK, 1.6),
            fill(top, "#D5DDEA"),
        ]
    return join(drawn)


def barrel(colour=OAK):
    body = "M-15-40Q-23-20-15-1Q0 5 15-1Q23-20 15-40Z"
    return join(
        shadow(5, 1, 24),
        solid(
            body,
            colour,
            stroke("M-8-38Q-12-20-8 2M1-38V3M9-38Q13-20 9 2", shade(colour, 0.55), 1),
            cord("M-21-31Q0-24 21-31M-21-12Q0-4 21-12", STEEL_DARK, 3.4, 1),
        ),
        inked(oval(0, -40, 15, 4.5), light(colour, 0.25), 1.8),
        stroke("M-9-41H10M-6-38.5H7", shade(colour), 0.8),
    )


def crate(rng, colour="#C58F4E"):
    frame = (
        ((-15, -4), (15, -31)),
        ((-15, -35), (-15, 0)),
        ((15, -35), (15, 0)),
        ((-19, -32), (19, -32)),
        ((-19, -3), (19, -3)),
    )
    return join(
        shadow(6, 0, 29),
        inked("M18-35L28-41V-8L18 0Z", shade(colour, 0.4), 1.6),
        inked("M-18-35L-7-41H28L18-35Z", light(colour), 1.6),
        inked(box(-17, -34, 34, 33), shade(colour, 0.25)),
        stroke("M-6-33V-2M5-33V-2", shade(colour, 0.6), 1),
        (beam(rng, *ends, 6.5, colour, 1.4) for ends in frame),
    )


def signpost(rng):
    """A weathered board on a post: scenery, so it points nowhere and carries nothing that looks like a button."""
    board = "M-21-63H21L23-41H-22Z"
    grain = stroke("M-16-57H6M10-57H16M-12-48H15", "#9A6A36", 0.9)
    nails = join(rivet(x, -52, 1.4, TIMBER_DARK) for x in (-16, 16))
    return join(
        shadow(4, 0, 14),
        beam(rng, (1, -70), (-1, 0), 8, TIMBER, 1.7),
        at(0, 0, solid(board, "#D9A662", grain, nails, depth=2.4, edge=1.8), turn=4),
    )


def fence(rng, posts, colour=OAK):
    feet = points_of(posts)
    rails = (
        beam(rng, (a[0] - 5, a[1] - lift), (b[0] + 5, b[1] - lift + rng.uniform(-2, 2)), 5.5, shade(colour, 0.12), 1.4)
        for a, b in zip(feet, feet[1:])
        for lift in (12, 25)
    )
    return join(
        rails,
        (shadow(x + 3, y, 9) + beam(rng, (x + rng.uniform(-2, 2), y - 35), (x, y), 8, colour, 1.6) for x, y in feet),
    )


def ladder(rng, height):
    rungs = (beam(rng, (-12, -y), (12, -y + rng.uniform(-2, 2)), 4, OAK, 1.3) for y in range(10, height - 4, 13))
    return join((beam(rng, (x, -height), (x, 0), 4.5, TIMBER, 1.4) for x in (-8, 8)), rungs)


def headframe(rng):
    """A winding tower with its wheel, 110 high."""
    struts = (((-22, -8), (16, -44)), ((22, -8), (-16, -44)), ((-16, -46), (11, -76)), ((16, -46), (-11, -76)))
    spokes = join(line([(0, -92), polar(angle, 19, centre=(0, -92))]) for angle in range(10, 370, 45))
    return join(
        cord("M18-98L52 0", "#D9BC84", 1.2, 0.8),
        (beam(rng, *ends, 4.5, TIMBER, 1.4) for ends in struts),
        cord(spokes, STEEL_DARK, 1.6, 0.9),
        cord(oval(0, -92, 19), "#C8502F", 4),
        rivet(0, -92, 4, GOLD),
        (beam(rng, (side * 11, -80), (side * 25, 0), 7, OAK, 1.6) for side in (-1, 1)),
        beam(rng, (-23, -45), (23, -45), 6, OAK, 1.6),
        beam(rng, (-22, -79), (22, -79), 7, OAK, 1.6),
    )


def cottage(roof="#C8502F", wall="#F1D9A6"):
    """A half-timbered house with its lamps lit, 70 wide."""
    tiles = stroke(
        "M-4-50H40M0-42H44M4-34H48M8-58l3 8M22-58l3 8M17-50l3 8M31-50l3 8M12-42l3 8M26-42l3 8", shade(roof, 0.45), 1
    )
    return join(
        shadow(6, -1, 42),
        solid(box(16, -70, 9, 18), "#8D8390", depth=2, edge=1.6),
        inked("M6 0V-30H38V-2Z", shade(wall, 0.35), 1.8),
        inked("M-32 0V-30L-13-54L6-30V0Z", wall, 1.8),
        stroke("M-31-29H5M-29-28V-1M3-28V-1", TIMBER, 2.4),
        solid("M-13-59H27Q34-40 45-27H7Q-5-40-13-59Z", roof, tiles, depth=2.5, edge=1.8),
        cord("M-37-26Q-22-40-13-58Q-5-40 7-27", shade(roof, 0.15), 3.4),
        glow(-13, -12, 30),
        glow(22, -15, 22),
        inked("M-20 0V-15C-20-25-6-25-6-15V0Z", "#FFD66B", 1.6),
        inked(oval(-13, -37, 3.8), "#FFE9A0", 1.3),
        inked(box(15, -21, 14, 12), "#FFE08A", 1.4),
        stroke("M22-21v12M15-15h14", OUTLINE, 1),
    )


def flame(colour="#FF6A1F", edge=2):
    """About 60 high."""
    path = (
        "M0 0C-18 0-25-14-20-27Q-18-33-19-40Q-12-37-10-30C-11-44-4-54 6-62C3-50 10-46 13-37Q17-40 17-46"
        "C28-30 26 0 0 0Z"
    )
    return join(
        glow(0, -24, 42, "#FFA82E", 0.7),
        inked(path, colour, edge),
        at(0, -1, fill(path, "#FFB52E"), scale=0.72, flip=True),
        at(0, -2, fill(path, "#FFF3A8"), scale=0.4),
    )


def campfire(rng):
    stones = (land.boulder(rng, *polar(angle, 25, 7), 12, 9, "#8C8794", edge=1.3) for angle in range(0, 181, 36))
    return join(
        glow(0, 0, 90, "#FF9A3C", 0.6, 0.35),
        beam(rng, (-19, 1), (15, -9), 7, TIMBER, 1.5),
        beam(rng, (19, 1), (-15, -9), 7, TIMBER, 1.5),
        at(0, -4, flame(), scale=0.66),
        stones,
    )


def tent(rng, colour="#D8542F"):
    """Lit from within, 120 wide."""
    stripes = stroke("M6-68Q16-30 46 0M32-66Q42-30 70-4", PARCHMENT, 8)
    return join(
        shadow(16, 0, 74),
        solid("M-14-70Q16-62 46-66Q58-28 84-8L28 1Z", shade(colour, 0.12), stripes),
        solid("M-14-70Q-28-26-58 0H30Q0-26-14-70Z", colour),
        inked("M-14-52Q-18-18-34 0H8Q-10-18-14-52Z", "#FFD66B", 1.6),
        glow(-13, -12, 42),
        cord("M-14-70V-92", TIMBER, 2.4),
        inked("M-12-92Q0-93 10-86Q0-86-12-80Z", GOLD, 1.4),
        land.cap(rng, points_of("-16,-70 16,-66 47,-67"), "#F2F8FF", 9, 12),
        stroke("M-15-68L-70 4", TIMBER_DARK, 1),
    )


def dynamite():
    sticks = (solid(box(x, -26, 8, 26, 3), "#D8402F", depth=2, edge=1.4) for x in (-12, 4, -4))
    return join(cord("M0-26q0-10 9-10", "#E8D2A0", 1.2, 0.8), sticks, cord("M-12-12Q0-9 12-12", "#3A2A22", 3, 0.5))


def beehive(rng):
    coils = (
        solid(box(-reach, y, reach * 2, 10, 6), "#E8B64A", depth=2, edge=1.5)
        for y, reach in ((-54, 8), (-48, 14), (-40, 18), (-32, 20), (-24, 20))
    )
    return join(
        shadow(3, 0, 24),
        (beam(rng, (x, -14), (x * 1.2, 0), 5, TIMBER, 1.4) for x in (-13, 13)),
        coils,
        beam(rng, (-24, -13), (24, -13), 5, OAK, 1.4),
        fill("M-5-16C-5-26 5-26 5-16Z", OUTLINE),
    )


def masonry(rng, left, right, top, bottom, colour, course=23):
    """A wall of dressed blocks under a projecting frieze."""
    drawn = [inked(box(left + 3, top + 3, right - left - 6, bottom - top), shade(colour, 0.7))]
    for y in range(top + 14, bottom, course):
        joints = [left, *range(left + rng.randint(26, 54), right - 24, 50), right]
        for start, end in zip(joints, joints[1:]):
            crack = stroke(f"M{start + 16} {y}l4 8l-3 6", shade(colour, 0.6), 1) if rng.random() < 0.3 else ""
            tone = mix(colour, rng.choice(("#3F6A3A", "#2C3A48", "#7A8262")), rng.uniform(0, 0.45))
            drawn.append(
                solid(box(start, y + rng.uniform(-1, 1), end - start, course, 5), tone, crack, depth=2, edge=1.6)
            )
    key = join(f"M{x} {top + 12}v-8h10v5h-5" for x in range(left + 2, right - 8, 17))
    return join(
        drawn,
        fill(box(left, top + 14, right - left, 9), "#10201E", 0.4),
        solid(
            box(left - 7, top, right - left + 14, 16, 4),
            light(colour, 0.1),
            stroke(key, shade(colour, 0.55), 1.5),
            depth=2,
        ),
    )
