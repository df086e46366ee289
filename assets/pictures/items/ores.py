"""The forms of metals as they come out of the rock or the furnace.

Each stays within 44 units of the origin and is made of a "body" and an "accent".
"""

from geometry import star
from items.paths import moved, oval, spiral, symmetric
from items.shapes import around, ball, cut, glint, line, patch, placed, plate, prism, rod, solid, sparkle

_BOULDER = "M-40,8 -31,-19 -8,-35 20,-30 38,-8 41,19 22,35 -24,34Z"


def _rock(path, role, *marks):
    return cut(path, role, *marks, table=0.58, contrast=0.4)


def _flake(x, y, size):
    flake = moved("M-10,-3 2,-9 10,1 -3,8Z", x, y, x * 3, size / 8)
    return patch(flake, "accent")


def _bed():
    return _rock("M-33,30 -24,18 -4,22 18,16 34,27 27,40 -25,40Z", "accent")


def lump():
    return [_rock("M-41,10 -32,-18 -10,-34 16,-28 31,-6 27,24 -4,34 -30,29Z", "body", glint(-14, -17, 7)),
            _rock("M12,24 22,9 37,11 42,27 32,37 17,36Z", "body")]


def rubble():
    return [_rock("M-20,-8 -13,-31 8,-37 25,-22 24,2 -4,12Z", "body", _flake(3, -19, 6), glint(-7, -26, 4)),
            _rock("M0,18 14,-1 33,1 43,19 34,35 8,36Z", "body", _flake(25, 15, 5)),
            _rock("M-43,20 -34,0 -14,-3 2,12 -3,34 -32,37Z", "body", _flake(-22, 14, 6))]


def veined():
    veins = ("M-44,10 -24,-2 -12,0 2,-14 14,-14 28,-30 36,-18 20,-3 8,-3 -6,12 -20,10 -38,24Z",
             "M-2,38 8,20 22,17 32,5 44,4 42,13 34,14 26,25 15,27 12,38Z")
    seams = [shape for vein in veins for shape in (
        line(vein, "body", 3.5, -0.7), patch(vein, "accent", 0.55), patch(moved(vein, 1, 2.5), "accent"))]
    return [_rock(_BOULDER, "body", *seams, _flake(-15, -18, 5), sparkle(4, -9, 9))]


def studded():
    """A crag with crystals breaking out of one flank."""
    return [prism(8, 8, 52, 22, 22, "accent"), prism(10, 18, 38, 19, 62, "accent"),
            _rock("M-42,28 -37,-6 -24,-28 -6,-24 5,2 24,16 32,35 -6,40Z", "body",
                  _flake(-20, -2, 6), _flake(-4, 20, 7), _flake(-25, 20, 4)), sparkle(18, -22, 8)]


def slabs():
    slab = plate("M-38,-4 -14,-17 22,-16 39,-4 38,7 10,19 -20,16 -37,7Z", "body",
                 patch("M-40,-5 -14,-19 22,-18 41,-5 9,7 -20,4Z", "body", 0.3),
                 patch("M9,7 41,-5 41,9 10,21Z", "body", -0.45),
                 line("M-36,-3 -20,4 9,7", "accent", 2.5), line("M-12,-8 2,-5 12,-9", "body", 2, -0.25))
    return [*placed([slab], 0, 19, scale=1.06), *placed([slab], 4, 1, 7, 0.92), *placed([slab], -4, -18, -9, 0.76)]


def nugget():
    def knob(path, *marks):
        return cut(path, "body", *marks, table=0.5, contrast=0.7)

    return [knob("M-4,-22 6,-38 25,-37 37,-21 33,-2 10,2Z"),
            knob("M-42,6 -35,-13 -19,-17 -10,-27 8,-22 17,-9 29,-4 31,15 16,29 -3,27 -17,35 -36,27Z",
                 line("M-19,-17 -14,-8 M-3,27 -5,18 M17,-9 11,-3", "body", 2.4, -0.65), sparkle(-20, -3, 11)),
            knob("M17,28 24,16 37,15 43,27 36,38 23,38Z")]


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


def quicksilver():
    """Liquid metal welling out of a hollow stone."""
    return [_rock("M-41,-2 -26,-13 26,-13 41,-2 35,24 18,38 -20,38 -36,22Z", "accent"),
            solid("M-34,-5 C-34,-20 34,-20 34,-5 34,2 24,3 23,8 22,22 11,21 11,10 10,4 -2,5 -3,12 -1,36 -18,36 -16,12 "
                  "-17,2 -34,4 -34,-5Z", "body", line("M-16,-7 Q0,1 18,-7", "body", 3, -0.4), glint(-22, -7, 5, -10)),
            solid(moved(symmetric("M0,-14 C4,-6 10,-2 10,4 10,16 0,14 0,14"), 1, -29), "body", glint(-2, -27, 3),
                  depth=0.6)]


