"""The arms of pickaxe heads. A head is two of them, back to back.

An arm starts at the origin, where the haft passes through, and points to the right; the haft hangs below. It
stays in the picture while x - y is below 52. Roles: "head", "trim" and "gem".
"""

from geometry import star
from items.paths import moved, oval, pill
from items.shapes import ball, cut, line, patch, placed, plate, prism, rod, solid

_SPIKE = "M0,-10 C24,-11 44,0 55,23 40,11 22,7 0,9Z"
_SPIKE_RIDGE = "M0,-1 C24,-2 42,6 55,23"
_SABRE = "M0,-12 C28,-16 52,2 57,33 44,15 24,7 0,10Z"
_SABRE_RIDGE = "M0,-2 C26,-4 47,9 57,33"


def _forged(outline, ridge, *marks, role="head"):
    """A blade that is bright above its `ridge` and dark below it."""
    return plate(outline, role, patch(f"{ridge} L60,50 0,50Z", role, -0.36), line(outline, role, 2.4, 0.25),
                 line(ridge, role, 1.3, 0.75), *marks)


def _jewel(x, y, size):
    return cut(moved(star(4, size), x, y), "gem", table=0.02)


def stone():
    return [cut("M-2,-12 18,-13 36,-3 47,17 27,12 -2,12Z", "head", line("M20,-4 24,1 22,5", "head", 1.3, -0.6),
                contrast=0.4)]


def cobble():
    return [cut("M-2,-12 16,-14 28,-7 29,8 18,14 -2,12Z", "head", contrast=0.4)]


def flint():
    return [cut("M-2,-11 12,-14 20,-8 30,-8 35,0 44,4 52,23 37,14 29,15 21,9 -2,11Z", "head", table=0.3)]


def antler():
    return [solid("M0,-8 Q9,-8 13,-10 17,-14 17,-23 25,-17 22,-6 28,-4 32,-4 36,-6 40,-10 42,-2 39,3 49,10 52,24 "
                  "34,6 0,8Z", "head", line("M10,0 20,1 M28,3 35,6", "head", 1.2, -0.45))]


def tusk():
    return [solid("M0,-10 C30,-14 52,4 50,32 42,14 24,8 0,10Z", "head",
                  line("M20,-11 Q23,-3 19,4 M31,-7 Q33,0 29,6", "head", 1.3, -0.45)),
            solid(pill(12, -1, 6, 23), "trim", depth=0.5)]


def spike():
    return [_forged(_SPIKE, _SPIKE_RIDGE)]


def adze():
    return [_forged("M0,-9 C18,-10 34,-8 48,0 L41,22 C32,10 18,7 0,9Z", "M0,-1 Q24,-1 42,9",
                    patch("M44,-4 50,0 42,25 36,19Z", "head", 0.65))]


def hammer():
    return [solid("M0,-8 20,-7 20,7 0,8Z", "head", tone=-0.2),
            cut("M17,-11 21,-15 33,-15 36,-11 36,11 33,15 21,15 17,11Z", "head", table=0.62, contrast=0.45)]


def maul():
    return [*(cut(moved("M0,-4 10,0 0,4Z", 34, y), "trim", table=0.02) for y in (-6, 2, 10)),
            cut("M0,-10 12,-10 17,-15 35,-13 35,17 17,18 12,11 0,11Z", "head", table=0.66, contrast=0.45),
            _jewel(24, 2, 7)]


def axe():
    return [solid("M0,-8 Q20,-6 30,-20 C46,-8 49,16 36,33 Q26,8 0,8Z", "head",
                  line("M30,-20 C46,-8 49,16 36,33", "head", 9, 0.65)), ball(25, 2, 3.2, "gem")]


def beak():
    return [_forged("M0,-11 C30,-18 58,4 48,36 45,22 38,15 30,14 L31,20 C22,10 12,9 0,10Z", "M0,-2 C28,-6 50,8 48,36",
                    line("M16,-14 Q20,-2 15,12", "trim", 4))]


def saw():
    return [_forged("M0,-11 C26,-13 47,1 55,27 L44,17 41,24 34,12 29,20 24,9 18,17 14,8 0,9Z",
                    "M0,-2 C24,-3 43,6 55,27")]


