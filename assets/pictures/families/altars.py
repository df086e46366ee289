"""The nine altars, and the bare plinth that stands for one not yet built."""

from random import Random

from geometry import oval, points_of, polar
from palette import ELEMENTS, GOLD, OAK, OUTLINE, SHADOW, TIMBER, TIMBER_DARK, WHITE, light, shade
from picture import Picture
from scenery import land, plants, works
from scenery.brush import bolder, cord, fade, glow, rivet, shadow, solid, sparkle
from scenery.geometry import box, ribbon, rounded
from svg import at, clip, fill, inked, join, mirrored, stroke

SIZE = 180


def plinth(stone, jewel):
    """The steps that every altar stands on, 39 high."""
    joints = stroke("M-40-16V0M0-16V0M40-16V0M54-15l-3 5l3 4", shade(stone, 0.55), 1.3)
    frieze = mirrored(stroke("M16-19h5v-7h8v4h-4M29-19h7v-7h8v4h-4M44-19h4", jewel, 1.7))
    return join(
        fill(oval(2, -1, 84, 9), SHADOW, 0.25),
        solid(box(-72, -16, 144, 16, 4), shade(stone, 0.12), joints, depth=3),
        solid(box(-54, -32, 108, 17, 2), shade(stone, 0.25), frieze, depth=2),
        solid(box(-60, -39, 120, 9, 3), stone, depth=2),
        solid(rounded(points_of("0,-32 11,-21 0,-10 -11,-21"), 2), jewel, depth=2.5),
        sparkle(-2, -24, 3.5),
    )


def water(rng, colour):
    """A fountain that holds up one great drop."""
    marble = "#D8E6EE"
    drop = "M0-166C8-150 23-138 23-123C23-95-23-95-23-123C-23-138-8-150 0-166Z"
    jet = join(
        solid(ribbon("4,-84,7 22,-102,9 42,-96,10 50,-64,9"), light(colour, 0.3), depth=2, edge=1.6),
        (
            solid(oval(*spot), light(colour, 0.3), depth=1, edge=1.3)
            for spot in points_of("60,-96,3.6 46,-116,2.8 66,-78,2.6")
        ),
    )
    flutes = mirrored(stroke("M10-62L7-44M28-62L20-46M46-62L34-48", shade(marble, 0.35), 1.5))
    return join(
        plinth("#9DB4C8", colour),
        inked(oval(0, -66, 60, 10), marble),
        inked(oval(0, -65, 53, 6.5), colour, 1.2),
        mirrored(jet),
        solid("M-9-64Q-4-74-8-82Q-22-84-24-94H24Q22-84 8-82Q4-74 9-64Q0-60-9-64Z", marble, depth=2.5),
        solid("M-60-66Q0-50 60-66Q54-46 20-43L24-38H-24L-20-43Q-54-46-60-66Z", marble, flutes),
        mirrored(inked("M38-63q0-8 7-6q5-6 9 0q7-1 5 5Z", WHITE, 1.2)),
        solid(
            drop,
            colour,
            fill("M-24-120Q-12-128 0-120T24-120V-96H-24Z", shade(colour, 0.25), 0.6),
            stroke("M-14-124Q-14-134-6-144", WHITE, 3.4),
            depth=4,
        ),
    )


