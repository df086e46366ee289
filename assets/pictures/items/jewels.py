"""The forms of the precious metals: cut gems, then wonders. Sizes and roles are those of items.ores."""

from geometry import star
from items.paths import moved, oval, spiral, symmetric
from items.shapes import around, ball, cut, glint, line, paired, patch, placed, plate, prism, rod, solid, sparkle

HEART = symmetric("M0,-20 11,-34 29,-34 42,-18 40,3 22,24 0,40")
_WING = "M8,-2 C14,-20 30,-26 44,-36 46,-24 42,-17 36,-13 L44,-12 C42,-2 36,2 30,3 L36,7 C30,17 18,18 8,14Z"


def _brilliant(outline):
    return [cut(outline, "body", sparkle(-12, -13, 11), table=0.56, brilliant=True, contrast=0.68)]


def round_cut():
    return _brilliant(star(10, 41))


def trillion():
    return [cut("M-9,-38 9,-38 43,19 34,35 -34,35 -43,19Z", "body", sparkle(-9, -12, 11), table=0.5, contrast=0.8)]


def pear():
    return _brilliant(symmetric("M0,-44 18,-21 31,4 30,25 14,40 0,42"))


def marquise():
    return _brilliant(moved(symmetric("M0,-52 18,-29 26,0 18,29 0,52"), turn=40))


def heart():
    return _brilliant(HEART)


def step_cut():
    outline = moved("M-17,-39 17,-39 29,-27 29,27 17,39 -17,39 -29,27 -29,-27Z", turn=16)
    return [cut(outline, "body", line(moved(outline, scale=0.79), "body", 1.4, 0.45), sparkle(-7, -21, 10))]


def octahedron():
    return [cut("M3,-44 36,2 -3,44 -36,-2Z", "body", line("M3,-44 -3,44 M-36,-2 36,2", "body", 1.6, 0.7),
                sparkle(-9, -12, 10), table=0.02)]


def diamond():
    faces = (("M-24,-31 -44,-8 -22,-8Z", 0.5), ("M-24,-31 0,-31 -22,-8Z", 0.8), ("M0,-31 22,-8 -22,-8Z", 0.35),
             ("M0,-31 24,-31 22,-8Z", 0.6), ("M24,-31 44,-8 22,-8Z", -0.15), ("M-44,-8 -22,-8 0,40Z", 0.15),
             ("M0,-8 22,-8 0,40Z", -0.25), ("M22,-8 44,-8 0,40Z", -0.55))
    return [plate("M-24,-31 24,-31 43,-8 0,39 -43,-8Z", "body", *(patch(face, "body", tone) for face, tone in faces),
                  sparkle(-20, -10, 11))]


def cabochon():
    return [solid(oval(0, 0, 43, 32, -25), "body", patch(oval(0, 0, 20, 16, -25), "body", 0.2),
                  patch(moved(star(6, 27, 4.5), turn=8), "accent"), glint(-25, -8, 6, -50), depth=1.4)]


def pearl():
    ribs = [line(moved("M0,0 0,-66", 0, 24, turn), "accent", 2.4, -0.35) for turn in (-38, -13, 13, 38)]
    return [solid(symmetric("M0,-40 Q10,-42 14,-34 28,-38 31,-24 44,-22 40,-6 36,10 22,22 10,24 0,24"), "accent",
                  *ribs),
            solid(symmetric("M0,12 Q30,10 42,18 36,39 0,39"), "accent", tone=-0.15), ball(0, 6, 20, "body")]


def starstone():
    return [cut(moved(star(5, 45, 23), 0, 3, -8), "body", sparkle(-8, -7, 9), table=0.02)]


def crescent():
    return [solid("M10,-40 C-24,-46 -46,-16 -39,10 -30,46 24,52 40,14 22,28 -4,22 -11,2 -17,-16 -6,-34 10,-40Z", "body",
                  *(patch(oval(x, y, r), "body", -0.25) for x, y, r in ((-24, 8, 5), (-8, 27, 4), (-25, -10, 3))),
                  glint(-20, -24, 6, -50)),
            cut(moved(star(4, 19, 8), 19, -9), "accent", table=0.02)]


def egg():
    scales = [line(moved("M-9,0 Q-7,9 0,12 7,9 9,0", x + row % 2 * 9, row * 13 - 31), "accent", 2.6)
              for row in range(5) for x in range(-36, 37, 18)]
    return [solid(symmetric("M0,-43 C20,-43 33,-10 33,10 33,30 18,42 0,42"), "body", *scales, glint(-12, -24, 8, -55),
                  depth=1.6)]


