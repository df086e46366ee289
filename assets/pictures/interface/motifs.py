"""The things that icons and buttons show. Each is drawn in a square of 100, for `place`."""

from geometry import oval, polygon, star
from interface.drawing import box, cord, glint, glow, place, solid, sparkle
from interface.materials import rivet
from palette import (
    BRASS, CREAM, CRYSTAL, GO, GOLD, GO_LIGHT, IRON, OAK, OUTLINE, REFUSE, STEEL, STONE, TIMBER, TIMBER_DARK, WHITE,
    light, shade,
)
from svg import clip, fill, inked, mirrored, part, stroke

SKIN = "#F7B98A"
BEARD = "#D2622A"
LIME = "#5BD63F"
NUGGET_OUTLINE = "M7 62L15 38L29 33L39 14L64 9L82 25L84 42L95 56L87 80L62 91L44 86L23 89z"
CRYSTAL_GEM = part("prestige-crystal")
ESSENCE_FLAME = part("essence")


def pickaxe(head=STEEL):
    """Upright; turn it to taste."""
    blade = "M1 43Q14 12 50 11Q86 12 99 43Q76 29 50 30Q24 29 1 43z"
    grip = fill(box(40, 70, 20, 20), REFUSE) + stroke("M40 72l20 -4M40 79l20 -4M40 86l20 -4M40 93l20 -4", width=1.6)
    return (
        solid("M45 5Q50 1 55 5L56 88Q60 98 50 99Q40 98 44 88z", OAK, 3.4, grip)
        + solid(blade, head, 4.5, glint("M18 27Q26 19 36 17", 2.6))
        + solid(box(40, 9, 20, 25, 4), BRASS, 3.4)
        + rivet(50, 21, 2.6)
    )


def miner():
    """The head of a bearded miner in a lamp helmet."""
    beard = (
        "M20 50Q12 66 20 76Q20 86 31 88Q35 96 43 94Q50 102 57 94Q65 96 69 88Q80 86 80 76Q88 66 80 50"
        "Q76 63 68 63H32Q24 63 20 50z"
    )
    curls = stroke("M29 76q1 5 5 7M43 86q0 3 2 5M71 76q-1 5 -5 7M57 86q0 3 -2 5", shade(BEARD, 0.4), 1.8)
    eyes = "".join(fill(oval(x, 52, 3.3, 4.4), OUTLINE) + fill(oval(x - 1, 50.4, 1.3), WHITE) for x in (37, 63))
    cheeks = mirrored(fill(oval(29, 59, 5.5, 3.6), "#F0806A", 0.7), width=100)
    mouth = "M40 71H60Q59 83 50 83Q41 83 40 71z"
    return (
        mirrored(inked(oval(18, 53, 6, 7), SKIN), width=100)
        + solid(box(21, 28, 58, 52, 18), SKIN, 3, fill(box(0, 28, 100, 18), shade(SKIN, 0.25)) + cheeks + eyes)
        + solid(beard, BEARD, 4.5, curls)
        + fill(mouth, OUTLINE)
        + clip(mouth, fill(oval(50, 83, 6, 4.5), "#F0706A"))
        + mirrored(inked("M50 63Q37 57 31 67Q28 71 23 70Q34 81 50 70z", light(BEARD, 0.18)), width=100)
        + solid(oval(50, 60, 8, 6.5), "#F59672", 2.4)
        + solid("M17 38Q16 7 50 5Q84 7 83 38z", BRASS, 6, fill("M0 25H100V32H0z", TIMBER_DARK))
        + glint("M26 20Q29 14 35 11")
        + solid("M9 41Q8 35 17 34Q50 28 83 34Q92 35 91 41Q90 45 84 44Q50 37 16 44Q10 45 9 41z", GOLD, 2.6)
        + solid(oval(50, 21, 12.5), STEEL, 3)
        + fill(oval(50, 21, 8.4), OUTLINE)
        + fill(oval(50, 21, 7.2), "#FFE95C")
        + glow(50, 21, 19, "#FFF6B8", 0.55)
        + sparkle(50, 21, 8)
    )


def overalls():
    """The miner's shoulders, in the lower half of the square."""
    bib = mirrored(inked("M24 50h11l3 50h-11z", "#3E7FD0") + rivet(32, 84, 2.4, BRASS), width=100)
    return solid("M5 96Q4 62 32 55H68Q96 62 95 96z", "#E5483C", 5, bib)


