"""The animals that live around the mines."""

from geometry import oval
from palette import OUTLINE, WHITE, shade
from scenery.brush import cord, shadow, solid
from svg import at, fill, inked, join, mirrored, stroke


def _eye(x, y, size=2):
    return fill(oval(x, y, size, size * 1.15), OUTLINE) + fill(oval(x - size * 0.3, y - size * 0.4, size * 0.38), WHITE)


def toucan():
    return join(
        solid("M-8-12L-20 14L-9 12L0-8Z", "#2C2C44", depth=2),
        cord("M0-6V0M6-6V0", "#4F9FD8", 1.8, 0.9),
        solid(
            "M-12-10C-16-24-8-30-6-38C-4-52 16-52 16-38C20-20 12-4 0-5Z",
            "#34344E",
            fill("M3-44Q18-48 18-34Q18-20 9-21Q0-28 3-44Z", "#FFF0A8"),
            stroke("M-4-30Q4-18-9-11", "#6A6A92", 1.4),
            depth=2,
        ),
        solid(
            "M13-47C28-52 42-44 43-31Q28-37 14-34Z",
            "#FF9A1F",
            fill(oval(44, -35, 8, 12), "#D8302F"),
            stroke("M14-39Q28-42 41-34", OUTLINE, 0.9),
            depth=2,
            edge=1.6,
        ),
        fill(oval(8, -41, 3.8), "#4FC0F0"),
        _eye(8, -41),
    )


def rabbit(fur="#EADBC8"):
    ear = solid("M0 0C-8-10-6-26 0-26C6-26 7-10 0 0Z", fur, fill(oval(0, -14, 1.8, 7), "#F5A0A8"), depth=1.5, edge=1.5)
    return join(
        shadow(0, 0, 20),
        inked(oval(16, -7, 5.5), WHITE, 1.5),
        at(-5, -30, ear, turn=24),
        solid(
            "M-12 0C-16-24 14-32 16-8Q16 0 8 0Z",
            fur,
            stroke("M8-14Q-2-14 0-4H-4", shade(fur, 0.5), 1.2),
            depth=3,
            edge=1.6,
        ),
        at(-10, -31, ear, turn=-6),
        solid(oval(-11, -25, 11, 9), fur, depth=2, edge=1.6),
        _eye(-13, -26),
        fill(oval(-21, -24, 1.7), "#E8607A"),
    )


def butterfly(x, y, colour, turn=0):
    wing = inked("M0 0C2-12 14-12 11-3Q10 0 5 1C12 4 6 12 0 2Z", colour, 1.1) + fill(oval(7, -5, 1.7), WHITE)
    return at(x, y, mirrored(wing, stroke("M0-3l2-5", OUTLINE, 0.7)), stroke("M0-3V5", OUTLINE, 2), turn=turn)


def snail(shell="#F08A3C"):
    body = "#CFE3A0"
    return join(
        shadow(0, 0, 26),
        cord("M-20-20l-5-11M-16-20l1-12", body, 1.6, 1),
        solid("M26 0H-14Q-25-1-24-16C-23-25-12-25-12-15Q-11-8 0-8Q18-8 26 0Z", body, depth=2, edge=1.6),
        solid(
            oval(5, -19, 16, 15), shell, stroke("M5-19q4-1 3 3t-8 1t0-10t15 4t-7 16", shade(shell, 0.6), 1.5), depth=3
        ),
        (inked(oval(x, y, 3.2), WHITE, 1) + _eye(x - 0.6, y, 1.5) for x, y in ((-25, -32), (-15, -33))),
        stroke("M-22-15q3 3 6 0", OUTLINE, 1),
    )
