"""The animals that live around the mines."""

from geometry import oval
from palette import GOLD, OUTLINE, WHITE, shade
from scenery.brush import cord, shadow, solid
from scenery.geometry import ribbon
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


def kitten(fur="#F5A03C"):
    """Sits, 96 high."""
    stripe, cream = shade("#E8641F", 0.1), "#FFF3DC"
    ear = solid("M9-80Q18-94 29-96Q34-82 29-68Z", fur, fill("M16-80Q21-88 26-89Q28-82 26-74Z", "#F58A9A"), depth=2)
    face = join(
        inked(oval(13, -61, 7, 8), "#7BD04A", 1.6),
        fill(oval(12.6, -61, 4.8, 6.2), OUTLINE),
        fill(oval(22, -51, 4.5, 2.6), "#F5707A", 0.7),
        stroke("M0-52Q1-46 7-48", OUTLINE, 1.4),
        stroke("M25-53l15-3M25-49l14 2", OUTLINE, 1),
    )
    head = "M0-85C20-85 31-74 32-60L36-55L32-53L34-48Q22-37 0-37Q-22-37-34-48L-32-53L-36-55L-32-60C-31-74-20-85 0-85Z"
    return join(
        shadow(4, 0, 40),
        solid(
            ribbon("16,-7,11 36,-11,11 44,-28,11 39,-43,9 42,-49,1"),
            fur,
            stroke("M32-20l16 6M36-30l16-1", stripe, 3.4),
            depth=2.5,
        ),
        mirrored(solid(oval(19, -12, 11, 12), fur, stroke("M22-17h9M23-10h8", stripe, 2.6), depth=2.5)),
        solid("M-15-44Q-23-20-16-1H16Q23-20 15-44Z", fur, fill(oval(0, -26, 9, 17), cream)),
        mirrored(solid(oval(9, -4, 8.5, 5.5), cream, stroke("M7-4V1M12-4V1", OUTLINE, 1), depth=1.5, edge=1.7), ear),
        cord("M-16-39Q0-29 16-39", "#D8402F", 4.5),
        solid(head, fur, fill(oval(0, -46, 15, 10), cream), stroke("M0-86V-75M-9-85l1 8M9-85l-1 8", stripe, 3.2)),
        mirrored(face),
        (fill(oval(x - 2, -64, 2.4), WHITE) + fill(oval(x + 2, -58, 1.1), WHITE) for x in (-13, 13)),
        inked("M-3.4-55H3.4L0-51Z", "#F5708A", 1.1),
        solid(oval(0, -29, 5), GOLD, stroke("M0-28v4", OUTLINE, 1.2), depth=1.5, edge=1.4),
    )
