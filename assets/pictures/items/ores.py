"""The forms of metals as they come out of the rock or the furnace.

Each stays within 44 units of the origin and is made of a "body" and an "accent".
"""

from items.paths import moved, oval, spiral, star, symmetric
from items.shapes import around, ball, cut, glint, line, patch, placed, plate, prism, rod, solid, sparkle

_BOULDER = "M-40,8 -31,-19 -8,-35 20,-30 38,-8 41,19 22,35 -24,34Z"
_CRAG = "M-39,30 -33,-4 -16,-18 -6,-39 18,-33 30,-8 41,8 36,33 0,38Z"


def _rock(path, role, *marks):
    return cut(path, role, *marks, table=0.58, contrast=0.4)


def _bed():
    return _rock("M-33,30 -24,18 -4,22 18,16 34,27 27,40 -25,40Z", "accent")


def lump():
    return [_rock("M-41,10 -32,-18 -10,-34 16,-28 31,-6 27,24 -4,34 -30,29Z", "body", glint(-14, -17, 7)),
            _rock("M12,24 22,9 37,11 42,27 32,37 17,36Z", "body")]


def pebbles():
    flecks = [patch(oval(x, y, 3.4, 2.4, -20), "accent") for x, y in ((8, -12), (-26, 22), (-12, 17), (26, 23))]
    return [solid("M-21,-6 C-24,-30 -4,-40 12,-33 30,-25 30,-2 18,6 4,14 -18,10 -21,-6Z", "body",
                  *flecks, glint(-6, -23, 6)),
            solid("M2,18 C4,0 24,-4 35,6 47,18 42,34 24,35 10,36 1,30 2,18Z", "body", *flecks, tone=-0.15),
            solid("M-42,20 C-42,2 -22,-4 -8,3 8,12 8,34 -12,37 -30,39 -42,33 -42,20Z", "body",
                  *flecks, glint(-27, 10, 5), tone=0.15)]


def veined():
    vein = "M-44,2 -20,-4 -8,8 10,-8 22,-6 36,-22 M-8,8 -4,22 8,38 M10,-8 2,-22 4,-36 M22,-6 30,10 44,14"
    return [_rock(_BOULDER, "body", line(moved(vein, 1, 2), "body", 10, -0.6), line(vein, "accent", 8),
                  line(moved(vein, -1, -1.5), "accent", 2.5, 0.55), glint(-18, -19, 5))]


def studded():
    studs = ((3, -15, 12, 10), (-17, 15, 13, 40), (22, 16, 10, -15))
    return [_rock(_CRAG, "body"),
            *(cut(moved(star(5, size), x, y, turn), "accent", table=0.45) for x, y, size, turn in studs),
            sparkle(-2, -20, 7)]


def slabs():
    slab = plate("M-38,-4 -14,-17 22,-16 39,-4 38,7 10,19 -20,16 -37,7Z", "body",
                 patch("M-40,-5 -14,-19 22,-18 41,-5 9,7 -20,4Z", "body", 0.3),
                 patch("M9,7 41,-5 41,9 10,21Z", "body", -0.45),
                 line("M-36,-3 -20,4 9,7", "accent", 2.5), line("M-12,-8 2,-5 12,-9", "body", 2, -0.25))
    return [*placed([slab], 0, 19, scale=1.06), *placed([slab], 4, 1, 7, 0.92), *placed([slab], -4, -18, -9, 0.76)]


def nugget():
    pits = [patch(oval(x, y, r, r * 0.7, -25), "body", -0.4) for x, y, r in ((14, -8, 6), (-14, 14, 5), (4, 18, 3))]
    return [solid("M-38,4 C-44,-12 -30,-22 -19,-20 -17,-38 6,-41 15,-29 32,-34 43,-16 35,-3 47,10 36,29 21,26 "
                  "12,40 -8,39 -14,31 -32,37 -46,20 -38,4Z", "body", *pits,
                  line("M-19,-20 Q-17,-11 -9,-8 M35,-3 Q31,4 24,5", "body", 3, -0.45),
                  glint(-3, -25, 7), glint(-29, -8, 4), depth=1.3)]


def ingot():
    return [plate("M-43,12 -35,-9 15,-29 35,-20 44,2 -13,31Z", "body",
                  patch("M-37,-9 15,-31 37,-20 -14,4Z", "body", 0.42),
                  patch("M-14,4 37,-20 46,2 -13,33Z", "body", -0.35),
                  patch("M-19,-9 14,-23 22,-19 -12,-4Z", "accent", -0.1),
                  patch("M8,-6 17,-10 13,19 4,23Z M21,-12 24,-14 21,15 18,16Z", "body", -0.05),
                  line("M-33,-8 -14,4 33,-19 M-14,4 -13,26", "body", 2.2, 0.85), sparkle(-14, 3, 10))]


