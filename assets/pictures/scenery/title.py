"""The title scene: the miners' island at sunset. The top centre and the bottom centre stay quiet for buttons."""

from geometry import oval, points_of, xy
from palette import CRYSTAL, ESSENCE, GOLD, OUTLINE, STEEL_DARK, TIMBER, WHITE, shade
from scenery import land, lettering, plants, portals, works
from scenery.brush import cord, fade, glow, haze, rivet, scatter, shadow, solid, sparkle
from scenery.geometry import box, ribbon
from scenery.land import LEFT, RIGHT
from svg import at, clip, faint, fill, inked, join, mirrored, part, stroke

DUSK = "#E79A94"
NIGHT = "#2A1A4A"
SKIN, BEARD, SHIRT, LEATHER = "#F7B98C", "#E0662A", "#2E8FA6", "#74431F"


def _miner_head():
    beard = (
        "M-31-2C-47 16-45 40-33 55L-30 47C-27 60-19 69-11 74L-10 66Q-4 77 5 83Q9 75 10 68L14 73Q26 64 29 48"
        "L34 54C45 38 46 16 31-2Q26 12 14 10H-12Q-26 12-31-2Z"
    )
    strands = stroke(
        "M-30 24Q-30 36-24 46M-15 42Q-14 52-9 59M2 46Q4 56 2 66M17 42Q18 50 15 58M31 24Q32 33 28 41",
        shade(BEARD, 0.4),
        1.4,
    )
    eye = join(
        inked(oval(0, 0, 6.2, 7.2), WHITE, 1.3),
        fill(oval(1.9, -0.6, 3.9, 4.7), "#3A2412"),
        fill(oval(0.7, -2.6, 1.5), WHITE),
    )
    return join(
        mirrored(solid(oval(33, -3, 7, 9), SKIN, stroke("M32-7Q37-4 33 1", "#B8663F", 1.3), depth=2)),
        solid(
            oval(0, -2, 32, 30),
            SKIN,
            fill(box(-40, -34, 80, 16), "#A8482A", 0.35),
            mirrored(fill(oval(21, 5, 8, 5), "#F0705A", 0.6)),
        ),
        solid(beard, BEARD, strands, depth=5),
        inked("M-13 19Q2 22 17 18Q15 38 2 38Q-11 38-13 19Z", "#5A1A1A", 1.8),
        fill("M-5 34Q2 27 10 33Q3 40-5 34Z", "#F0706A"),
        fill("M-10 20H14L12 26Q2 28-9 26Z", WHITE),
        at(2, 0, mirrored(solid("M0 9C10 4 20 16 34 9C33 24 12 27 0 17Z", "#F5873A", depth=2.4, edge=1.8))),
        at(-11, -7, eye),
        at(14, -7, eye),
        solid(oval(3, 6, 10.5, 8.5), "#F59A78", fill(oval(0, 2.5, 3.4, 2), WHITE, 0.7), depth=2.4, edge=1.8),
        at(
            0,
            -4,
            solid(
                "M-35-20C-37-64 37-64 35-20Z",
                "#F7B322",
                stroke("M-25-34Q-22-44-13-48", WHITE, 2.6),
                stroke("M-36-28Q0-38 36-28", LEATHER, 6),
                depth=5,
            ),
            solid("M-44-15Q-42-22-34-23Q0-31 34-23Q44-22 47-14Q0-25-44-15Z", "#E89A18", depth=2),
            glow(4, -40, 26, "#FFF2B0", 0.9),
            solid(oval(4, -39, 12), STEEL_DARK, depth=2),
            inked(oval(4.5, -39, 8), "#FFF8D0", 1.3),
            sparkle(4.5, -39, 15),
        ),
        solid("M-22-14Q-16-24-3-19Q-10-15-22-14ZM25-15Q19-25 6-19Q13-16 25-15Z", BEARD, depth=1, edge=1.3),
    )


def _fist():
    return solid(box(-12, -11, 24, 22, 9), SKIN, stroke("M-12-4H0M-12 3H0", "#B8663F", 1.3), depth=3)