def earth(rng, colour):
    """A mossy dolmen that shelters a seed of light and carries a tree."""
    stone = "#B8A484"
    return join(
        plinth("#A8906C", colour),
        glow(0, -62, 40, "#D8FF7A", 0.9),
        works.crystal(0, -38, 20, 42, colour),
        land.boulder(rng, -36, -66, 32, 60, stone),
        land.boulder(rng, 36, -66, 32, 60, stone),
        stroke("M-37-64q4-1 3 3t-7 0t2-9t10 7M32-74l5 6l5-6M32-64l5 6l5-6", "#E4FF9A", 2),
        solid(
            rounded(points_of("-60,-88 -56,-108 54,-110 61,-90 20,-86"), 6),
            stone,
            stroke("M22-86l-4-8l4-5", OUTLINE, 1.2),
        ),
        land.cap(rng, points_of("-58,-104 -40,-111 36,-112 57,-106"), colour, 10),
        solid("M-16-106Q-4-114-5-134H6Q4-114 18-106Q6-108 1-104Q-6-108-16-106Z", TIMBER, depth=2),
        (
            plants.foliage(rng, *mass, colour, "#F0583C")
            for mass in points_of("0,-150,24,14 -23,-136,18,11 23,-136,18,11")
        ),
        plants.vine(rng, 52, -96, 34),
        (plants.tuft(rng, x, y, colour, 1, 1.3) for x, y in ((-62, -14), (64, -14), (-18, -37))),
    )


def lightning(rng, colour):
    """Two coils that draw a bolt from a thundercloud."""
    copper = "#D8803C"
    coil = join(
        solid("M33-38L37-92H47L51-38Z", "#5A6080", depth=2),
        (
            solid(box(42 - reach, y, reach * 2, 7, 4), copper, depth=1.6, edge=1.6)
            for y, reach in ((-56, 14), (-68, 12), (-80, 10))
        ),
        solid(oval(42, -98, 10), "#BFEFFF", sparkle(39, -101, 5), depth=2.5),
        stroke("M32-98l-6-6l-3 9l-7-5", "#3FA8F0", 2.2),
    )
    cloud = "M-38-128C-58-128-56-152-38-150C-36-166-14-170-6-160C4-172 28-168 30-154C54-158 58-128 36-128Z"
    return join(
        plinth("#747A9C", colour),
        mirrored(coil),
        solid("M-6-136H22L8-104H25L-12-40L-3-86H-21Z", colour, stroke("M-2-126L-13-92", WHITE, 2.4), depth=3),
        solid(cloud, "#68709C", stroke("M-24-142q8-10 18-2M8-144q10-8 18 2", "#9CA4CC", 2)),
        sparkle(-62, -116, 6, GOLD),
        sparkle(62, -120, 5, GOLD),
    )


def wind(rng, colour):
    """A whirlwind on a winged capital."""
    marble = "#F0EEDF"
    wing = solid(
        "M16-62C24-92 52-92 76-124Q82-104 68-94L77-95Q74-78 58-75L65-73Q56-60 42-62L45-58Q30-50 16-56Z",
        WHITE,
        stroke("M68-94Q54-86 42-84M58-75Q46-72 36-75M42-62Q34-62 28-67", "#7FA8B0", 1.4),
        depth=3,
    )
    whirls = (
        solid(
            oval(x, y, reach, 6 + reach * 0.14),
            colour,
            stroke(f"M{x - reach * .7} {y}q{reach * .5} 7 {reach * 1.1} 3", WHITE, 2),
            depth=2.5,
            edge=1.8,
        )
        for x, y, reach in points_of("0,-74,7 4,-85,12 5,-98,18 1,-113,25 -3,-130,33 0,-148,42")
    )
    return join(
        plinth("#B4CCC4", colour),
        mirrored(wing),
        solid(box(-17, -60, 34, 22), marble, stroke("M-9-58V-38M0-58V-38M9-58V-38", shade(marble), 1.5), depth=3),
        solid(box(-24, -68, 48, 10), marble, depth=2),
        mirrored(solid(oval(23, -60, 8), marble, stroke("M23-60q3-3-1-4t-3 6t8-1", OUTLINE, 1), depth=1.5)),
        whirls,
        inked(oval(0, -151, 30, 5), shade(colour, 0.4), 1.2),
        at(-56, -140, plants.leaf(15, "#7CC444"), turn=-140),
        at(48, -132, plants.leaf(14, "#F0B03C"), turn=-40),
    )


