"""The nine rune stones, the empty socket and the pouch that an unopened set comes in."""

from geometry import star
from items.paths import moved, oval, pill, spiral, symmetric
from items.shapes import Painter, ball, line, paired, patch, placed, plate, rod, solid
from palette import ELEMENTS, SAND, mix
from picture import Picture
from svg import at

# Element: the outline of its stone, and the strokes of its glyph.
RUNES = {
    "water": (
        symmetric("M0,-44 C10,-44 38,-14 38,10 38,32 20,43 0,43"),
        "M-19,-3 Q-10,-13 0,-5 10,3 19,-7 M-20,13 Q-10,3 0,11 10,19 20,9 M0,-23 0,-21",
    ),
    "earth": (
        "M-40,30 Q-44,0 -33,-28 -30,-37 -18,-38 L20,-40 Q32,-38 35,-26 44,4 40,30 38,40 26,41 L-28,41 Q-39,40 -40,30Z",
        "M-22,15 -6,-19 4,1 11,-8 22,15Z",
    ),
    "lightning": (
        "M-22,-41 24,-44 39,-22 33,-6 41,8 22,43 -26,41 -40,16 -33,2 -39,-14Z",
        "M8,-26 -13,1 13,-5 -7,23",
    ),
    "wind": (
        "M-41,4 C-46,-28 -14,-46 14,-41 42,-36 47,-8 39,14 30,40 0,47 -20,39 -34,32 -39,20 -41,4Z",
        moved(spiral(3.5, 21, 1.55), 1, -4, -18) + " -20,17",
    ),
    "lava": (
        "M-43,26 -34,-10 -20,-40 -5,-36 6,-43 21,-39 35,-8 43,27 27,42 -27,42Z",
        "M-23,22 Q-12,13 -9,-2 L0,3 9,-2 Q12,13 23,22Z M0,-13 0,-25 M-13,-14 -16,-18 M13,-14 16,-18",
    ),
    "ice": (
        star(6, 45),
        " ".join(moved("M0,0 0,-19 M-6,-26 0,-19 6,-26", turn=turn) for turn in range(0, 360, 60)),
    ),
    "iron": (
        symmetric("M0,-43 Q18,-36 38,-38 43,0 33,19 22,37 0,45"),
        "M-22,-17 21,-17 Q18,-6 7,-5 5,6 13,13 L-11,13 Q-3,6 -5,-5 -16,-6 -22,-17Z",
    ),
    "fire": (
        symmetric("M0,-46 Q10,-32 19,-28 26,-30 30,-36 46,-2 38,20 30,43 0,44"),
        "M1,-22 C4,-10 18,-5 17,9 15,27 -15,27 -17,9 -17,3 -14,-2 -11,-5 L-6,3 C-8,-8 -5,-16 1,-22Z",
    ),
    "moon": (
        star(8, 45, 38),
        "M0,-23 C-30,-18 -26,24 4,20 Q14,18 20,8 C2,14 -10,-8 0,-23Z M14,-11 14,-10",
    ),
}
_QUESTION_MARK = "M-13,-16 C-13,-32 15,-32 15,-16 15,-6 1,-7 1,3 M1,17 1,18"
FIRST_GLOWING = 5
VIEW = 100