def miner():
    """Our hero, 215 high, pick on his shoulder, holding up his find."""
    boot = join(
        solid("M7-30H32V-21C46-23 55-14 53-3H6Z", LEATHER, stroke("M36-20Q31-12 34-4", OUTLINE, 1.2)),
        inked(box(4, -5, 51, 6, 3), "#3A2A22"),
        solid(box(4, -37, 32, 11, 4), "#C9A06A", depth=2),
    )
    belt = join(cord("M-50-68Q0-54 50-68", LEATHER, 10), rivet(-34, -64, 1.8, GOLD), rivet(34, -64, 1.8, GOLD))
    return join(
        shadow(0, 0, 70, 0.4),
        solid("M-41-64H41L34-32H7L0-44L-7-32H-34Z", "#4A4670"),
        mirrored(boot),
        solid(ribbon("28,-118,30 58,-120,25 76,-146,20"), SHIRT),
        at(77, -146, solid(box(-14, -6, 28, 11, 4), "#EFE2C2", depth=2), turn=22),
        solid("M-36-130C-54-110-54-72-45-48Q0-36 45-48C54-72 54-110 36-130Z", SHIRT, belt, depth=7),
        solid(box(-11, -70, 22, 18, 4), GOLD, inked(box(-5, -65, 10, 8), LEATHER, 1.3), depth=2),
        solid("M-34-130C-56-130-74-108-74-92C-72-76-52-76-46-88Q-38-100-34-130Z", SHIRT, depth=5),
        at(-39, -70, part("camp-pickaxe"), turn=-27, scale=1.2),
        solid(oval(-58, -93, 12, 14), "#EFE2C2", depth=3),
        at(-50, -95, _fist(), turn=-27, flip=True),
        at(1, -152, _miner_head(), turn=-4),
        glow(88, -186, 62, "#D8FCFF", 0.9),
        works.gem(88, -186, 22, CRYSTAL, 12),
        at(82, -160, _fist(), turn=105),
        sparkle(74, -203, 11),
        sparkle(116, -196, 6),
        sparkle(108, -164, 4),
    )


def _trestle(rng, left, right, deck, foot):
    drawn = []
    for x in range(left, right, 22):
        drawn.append(
            stroke(
                f"M{x} {deck}l22 {(foot - deck) / 2}l-22 {(foot - deck) / 2}"
                f"M{x + 22} {deck}l-22 {(foot - deck) / 2}l22 {(foot - deck) / 2}",
                "#4A2A1C",
                1.6,
            )
        )
        drawn.append(cord(f"M{x} {deck}V{foot}", TIMBER, 2.6, 0.9))
    return join(drawn, works.beam(rng, (left - 6, deck), (right + 6, deck), 5, edge=1.3))


def _island(rng):
    """The holm: a crag with a village on its ledges and the mine at its heart."""
    turf, rock = "#8DBA48", ("#85708A", "#76648A", "#94767F")
    homes = (
        (368, 266, 0.52, "#C8502F"),
        (526, 252, 0.5, "#3E7FA8"),
        (566, 300, 0.48, "#C8502F"),
        (330, 312, 0.42, "#3E7FA8"),
    )
    firs = ((338, 282, 0.27), (400, 246, 0.24), (416, 236, 0.21), (496, 238, 0.26), (604, 318, 0.26), (302, 324, 0.22))
    crag = land.cliff(
        rng,
        "580,640 640,560 730,510 820,440 900,420 980,450 1080,510 1150,580 1230,640",
        rock,
        (92, 78),
        turf,
        0.3,
        690,
    )
    return join(
        (at(x, y, plants.fir(rng), scale=size) for x, y, size in firs),
        at(452, 234, works.headframe(rng), scale=0.42),
        at(0, 0, crag, scale=0.51),
        land.waterfall(rng, 398, 276, 354, 15),
        (
            at(x, y, land.boulder(rng, 2, 20, 112, 52, rock[0], turf), works.cottage(roof), scale=size)
            for x, y, size, roof in homes
        ),
        glow(462, 310, 100, "#FFA83C", 0.55),
        at(462, 340, portals.timbered(rng), scale=0.41),
        (land.vein(rng, x, y, scale=0.5) for x, y in ((428, 256), (488, 246), (368, 322))),
        (cord(f"M{x} 342v16", TIMBER, 2.6, 0.9) for x in range(420, 510, 14)),
        works.beam(rng, (414, 342), (510, 342), 6, edge=1.3),
        at(528, 350, works.crystals(ESSENCE), scale=0.42),
    )