def ingots():
    return [shape for x, y in ((-10, 6), (13, 19), (0, -12)) for shape in placed(ingot(), x, y - 2, scale=0.74)]


def cubes():
    cube = plate("M0,-26 24,-14 24,14 0,27 -24,14 -24,-14Z", "body",
                 patch("M0,-28 26,-14 0,-1 -26,-14Z", "body", 0.5), patch("M0,-1 26,-14 26,15 0,29Z", "body", -0.42),
                 line("M-18,-2 -6,4 M-18,6 -6,12", "accent", 2), line("M-22,-13 0,-1 0,22", "body", 2, 0.85))
    return [*placed([cube], 2, -12, 12, 1.1), *placed([cube], -22, 17, -14, 0.78), *placed([cube], 22, 21, 4, 0.68)]


def bubbles():
    globes = ((-10, -18, 20), (20, -8, 18), (-26, 12, 16), (26, 21, 15), (-1, 16, 23))
    return [ball(x, y, r, "body", line(oval(x - 2, y - 3, r * 0.58), "accent", 2.6)) for x, y, r in globes]


def columns():
    column = plate("M-14,0 -7,-7 7,-7 14,0 14,42 7,48 -7,48 -14,42Z", "body",
                   patch("M-15,0 -6,7 -6,50 -15,50Z", "body", 0.25), patch("M15,0 6,7 6,50 15,50Z", "body", -0.45),
                   patch("M-15,0 -7,-8 7,-8 15,0 6,7 -6,7Z", "accent"), line("M-6,24 1,27 6,24", "body", 2, -0.5))
    return [shape for x, y, scale in ((2, -34, 1.15), (-24, -14, 1), (26, -4, 0.85), (0, 3, 0.8))
            for shape in placed([column], x, y, scale=scale)]


def ammonite():
    ribs = around(14, line("M0,-19 Q5,-29 1,-42", "body", 2.6, -0.4))
    coil = moved(spiral(3, 37, 2.4), turn=-20)
    return placed([solid("M30,22 C12,46 -28,38 -33,6 -38,-24 -14,-42 12,-38 42,-32 52,0 46,26Z", "body",
                         *ribs, patch(oval(0, 0, 15), "accent"), line(coil, "ink", 3), glint(-15, -24, 6))], -6, 1)


def resin():
    beetle = [line("M-12,-5 12,9 M12,-5 -12,9 M-13,2 13,2 M-5,-19 0,-12 5,-19", "accent", 2.4),
              patch(oval(0, 3, 7.5, 10), "accent"), patch(oval(0, -10, 4.5), "accent")]
    return [solid("M8,-42 C14,-24 35,-12 34,12 33,46 -32,48 -34,12 -35,-14 -6,-22 8,-42Z", "body",
                  patch(oval(2, 13, 22, 20), "body", 0.35), *placed(beetle, 2, 13, 30),
                  line("M-24,6 Q-22,-9 -8,-18", "white", 4.5))]


def puddle():
    return [solid("M-42,20 C-42,8 -28,10 -24,-2 -18,-22 12,-22 18,-2 22,10 42,6 42,21 42,32 24,30 14,34 "
                  "0,40 -12,33 -22,32 -34,31 -42,28 -42,20Z", "body",
                  line("M-26,20 Q-12,16 -4,21 8,25 26,18", "accent", 4), glint(-9, -5, 8)),
            ball(26, -22, 11, "body"), ball(-24, -30, 7, "body")]


def stalagmites():
    cone = solid(symmetric("M0,-40 Q5,-40 7,-22 12,-18 11,-4 18,2 17,16 24,24 22,33 12,39 0,39"), "body",
                 line("M-8,-21 Q0,-16 8,-21 M-12,-3 Q0,4 12,-3 M-18,16 Q0,25 18,16", "accent", 3), glint(-5, 7, 4))
    return [*placed([cone], 24, 7, 6, 0.74), *placed([cone], -2, -2), *placed([cone], -28, 18, -6, 0.55)]


def dendrite():
    boughs = "M0,28 Q-4,4 2,-10 L-2,-36 M-1,14 Q-24,10 -30,-10 M-22,4 -37,8 M0,4 Q24,4 31,-16 M20,0 35,8 " \
             "M1,-12 -18,-25 M1,-16 17,-31"
    return [rod(boughs, "body", 10), _bed(), sparkle(-3, -33, 8)]