def tipped():
    return [_forged(_SPIKE, _SPIKE_RIDGE),
            _forged("M33,-8 Q51,2 57,27 43,15 27,13 35,5 33,-8Z", "M32,4 Q47,11 57,27", role="trim")]


def drill():
    threads = [line(f"M{x},-14 Q{x + 6},0 {x + 2},18", "head", 2, -0.6) for x in (20, 28, 36, 44)]
    return placed([solid("M14,-13 Q36,-9 56,0 36,9 14,13Z", "head", *threads),
                   solid(pill(11, 0, 11, 28), "trim", depth=0.7)], turn=10)


def boiler():
    return [rod("M22,-6 22,-19 27,-21", "head", 5),
            solid(pill(18, 1, 36, 25), "trim", line("M12,-14 12,15 M30,-14 30,15", "trim", 1.5, -0.6)),
            plate(oval(21, 1, 6), "chalk", line("M21,1 24,-2", "red", 1.6))]


def fork():
    return [_forged("M0,-2 C18,0 36,10 40,33 28,18 16,13 0,11Z", "M0,5 Q28,9 40,33"),
            _forged("M0,-12 C22,-16 44,-6 57,14 38,2 20,0 0,3Z", "M0,-5 Q34,-9 57,14")]


def scrolled():
    return [rod("M6,8 C22,8 28,22 19,24 13,25 12,18 17,18", "trim", 3),
            _forged(_SABRE, _SABRE_RIDGE, line("M0,-12 C28,-16 52,2 57,33", "trim", 7)), _jewel(24, 0, 5)]


def barbed():
    return [_forged("M0,-10 Q12,-10 20,-24 22,-14 27,-9 L38,-12 37,-4 Q52,8 56,30 44,17 33,14 L30,22 Q22,8 0,10Z",
                    "M0,-1 C24,-3 44,8 56,30", line("M14,0 Q30,0 42,12", "gem", 3))]


def fleur():
    return [rod("M0,0 26,2", "trim", 9), rod("M22,0 C34,-8 26,-20 18,-13 M22,4 C32,14 22,24 16,16", "trim", 4),
            _forged("M24,3 Q30,-10 42,-3 52,5 56,19 42,21 33,17 25,13 24,3Z", "M24,3 Q42,6 56,19"),
            ball(25, 2, 4.5, "gem")]


def leaf():
    veins = "M14,-2 22,-11 M26,1 36,-5 M38,9 46,6 M16,-2 22,8 M28,2 33,13"
    return [_forged("M0,-5 C20,-26 52,-6 55,28 40,16 14,22 0,6Z", "M0,0 C24,-6 44,8 55,28",
                    line(veins, "head", 1.2, 0.55))]


def toadstool():
    spots = [patch(oval(x, y, r), "bone") for x, y, r in ((30, -3, 4), (24, -13, 3), (28, 10, 3))]
    return [solid(pill(10, 0, 24, 15), "bone"),
            solid("M19,-21 C44,-18 44,20 19,23 Q14,0 19,-21Z", "gem", *spots)]


def pincer():
    return [solid("M14,4 Q30,14 42,30 16,30 10,10Z", "head", tone=-0.15),
            solid("M4,-6 C20,-26 54,-6 56,22 L46,13 43,15 38,8 34,11 C22,14 8,14 4,-6Z", "head",
                  *(patch(oval(x, y, 1.8), "head", 0.6) for x, y in ((22, -7), (30, -5), (25, -1))))]


def fin():
    rays = "M6,0 30,-18 M6,0 40,-3 M6,0 42,14 M6,2 31,27"
    return [solid("M0,-7 Q14,-10 29,-22 31,-10 43,-5 37,5 47,16 35,17 32,31 18,10 0,8Z", "head",
                  line(rays, "gem", 1.8))]


def sting():
    joints = ((10, -2, 10), (22, -2, 9), (33, 3, 8))
    return [solid("M36,0 C52,2 58,20 48,36 48,24 42,18 34,14Z", "gem"),
            *(ball(x, y, r, "head") for x, y, r in reversed(joints))]


