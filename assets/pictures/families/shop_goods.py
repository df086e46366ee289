"""The two goods of the special shop that are built from the scenery's props; the others are singles/upd_*.svg.

A tile's caption lies over the top of its picture, so things sit low.
"""

from random import Random

from geometry import oval, points_of
from palette import CRYSTAL, GOLD, OAK, REFUSE, TIMBER_DARK
from picture import Picture
from scenery import land, plants, works
from scenery.brush import bolder, shadow, solid, sparkle
from scenery.geometry import box
from svg import at, inked, join, mirrored, stroke

HEIGHT = 120


def lanterns():
    brass = "#C8862E"
    return join(
        shadow(0, -2, 54),
        at(-33, -66, works.lantern(CRYSTAL, brass, 17), scale=1.45, turn=4),
        at(33, -66, works.lantern("#E08CFF", brass, 17), scale=1.45, turn=-4),
        at(0, -90, works.lantern(metal=brass, reach=24), scale=2.2),
        (sparkle(*spot, "#FFF2A8") for spot in points_of("-30,-80,7 32,-78,6 -52,-56,4 52,-54,4")),
    )


def tower(rng):
    """A lookout with a brass telescope."""
    braces = (((-24, -6), (17, -40)), ((24, -6), (-17, -40)), ((-18, -44), (-27, -2)), ((18, -44), (27, -2)))
    telescope = join(
        solid(box(x, -half, length, half * 2), tone, depth=1.6, edge=1.6)
        for x, length, half, tone in (
            (0, 14, 3, GOLD),
            (12, 22, 5, "#E09A2E"),
            (32, 16, 7, GOLD),
            (46, 4, 8.5, "#BFEFFF"),
        )
    )
    return join(
        land.cloud(rng, -58, -62, 56),
        land.cloud(rng, 66, -40, 48),
        solid("M-90 0Q-50-16 0-14T90 0Q0 5-90 0Z", "#6DB63F", depth=3),
        at(-62, -5, plants.fir(rng), scale=0.36),
        at(-44, -4, plants.fir(rng), scale=0.25),
        at(58, -3, plants.bush(rng, "#4F9F3E"), scale=0.48),
        (works.beam(rng, *ends, 6, edge=1.5) for ends in braces),
        inked(box(-21, -76, 42, 24), "#FFD66B", 1.6),
        mirrored(works.beam(rng, (22, -76), (22, -44), 5, edge=1.5)),
        at(4, -59, telescope, turn=-16),
        solid(
            box(-28, -56, 56, 15), OAK, stroke("M-17-56v15M-6-56v15M6-56v15M17-56v15", TIMBER_DARK, 1.1), depth=2
        ),
        solid(
            "M0-98Q12-82 35-73Q0-68-35-73Q-12-82 0-98Z",
            REFUSE,
            stroke("M0-98L-12-70M0-98L10-70", "#7A2420", 1.1),
            depth=3,
        ),
        inked(oval(0, -98, 2.6), GOLD, 1.3),
    )


def _tile(name, width, drawing):
    return Picture(name, width, HEIGHT, at(width / 2, HEIGHT - 10, drawing, scale=0.96))


def pictures():
    yield _tile("upd_0", 120, lanterns())
    yield Picture("upd_50_0", 50, 50, at(56, 102, bolder(1.4, lanterns())), (112, 112))
    yield _tile("upd_4", 200, tower(Random(4)))
