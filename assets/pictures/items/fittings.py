"""The rest of a pickaxe: hafts, the bindings that hold the head, and ornaments.

The origin is the middle of the head and the haft runs down to y = 78. Roles: those of items.heads, and "haft".
"""

from geometry import star
from items.jewels import HEART
from items.paths import moved, oval, pill, symmetric
from items.shapes import around, ball, cut, line, paired, patch, placed, plate, prism, rod, solid

_FLAME = ("M2,-44 C6,-28 18,-26 20,-12 25,-15 27,-21 27,-26 46,2 36,41 0,41 -34,41 -42,8 -27,-17 -26,-10 -22,-6 -18,-5 "
          "-22,-22 -10,-36 2,-44Z")
_STAVE = symmetric("M0,-17 Q5,-17 5,-13 4,30 5.5,60 7,76 5,78 3,80 0,80")


def _stave(*marks):
    return solid(_STAVE, "haft", *marks, depth=0.9)


def _grain():
    return line("M1,16 Q-1,26 1,36 M-1,44 Q2,56 0,70", "haft", 1, -0.5)


def _band(y, width=13):
    return solid(pill(0, y, width, 5), "trim", depth=0.4)


def _grip(role):
    return [solid(pill(0, y, 13.5, 6, -12), role, depth=0.45) for y in range(69, 48, -5)]


# Hafts

def branch():
    return [solid("M-5,-18 4,-19 Q7,8 4,28 L13,21 15,26 5,38 Q2,56 8,77 L-3,80 Q-9,54 -5,32 -3,10 -5,-18Z", "haft",
                  line(oval(-0.5, 46, 1.5, 3.5), "haft", 1, -0.55), line("M0,14 0,30 M0,58 2,72", "haft", 1, -0.5))]


def plain():
    return [_stave(_grain())]


def bamboo():
    return [solid(moved(symmetric("M0,-9 Q7,-9 6,-7 3.5,0 6,7 7,9 0,9"), 0, y), "haft", depth=0.7)
            for y in range(70, -12, -16)]


def bone():
    return [solid(symmetric("M0,-17 C7,-22 9,-14 5,-9 3,20 3,50 5,68 14,74 7,86 0,79"), "haft",
                  line("M2,30 -1,34 1,38", "haft", 1, -0.6))]


def wrapped():
    return [*plain(), *_grip("hide")]


def banded():
    return [*plain(), _band(24), _band(46), _band(68, 15)]


def gripped():
    return [_stave(), *_grip("gem"), _band(44, 15), _band(74, 15)]


def piston():
    coils = [rod(f"M-6,{y + 2} 6,{y - 1}", "trim", 2.4) for y in range(19, 42, 6)]
    return [rod("M0,-14 0,60", "steel", 6), *coils,
            solid(pill(0, 62, 14, 34), "haft", line("M-7,56 7,56 M-7,62 7,62 M-7,68 7,68", "haft", 1.3, -0.6)),
            _band(46, 16)]


def turned():
    return [solid(symmetric("M0,-16 Q5,-16 5,-10 3,12 6,24 8,32 4,42 3,48 6,58 8,66 4,76 2,78 0,78"), "haft"),
            _band(19), _band(44, 12), _band(74)]


def twisted():
    return [_stave(*(line(f"M-7,{y + 4} 7,{y - 4}", "trim", 3.4) for y in range(14, 76, 10))), _band(75, 15)]


def vine():
    sprig = solid("M0,0 Q3,-10 15,-8 12,2 0,0Z", "leaf", depth=0.5)
    return [*placed([sprig], 4, 36), *placed([sprig], -4, 56, flip=True), _stave(_grain()),
            rod("M-5,18 Q6,22 5,32 M-5,40 Q6,44 6,52 M-6,60 Q6,64 6,72", "leaf", 2.8)]


def scaled():
    scales = [solid(moved(symmetric("M0,-7 Q4,-7 7,-7 7,3 0,8"), 0, y), "haft", depth=0.6) for y in range(70, 12, -8)]
    return [*(plate(moved("M0,-4 9,-5 0,5Z", 5, y), "trim") for y in (30, 44, 58)), _stave(), *scales]