def stalagmites():
    cone = solid(symmetric("M0,-40 Q5,-40 7,-22 12,-18 11,-4 18,2 17,16 24,24 22,33 12,39 0,39"), "body",
                 line("M-8,-21 Q0,-16 8,-21 M-12,-3 Q0,4 12,-3 M-18,16 Q0,25 18,16", "accent", 3), glint(-5, 7, 4))
    return [*placed([cone], 24, 7, 6, 0.74), *placed([cone], -2, -2), *placed([cone], -28, 18, -6, 0.55)]


def dendrite():
    boughs = "M0,28 Q-4,4 2,-10 L-2,-36 M-1,14 Q-24,10 -30,-10 M-22,4 -37,8 M0,4 Q24,4 31,-16 M20,0 35,8 " \
             "M1,-12 -18,-25 M1,-16 17,-31"
    return [rod(boughs, "body", 10), _bed(), sparkle(-3, -33, 8)]


def meteorite():
    craters = [shape for x, y, r in ((14, -13, 11), (-17, 12, 10), (14, 17, 6), (-10, -15, 5))
               for shape in (patch(oval(x + 1, y + 2, r + 2, r, -30), "body", 0.5),
                             patch(oval(x, y, r + 1, r - 1, -30), "body", -0.75),
                             patch(oval(x + 1.5, y + 2, r * 0.7, r * 0.45, -30), "accent"))]
    return [cut("M-42,14 -35,-4 -30,-22 -12,-27 2,-39 24,-38 40,-22 36,-4 39,12 22,31 4,30 -12,40 -33,33Z", "body",
                *craters, table=0.7, contrast=0.45)]


def molten():
    cracks = "M-2,2 -14,-14 -10,-36 M-2,2 18,-8 34,-24 M18,-8 42,10 M-2,2 4,20 -4,38 M4,20 28,30 M-2,2 -22,12 -42,4"
    return [_rock(moved(star(9, 41), turn=12), "body", line(cracks, "accent", 8, -0.2), line(cracks, "accent", 3, 0.6),
                  patch(moved(star(6, 17, 12), -1, 2), "accent"), patch(oval(-1, 2, 8), "accent", 0.8))]


def geode():
    """Half a hollow stone, with crystals standing in it."""
    crystals = ((-17, 6, 31, 17, -32), (18, 5, 33, 17, 30), (-4, 5, 48, 22, -7), (10, 9, 25, 15, 16))
    return [plate(oval(0, -1, 40, 16), "chalk", patch(oval(0, 0, 33, 11), "accent", -0.65)),
            *(prism(*crystal, "accent") for crystal in crystals),
            cut("M-41,0 -24,7 -10,5 2,11 22,6 41,0 36,23 17,39 -14,40 -35,25Z", "body",
                line("M-41,1 -24,8 -10,6 2,12 22,7 41,1", "accent", 14, -0.1),
                line("M-41,0 -24,7 -10,5 2,11 22,6 41,0", "chalk", 7), contrast=0.4)]


def agate():
    edge = "M-38,14 -34,-12 -14,-24 0,-39 24,-36 36,-14 31,14 12,31 -20,33Z"
    eye = "M-34,12 C-38,-12 -18,-14 -10,-26 2,-44 34,-34 31,-10 28,0 32,12 18,22 2,34 -30,34 -34,12Z"
    bands = ((0.94, "body", 0), (0.78, "accent", 0.5), (0.69, "body", 0.35), (0.54, "body", -0.35),
             (0.4, "accent", 0.2), (0.28, "body", -0.7))
    return [plate(moved(edge, 5, 7), "umber", tone=-0.2),
            plate(moved(edge, -2, -1), "sand",
                  *(patch(moved(eye, -2, -1, scale=scale), role, tone) for scale, role, tone in bands),
                  sparkle(-16, -10, 10))]


def rosette():
    blade = cut("M0,-44 17,-32 14,-14 0,0 -14,-14 -17,-32Z", "body", table=0.3)
    return [*around(5, blade), *around(5, *placed([blade], scale=0.6), start=36), cut(star(5, 12), "accent")]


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
            _rock("M-20,30 -10,16 9,15 21,29 13,40 -12,40Z", "accent")]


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