def _stone(outline, glyph, colour):
    """A thick, weathered slab tinted with `colour`, which shines out of the glyph cut into it.

    The colour also decides where the cracks fall, so no two stones are worn alike.
    """
    rock = mix(colour, "#4A4860", 0.56)
    face = moved(outline, -1, -3.5, scale=0.93)
    cracks = "M-44,-12 -31,-7 -29,0 M-31,-7 -27,-10 M28,40 22,29 26,23 M22,-44 16,-32 19,-27"
    pits = [patch(oval(x, y, r, r * 0.7, -25), rock, -0.35)
            for x, y, r in ((-24, 24, 2.6), (-18, 28, 1.5), (27, 2, 2), (26, -6, 1.2), (-10, -29, 1.5))]
    glow = [line(glyph, mix(rock, colour, share), width) for share, width in ((0.12, 21), (0.28, 15))]
    groove = [line(moved(glyph, 0.8, 1.2), colour, 9.4, 0.25), line(glyph, rock, 9.4, -0.95),
              line(moved(glyph, 0.4, 0.7), colour, 5.6, 0.1), line(moved(glyph, 0.4, 0.7), colour, 2.2, 0.85)]
    wear = placed([*pits, line(cracks, rock, 3, 0.25), line(cracks, rock, 1.5, -0.8)], turn=sum(colour.encode()) * 47)
    return [
        plate(moved(outline, 1, 2, scale=0.97), rock, tone=-0.5),
        solid(face, rock, *glow, *wear, *placed(groove, -1, -2, scale=0.95), depth=0.85),
    ]


def _socket():
    claw = solid(pill(0, -35, 13, 14), "bronze", depth=0.4)
    return [
        solid(moved(star(8, 43), turn=22.5), "granite", depth=0.8),
        plate(oval(0, 0, 31), "slate", patch(oval(3, 5, 30), "slate", -0.3),
              line(moved(star(4, 15), 1, 2), "slate", 3, -0.05), tone=-0.65),
        *(placed([claw], turn=turn)[0] for turn in (45, 135, 225, 315)),
    ]


def _pouch():
    unknown = _stone(RUNES["wind"][0], _QUESTION_MARK, SAND)
    hem = [patch(moved(star(4, 3.4), x, 37 - x * x / 150), "gold") for x in range(-30, 31, 10)]
    return [
        solid(oval(0, -13, 31, 9), "plum", tone=-0.5),
        *placed(_stone(*RUNES["water"], ELEMENTS["water"]), -24, -22, -28, 0.4),
        *placed(_stone(*RUNES["lava"], ELEMENTS["lava"]), 24, -21, 26, 0.38),
        *placed(unknown, 0, -26, scale=0.49),
        solid(symmetric("M0,-4 C10,-4 16,-4 21,-4 44,10 48,36 32,42 20,46 10,46 0,46"), "plum",
              *paired(line("M15,0 Q26,8 28,18", "plum", 2, -0.5)),
              *hem, line("M-42,22 Q0,40 42,22", "gold", 1.6), line("M-33,18 Q-31,10 -25,5", "plum", 3, 0.6), tone=0.1),
        solid(symmetric("M0,-10 Q10,-16 17,-12 28,-18 34,-14 30,-4 21,1 10,4 0,4"), "plum", depth=0.5, tone=0.2),
        rod("M-22,0 Q0,7 22,0", "gold", 4),
        rod("M20,1 Q32,2 36,12", "gold", 2.4), ball(37, 15, 4, "gold"),
    ]


def _body(shapes, outline, glow=None):
    painter = Painter(VIEW, outline, relief=5)
    return painter.finish(painter.aura(glow) if glow else "", painter.figure(shapes))


def pictures():
    view = (VIEW, VIEW)
    drawings = [(_socket(), None)]
    for kind, (element, colour) in enumerate(ELEMENTS.items(), 1):
        drawings.append((_stone(*RUNES[element], colour), colour if kind >= FIRST_GLOWING else None))
    for kind, (shapes, glow) in enumerate(drawings):
        yield Picture(f"ess{kind}", 100, 100, _body(shapes, 2.4, glow), view, indexed=True)
        yield Picture(f"ess{kind}_50", 50, 50, _body(shapes, 3.4, glow), view, indexed=True)
    # The foot of the picture is left to the set's row of stars.
    yield Picture("q_essence", 90, 90, at(12, 0, _body(_pouch(), 2.8), scale=0.76), view, indexed=True)
    yield Picture("rune_pouch", 110, 110, _body(_pouch(), 2.2), view, indexed=True)