def nugget(colour=BRASS):
    return (
        fill(NUGGET_OUTLINE, colour)
        + fill("M29 33L39 14L64 9L68 30L48 44zM7 62L15 38L29 33L33 54z", light(colour, 0.55))
        + fill("M64 9L82 25L84 42L68 30zM23 89L33 54L46 70L44 86z", shade(colour, 0.13))
        + fill("M84 42L95 56L87 80L62 91L44 86L46 70L70 62z", shade(colour, 0.3))
        + stroke("M29 33L48 44M84 42L70 62L56 67", shade(colour, 0.5), 3)
        + stroke(NUGGET_OUTLINE)
        + sparkle(46, 26, 11)
    )


def cart():
    """A mine cart, heaped with ore."""
    load = (
        place(nugget(STONE), 24, 35, 28, 20, 2.4)
        + place(nugget(), 76, 34, 30, -30, 2.4)
        + place(nugget(), 43, 23, 36, 0, 2.4)
        + place(CRYSTAL_GEM, 65, 18, 29, 22, 2.4)
        + place(nugget("#E8794A"), 58, 38, 25, 60, 2.4)
        + place(nugget(), 35, 39, 22, 100, 2.4)
    )
    planks = stroke("M10 58H90M10 69H90", TIMBER_DARK, 1.6)
    straps = mirrored(inked("M22 44h9l3 38h-9z", STONE) + rivet(27.5, 58, 1.4), width=100)
    wheels = "".join(
        solid(oval(x, 83, 12), light(IRON, 0.12), 3) + stroke(oval(x, 83, 7), STONE, 1.6) + rivet(x, 83, 3, BRASS)
        for x in (31, 69)
    )
    return (
        load
        + solid("M11 46H89L83 76Q82 81 76 81H24Q18 81 17 76z", OAK, 4, planks + straps)
        + solid(box(5, 41, 90, 11, 4), STEEL, 3)
        + wheels
    )


def arrow(colour=LIME):
    """Points up."""
    outline = "M46 8Q50 4 54 8L89 47Q92 53 85 53H69V87Q69 93 63 93H37Q31 93 31 87V53H15Q8 53 11 47z"
    return solid(outline, colour, 7, glint("M28 40L46 20", 4.5))


def plus(colour=LIME):
    outline = "M41 10H59Q64 10 64 15V36H85Q90 36 90 41V59Q90 64 85 64H64V85Q64 90 59 90H41Q36 90 36 85V64H15"
    return solid(outline + "Q10 64 10 59V41Q10 36 15 36H36V15Q36 10 41 10z", colour, 7)


def anvil():
    outline = (
        "M2 32H30V27H95V42Q72 44 69 56Q68 68 84 74V86H64Q55 79 46 86H26V74Q42 68 41 57Q40 51 31 50Q10 48 2 32z"
    )
    face = fill("M0 20H100V35H30V37H0z", light(STEEL, 0.5)) + glint("M38 41H58", 2.6)
    return solid(outline, "#7E8CA8", 5, face)


def hammer():
    head = "M18 8L50 11L82 8Q87 26 82 44L50 41L18 44Q13 26 18 8z"
    return solid(box(43, 2, 14, 96, 6), OAK, 3.5) + solid(head, STEEL, 5, stroke("M31 6V46M69 6V46", IRON, 3, 0.5))


def dollar_sign(colour):
    curve = "M64 36Q60 28 50 28Q36 28 36 39Q36 47 50 50Q65 53 65 62Q65 73 50 73Q38 73 34 64"
    return stroke(curve, colour, 11) + stroke("M50 16V85", colour, 6)


def money_bag():
    cloth = "#E3B56B"
    folds = stroke("M42 34q-7 6 -10 13M58 34q7 5 10 12", shade(cloth, 0.35), 2)
    return (
        solid("M39 30Q30 20 27 9Q35 4 42 10Q50 1 58 10Q66 4 74 9Q70 21 61 30z", cloth, 4)
        + solid("M39 29Q10 46 10 73Q10 95 50 95Q90 95 90 73Q90 46 61 29z", cloth, 8, folds)
        + glint("M19 66Q20 57 26 50")
        + place(dollar_sign(shade(GO, 0.15)), 50, 65, 62)
        + solid("M60 29Q74 28 80 40Q68 42 60 29z", REFUSE, 2)
        + solid(box(34, 25, 32, 9, 4.5), REFUSE, 2.4)
    )