def glassy():
    return [_stave(), *(cut(moved(symmetric("M0,-16 7,-9 7,9 0,16"), 0, y), "haft", table=0.3) for y in (30, 60)),
            _band(45, 15), _band(74)]


def sceptre():
    flare = solid(symmetric("M0,6 Q6,6 11,10 5,18 6,26 2,26 0,31"), "trim", depth=0.6)
    return [_stave(line("M0,30 0,72", "trim", 1.6, 0.3)), flare,
            solid(moved(symmetric("M0,-12 Q4,-5 10,0 4,5 0,12"), 0, 50), "trim", depth=0.5),
            ball(0, 50, 3.6, "gem"), _band(73, 15)]


def braided():
    strand = "M0,12 C9,18 9,26 0,32 -9,38 -9,46 0,52 9,58 9,68 0,75"
    return [rod("M0,-14 0,76", "haft", 6), rod(moved(strand, flip=True), "haft", 4.4), rod(strand, "trim", 4),
            ball(0, 32, 3.4, "gem"), ball(0, 52, 3.4, "gem")]


# Bindings

def lashing():
    return [rod("M-6,19 6,17 M-6,15 6,13", "trim", 3), rod("M-9,-12 7,11", "trim", 3.2),
            rod("M-5,-13 10,8", "trim", 3.2),
            rod("M9,-12 -7,11", "trim", 3.2), rod("M5,-13 -10,8", "trim", 3.2)]


def straps():
    return [solid(pill(x, 0, 6.5, 27, 6), "trim", depth=0.5) for x in (-6, 6, 0)]


def collar():
    return [solid(pill(0, 0, 18, 27), "head", depth=0.8), ball(0, 0, 3, "trim")]


def riveted():
    return [solid(symmetric("M0,-13 11,-13 11,10 6,14 5,23 0,26"), "trim", depth=0.7),
            *paired(ball(5.5, -7, 1.7, "steel"), ball(5.5, 6, 1.7, "steel"))]


def cog():
    return [solid(star(8, 16, 16, 12, 12), "trim", depth=0.6), ball(0, 0, 6, "gem")]


def shield():
    outline = symmetric("M0,-16 Q6,-12 13,-13 15,10 0,19")
    return [solid(outline, "trim", depth=0.6),
            plate(moved(outline, scale=0.66), "gem", patch("M0,-20 20,-20 20,0 -20,0 -20,20 0,20Z", "gem", 0.45))]


def boss():
    return [solid(oval(0, 0, 14), "trim", depth=0.6), ball(0, 0, 8.5, "gem")]


def lozenge():
    return [solid(symmetric("M0,-21 Q6,-8 16,0 6,8 0,21"), "trim", depth=0.6),
            cut("M0,-12 9,0 0,12 -9,0Z", "gem", table=0.4)]


def jewel():
    return [solid(star(8, 17, 13.5), "trim", depth=0.5), cut(star(6, 11), "gem", table=0.5)]


def blossom():
    return [*around(5, solid(oval(0, -9, 6.5, 7.5), "gem", depth=0.5)), ball(0, 0, 5, "gold")]


def shell():
    return [solid(symmetric("M0,-15 Q6,-17 8,-12 16,-12 15,-3 12,6 5,10 8,15 0,15"), "trim",
                  line("M0,12 0,-14 M1,12 9,-11 M-1,12 -9,-11", "trim", 1.2, -0.45), depth=0.6), ball(0, 7, 5,
                                                                                                      "quartz")]


def skull():
    return placed([solid(symmetric("M0,-14 C16,-14 16,4 8,7 8,15 6,15 0,15"), "bone",
                         *paired(patch(oval(5.4, -1, 3.8), "ink"), patch(oval(5.4, -1, 1.7), "gem", 0.2)),
                         patch("M0,3 2,7 -2,7Z", "ink"), line("M-2.5,11 -2.5,15 M2.5,11 2.5,15", "ink", 1),
                         depth=0.6)], turn=-20)


def eye():
    return [solid(star(6, 18, 13), "trim", depth=0.5),
            ball(0, 0, 10, "gem", patch(moved(symmetric("M0,-9 Q5.5,0 0,9"), turn=-45), "ink"))]