def _lake(rng, beyond, island):
    def ripple(colour, opacity, rng=rng):
        return lambda x, y: stroke(f"M{xy((x, y))}h{rng.uniform(8, 30) * y / 360:.0f}", colour, (y - 290) / 46, opacity)

    bands = box(LEFT, 346, RIGHT - LEFT, 16) + join(
        box(x + rng.uniform(-30, 30), y, 150 - (y - 360) * rng.uniform(0.4, 1.9), 5.4 - (y - 360) / 26)
        for y in range(362, 425, 5)
        for x in (280, 390, 500)
    )
    reflection = f'<g transform="translate(0 568) scale(1 -0.6)">{haze("#3A2A78", 0.45, island)}</g>'
    return join(
        fade(box(LEFT, 318, RIGHT - LEFT, 162, 0), "#FFD79A", "#E58A9C", "#7A5CA8", "#3A3578"),
        clip(bands, faint(0.7, reflection)),
        scatter(rng, 46, (0, 324, 800, 430), ripple("#FFE2B8", 0.4)),
        (scatter(beyond, 10, (left, 324, left + 170, 420), ripple("#FFE2B8", 0.4, beyond)) for left in (LEFT, 806)),
        scatter(rng, 14, (436, 362, 468, 404), ripple("#FFC453", 0.85)),
        (stroke(f"M{x} {y}h{length}", "#FFE9D8", 1.8, 0.8) for x, y, length in points_of("280,356,70 520,358,110")),
    )


def _shore(rng, beyond):
    rock = "#6E5C7C"
    return join(
        (
            land.boulder(rng, *spot, rock)
            for spot in points_of("262,432,50,34 298,446,36,24 570,424,52,34 534,442,34,22")
        ),
        land.hills(
            "0,398 110,404 220,420 320,452 430,460 520,446 610,412 700,386 800,368",
            "#6EA546",
            "#27583A",
            before="-176,384 -90,394",
            after="890,356 976,350",
        ),
        (land.boulder(beyond, *spot, rock) for spot in points_of("-120,404,46,30 -84,414,30,20 900,372,50,32")),
        glow(200, 440, 150, "#FFE27A", 0.3, 0.22),
        glow(670, 446, 130, "#FFE27A", 0.35, 0.25),
        land.patches(rng, 16, (0, 425, 230, 470), "#A5C85A", 0.35),
        land.patches(rng, 14, (600, 425, 800, 470), "#A5C85A", 0.35),
        plants.grass(rng, 50, (0, 415, 220, 480), "#2F6B3A", "#8DBB4E"),
        plants.grass(rng, 40, (590, 425, 800, 480), "#2F6B3A", "#8DBB4E"),
        plants.grass(rng, 40, (220, 464, 600, 484), "#2F6B3A", "#5E9A44"),
        land.patches(beyond, 6, (LEFT, 410, -40, 470), "#A5C85A", 0.35),
        land.patches(beyond, 6, (840, 380, RIGHT, 470), "#A5C85A", 0.35),
        plants.grass(beyond, 40, (LEFT, 400, 0, 480), "#2F6B3A", "#8DBB4E"),
        plants.grass(beyond, 46, (800, 370, RIGHT, 480), "#2F6B3A", "#8DBB4E"),
    )


