"""The game's logo."""

from itertools import cycle

from geometry import points_of, polygon
from palette import CRYSTAL, OUTLINE, WHITE
from scenery import works
from scenery.brush import facets, fade, glow, sparkle
from scenery.geometry import inset
from svg import at, clip, fill, inked, join, stroke

# Chiselled capitals, 100 high: the clockwise outline, then the anticlockwise outline of any hole.
CAPITALS = {
    "O": ("24,-2 62,-2 86,22 86,78 62,102 24,102 0,78 0,22", "35,25 28,33 28,67 35,75 51,75 58,67 58,33 51,25"),
    "R": (
        "-4,0 56,0 76,18 76,45 63,58 86,104 54,104 38,66 30,66 30,88 34,100 -3,100 3,86 3,14",
        "30,22 30,45 44,45 50,39 50,28 44,22",
    ),
    "E": ("-4,0 68,0 68,30 56,24 30,24 30,39 57,37 57,62 30,60 30,76 58,76 70,69 70,100 -3,100 3,86 3,14",),
    "H": (
        "-4,0 35,0 30,14 30,37 52,37 52,14 47,0 85,0 79,14 79,86 85,100 47,100 52,86 52,62 30,62 30,86 35,100 "
        "-3,100 3,86 3,14",
    ),
    "L": ("-4,0 37,0 31,14 31,75 53,75 67,65 67,100 -3,100 3,86 3,14",),
    "M": (
        "-4,0 31,0 52,38 73,0 108,0 101,14 101,86 108,100 70,100 75,86 75,48 52,84 29,48 29,86 34,100 -3,100 "
        "3,86 3,14",
    ),
}

# Letter, left, top, size and tilt: the word rides over a low arch.
OREHOLM = (
    ("O", 0, 14, 1.3, -7),
    ("R", 123, 17, 1, -4),
    ("E", 212, 9, 1, -2),
    ("H", 294, 5, 1, 0),
    ("O", 386, 6, 1, 2),
    ("L", 482, 10, 1, 4),
    ("M", 560, 14, 1.08, 6),
)
SPINE = "M110 78Q330 44 630 78"  # A dark band along the word closes the gaps between its letters.
RIM = "#FFF0C8"
NICKS = ("M6 58l9 3l5 7", "M22 4l-4 10l2 6", "M4 30l10 4M12 76l8-4", "M58 4l-3 9l3 5")


def _capital(letter, nicks):
    """The letter's layers, from the back: rim, dark edge, side wall, bevelled gold face."""
    outlines = [points_of(text) for text in CAPITALS[letter]]
    body = "".join(map(polygon, outlines))
    face = "".join(polygon(inset(outline, 6.5)) for outline in outlines)
    sunk = [(step * 0.25, step) for step in range(13, 0, -1)]
    bevels = (facets(outline, inset(outline, 6.5), "#FFFBD6", "#F9B226", "#B5520E") for outline in outlines)
    sheen = clip(
        face,
        fill("M-9 0H120V36Q60 54-9 44Z", WHITE, 0.24),
        at(1, 1, stroke(nicks, "#FFF0A8", 1.5)),
        stroke(nicks, "#C96A12", 1.5),
    )
    return (
        join(at(*shift, inked(body, RIM, 22, RIM)) for shift in ((0, 0), sunk[6], sunk[0])),
        join(at(*shift, inked(polygon(outlines[0]), OUTLINE, 16)) for shift in ((0, 0), sunk[6], sunk[0])),
        join(at(*shift, inked(body, "#8A3A12", 1, "#8A3A12")) for shift in sunk),
        join(stroke(body, OUTLINE, 4), bevels, fade(face, "#FFE866", "#FFC21F", "#FF8F14"), sheen),
    )


def logo():
    """Oreholm in chiselled gold, a crystal set in its first letter. 680 wide and 150 high from the origin."""
    letters = [
        [at(x, y, layer, scale=size, turn=turn) for layer in _capital(letter, nicks)]
        for (letter, x, y, size, turn), nicks in zip(OREHOLM, cycle(NICKS))
    ]
    jewel = at(64, 72, glow(0, 0, 50, WHITE, 0.7), works.gem(0, 0, 34, CRYSTAL, -7))
    rims, *layers = zip(*letters)
    return join(
        rims,
        stroke(SPINE, RIM, 76),
        stroke(SPINE, OUTLINE, 70),
        layers,
        jewel,
        sparkle(44, 52, 17),
        sparkle(300, 8, 15),
        sparkle(664, 28, 17),
        sparkle(466, 92, 10),
    )
