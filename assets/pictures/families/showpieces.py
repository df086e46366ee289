"""Ribbons, stages and backdrops: what presents a prize, a rune set or the workers' haul."""

from random import Random

from families.icons import SPARK, STAR_COLOURS
from geometry import polar, polygon, star
from interface.drawing import box, pillow, rays, solid, sparkle
from interface.materials import gold_band, rivet, well
from palette import (
    BRASS, CREAM, CRYSTAL, ESSENCE, GOLD, GO_LIGHT, PARCHMENT, REFUSE, TIMBER, TIMBER_DARK, WHITE, light, shade,
)
from picture import Picture
from scenery import land, plants, title, works
from scenery.brush import glow, haze, scatter, shadow
from svg import at, clip, fill, inked, join, mirrored, stroke

NIGHT = "#3B2470"
TEAL = "#1F6479"


def ribbon(width, height):
    """Carries a white caption."""
    tail = solid(f"M2 11H40V{height - 2}H2L13 {(height + 9) / 2}z", shade(REFUSE, 0.22), 2)
    fold = inked(f"M24 {height - 10}H40V{height - 2}z", shade(REFUSE, 0.6), 1.5)
    braid = fill(box(24, 2, width - 48, 12), WHITE, 0.1) + mirrored(stroke(f"M29 3V{height}", BRASS, 2), width=width)
    return mirrored(tail, fold, width=width) + solid(box(24, 2, width - 48, height - 11, 3), REFUSE, 2, braid)


def prize_stage(width, height):
    """Confetti in the night, lit from where the prize lies."""
    rng = Random(4)
    colours = (BRASS, CRYSTAL, "#FF6F91", GO_LIGHT, CREAM)
    spots = ((22, 34), (52, 26), (38, 62), (16, 88), (60, 96), (32, 118), (14, 140), (70, 54))
    confetti = (
        at(abs(side - x) + rng.uniform(-5, 5), y + rng.uniform(-7, 7), fill(box(-4, -2, 8, 4, 1), rng.choice(colours)),
           turn=rng.uniform(0, 180), scale=rng.uniform(0.7, 1.1))
        for side in (0, width)
        for x, y in spots
    )
    outline = box(3, 3, width - 6, height - 6, 10)
    return clip(outline, fill(outline, NIGHT), glow(width / 2, 74, 170, ESSENCE, 0.95), confetti) + gold_band(outline)


def prize_shine(width, height):
    """Beams that die away before the picture's edge, so that it may turn."""
    radius = width / 2
    centre = (radius, radius)
    beams = join(
        polygon([centre, *(polar(turn + side * spread, width, centre=centre) for side in (-1, 1))])
        for start, spread in ((0, 8), (22.5, 3.5))
        for turn in (start + 45 * i for i in range(8))
    )
    glitter = (
        sparkle(*polar(turn, 52 + turn % 3 * 7, centre=centre), 4 + turn % 4, SPARK) for turn in range(10, 360, 59)
    )
    return join(clip(beams, 2 * glow(*centre, radius, "#FFE27A", 0.9)), glow(*centre, 78, GOLD, 1), glitter)


def draw_stage(width, height):
    """Where the runes of a set come to rest."""
    middle = (width / 2, height / 2)
    outline = box(3, 3, width - 6, height - 6, 10)
    stars = scatter(Random(7), 26, (14, 14, width - 14, height - 14), lambda x, y: sparkle(x, y, 2 + x % 4, SPARK))
    light_up = rays(*middle, width, 18, WHITE, 0.12) + glow(*middle, 330, CREAM, 0.9, 0.6)
    return clip(outline, fill(outline, shade(ESSENCE, 0.15)), light_up, stars) + gold_band(outline)


def set_stage(colour):
    """Behind the pouch of a rune set, in the colour of its stars. Its shelf has a place for each of the seven."""

    def draw(width, height):
        light_up = rays(width / 2, 36, 90, 10, WHITE, 0.3) + glow(width / 2, 36, 56, CREAM, 0.9)
        places = join(fill(star(5, 4, 1.9, centre=(19 + 9 * i, 79)), TIMBER) for i in range(7))
        shelf = solid(box(-5, 65, width + 10, height - 66), shade(TIMBER_DARK), 1.4, places)
        return fill(box(0, 0, width, height), light(colour, 0.2)) + light_up + shelf

    return draw