def crystal():
    return [_forged("M0,-12 30,-12 44,-2 57,25 34,13 0,10Z", "M0,1 34,2 57,25",
                    patch("M30,-12 44,-2 57,25 34,2Z", "head", 0.5), patch("M17,-12 23,-12 19,1 13,1Z", "head", 0.6),
                    line("M30,-12 34,2 34,13", "head", 1.2, 0.8)),
            solid(pill(14, -1, 6, 26), "trim", depth=0.5)]


def druse():
    spurs = ((14, -4, 22, 11, 32), (26, -2, 18, 9, 52), (17, 4, 21, 10, 150))
    return [*(prism(*spur, "gem") for spur in spurs),
            _forged("M0,-10 24,-10 42,0 56,28 32,12 0,10Z", "M0,0 28,1 56,28",
                    patch("M24,-10 42,0 56,28 28,1Z", "head", 0.5))]


def faceted():
    return [cut("M0,-11 22,-14 41,-4 53,13 56,32 41,16 22,9 0,10Z", "head", table=0.3, contrast=0.7),
            solid("M0,-13 21,-16 14,-6 24,-1 14,4 19,12 0,12Z", "trim", depth=0.6)]


def gemstone():
    return [cut(moved(star(8, 17), 27, 3, 22), "gem", table=0.62, brilliant=True),
            solid("M0,-8 Q12,-8 22,-16 14,3 22,21 12,9 0,8Z", "trim", depth=0.6)]


def icicles():
    drips = [cut(moved("M-5,0 5,0 0,20Z", x, y, -10, scale), "head", table=0.02)
             for x, y, scale in ((17, 6, 1), (28, 8, 1.15), (39, 12, 0.9))]
    return [*drips, cut("M0,-11 20,-14 40,-4 57,22 36,13 0,10Z", "head", table=0.3),
            solid("M0,-13 Q24,-20 41,-5 36,0 31,-4 26,2 20,-4 10,2 0,-3Z", "white", depth=0.5)]


def flame():
    blaze = "M0,-10 Q12,-12 15,-25 23,-19 23,-11 31,-10 35,-16 40,-8 38,-2 45,1 49,-1 58,14 54,34 46,16 32,15 " \
            "16,7 0,11Z"
    return [solid(blaze, "head",
                  patch("M0,-4 Q14,-4 18,-12 20,-2 32,-4 32,4 44,8 48,14 50,22 30,4 0,6Z", "citrine"),
                  depth=0.7)]


def bolt():
    return [_forged("M0,-10 26,-17 24,-5 44,-5 40,5 58,27 28,13 31,5 12,8 13,2 0,10Z",
                    "M0,-2 19,-7 18,1 36,0 34,9 58,27")]


def wave():
    return [solid("M0,-10 C30,-22 58,0 52,24 48,36 32,34 32,24 38,28 43,22 39,16 32,6 16,10 0,10Z", "head",
                  line("M0,-10 C30,-22 58,0 52,24 48,36 32,34 32,24", "white", 6),
                  line("M10,0 Q32,-5 43,10", "head", 2, 0.6)),
            *(ball(x, y, r, "ice") for x, y, r in ((21, -18, 3.4), (31, -15, 2.4)))]


def magma():
    seams = "M4,0 16,-3 24,4 36,2 48,16 M16,-3 20,-14 M24,4 21,13 M36,2 37,-8"
    return [cut("M-2,-12 12,-13 20,-20 27,-11 40,-8 51,8 55,30 38,16 20,14 -2,12Z", "head",
                line(seams, "gem", 4), line(seams, "gem", 1.4, 0.7), contrast=0.35)]


def wing():
    feather = solid("M0,-5 C14,-9 32,-6 42,3 28,8 12,7 0,5Z", "head", line("M8,0 30,1", "head", 1, -0.3), depth=0.6)
    fan = ((8, 4, 58, 0.66), (12, 1, 42, 0.84), (16, -3, 28, 1), (16, -7, 12, 1))
    return [*(placed([feather], *place)[0] for place in fan),
            solid("M0,-10 C12,-19 28,-17 37,-7 28,-8 27,-2 22,-1 20,6 10,10 0,9Z", "trim", depth=0.7)]


def dragon_wing():
    return [solid("M0,-6 27,-16 Q52,0 56,31 46,19 38,24 32,12 22,19 14,7 0,10Z", "gem",
                  line("M27,-14 Q37,4 38,24 M27,-14 Q26,4 22,19", "head", 2.2), depth=0.7),
            solid("M0,-11 Q14,-12 24,-19 L25,-26 31,-18 Q55,-2 57,33 47,2 27,-10 14,-2 0,-1Z", "head", depth=0.5)]