def snowflake():
    return [*around(6, rod("M-10,-33 0,-23 10,-33", "body", 5), prism(0, 0, 45, 12, 0, "body")),
            cut(star(6, 16), "accent")]


def flame():
    return [cut("M4,-45 19,-14 29,-27 37,8 26,32 0,42 -26,32 -36,8 -29,-19 -18,-6 -13,-28Z", "body", table=0.6),
            cut("M1,-12 16,14 11,28 0,33 -12,27 -15,13Z", "accent", sparkle(-4, 10, 8), table=0.35)]


def bolt():
    return [plate("M-6,-43 28,-43 11,-13 35,-13 -18,44 -5,8 -31,8Z", "body",
                  patch("M28,-43 11,-13 35,-13 -18,44 14,-4 -10,-3Z", "accent"),
                  line("M-22,3 -3,-38 14,-38", "body", 3, 0.85))]


def eye():
    return [cut(symmetric("M0,-33 24,-25 45,0 24,25 0,33"), "body", table=0.7, brilliant=True),
            ball(0, 0, 22, "accent", patch(symmetric("M0,-19 Q11,0 0,19"), "ink"))]


def lotus():
    petal = cut(symmetric("M0,-62 14,-42 14,-20 0,0"), "body", table=0.02)
    fan = ((-72, 0.72), (72, 0.72), (-36, 0.95), (36, 0.95), (0, 1.1))
    return [*paired(cut("M0,24 20,22 36,33 16,39Z", "accent", table=0.02)),
            *(placed([petal], 0, 27, turn, scale)[0] for turn, scale in fan), ball(0, 21, 11, "accent")]


def planet():
    return placed([rod(oval(0, 0, 42, 12), "accent", 6),
                   ball(0, 0, 29, "body", line("M-30,-12 Q0,-2 30,-12 M-26,20 Q0,28 26,20", "body", 4, 0.4)),
                   rod("M-42,0 C-42,7 -23,12 0,12 23,12 42,7 42,0", "accent", 6)], turn=-24)


def comet():
    return [solid("M-32,0 Q-16,-24 10,-38 L5,-24 42,-42 27,-8 40,-12 Q28,14 2,33Z", "accent",
                  patch("M-20,0 26,-27 2,22Z", "accent", 0.6), depth=0.7),
            cut(moved(star(8, 26), -15, 16), "body", sparkle(-21, 8, 9), brilliant=True, table=0.62)]


def split_core():
    shell = cut("M-17,-21 -20,-37 0,-44 20,-37 17,-21 0,-27Z", "body", table=0.4)
    return [*around(5, shell), ball(0, 0, 21, "accent", patch(oval(0, 0, 12), "accent", 0.7))]


def sun():
    tongue = solid("M-10,-22 Q-12,-35 3,-45 1,-34 11,-22Z", "accent", depth=0.5)
    return [*around(9, tongue), ball(0, 0, 26, "body", line(spiral(3, 17, 1.7), "body", 3.5, 0.7))]


def galaxy():
    arms = around(2, line(spiral(4, 33, 0.95), "accent", 6, -0.1), line(spiral(4, 30, 0.95), "accent", 2.4, 0.7))
    return [ball(0, 0, 39, "body", *arms, patch(oval(0, 0, 7), "white"), sparkle(22, 17, 6), sparkle(-24, 14, 5))]


def hourglass():
    return [*around(2, cut(symmetric("M0,-44 24,-35 27,-23 0,3"), "body", table=0.4), start=12),
            rod(moved("M-18,-9 C-50,-6 -40,9 0,9 40,9 50,-6 18,-9", turn=12), "accent", 5), ball(0, 2, 10, "accent")]


def winged():
    return [*paired(solid(_WING, "accent", line("M18,-4 35,-13 M18,6 30,3", "accent", 2, -0.4), depth=0.6)),
            cut(symmetric("M0,-30 15,-15 20,8 0,43"), "body", sparkle(-5, -8, 9), table=0.5)]


def crown():
    spires = [prism(x, 24, length, 19, x, "body") for x, length in ((-21, 46), (21, 46), (-12, 55), (12, 55))]
    return [*spires, prism(0, 24, 68, 24, 0, "body"),
            solid(symmetric("M0,10 Q12,24 35,11 33,24 30,34 16,41 0,41"), "accent", depth=0.7),
            cut(moved(star(4, 11), 0, 27), "body"), *paired(ball(20, 28, 4, "body"))]


def world_heart():
    return [*around(8, cut("M0,-46 10,-26 0,-10 -10,-26Z", "accent", table=0.02)),
            solid(oval(0, 0, 32), "accent", depth=0.6),
            cut(star(8, 27), "body", sparkle(-8, -9, 13), table=0.62, brilliant=True)]