def banknote():
    paper = "#7FD06A"
    outline = "M4 28Q28 20 50 26T96 24V72Q72 80 50 74T4 76z"
    border = stroke("M13 35Q30 30 50 34T87 34V65Q70 70 50 66T13 66z", GO, 2)
    seal = fill(oval(50, 50, 17), GO) + place(dollar_sign(CREAM), 50, 50, 40)
    return solid(outline, paper, 4, border + seal + mirrored(fill(oval(23, 50, 3.5), GO), width=100))


def coin():
    """The premium coin, struck with a star."""
    face = oval(48, 50, 31)
    return (
        inked(oval(53, 51, 42, 43), shade(GOLD, 0.3))
        + solid(oval(48, 50, 42, 43), BRASS, 5)
        + fill(face, "#D9820B")
        + clip(face, fill(oval(51, 54, 31), GOLD))
        + fill(star(5, 25, 12, centre=(50, 54)), "#C26F08")
        + fill(star(5, 25, 12, centre=(48, 51)), "#FFF0A0")
        + glint("M15 38Q20 23 34 16", 4)
    )


def coin_stack(count):
    """Coins lying one on another, the lowest at the foot of the square."""
    drawing = ""
    for level in range(count):
        x, y = 50 + (0, 3, -2, 2, -3)[level % 5], 70 - 14 * level
        milling = "".join(f"M{x + across} {y}v34" for across in (-28, -14, 0, 14, 28))
        side = f"M{x - 40} {y}v13a40 15 0 0 0 80 0v-13z"
        drawing += (
            fill(side, GOLD)
            + clip(side, fill(box(x + 16, y, 30, 34), shade(GOLD, 0.2)) + stroke(milling, "#B96A08", 3))
            + stroke(side)
            + inked(oval(x, y, 40, 15), light(BRASS, 0.35))
            + stroke(oval(x, y, 25, 8), GOLD, 4)
        )
    return drawing


def gift():
    wrapping = "#E5483C"
    loop = solid("M50 30Q40 4 25 7Q14 12 21 24Q28 33 50 30z", BRASS, 4, fill("M48 29Q36 15 29 18Q30 26 48 29z", TIMBER))
    ribbon = inked(box(41, 20, 18, 90), BRASS) + stroke("M46 20V100", light(BRASS, 0.6), 3)
    return (
        solid(box(15, 44, 70, 50, 6), wrapping, 6, ribbon + fill(box(0, 44, 100, 13), OUTLINE, 0.25))
        + mirrored(loop, width=100)
        + solid(box(8, 30, 84, 21, 5), light(wrapping, 0.1), 4, ribbon + glint("M15 37H28"))
        + solid(box(41, 20, 18, 14, 6), BRASS, 3)
    )


def chest():
    """Open, and full of gold."""
    bands = mirrored(inked(box(17, 0, 10, 100), BRASS), width=100)
    heap = "M12 56Q16 42 28 42Q34 30 48 33Q62 28 70 40Q85 40 88 56z"
    return (
        solid("M12 52L7 24Q8 7 26 7H74Q92 7 93 24L88 52z", OAK, 4, bands)
        + inked("M18 52L15 25H85L82 52z", TIMBER_DARK)
        + glow(50, 42, 36, "#FFE97A", 0.9)
        + solid(heap, BRASS, 4)
        + "".join(place(coin(), x, y, 22, x, 1.6) for x, y in ((30, 49), (68, 47), (49, 42)))
        + solid("M9 58H91L87 90Q86 94 82 94H18Q14 94 13 90z", OAK, 5, stroke("M0 72H100M0 83H100", TIMBER, 1.6) + bands)
        + solid(box(6, 53, 88, 10, 3), BRASS, 3)
        + solid("M40 56H60V72Q50 84 40 72z", STEEL, 3)
        + fill(oval(50, 65, 3.2) + "M48.5 66h3l1 7h-5z", OUTLINE)
    )