def lava(rng, colour):
    """An obsidian volcano that runs over its own steps."""
    rock, melt = "#4E3E4E", "#FF7A1F"
    cone = "M-58-38L-46-60L-36-68L-22-116H22L32-80L44-66L58-38Z"
    flow = (
        "M-24-116Q0-126 24-116L27-100C28-90 18-90 17-100Q12-104 12-90C12-70 26-62 26-40"
        "Q40-38 38-30V-20C38-12 29-12 29-20Q28-32 18-31Q6-30 8-42C10-60-2-64-3-94"
        "Q-8-104-11-94L-15-78C-18-70-26-73-23-82Q-20-98-27-102Z"
    )
    burst = "M-15-118Q-18-134-31-142Q-14-144-8-132Q-10-152 1-164Q11-150 8-133Q16-146 31-144Q18-134 15-118Z"
    cracks = stroke("M-30-72l-3 12l-10 8l2 12M-33-60l10 8l-1 12M34-70l3 14l9 8", "#FF9A2E", 2)
    return join(
        plinth("#6A5664", colour),
        solid(burst, colour, at(0, -48, fill(burst, "#FFC83C"), scale=0.6), depth=2),
        solid(cone, rock, fill("M-22-116L-14-70L-24-38H-58Z", light(rock, 0.2), 0.6), cracks),
        fade(flow, "#FFD83C", melt, colour),
        stroke("M-14-114Q0-118 12-114M5-96Q4-74 14-60", "#FFF2A8", 2.2),
        stroke(flow),
        (
            land.nugget(rng, *bomb, "#FF5A2A")
            for bomb in points_of("-44,-128,6 44,-126,7 -24,-160,4 26,-162,4.5 58,-102,4")
        ),
    )


def ice(rng, colour):
    """A snowflake enthroned on spires of ice."""
    blue = "#7CCBF8"
    arm = "M0 0V-33M-8-27L0-19L8-27M-6-12L0-9L6-12"
    flake = (
        at(0, 0, stroke(arm, tone, width), turn=turn)
        for tone, width in ((OUTLINE, 8.5), (blue, 5), (WHITE, 2.6))
        for turn in range(0, 360, 60)
    )
    spires = points_of("-26,-36,22,78,-17 26,-36,22,76,18 -42,-36,17,48,-33 42,-36,17,50,33 0,-36,28,62,0")
    return join(
        plinth("#9CBCE0", colour),
        (works.crystal(x, y, w, h, blue, turn, 2) for x, y, w, h, turn in spires),
        at(0, -130, flake, works.gem(0, 0, 7, colour)),
        land.icicles(rng, -56, -14, -34, 20),
        land.icicles(rng, 20, 60, -34, 20),
        land.cap(rng, points_of("-62,-36 -30,-42 30,-42 62,-36"), WHITE, 8, 14),
        sparkle(-52, -136, 7, blue),
        sparkle(54, -142, 5, blue),
    )


def iron(rng, colour):
    """An anvil and its hammer before a great cog."""
    teeth = [
        polar(30 * i + offset, radius, centre=(0, -108))
        for i in range(12)
        for offset, radius in ((-10, 47), (-6, 58), (6, 58), (10, 47))
    ]
    anvil = "M-66-92H-30V-97H52V-82Q22-80 20-64Q22-52 40-48V-38H-36V-48Q-16-52-16-64Q-16-74-30-76Q-54-76-66-92Z"
    hammer = join(
        solid(box(-4, -6, 8, 58, 3), OAK, stroke("M-4 32l8-2M-4 38l8-2M-4 44l8-2", OUTLINE, 1.2), depth=2),
        solid(box(-20, -12, 40, 22, 4), "#CDD6E4", stroke("M-11-12V10M11-12V10", GOLD, 3), depth=3),
    )
    return join(
        plinth("#7C8498", colour),
        solid(rounded(teeth, 2), "#B8803C", inked(oval(0, -108, 33), TIMBER_DARK, 1.8)),
        (rivet(*polar(angle, 41, centre=(0, -108)), 2, "#F0C878") for angle in range(0, 360, 30)),
        glow(-4, -100, 40, "#FF9A2E", 1),
        solid(anvil, colour, stroke("M-24-92H44M-56-88H-36", WHITE, 2), stroke("M-30-83H52", shade(colour), 1.3)),
        rivet(-26, -43),
        rivet(30, -43),
        at(4, -126, hammer, turn=-112),
        sparkle(-22, -106, 8, "#FFF2A8"),
        sparkle(14, -104, 5, "#FFF2A8"),
    )


