"""What the special shop's first shelf sells. A tile's caption lies over the top of its picture, so things sit low."""

from random import Random

from geometry import oval, points_of, polar
from palette import (
    CRYSTAL, ESSENCE, GOLD, IRON, OAK, OUTLINE, REFUSE, STEEL_DARK, STEEL_DULL, TIMBER_DARK, WHITE, light, shade,
)
from picture import Picture
from scenery import creatures, land, plants, works
from scenery.brush import bolder, cord, fade, glow, rivet, shadow, solid, sparkle
from scenery.geometry import box
from svg import at, clip, fill, inked, join, mirrored, stroke

HEIGHT = 120
ROCK = "#9A8E92"


def lanterns(rng):
    brass = "#C8862E"
    return join(
        shadow(0, -2, 54),
        at(-33, -66, works.lantern(CRYSTAL, brass, 17), scale=1.45, turn=4),
        at(33, -66, works.lantern("#E08CFF", brass, 17), scale=1.45, turn=-4),
        at(0, -90, works.lantern(metal=brass, reach=24), scale=2.2),
        (sparkle(*spot, "#FFF2A8") for spot in points_of("-30,-80,7 32,-78,6 -52,-56,4 52,-54,4")),
    )


def kitty(rng):
    return at(-4, -1, creatures.kitten(), scale=0.98)


def tool_box(rng):
    red = "#D0452F"
    spanner = solid("M-4 0V-38C-16-44-13-58-6-61V-50H6V-61C13-58 16-44 4-38V0Z", STEEL_DULL, depth=2)
    hammer = solid(box(-3.5, -50, 7, 50), OAK, depth=2) + solid(
        "M-14-58H6Q16-56 19-45Q12-50 6-47H-14Z", "#8794AC", depth=2
    )
    return join(
        shadow(2, -2, 56),
        solid("M-46-42L-40-64H40L46-42Z", shade(red, 0.45), depth=2),
        at(-4, -20, works.pickaxe(), scale=0.68, turn=6),
        at(-24, -26, spanner, turn=-22, scale=0.9),
        at(22, -24, hammer, turn=22, scale=0.9),
        solid("M-48-40H48L44-2H-44Z", red, stroke("M-32-12H32", shade(red, 0.4), 1.6)),
        solid(box(-52, -45, 104, 11, 3), light(red, 0.12), depth=2),
        mirrored(solid("M45.5-16L44-2H30Q32-14 45.5-16Z", STEEL_DULL, depth=1.5, edge=1.6), rivet(43, -39.5)),
        solid(box(-9, -40, 18, 20, 4), GOLD, fill(oval(0, -31, 2.6) + box(-1, -31, 2, 7, 0), OUTLINE), depth=2),
    )


def _essence(x, y, size):
    return at(
        x - size / 2, y - size / 2, f'<use href="#part-essence" stroke-width="{170 / size:.1f}"/>', scale=size / 100
    )