def stopwatch():
    ticks = stroke("M50 31v4M50 83v-4M24 57h4M76 57h-4", IRON, 3)
    return (
        inked(box(44, 10, 12, 12), STEEL)
        + solid(box(37, 4, 26, 10, 4), REFUSE, 3)
        + solid(oval(50, 57, 39), BRASS, 5)
        + inked(oval(50, 57, 29), CREAM)
        + fill("M50 57V30A27 27 0 0 1 73 43z", light(CRYSTAL, 0.2))
        + ticks
        + stroke("M50 57L67 46", REFUSE, 5)
        + fill(oval(50, 57, 4.5), OUTLINE)
    )


def bolt():
    return solid("M44 4H78L60 38H84L30 97L42 55H18z", "#FFDD35", 5)


def price_tag():
    percent = stroke("M63 46L37 80", WHITE, 7) + stroke(oval(37, 51, 6.5) + oval(63, 75, 6.5), WHITE, 5.5)
    return (
        solid("M44 6Q50 1 56 6L79 30V89Q79 96 72 96H28Q21 96 21 89V30z", "#E5483C", 5, percent)
        + inked(oval(50, 23, 6), CREAM)
    )


def pointing_hand():
    outline = (
        "M31 54V13Q31 4 40 4Q49 4 49 13V36Q58 30 63 39Q72 35 76 45Q88 43 88 56V66Q88 78 79 85H39Q28 78 12 56"
        "Q8 48 15 45Q23 43 31 54z"
    )
    return solid(outline, CREAM, 5, stroke("M49 36V52M63 39V54M76 45V57", width=3)) + solid(
        box(35, 81, 48, 15, 4), "#3E8FE0", 3.5
    )


def clover():
    leaf = "M50 50Q22 34 27 16Q34 2 50 15Q66 2 73 16Q78 34 50 50z"
    vein = stroke("M50 44V25", light(GO_LIGHT, 0.5), 3)
    leaves = "".join(
        f'<g transform="rotate({turn} 50 50)">{solid(leaf, GO_LIGHT, 4, vein)}</g>' for turn in (45, 135, 225, 315)
    )
    return cord("M50 52Q48 80 58 94", GO, 6, 4) + leaves


def burst():
    """The flash of a critical hit."""
    spikes = (48, 25, 39, 24)
    return (
        inked(star(5, *spikes, centre=(50, 50)), "#F2502C")
        + fill(star(5, *(radius * 0.72 for radius in spikes), centre=(50, 50)), BRASS)
        + fill(star(5, 21, 11, centre=(49, 49)), "#FFF8C9")
    )


def shrine():
    """A gold bowl on a stepped stone pedestal, between two standing stones."""
    marble = "#B9BFD2"
    carving = stroke("M17 44l4 6l-4 6l-4 -6zM17 63v.1M17 70v.1", CRYSTAL, 2)
    menhir = solid("M8 82L7 44Q9 30 18 26Q25 36 25 48L26 82z", STONE, 3, carving)
    return (
        mirrored(menhir, width=100)
        + solid("M38 48H62Q59 62 66 76H34Q41 62 38 48z", marble, 3, inked(star(2, 7, 4.5, centre=(50, 64)), CRYSTAL))
        + solid(box(24, 74, 52, 10, 3), marble, 2.4, stroke("M42 74v10M60 74v10", IRON, 1))
        + solid(box(3, 82, 94, 13, 4), STONE, 2.6, stroke("M27 82v13M51 82v13M75 82v13", IRON, 1.2))
        + solid("M28 36H72Q70 53 50 53Q30 53 28 36z", GOLD, 3)
        + solid(box(24, 32, 52, 7, 3.5), BRASS, 2)
    )


def faceted_star(colour):
    points = [(50, 5), (64, 33), (95, 38), (73, 60), (78, 92), (50, 77), (22, 92), (27, 60), (5, 38), (36, 33)]
    tones = (0.0, 0.15, -0.3, -0.1, -0.35, -0.2, 0.0, -0.15, 0.5, 0.55)
    facets = ""
    for corner, next_corner, tone in zip(points, points[1:] + points[:1], tones):
        paint = light(colour, tone) if tone > 0 else shade(colour, -tone)
        facets += fill(polygon([(50, 53), corner, next_corner]), paint)
    return fill(polygon(points), colour) + facets + stroke(polygon(points))