def landscape(rng, beyond):
    """The island and its shore, without the hero and the logo. `beyond` draws what lies past the sides."""
    pink = ("#FFD2B4", "#E88CA4")
    island = haze(DUSK, 0.1, _island(rng))
    return join(
        land.sky("#35307E", "#7B4FA6", "#E57F96", "#FFB877", "#FFEBA8", horizon=320),
        scatter(rng, 46, (0, 0, 800, 110), lambda x, y: sparkle(x, y, rng.uniform(1, 3.4), "#FFEFD8")),
        (
            scatter(
                beyond, 10, (left, 0, left + 176, 120), lambda x, y: sparkle(x, y, beyond.uniform(1, 3.4), "#FFEFD8")
            )
            for left in (LEFT, 800)
        ),
        land.sunbeams(596, 262, range(172, 370, 19), "#FFC9A0", 0.6, 520),
        glow(596, 262, 200, "#FFF0B0", 0.8),
        land.sun(596, 262, 31, "#FFFDE8"),
        (land.cloud(rng, *spot, "#B874B4", "#8A56A8") for spot in points_of("96,64,150 740,96,130")),
        (land.cloud(beyond, *spot, "#B874B4", "#8A56A8") for spot in points_of("-100,100,130 930,52,140")),
        (land.cloud(rng, *spot, *pink) for spot in points_of("70,160,170 740,170,170 340,222,110 664,232,80")),
        (land.cloud(beyond, *spot, *pink) for spot in points_of("-120,206,150 924,214,150")),
        (
            land.peak(beyond, x, y, width, colour, "#FFC596", "#FFE6DA", 322)
            for x, y, width, colour in (
                (-60, 250, 190, "#C585AE"),
                (-150, 196, 260, "#A56FAC"),
                (940, 204, 260, "#A56FAC"),
            )
        ),
        (
            land.peak(rng, x, y, width, colour, "#FFC596", "#FFE6DA", 322)
            for x, y, width, colour in (
                (250, 262, 200, "#C585AE"),
                (700, 236, 200, "#C585AE"),
                (40, 180, 280, "#A56FAC"),
                (780, 196, 240, "#A56FAC"),
            )
        ),
        land.treeline(
            rng,
            "0,304 120,314 230,322 330,320 600,318 700,308 800,300",
            "#8E629E",
            13,
            False,
            "-176,306 -90,300",
            "890,304 976,308",
            beyond,
        ),
        _lake(rng, beyond, island),
        haze("#8E4A7E", 0.3, _trestle(rng, 590, 810, 312, 352), at(630, 311, works.cart(rng), scale=0.26)),
        haze("#8E4A7E", 0.3, _trestle(beyond, 810, 1000, 312, 352)),
        island,
        land.birds(590, 214, "#6A3470", 0.8),
        haze(
            NIGHT,
            0.3,
            at(14, 424, plants.fir(rng), scale=2),
            at(804, 384, plants.fir(rng), scale=1.7),
            at(70, 412, plants.fir(rng), scale=0.62),
            (
                at(x, y, plants.fir(beyond), scale=size)
                for x, y, size in points_of("-150,380,1.2 -110,440,1.7 960,372,1.3 910,404,1.8 850,366,.6")
            ),
        ),
        haze(NIGHT, 0.12, _shore(rng, beyond)),
        works.railway(beyond, "1010,360,36 930,372,40 860,384,44"),
        works.railway(rng, "860,384,44 770,404,56 684,438,70 600,500,86"),
        # A 4:3 screen shows nothing right of x = 720, and the cart has to stay whole.
        at(646, 474, works.cart(rng), scale=1.32),
        at(762, 482, works.crystals(ESSENCE), scale=1.05),
        at(66, 474, works.crystals(), scale=0.95),
        (land.nugget(rng, *lump) for lump in ((586, 452, 8), (570, 462, 5), (256, 464, 7), (272, 470, 4.5))),
        at(-60, 480, works.crystals(ESSENCE), scale=0.9),
        at(900, 470, works.crystals(), scale=1),
        haze(
            NIGHT,
            0.35,
            at(14, 488, plants.sedge("#5FB444"), scale=1.3),
            at(800, 490, plants.sedge("#5FB444"), scale=1.2),
            (at(x, 490, plants.sedge("#5FB444"), scale=size) for x, size in points_of("-130,1.2 960,1.3")),
        ),
        land.motes(rng, 12, (0, 300, 100, 470), "#FFE27A"),
        land.motes(rng, 12, (730, 290, 800, 450), "#FFE27A"),
        land.motes(beyond, 8, (LEFT, 300, -10, 470), "#FFE27A"),
        land.motes(beyond, 8, (810, 290, RIGHT, 450), "#FFE27A"),
    )


def scene(rng, beyond):
    return join(
        landscape(rng, beyond),
        # A 4:3 screen shows nothing left of x = 80, and the pick has to stay whole.
        at(219, 454, miner(), scale=0.98),
        glow(400, 128, 300, "#FFE9A8", 0.3, 0.33),
        at(146, 66, lettering.logo(), scale=0.75),
    )