def heart():
    return placed([solid(moved(HEART, scale=0.42), "trim", depth=0.5), cut(moved(HEART, scale=0.28), "gem")], turn=-20)


def starburst():
    return [cut(moved(star(4, 19, 8), turn=45), "trim", table=0.02), cut(star(4, 24, 9), "trim", table=0.02),
            ball(0, 0, 7.5, "gem")]


# Ornaments, which lie behind everything else: above the head, hanging from it, and at the foot of the haft

def sprout():
    return [solid("M0,-16 Q-2,-31 13,-33 14,-19 0,-16Z", "leaf", depth=0.5),
            solid("M0,-16 Q-12,-16 -13,-28 -1,-28 0,-16Z", "leaf", depth=0.5)]


def candle():
    return placed([solid(pill(0, -7, 9, 18), "chalk", depth=0.6),
                   plate(moved(_FLAME, 0, -22, scale=0.15), "amber",
                         patch(oval(0, -20, 2, 3), "citrine"))], 0, -14, -25)


def spear():
    return [cut(symmetric("M0,-44 8,-25 3,-12 0,-12"), "head", table=0.02)]


def crown():
    return [solid(symmetric("M0,-33 5,-24 13,-30 9,-12 0,-12"), "trim", depth=0.5),
            ball(0, -35, 3, "gem"), *paired(ball(13, -31, 2.4, "gem"))]


def shards():
    return [*paired(prism(2, -10, 22, 9, 30, "gem")), prism(0, -10, 34, 12, 0, "gem")]


def torch():
    return [solid(moved(_FLAME, 0, -27, scale=0.38), "gem", patch(moved(_FLAME, 0, -23, scale=0.2), "gem", 0.7),
                  depth=0.5)]


def horns():
    return paired(solid("M2,-10 C18,-12 21,-28 10,-38 12,-26 8,-22 0,-20Z", "trim", depth=0.5))


def plume():
    quill = solid(symmetric("M0,-32 C9,-24 6,-10 0,0"), "gem", line("M0,0 0,-24", "gem", 1, 0.6), depth=0.5)
    return [*paired(*placed([quill], 0, -10, 30, 0.8)), *placed([quill], 0, -11)]


def halo():
    ray = cut("M0,-40 6,-22 -6,-22Z", "gem", table=0.02)
    fan = ((-42, 0.88), (42, 0.88), (-21, 0.96), (21, 0.96), (0, 1.12))
    return [*(placed([ray], turn=turn, scale=scale)[0] for turn, scale in fan),
            solid(oval(0, -6, 21), "trim", line(oval(0, -6, 16), "trim", 1.4, -0.4), depth=0.5, tone=0.25)]


def orb():
    return [*paired(rod("M0,-14 Q13,-20 9,-32", "trim", 3)), ball(0, -30, 8, "gem")]


def feather():
    return [rod("M4,14 13,26", "hemp", 1.4),
            solid("M13,26 C25,26 29,38 30,47 20,45 10,38 13,26Z", "gem", line("M13,26 27,43", "gem", 1, 0.7),
                  depth=0.5),
            ball(13, 26, 2.6, "bone")]


def ribbons():
    return [solid("M2,12 C18,18 8,32 25,42 L19,44 20,51 C2,40 10,28 0,22Z", "gem", depth=0.5),
            solid("M-2,12 C-14,16 -12,28 -23,34 L-17,36 -17,42 C-6,34 -8,26 0,22Z", "gem", depth=0.5, tone=-0.15)]


def pendant():
    return [rod("M5,16 Q10,27 18,33", "trim", 1.6),
            cut(moved(symmetric("M0,-8 6,3 0,10"), 22, 37, -45), "gem", table=0.3)]


def ring():
    return [rod(oval(0, 81, 5), "trim", 3)]


def knob():
    return [ball(0, 80, 7.5, "trim")]


def point():
    return [cut(moved(symmetric("M0,-6 8,0 0,14"), 0, 77), "gem", table=0.3)]


def bead():
    return [*paired(rod("M2,74 Q10,76 8,82", "trim", 2.4)), ball(0, 82, 6, "gem")]