def fire(rng, colour):
    """A golden brazier on clawed legs."""
    bronze = "#E0A02E"
    leg = solid(ribbon("26,-70,9 38,-58,8 33,-46,6 44,-39,8"), shade(bronze, 0.15), depth=2)
    band = stroke("M-40-76l8 7l8-6l8 7l8-7l8 7l8-7l8 7l8-7l8 6l8-7", "#A8341F", 2.4)
    return join(
        plinth("#C08464", colour),
        mirrored(leg, cord(oval(50, -74, 7), bronze, 2.6)),
        solid(box(-5, -60, 10, 22), bronze, depth=2),
        mirrored(at(28, -82, works.flame("#F0481F", 3), scale=0.66, turn=18)),
        at(0, -76, works.flame(colour, 1.4), scale=1.48),
        solid("M-46-84C-44-46 44-46 46-84Z", bronze, band),
        solid(box(-52, -90, 104, 10, 5), light(bronze, 0.2), depth=2),
        land.motes(rng, 6, (-56, -160, 56, -120), "#FF5A1F"),
    )


def moon(rng, colour):
    """A sleeping crescent in a gate that opens on the night."""
    stone, gate = "#8C80B8", oval(0, -106, 50)
    crescent = "M8-144C-46-146-52-72 2-68Q24-68 36-88C14-78-4-84-8-98L-1-103L-10-111C-11-124-4-138 8-144Z"
    stars = (sparkle(*star, "#FFF2B8") for star in points_of("20,-116,11 34,-102,4 30,-134,4 8,-96,3 -38,-128,3"))
    return join(
        plinth(stone, colour),
        solid("M-34-38Q-22-46-24-60H24Q22-46 34-38Z", stone, depth=3),
        solid(oval(0, -106, 61), colour),
        fade(gate, "#1E1A58", "#5A3CA8"),
        clip(gate, glow(-10, -106, 56, colour, 0.7), stars),
        stroke(gate),
        (inked(oval(*polar(angle, 55.5, centre=(0, -106)), 2.6), "#FFF2B8", 1) for angle in range(0, 360, 30)),
        solid(
            crescent,
            "#FFF0B4",
            fill(oval(-22, -98, 5, 3.5), "#F5A08A", 0.8),
            stroke("M-26-112q5 5 10 0M-16-91q4 3 7 0", OUTLINE, 1.5),
            depth=3,
        ),
    )


def unbuilt():
    mark = ribbon("-27,-119,20 -19,-141,22 4,-148,24 25,-135,25 20,-113,24 3,-99,22 0,-82,20")
    gold = "#FFC23C"
    return join(
        plinth("#A8A8B0", "#8D929F"),
        shadow(0, -39, 18),
        solid(mark, gold),
        solid(oval(0, -61, 13), gold, depth=3),
        sparkle(-14, -143, 7),
    )


ALTARS = (water, earth, lightning, wind, lava, ice, iron, fire, moon)


def pictures():
    drawings = {"quest": unbuilt()}
    for number, draw in enumerate(ALTARS, 1):
        colour = ELEMENTS[draw.__name__]
        drawings[number] = glow(0, -92, 82, colour, 0.5) + draw(Random(number), colour)
    for key, drawing in drawings.items():
        yield Picture(f"planet_{key}_180", SIZE, SIZE, at(90, 170, drawing, scale=0.96))
        yield Picture(f"planet_{key}_60", 60, 60, at(90, 171, bolder(1.6, drawing), scale=0.98), (SIZE, SIZE))