def dragon():
    return [solid("M22,-8 Q20,-20 8,-27 14,-18 11,-8Z", "trim", depth=0.5),
            plate("M30,8 35,18 38,9 42,20 45,11Z", "white"),
            solid("M8,6 28,12 Q34,22 42,25 34,31 24,22 14,16 4,10Z", "head", tone=-0.2),
            solid("M0,-10 Q18,-18 31,-9 36,-3 46,-1 57,8 55,26 50,13 42,12 22,10 0,11Z", "head",
                  patch(oval(46, 4, 1.5), "ink"), line("M12,-4 Q9,0 12,5 M17,-1 Q14,3 17,7", "head", 1.3, -0.5)),
            plate("M21,-7 Q30,-6 32,1 23,2 21,-7Z", "citrine", line("M27,-5 26,1", "ink", 1.5))]


def runic():
    glyphs = "M16,-6 15,3 20,-1 16,-6 M26,-4 30,0 24,5 M36,1 33,9 M36,1 39,8 M44,10 46,16"
    blade = "M0,-13 C30,-20 55,2 57,34 46,20 26,11 0,12Z"
    return [plate(blade, "head", line(blade, "trim", 4.5), line(glyphs, "gem", 1.8, 0.4))]


def crescent():
    return [solid("M0,-9 Q16,-5 32,-7 L34,14 Q16,5 0,9Z", "trim", depth=0.6),
            solid("M19,-26 C50,-18 60,26 25,40 34,20 30,-6 19,-26Z", "head",
                  line("M19,-26 C50,-18 60,26 25,40", "head", 5, 0.7),
                  patch(moved(star(4, 6, 2), 37, 6), "gem"))]


def starry():
    stars = [patch(moved(star(4, size, size * 0.3), x, y), "white")
             for x, y, size in ((22, -3, 5), (34, 4, 3), (44, 12, 3.6), (31, -5, 1.8))]
    blade = "M0,-13 Q12,-14 20,-25 24,-14 32,-12 C48,-4 58,14 56,35 48,22 40,17 32,16 L28,23 Q20,11 0,12Z"
    return [plate(blade, "head", line(blade, "trim", 4), *stars)]


def sunburst():
    rays = [cut(moved("M0,-12 5,0 -5,0Z", x, y, turn), "gem", table=0.02)
            for x, y, turn in ((19, -10, 14), (30, -5, 32), (40, 2, 48), (48, 12, 64))]
    return [*rays, _forged(_SABRE, _SABRE_RIDGE), ball(25, 1, 3.4, "gem"), ball(37, 7, 2.4, "gem")]


def narwhal():
    twists = [line(f"M{x},-16 Q{x + 8},0 {x - 2},26", "head", 1.6, -0.5) for x in range(18, 54, 7)]
    return [solid("M0,-11 C24,-13 46,0 57,27 40,13 22,9 0,10Z", "head", *twists),
            solid("M0,-12 20,-15 15,-6 22,-1 14,3 17,12 0,11Z", "trim", depth=0.5)]


def prismatic():
    """A blade of many-coloured gems, set in gold above a wing."""
    feather = solid("M0,-4 C8,-7 18,-5 26,0 18,6 8,6 0,4Z", "white", depth=0.5)
    gems = (("ruby", "M8,-12 21,-22 27,-12 22,11 8,9Z"), ("amber", "M27,-14 40,-8 31,14 22,11Z"),
            ("emerald", "M40,-8 51,4 39,19 31,14Z"), ("sapphire", "M51,4 57,18 55,33 39,19Z"))
    blade = "M0,-15 Q12,-15 21,-26 24,-17 32,-14 C50,-5 58,14 56,35 46,19 26,10 0,12Z"
    return [*(placed([feather], x, y, turn)[0] for x, y, turn in ((6, 10, 66), (11, 8, 50), (18, 7, 38))),
            plate(blade, "head", *(cut(outline, role, table=0.45, contrast=0.7) for role, outline in gems),
                  line(blade, "ink", 5.4), line(blade, "trim", 4))]