def enchanted_essence(rng):
    """An essence in a crystal ball, others drawn to it."""
    ball = oval(0, -54, 37)
    return join(
        shadow(0, -2, 44),
        glow(0, -54, 88, ESSENCE, 0.7, 0.64),
        fade(ball, "#3A2488", "#7A48D8"),
        glow(0, -52, 36, "#F0C8FF", 0.9),
        _essence(0, -56, 54),
        stroke("M-29-60Q-27-78-12-84", WHITE, 3.4, 0.8),
        stroke(ball),
        solid("M-36-34Q-26-22-14-22L0-30L14-22Q26-22 36-34Q34-16 20-12L30-2H-30L-20-12Q-34-16-36-34Z", GOLD, depth=3),
        works.gem(0, -14, 7, "#F06BD0"),
        _essence(-64, -40, 34),
        _essence(64, -58, 30),
        _essence(58, -20, 20),
        (sparkle(*spot) for spot in points_of("-52,-74,7 -84,-62,4 46,-84,5 84,-32,6 -46,-14,4")),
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


def excavator(rng):
    yellow = "#FFB81F"
    bucket = "M-58-44C-44-34-50-12-70-12L-92-20L-85-23L-92-28L-84-30Z"
    return join(
        shadow(14, -2, 80),
        cord("M62-50V-68h5", IRON, 4),
        fill(oval(76, -74, 5) + oval(84, -82, 6.5), WHITE, 0.7),
        solid("M-32-88L-22-82L-54-36L-63-41Z", shade(yellow, 0.1), depth=2),
        solid("M18-32L-8-66L-34-76L-29-90L2-80L30-44Z", yellow, depth=3),
        cord("M6-36L-14-70", "#D5DDEA", 2.6),
        cord("M6-36L-3-52", IRON, 5),
        (land.nugget(rng, *lump) for lump in points_of("-70,-42,7 -80,-34,6.5 -66,-33,6 -50,-6,6 -38,-4,4")),
        solid(bucket, STEEL_DARK, depth=3),
        rivet(-58, -39, 2.8),
        rivet(-28, -82, 2.8),
        solid(box(44, -52, 42, 28, 7), yellow, stroke("M64-44h14M64-39h14M64-34h14", OUTLINE, 1.6)),
        solid("M6-24V-48L16-74H48Q53-74 53-68V-24Z", yellow, stroke("M38-38h7", OUTLINE, 2)),
        inked("M13-47L20-67H46V-47Z", "#8FDCF8", 1.6),
        stroke("M24-51l8-12M31-51l4-6", WHITE, 2),
        solid(box(13, -78, 42, 6, 3), REFUSE, depth=1.5),
        solid(box(-8, -25, 96, 24, 16), "#3A3F50", depth=2),
        stroke(box(-5, -22.5, 90, 19, 14), "#7C88A0", 1.2),
        (solid(oval(x, -13, 7), STEEL_DULL, rivet(x, -13, 2.2, GOLD), depth=1.5, edge=1.4) for x in range(6, 80, 17)),
    )


def magnet(rng):
    """A horseshoe magnet tearing ore from the ground."""
    horseshoe = "M24-36H-14C-64-36-64 36-14 36H24V14H-14C-34 14-34-14-14-14H24Z"
    poles = (solid(box(8, y, 18, 22), "#D5DDEA", depth=2.5) for y in (-36, 14))
    field = stroke("M34-32q6 8 0 16M42-37q9 13 0 26M34 16q6 8 0 16M42 11q9 13 0 26", "#FFF2A8", 2.6)
    return join(
        shadow(-34, -2, 46),
        glow(34, -44, 56, GOLD, 0.6, 0.85),
        at(
            -30,
            -52,
            solid(horseshoe, "#E0402F", stroke("M-44-8Q-40-28-16-30H0", WHITE, 3, 0.8), depth=5),
            poles,
            field,
            inked("M6-4l14-4l-2 6l16-2l-18 10l2-6Z", "#FFE23C", 1.2),
            turn=10,
        ),
        stroke("M48-64l16-2M58-40l20 3M40-18l12 5M76-60l12 0", WHITE, 1.8, 0.8),
        (land.nugget(rng, *lump) for lump in points_of("34,-62,10 28,-22,9 70,-60,5.5")),
        works.gem(46, -42, 10, CRYSTAL, 70),
        land.boulder(rng, 74, -11, 34, 20, ROCK),
        land.nugget(rng, 68, -24, 7, "#CDD8EA"),
        land.nugget(rng, 52, -6, 5.5),
    )


def halvercrest(rng):
    """The other game's arms: a shield parted in two, with a castle on a crest."""
    shield = "M0-94Q20-84 40-86C44-44 34-16 0 0C-34-16-44-44-40-86Q-20-84 0-94Z"
    keep = "M-20-30V-58H-23V-67H-18V-63H-14V-67H-9V-54H9V-67H14V-63H18V-67H23V-58H20V-30Z"
    field = clip(
        shield,
        fill(box(-50, -100, 50, 104, 0), "#2F6FC8"),
        fill(box(0, -100, 50, 104, 0), "#C8383F"),
        solid("M-8-50V-70H-11L0-87L11-70H8V-50Z", GOLD, depth=2, edge=1.8),
        solid(
            keep,
            "#F6EFDC",
            inked("M-5-32V-42C-5-50 5-50 5-42V-32Z", IRON, 1.2),
            stroke("M-15-52v5M15-52v5"),
            depth=2.5,
            edge=1.8,
        ),
        solid("M-44-14Q0-54 44-14V4H-44Z", "#4FA83F", depth=3),
    )
    laurel = (
        at(*polar(angle, 48, 46, (0, -48)), plants.leaf(15, "#E8B83C"), turn=angle - 60) for angle in range(-10, 80, 13)
    )
    return join(mirrored(laurel), at(0, -2, field, cord(shield, GOLD, 4, 1.8), scale=0.97), sparkle(-34, -84, 7))


GOODS = (
    (lanterns, 120),
    (kitty, 120),
    (tool_box, 120),
    (enchanted_essence, 200),
    (tower, 200),
    (excavator, 200),
    (magnet, 200),
    (halvercrest, 120),
)
IN_WORKER_LIST = 3  # The first goods also have a row, and so a small icon, in the list of workers.


def pictures():
    for number, (draw, width) in enumerate(GOODS):
        drawing = draw(Random(number))
        yield Picture(f"upd_{number}", width, HEIGHT, at(width / 2, HEIGHT - 10, drawing, scale=0.96))
        if number < IN_WORKER_LIST:
            yield Picture(f"upd_50_{number}", 50, 50, at(56, 102, bolder(1.4, drawing)), (112, 112))