def meteorite():
    craters = [shape for x, y, r in ((12, -12, 11), (-17, 6, 9), (12, 19, 7), (-14, -21, 5))
               for shape in (patch(oval(x + 1, y + 2, r + 1.5), "body", 0.4), patch(oval(x, y, r), "body", -0.65),
                             patch(oval(x + 1.5, y + 2, r * 0.62), "accent"))]
    return [solid("M-38,-6 Q-36,-28 -16,-34 0,-44 18,-35 38,-28 39,-6 44,14 26,28 14,42 -8,37 -28,36 -34,18 "
                  "-43,8 -38,-6Z", "body", *craters, depth=1.3)]


def molten():
    cracks = "M-2,2 -14,-14 -10,-36 M-2,2 18,-8 34,-24 M18,-8 42,10 M-2,2 4,20 -4,38 M4,20 28,30 M-2,2 -22,12 -42,4"
    return [_rock(moved(star(9, 41), turn=12), "body", line(cracks, "accent", 8, -0.2), line(cracks, "accent", 3, 0.6),
                  patch(moved(star(6, 17, 12), -1, 2), "accent"), patch(oval(-1, 2, 8), "accent", 0.8))]


def geode():
    teeth = [*around(10, patch("M-9,-29 9,-29 0,-11Z", "accent"), patch("M-9,-29 0,-29 0,-11Z", "accent", 0.5))]
    return [_rock(moved(star(9, 41), 1, 1), "body"),
            *placed([plate(oval(0, 0, 33), "chalk"), plate(oval(0, 0, 27), "accent", *teeth, tone=-0.6)], -4, -3),
            sparkle(4, 7, 9)]


def agate():
    edge = "M-40,6 C-44,-20 -14,-30 6,-36 30,-42 44,-20 39,4 34,28 10,38 -12,36 -30,34 -38,22 -40,6Z"
    bands = ((0.86, "body", 0.1), (0.68, "accent", 0.3), (0.54, "body", -0.3), (0.36, "accent", 0), (0.2, "body", 0.7))
    return [plate(edge, "body", *(patch(moved(edge, -1, -2, scale=scale), role, tone) for scale, role, tone in bands),
                  glint(-20, -16, 7), tone=-0.5)]


def rosette():
    petal = solid("M0,4 C-22,-8 -26,-30 -10,-36 L0,-42 10,-36 C26,-30 22,-8 0,4Z", "body", depth=0.7, tone=-0.12)
    inner = solid("M0,2 C-18,-4 -18,-22 0,-27 18,-22 18,-4 0,2Z", "body", depth=0.6, tone=0.2)
    return [*around(6, petal), *around(4, inner, start=30), cut(star(6, 10), "accent")]


def shard():
    return [cut("M26,-43 31,-8 12,26 -24,42 -27,10 -6,-22Z", "body", line("M-14,6 -1,-15 15,-29", "accent", 3),
                table=0.35),
            cut("M38,12 36,32 18,40 22,24Z", "body", table=0.2)]


def cluster():
    return [prism(-10, 28, 54, 23, -30, "body"), prism(10, 28, 50, 22, 34, "body"), prism(0, 28, 71, 29, 3, "body"),
            _bed(), sparkle(-6, -22, 8)]


def needles():
    spray = ((-72, 43), (72, 43), (-48, 54), (48, 54), (-24, 64), (24, 64), (0, 68))
    return [*(prism(0, 26, length, 15, turn, "body") for turn, length in spray),
            ball(0, 27, 13, "accent")]


def twin():
    return [prism(0, 0, 47, 26, turn, "body") for turn in (-48, 132, 42, 222)] + [cut(star(4, 19), "accent")]


def wand():
    return [prism(-8, 12, 36, 19, 92, "accent"), prism(-6, 16, 40, 18, -28, "accent"),
            prism(-22, 32, 88, 33, 33, "body"), sparkle(4, -19, 9)]


def hopper():
    steps = [cut(moved("M0,-33 43,0 0,33 -43,0Z", 0, y, scale=scale), role, table=0.74)
             for y, scale, role in ((10, 1, "accent"), (0, 1, "body"), (-8, 0.7, "accent"), (-13, 0.62, "body"),
                                    (-22, 0.34, "accent"), (-27, 0.3, "body"))]
    return [*steps, sparkle(-24, -6, 8)]