def pickaxe_stage(width, height):
    middle = (width / 2, height / 2)
    lighting = rays(*middle, width, 12, WHITE, 0.09) + glow(*middle, 96, light(CRYSTAL, 0.6), 0.95)
    return well(1, 1, width - 2, height - 2, TEAL, lighting, 10)


def rune_slot(width, height):
    middle = (width / 2, height / 2)
    velvet = fill(box(0, 0, width, height), light(ESSENCE, 0.25)) + rays(*middle, width, 12, WHITE, 0.16)
    return velvet + glow(*middle, 64, CREAM, 0.9)


def number_tag(width, height):
    """Fills the top left corner of a card."""
    return inked(f"M1 1H{width - 1}V{height - 10}q0 9 -9 9H1z", TIMBER, 2, TIMBER_DARK)


def plaque(width, height):
    studs = mirrored(rivet(7, height / 2, 1.4, BRASS), width=width)
    return solid(pillow(1, 1, width - 2, height - 2, 5, 0.3), TIMBER_DARK, 1.4) + studs


def halo(width, height):
    return glow(width / 2, height / 2, width / 2, GOLD, 0.6, height / width)


def report_meadow(width, height):
    """Lies along the foot of the offline report."""
    rng = Random(3)
    firs = ((20, 112, 0.4), (186, 104, 0.26), (410, 104, 0.3), (440, 108, 0.22), (588, 112, 0.46))
    return join(
        (land.peak(rng, x, y, reach, "#D9C3A6", PARCHMENT, CREAM, 110) for x, y, reach in
         ((90, 14, 260), (290, 40, 220), (500, 6, 300))),
        land.treeline(rng, "0,96 120,102 300,106 480,100 610,94", "#BCCB8C", 17),
        haze(PARCHMENT, 0.25, (at(x, y, plants.fir(rng), scale=size) for x, y, size in firs)),
        land.hills("0,108 130,112 300,118 470,111 610,106", "#9BCB55", "#1F6B2E", "#1F6B2E", "#1F6B2E"),
        plants.grass(rng, 60, (0, 122, width, height), "#5E9A3C", "#B5DB6A"),
        plants.flowers(rng, 12, (0, 126, width, height - 4), WHITE, "#FFD84A"),
    )


def report_miner(width, height):
    return at(112, height - 13, title.miner(), scale=0.8)


def report_haul(width, height):
    rng = Random(5)
    foot = height - 14
    return join(
        at(176, foot - 4, works.barrel(), scale=1.05),
        at(44, foot - 2, works.crystals(), scale=0.7),
        shadow(110, foot, 64),
        at(110, foot, works.cart(rng), scale=1.2),
        (land.nugget(rng, x, foot + y, size) for x, y, size in ((54, 5, 7), (68, 8, 4.5), (170, 6, 6))),
    )


# name: width, height, drawing
SHOWPIECES = {
    "ribbon": (260, 44, ribbon),
    "prize_stage": (264, 162, prize_stage),
    "shine_jewel": (240, 240, prize_shine),
    "draw_stage": (604, 238, draw_stage),
    "pickaxe_stage": (166, 186, pickaxe_stage),
    "rune_slot": (101, 101, rune_slot),
    "number_tag": (42, 22, number_tag),
    "plaque": (172, 23, plaque),
    "halo": (120, 72, halo),
    "report_meadow": (608, 160, report_meadow),
    "report_miner": (236, 215, report_miner),
    "report_haul": (220, 180, report_haul),
    **{f"set_stage{number}": (92, 93, set_stage(colour)) for number, colour in enumerate(STAR_COLOURS, 1)},
}
INDEXED = ("draw_stage", "report_miner", "report_haul")


def pictures():
    for name, (width, height, draw) in SHOWPIECES.items():
        yield Picture(name, width, height, draw(width, height), indexed=name in INDEXED, dithered=True)
