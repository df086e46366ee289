"""The seven mines.

All follow one plan, because the same controls lie over each: light sky behind the money line at the top centre, dark
rock behind the floating finds, and the mouth and the cart in the space that the panels and buttons leave open.
Each scene is a list of layers from the back to the front.
"""

from geometry import edges, oval, points_of, polygon
from palette import CRYSTAL, ESSENCE, GOLD, SHADOW, WHITE, light, mix, shade
from scenery import creatures, land, plants, portals, works
from scenery.brush import LAMPLIGHT, fade, glow, haze, scatter, solid, sparkle
from scenery.geometry import rounded, spaced, spline
from scenery.portals import SNOW
from svg import at, clip, fill, inked, join, part, stroke

MOUTH = (492, 298)
TRACK = "497,258,9 495,278,22 490,302,38 470,336,50 420,384,66 340,438,86 240,500,108"
YARD = (
    "420,294 366,304 318,318 326,342 286,366 262,392 190,424 70,490 270,520 440,490 492,444 548,420 590,384 "
    "654,356 672,324 630,306 570,294"
)
LEFT_FIELD, RIGHT_FIELD = (0, 335, 220, 410), (590, 385, 800, 480)
GLOOM = "#1A1026"
LEFT, RIGHT = land.LEFT, land.RIGHT
_SIDES_FROM_306 = ((LEFT, 306, -60), (860, 306, RIGHT))


def _ground(rng, beyond, far, near, earth, grassy=True):
    """The level before the cliff, with a trodden yard along the track. `beyond` draws what lies past the sides."""
    verge = spline(points_of(YARD), 7)
    yard = polygon(verge)
    turf = mix(far, near, 0.45)
    fringe = (
        plants.tuft(rng, x + rng.uniform(-5, 5), y + 3, mix(far, near, (y - 270) / 210), y / 600)
        for x, y in verge
        if 312 < y < 485 and rng.random() < 0.75
    )
    return join(
        land.hills(
            "0,286 150,294 400,292 650,294 800,284", far, turf, near, before="-176,292 -90,288", after="900,290 976,286"
        ),
        land.patches(rng, 36, (0, 306, 800, 480), light(far, 0.3), 0.4, 44),
        land.patches(rng, 30, (0, 310, 800, 480), shade(near, 0.2), 0.3, 44),
        (land.patches(beyond, 9, (*side, 480), light(far, 0.3), 0.4, 44) for side in _SIDES_FROM_306),
        (land.patches(beyond, 8, (*side, 480), shade(near, 0.2), 0.3, 44) for side in _SIDES_FROM_306),
        fade(yard, shade(earth, 0.1), earth, shade(earth, 0.16)),
        clip(
            yard,
            at(3, 4, stroke(yard, shade(earth, 0.4), 7, 0.35)),
            land.patches(rng, 40, (200, 310, 680, 480), light(earth), 0.45, 22),
            land.patches(rng, 50, (200, 310, 680, 480), shade(earth), 0.25, 15),
        ),
        land.pebbles(rng, 12, (330, 322, 640, 380), mix(earth, "#8C8794", 0.6)),
        land.pebbles(rng, 12, (220, 410, 500, 478), mix(earth, "#8C8794", 0.6)),
        [
            plants.grass(rng, 130, (0, 312, 262, 390), shade(near, 0.1), light(far, 0.15)),
            plants.grass(rng, 110, (600, 384, 800, 480), shade(near, 0.2), far),
            plants.grass(beyond, 90, (LEFT, 310, 0, 400), shade(near, 0.1), light(far, 0.15)),
            plants.grass(beyond, 130, (800, 300, RIGHT, 480), shade(near, 0.2), far),
            fringe,
            (
                plants.tuft(rng, x, y, shade(far, 0.2), rng.uniform(0.5, 0.95))
                for x, y in spaced([(130, 297), (790, 297)], 9)
            ),
            (
                plants.tuft(beyond, x, y + beyond.uniform(-2, 2), shade(far, 0.2), beyond.uniform(0.5, 0.95))
                for a, b in (((LEFT, 299), (-4, 297)), ((804, 297), (RIGHT, 295)))
                for x, y in spaced([a, b], 9)
            ),
        ]
        if grassy
        else "",
        glow(470, 298, 400, SHADOW, 0.55, 0.075),
    )


def _workings(rng, portal, cart, flame=LAMPLIGHT):
    """The mouth, the light that spills from it, the track and the cart."""
    return join(
        glow(470, 190, 300, GLOOM, 0.62, 0.38),
        at(*MOUTH, portal),
        glow(488, 314, 190, flame, 0.6, 0.28),
        works.railway(rng, TRACK),
        at(468, 346, cart, scale=0.92),
    )


def _veins(rng, colour, spots):
    return join(land.vein(rng, x, y, colour, size) for x, y, size in points_of(spots))


def _row(spots, draw):
    """A fresh draw() at each "x,y,scale"; a negative scale turns it to face the other way."""
    return join(at(x, y, draw(), scale=abs(size), flip=size < 0) for x, y, size in points_of(spots))


def basic(rng, beyond):
    """A gold mine in the fir-clad mountains on a summer morning."""
    air, turf, rock = "#CDEBF2", "#74BC3F", "#8C8794"
    return join(
        land.sky("#7CC8F7", "#BFEAFA", "#FFF6D6"),
        land.sun(128, 40, 21),
        (land.cloud(rng, *spot) for spot in points_of("440,50,170 590,58,130 770,48,110 216,76,100")),
        (land.cloud(beyond, *spot) for spot in points_of("-104,44,140 936,84,120 -150,112,80")),
        land.peak(beyond, 940, 90, 300, "#9DB9E2", air, WHITE),
        (land.peak(rng, x, y, width, "#9DB9E2", air, WHITE) for x, y, width in points_of("160,84,330 764,66,340")),
        land.peak(beyond, -120, 96, 280, "#86A6D8", air, WHITE),
        land.peak(rng, 56, 70, 300, "#86A6D8", air, WHITE),
        land.peak(beyond, 880, 120, 260, "#86A6D8", air, WHITE),
        land.birds(338, 24, "#4E6E96"),
        land.birds(900, 150, "#4E6E96", 0.7),
        land.treeline(
            rng,
            "0,214 90,228 220,210 600,220 800,206",
            "#86BDB4",
            18,
            False,
            "-176,206 -90,218",
            "890,214 976,200",
            beyond,
        ),
        land.treeline(
            rng,
            "0,258 100,250 220,262 600,250 800,252",
            "#559E86",
            27,
            False,
            "-176,250 -80,262",
            "880,256 976,246",
            beyond,
        ),
        haze(air, 0.14, _row("244,124,.5 276,112,.62 312,102,.48 706,156,.58", lambda: plants.fir(rng))),
        haze(air, 0.14, _row("-60,236,.5 -30,246,.62 870,240,.55 930,234,.48", lambda: plants.fir(beyond))),
        haze(air, 0.08, at(656, 118, works.headframe(rng), scale=0.66)),
        land.cliff(
            rng,
            "140,250 172,160 215,96 300,72 400,62 500,58 600,70 690,100 742,160 790,250",
            ("#756A74", "#6A6478", "#7E6E6C"),
            cover=turf,
        ),
        (plants.vine(rng, *spot) for spot in ((340, 88, 64), (360, 86, 36), (640, 102, 52))),
        _veins(rng, GOLD, "314,176,1.15 684,200,1.1 404,122,.8 590,126,.8 226,216,1 352,232,.75"),
        _ground(rng, beyond, "#9BD052", "#48963C", "#DDB06C"),
        at(642, 302, works.ladder(rng, 118), turn=-5),
        _workings(rng, portals.timbered(rng), works.cart(rng)),
        at(146, 304, plants.fir(rng), scale=0.9),
        at(220, 308, plants.bush(rng, "#4F9F3E"), scale=0.9),
        at(374, 308, works.barrel()),
        at(328, 308, works.crate(rng)),
        at(292, 312, part("camp-pickaxe"), scale=0.5, turn=18),
        land.boulder(rng, 600, 296, 40, 26, rock),
        land.boulder(rng, 624, 305, 22, 15, rock),
        at(704, 308, plants.bush(rng, "#4F9F3E", "#F0476B")),
        works.fence(rng, "20,326 66,332 112,334 158,330"),
        works.fence(beyond, "-170,318 -124,322 -78,324 -32,322"),
        _row("-130,312,.9 -84,304,.7 868,306,.95 930,300,.75", lambda: plants.fir(beyond)),
        at(-40, 312, plants.bush(beyond, "#4F9F3E", "#FFD84A"), scale=0.9),
        land.boulder(beyond, 836, 300, 36, 24, rock),
        at(960, 316, plants.bush(beyond, "#4F9F3E"), scale=0.8),
        plants.flowers(rng, 12, LEFT_FIELD, WHITE, "#FFD84A"),
        plants.flowers(rng, 14, RIGHT_FIELD, WHITE, "#FF8FA8"),
        plants.flowers(beyond, 12, (LEFT, 340, -10, 440), WHITE, "#FFD84A"),
        plants.flowers(beyond, 16, (810, 330, RIGHT, 470), WHITE, "#FF8FA8"),
        _row("-96,408,1.5 880,400,1.7 -160,372,1.1 952,356,1.2", lambda: plants.fir(beyond, "#25794E")),
        _row("18,396,1.75 796,376,1.6", lambda: plants.fir(rng, "#25794E")),
        at(742, 392, works.signpost(rng)),
        at(92, 402, plants.toadstools(rng)),
        land.sunbeams(128, 40, (26, 46, 68), strength=0.26, reach=600),
        haze(
            "#12302E",
            0.2,
            land.boulder(rng, 92, 464, 110, 66, rock, turf),
            land.boulder(rng, 716, 470, 84, 50, rock, turf),
            land.boulder(beyond, -110, 470, 96, 58, rock, turf),
            land.boulder(beyond, 900, 476, 110, 62, rock, turf),
            _row("6,490,1.7 794,490,1.8", lambda: plants.bush(rng, "#3F9440")),
            _row("-60,494,1.4 -170,486,1.2 970,492,1.5", lambda: plants.bush(beyond, "#3F9440")),
            _row("156,488,1 660,490,.9 -150,470,.9 850,492,1", lambda: plants.sedge("#5FB444")),
        ),
        plants.lupin(-30, 482, "#8E7BF0", 1.1),
        plants.lupin(842, 482, "#F07BB0", 1.2),
        plants.lupin(756, 486, "#8E7BF0", 1.3),
        plants.lupin(44, 486, "#F07BB0", 1.3),
    )


def jungle(rng, beyond):
    """An overgrown temple in steaming rain forest."""
    air, stone, moss = "#D2F2C8", "#4F665C", "#69B53A"
    tiers = ((340, 644, 66, 110), (212, 716, 100, 170), (182, 748, 164, 236), (150, 780, 230, 300))
    mosses = (
        "336,68 380,64 410,67",
        "580,66 650,67",
        "204,102 260,98 306,101",
        "640,100 722,101",
        "174,166 250,163",
        "680,164 754,165",
        "144,232 200,229 290,231",
        "620,230 700,229",
    )
    return join(
        land.sky("#A8E8D8", "#E4F9C8", "#FFF8C4"),
        land.sun(300, 36, 18),
        land.cloud(rng, 540, 48, 170, under="#D4F0DC"),
        (land.peak(beyond, x, y, width, "#8ACBB0", air) for x, y, width in points_of("-110,64,240 940,58,250")),
        (land.peak(rng, x, y, width, "#8ACBB0", air) for x, y, width in points_of("150,50,240 740,40,260")),
        land.treeline(
            rng,
            "0,170 120,150 260,110 680,110 800,150",
            "#86C99A",
            34,
            True,
            "-176,150 -90,172",
            "890,166 976,148",
            beyond,
        ),
        haze(air, 0.45, _row("226,190,.7 724,176,-.62 110,250,.7 -90,236,.66 906,226,-.7", plants.palm)),
        land.treeline(
            rng,
            "0,240 120,230 260,200 680,200 800,220",
            "#459C70",
            44,
            True,
            "-176,222 -90,238",
            "890,234 976,220",
            beyond,
        ),
        (
            plants.foliage(rng, *mass, "#2F8A54")
            for mass in points_of("100,262,56,36 30,270,50,30 790,262,50,40 300,96,40,22")
        ),
        (
            plants.foliage(beyond, *mass, "#2F8A54")
            for mass in points_of("-70,266,54,34 -150,258,60,36 884,268,56,34 960,260,50,30")
        ),
        (works.masonry(rng, *tier, stone) for tier in tiers),
        (land.cap(rng, points_of(crest), moss, 12) for crest in mosses),
        (
            plants.vine(rng, *spot)
            for spot in ((228, 106, 80), (246, 106, 46), (668, 106, 76), (700, 106, 44), (372, 72, 40))
        ),
        _ground(rng, beyond, "#6CBA48", "#226E42", "#B98A52"),
        land.pond(rng, 290, 312, 78),
        solid(
            "M288 150V128C288 98 344 98 344 128V150Z",
            "#6F8672",
            inked("M299 150V130C299 112 333 112 333 130V150Z", "#101E1E"),
        ),
        land.waterfall(rng, 316, 140, 304, 36, "#1F86A8"),
        _workings(rng, portals.idol(rng), works.cart(rng, "#4FD88A", (GOLD, "#F0476B"))),
        at(680, 226, creatures.toucan(), flip=True),
        _row("680,312,1 196,312,1.1 606,310,.6", lambda: plants.fern("#3FAE4A")),
        _row("-64,312,1 884,310,1.05 -146,316,.8 960,314,.7", lambda: plants.fern("#3FAE4A")),
        _row("-130,410,1.5 950,404,-1.6", plants.palm),
        _row("14,400,1.6 812,392,-1.45", plants.palm),
        plants.flowers(rng, 9, LEFT_FIELD, "#FF5F7A", "#FFB02E"),
        plants.flowers(rng, 9, RIGHT_FIELD, "#FF5F7A", "#FFB02E"),
        plants.flowers(beyond, 8, (LEFT, 330, -10, 420), "#FF5F7A", "#FFB02E"),
        plants.flowers(beyond, 8, (810, 340, RIGHT, 460), "#FF5F7A", "#FFB02E"),
        land.sunbeams(300, 36, (50, 72, 98, 120), strength=0.3),
        haze(
            "#0C3030",
            0.2,
            (plants.vine(rng, x, 0, int(length)) for x, length in points_of("20,170 180,64 716,80 786,150")),
            (plants.vine(beyond, x, 0, int(length)) for x, length in points_of("-60,120 -150,190 880,150 950,90")),
            (plants.foliage(rng, *mass, "#2F9450") for mass in points_of("150,-4,60,26 30,6,80,42 770,0,80,38")),
            (
                plants.foliage(beyond, *mass, "#2F9450")
                for mass in points_of("-90,0,90,40 -170,12,60,34 880,4,90,40 966,0,60,34")
            ),
            (
                at(x, y, plants.giant_leaf("#259A58"), scale=size, turn=turn)
                for x, y, size, turn in points_of(
                    "0,470,1.1,18 24,490,1,58 96,510,.8,14 800,470,1.1,-20 776,494,1,-60 690,514,.75,-12"
                )
            ),
            (
                at(x, y, plants.giant_leaf("#259A58"), scale=size, turn=turn)
                for x, y, size, turn in points_of(
                    "-120,476,1.1,-14 -176,470,1,24 -70,506,.85,36 910,480,1.1,14 976,470,1,-26 860,508,.8,-36"
                )
            ),
        ),
        creatures.butterfly(612, 400, "#3FB0FF", 20),
        land.motes(rng, 18, (0, 200, 800, 460), "#F2FF9A"),
        (land.motes(beyond, 5, (left, 200, left + 160, 460), "#F2FF9A") for left in (LEFT + 4, 812)),
    )


def rocky(rng, beyond):
    """A copper mine in a red canyon, late in the day."""
    air, rock = "#FFD9A0", "#B8683E"
    beds = (
        (128, 790, 262, 40),
        (158, 764, 222, 44),
        (176, 738, 196, 28),
        (168, 746, 152, 44),
        (198, 712, 126, 28),
        (190, 722, 90, 36),
        (286, 604, 66, 26),
    )
    stack = ((628, 690, 72, 20), (642, 676, 52, 20), (624, 698, 28, 25))
    return join(
        land.sky("#FFC98A", "#FFE3A6", "#FFB878"),
        land.sun(150, 84, 34),
        (land.cloud(rng, *spot, "#FFF4D8", "#FFC99A") for spot in points_of("470,44,170 760,70,130 40,44,120")),
        (land.cloud(beyond, *spot, "#FFF4D8", "#FFC99A") for spot in points_of("-120,80,120 936,34,140")),
        (land.mesa(*spot, "#EC9E7C", air) for spot in points_of("150,170,60 770,130,70 -120,160,64 930,176,56")),
        land.mesa(46, 136, 76, "#D97A5C", air),
        land.mesa(900, 150, 70, "#D97A5C", air),
        land.birds(70, 104, "#7A3A3A", 1.1),
        land.hills(
            "0,262 100,270 300,260 700,268 800,256", "#E8A468", before="-176,258 -90,266", after="890,262 976,252"
        ),
        land.strata(
            beyond, ((-200, -56, 258, 40), (-190, -80, 222, 40), (-176, -110, 194, 30)), ("#8E4630", "#AA5A34")
        ),
        land.strata(beyond, ((866, 1000, 256, 40), (890, 990, 218, 42), (918, 990, 190, 30)), ("#AA5A34", "#7C3C34")),
        at(246, 94, works.headframe(rng), scale=0.72),
        land.strata(rng, beds + stack, ("#8E4630", "#AA5A34", "#7C3C34")),
        at(330, 68, plants.cactus(), scale=0.3),
        _veins(rng, "#3FD0B8", "318,176,1.1 668,176,1.05 236,240,.9 352,112,.7 636,240,.7"),
        _ground(rng, beyond, "#F0BC74", "#CF8448", "#F7D596", grassy=False),
        _workings(rng, portals.frontier(rng), works.cart(rng, "#F0843C", ("#3FD0B8", "#3FD0B8"), "#77808F")),
        at(368, 308, works.barrel("#C8502F")),
        at(320, 308, works.crate(rng)),
        at(322, 270, works.dynamite()),
        _row("690,312,.85 170,316,-.7", plants.cactus),
        _row("-40,312,.8 840,310,-.75", plants.cactus),
        land.boulder(rng, 618, 296, 48, 32, rock),
        works.wheel(262, 296, 15, 17),
        works.fence(rng, "100,336 146,342 192,340", "#B98F62"),
        (
            plants.tuft(rng, x, y, "#C9A23E", size, 1.1)
            for x, y, size in points_of("646,314,1 210,366,1.2 130,392,1.4 600,430,1.5 700,388,1.2 540,466,1.6")
        ),
        land.pebbles(rng, 12, LEFT_FIELD, rock),
        land.pebbles(rng, 14, RIGHT_FIELD, rock),
        land.pebbles(beyond, 8, (LEFT, 330, -12, 420), rock),
        land.pebbles(beyond, 10, (812, 320, RIGHT, 440), rock),
        (
            plants.tuft(beyond, x, y, "#C9A23E", size, 1.1)
            for x, y, size in points_of("-90,340,1.2 -150,396,1.4 -30,440,1.5 870,350,1.2 940,420,1.5 830,452,1.3")
        ),
        _row("-136,442,1.35 946,436,-1.4", plants.cactus),
        _row("34,424,1.75 772,410,-1.5", plants.cactus),
        haze(
            "#4A1A2E",
            0.22,
            (
                land.boulder(rng, *spot, rock)
                for spot in points_of("20,462,130,84 104,476,80,46 780,460,130,80 700,478,70,40")
            ),
            (land.boulder(beyond, *spot, rock) for spot in points_of("-120,470,120,76 -60,484,70,40 910,466,120,78")),
            _row("150,486,1.3 650,486,1.2 -170,488,1.1 870,490,1.2", plants.agave),
        ),
        land.sunbeams(150, 84, (18, 44, 74), "#FFD890", 0.22),
    )


def _oak_bank(rng):
    """A bank of dark earth, held together by the roots of an old oak."""
    crest = "130,300 160,190 206,106 290,78 400,70 520,64 630,76 704,108 756,190 790,300"
    bank = polygon(spline(points_of(crest)))
    stones = scatter(
        rng,
        46,
        (170, 110, 770, 296),
        lambda x, y: land.boulder(
            rng, x, y, rng.uniform(16, 46), rng.uniform(14, 28), rng.choice(("#6A5A58", "#70584A")), edge=1.5
        ),
    )
    seams = stroke("M140 170Q300 130 480 160T790 150M130 240Q320 210 500 240T800 226", "#3A241E", 16, 0.4)
    roots = (
        "280,84,22 236,124,17 214,190,12 180,240,7 176,280,1",
        "300,86,20 312,150,16 286,206,11 298,262,2",
        "306,80,22 376,108,20 470,112,15 570,124,13 636,180,10 650,250,6 668,290,1",
        "304,88,18 346,140,14 356,200,9 382,250,2",
        "590,130,8 660,140,7 706,186,2",
    )
    crown = "270,-4,66,34 200,22,48,28 330,16,40,26 256,30,40,20"
    return join(
        solid(bank, "#553828", seams, stones, depth=8),
        (plants.root(spine) for spine in roots),
        (
            plants.vine(rng, x, y, int(length), "#6FBB42")
            for x, y, length in points_of("196,130,70 404,80,34 604,82,40 668,100,74 692,112,48")
        ),
        land.cap(rng, spline(points_of(crest)[1:-1], 3), "#86C846", 20, 9),
        (plants.foliage(rng, *mass, "#6FBB42") for mass in points_of("660,80,24,15 690,96,20,13 212,102,22,14")),
        solid(
            "M236 100Q268 84 266 50Q262 30 236 16L256 6L284 30L310 4L326 16Q304 36 306 56Q308 82 344 96Q316 104 300 96"
            "Q288 112 274 98Q256 106 236 100Z",
            "#8A5A2B",
            stroke("M276 90Q280 70 276 50M298 88Q294 74 297 60", "#4E2F18", 1.4),
            inked(oval(287, 58, 5, 8), "#2E1A10", 1.4),
            depth=6,
        ),
        (plants.foliage(rng, *mass, "#58A83C") for mass in points_of(crown)),
        scatter(rng, 16, (350, 72, 630, 82), lambda x, y: plants.flower(x, y, rng.choice((WHITE, "#FFD84A")), 0.6)),
    )


def meadow(rng, beyond):
    """A flowering glade among birches, after a shower."""
    air, petals = "#DDF4D8", (WHITE, "#FFD84A", "#FF6F7C", "#8FB4FF", "#FF9FD0")
    return join(
        land.sky("#9ADCF8", "#D6F4F4", "#FFFAD2"),
        land.rainbow(590, 250, 236),
        (land.cloud(rng, *spot) for spot in points_of("430,52,140 90,70,150 780,128,120")),
        (land.cloud(beyond, *spot) for spot in points_of("-110,110,120 926,56,140")),
        land.hills(
            "0,170 90,150 220,180 640,190 730,166 800,176",
            "#B4E0A4",
            before="-176,158 -90,176",
            after="890,160 976,174",
        ),
        land.treeline(
            rng,
            "0,222 120,210 260,220 680,220 800,208",
            "#8CCB8A",
            26,
            True,
            "-176,212 -80,224",
            "890,216 976,204",
            beyond,
        ),
        land.hills(
            "0,250 90,240 220,262 700,256 800,238", "#A6D866", before="-176,246 -90,256", after="890,248 976,240"
        ),
        haze(air, 0.25, _row("120,272,.55 776,268,.5", lambda: plants.broadleaf(rng))),
        haze(air, 0.25, _row("-80,268,.5 -150,274,.45 910,264,.55", lambda: plants.broadleaf(beyond))),
        _oak_bank(rng),
        _ground(rng, beyond, "#B0DC58", "#58A83C", "#E6C486"),
        _workings(rng, portals.burrow(rng), works.cart(rng, "#CDD8EA", ("#FF8FD0", GOLD))),
        at(342, 308, works.beehive(rng)),
        _row("250,310,1 706,310,.95", lambda: plants.bush(rng, "#5FB040", "#FFF0F4")),
        _row("-60,312,1 884,310,.9", lambda: plants.bush(beyond, "#5FB040", "#FFF0F4")),
        at(630, 308, creatures.rabbit(), scale=1.1),
        plants.lupin(386, 308, "#8E7BF0", 0.8),
        plants.lupin(300, 310, "#F07BB0", 0.8),
        land.pond(rng, 130, 384, 84, "#6FC8EE"),
        plants.flowers(rng, 34, (0, 316, 280, 358), *petals),
        plants.flowers(beyond, 16, (LEFT, 316, -10, 400), *petals),
        plants.flowers(beyond, 16, (810, 320, RIGHT, 420), *petals),
        _row("-120,380,1.4 -50,334,-.9 904,372,-1.4 950,326,1", lambda: plants.birch(beyond)),
        _row("26,372,1.45 78,330,-1 774,384,-1.5", lambda: plants.birch(rng)),
        plants.flowers(rng, 26, (660, 340, 800, 400), *petals),
        plants.flowers(rng, 52, (560, 415, 800, 486), *petals),
        plants.flowers(rng, 20, (0, 424, 130, 486), *petals),
        (
            plants.lupin(x, 488, rng.choice(("#8E7BF0", "#F07BB0", "#5F9CF0")), size)
            for x, size in points_of("14,1.7 48,1.35 84,1.1 724,1.2 756,1.5 790,1.8")
        ),
        plants.flowers(beyond, 20, (LEFT, 420, -10, 486), *petals),
        plants.flowers(beyond, 20, (810, 420, RIGHT, 486), *petals),
        (
            plants.lupin(x, 488, beyond.choice(("#8E7BF0", "#F07BB0", "#5F9CF0")), size)
            for x, size in points_of("-30,1.4 -96,1.2 -160,1.6 840,1.3 900,1.6 958,1.2")
        ),
        creatures.butterfly(668, 226, "#FFB02E", 20),
        creatures.butterfly(330, 196, "#8FD0FF", -24),
        creatures.butterfly(596, 392, "#FF8FD0", -12),
        land.sunbeams(60, -20, (30, 46, 64), strength=0.28, reach=620),
    )


def mushroom(rng, beyond):
    """A forest of giant fungi at twilight."""
    air, shine, moss = "#D9B8EC", "#7CF2DC", "#3FB0A0"

    def grove(spots, colour, glowing=None, rng=rng):
        return join(at(x, y, plants.mushroom(rng, colour, *form, glowing)) for x, y, *form in points_of(spots))

    return join(
        land.sky("#E6CCF8", "#F8D4EC", "#B79AE0"),
        land.sun(340, 30, 15, "#FFFBEF"),
        haze(air, 0.75, grove("180,290,220,62,10 700,280,226,56,-12 60,290,150,48,-8", "#8E5AC8")),
        haze(air, 0.75, grove("-120,290,200,58,8 920,286,190,52,-6", "#8E5AC8", rng=beyond)),
        land.treeline(
            rng,
            "0,240 120,226 260,240 680,230 800,220",
            "#9A7CCB",
            30,
            True,
            "-176,230 -90,242",
            "890,232 976,224",
            beyond,
        ),
        haze(air, 0.42, grove("120,300,120,46,-10 770,300,150,52,6 262,200,124,50,-8", "#C84A9A")),
        haze(air, 0.42, grove("-56,304,130,48,8 -150,300,110,44,-6 880,302,120,44,-8", "#C84A9A", rng=beyond)),
        land.cliff(
            rng,
            "160,240 206,104 300,92 500,110 690,98 740,170 780,250",
            ("#54487C", "#4C4A7C", "#604878"),
            cover=moss,
            covered=0.3,
        ),
        _ground(rng, beyond, "#4FA89C", "#27486E", "#9C7CA8"),
        _workings(rng, portals.toadstool(rng), works.cart(rng, "#C58BFF", (shine, GOLD)), shine),
        grove("310,306,72,36,-9 688,308,62,32,8", "#2F9CC8", shine),
        grove("212,312,44,28,5 716,316,28,18,6", "#F08A2F"),
        at(652, 310, creatures.snail()),
        land.pond(rng, 150, 384, 70, "#5FE0D8", "#604878"),
        grove("-130,424,180,70,-10 930,420,200,76,12", "#7A3FC8", "#FFA8E8", beyond),
        grove("30,420,220,84,16 786,412,170,72,-14", "#7A3FC8", "#FFA8E8"),
        _row("620,430,1.2 700,396,1 236,352,.8", lambda: plants.toadstools(rng, "#3FB8C8", shine)),
        _row("-60,360,.9 -150,320,.7 870,360,.9 940,316,.7", lambda: plants.toadstools(beyond, "#3FB8C8", shine)),
        haze("#1A1446", 0.35, _row("10,496,1.5 800,496,1.4 660,500,1", lambda: plants.fern("#2F9C94"))),
        haze("#1A1446", 0.35, _row("-110,496,1.4 -176,490,1 940,498,1.5", lambda: plants.fern("#2F9C94"))),
        grove("96,490,50,38,8 730,492,44,34,-6", "#E0453F"),
        grove("-64,488,46,34,-6 880,490,50,36,8", "#E0453F", rng=beyond),
        land.motes(rng, 60, (0, 70, 800, 470), shine),
        (land.motes(beyond, 13, (left, 70, left + 170, 470), shine) for left in (LEFT, 806)),
    )


def northern(rng, beyond):
    """A camp in the snow, under the last of the northern lights."""
    air, rock = "#D6E6FA", "#66789A"

    def fir():
        return plants.fir(rng, "#256E66", SNOW)

    return join(
        land.sky("#A6C4F4", "#D4E4FC", "#FFE0DC"),
        glow(20, 0, 330, "#28348C", 0.95, 0.6),
        glow(800, 0, 220, "#28348C", 0.9, 0.8),
        land.aurora(rng, "-90,80 -10,96 70,62 150,80 260,54 390,62", "#6CFFC4"),
        land.aurora(rng, "590,56 690,72 750,54 810,76 880,60", "#6CFFC4"),
        land.aurora(rng, "-90,30 -10,48 80,32 230,40", "#E89CFF"),
        land.aurora(beyond, "-300,70 -220,88 -150,64 -80,90", "#6CFFC4"),
        land.aurora(beyond, "800,30 880,48 960,30 1060,44", "#E89CFF"),
        land.peak(beyond, 940, 96, 300, "#A9C0EA", air, WHITE),
        (
            land.peak(rng, x, y, width, "#A9C0EA", air, WHITE)
            for x, y, width in points_of("150,100,320 756,84,320 40,110,280")
        ),
        land.peak(beyond, -120, 92, 300, "#A9C0EA", air, WHITE),
        land.treeline(
            rng,
            "0,244 100,236 220,250 600,240 800,236",
            "#8CAAD0",
            24,
            False,
            "-176,240 -90,248",
            "890,244 976,232",
            beyond,
        ),
        haze(air, 0.15, _row("256,98,.5 292,90,.4 660,98,.46 700,120,.52", fir)),
        haze(
            air,
            0.15,
            _row("-70,236,.5 -110,240,.4 880,234,.46 930,238,.52", lambda: plants.fir(beyond, "#256E66", SNOW)),
        ),
        land.boulder(rng, 196, 178, 92, 96, "#465078"),
        land.cliff(
            rng,
            "140,250 176,140 215,72 300,58 400,62 520,62 610,62 690,74 742,160 790,250",
            ("#4C5A7E", "#465078", "#566486"),
            (92, 74),
            SNOW,
            0,
        ),
        _veins(rng, "#9FE4FF", "320,160,1.05 676,190,1.05 232,206,.9"),
        _ground(rng, beyond, "#F4F9FF", "#B4CCF0", "#B9C4E2", grassy=False),
        (
            fill(oval(*drift), "#E4ECFA")
            for drift in points_of("230,296,50,12 150,296,60,9 640,296,56,10 740,294,70,13 -90,296,60,10 890,296,64,12")
        ),
        _workings(rng, portals.lodge(rng), works.cart(rng, "#A8E4FF", (ESSENCE, GOLD))),
        at(150, 310, works.cottage("#E4EEFC", "#B87A46"), scale=1.4),
        at(312, 306, works.tent(rng), scale=0.92),
        at(640, 306, works.campfire(rng)),
        at(700, 312, works.barrel()),
        (fill(oval(590 + i * 15, 372 + i * 9 + i % 2 * 9, 6, 2.6), "#8CA4D4", 0.7) for i in range(9)),
        works.fence(rng, "60,366 108,372 156,370", "#9A5F34"),
        _row(
            "-150,330,1 -60,318,.8 950,322,1.1 860,316,.8 -110,398,1.6 920,392,1.7",
            lambda: plants.fir(beyond, "#256E66", SNOW),
        ),
        _row("16,400,1.75 792,384,1.6", fir),
        (land.boulder(rng, *spot, rock, SNOW) for spot in points_of("30,464,130,70 112,478,70,40 770,462,120,66")),
        (land.boulder(beyond, *spot, rock, SNOW) for spot in points_of("-120,468,120,66 900,466,130,70")),
        _row("690,482,1 160,490,.7", lambda: works.crystals("#9FE4FF")),
        _row("-40,486,.7 850,484,.8", lambda: works.crystals("#9FE4FF")),
        scatter(rng, 130, (0, 50, 800, 480), lambda x, y: fill(oval(x, y, rng.uniform(0.8, 2.2)), WHITE, 0.85)),
        (
            scatter(
                beyond,
                28,
                (left, 50, left + 176, 480),
                lambda x, y: fill(oval(x, y, beyond.uniform(0.8, 2.2)), WHITE, 0.85),
            )
            for left in (LEFT, 800)
        ),
    )


def _cavern_roof(rng, beyond):
    """The two lips of the hole through which daylight falls, and the rock that goes on past the sides."""
    lips = (
        (
            "-9,-9 356,-9 330,18 300,26 288,58 270,34 226,44 208,92 188,56 140,70 120,138 98,90 56,110 36,200 -9,150",
            "",
            "-44,176 -70,128 -104,196 -140,160 -186,226 -186,-9",
        ),
        (
            "809,-9 809,150 778,196 760,104 732,84 718,118 700,56 676,36 664,54 650,20 634,-9",
            "986,-9 986,220 950,176 916,232 880,150 850,190 830,120",
            "",
        ),
    )

    def fold(rng, a, b):
        shape = polygon([a, b, (a[0] + rng.uniform(-6, 6), min(a[1], b[1]) - 60)])
        return fill(shape, "#6656B4" if a[1] > b[1] else "#1E1648", 0.6)

    for lip, after_first, after_last in lips:
        corners = points_of(lip)
        wider = corners[:1] + points_of(after_first) + corners[1:] + points_of(after_last)
        folds = [fold(rng, a, b) for a, b in edges(corners)]
        folds += [fold(beyond, a, b) for a, b in edges(wider) if a not in corners or b not in corners]
        yield solid(rounded(wider, 5), "#3A2F72", folds)
    yield from (
        land.boulder(rng, *spot, "#3E3280")
        for spot in points_of(
            "30,52,110,70 120,26,110,66 210,8,110,56 290,-4,90,44 40,0,120,60 780,40,100,76 716,4,96,56"
        )
    )
    yield from (
        land.boulder(beyond, *spot, "#3E3280")
        for spot in points_of("-70,40,110,70 -150,80,100,64 -110,4,120,56 880,36,110,70 950,90,100,64 920,0,120,56")
    )
    for x, y, size, colour in ((82, 66, 0.6, CRYSTAL), (246, 26, 0.45, ESSENCE), (742, 46, 0.55, CRYSTAL)):
        yield at(x, y, works.crystals(colour), scale=size, turn=180)


def crystal(rng, beyond):
    """A cavern of basalt and giant crystals, open to the sky."""
    pink = "#F06BD0"

    def spires(spots, colour, rng=rng):
        return join(
            glow(x, y - height / 2, height * 0.8, colour, 0.35) + works.crystal(x, y, width, height, colour, turn, 2)
            for x, y, width, height, turn in points_of(spots)
        )

    return join(
        land.sky("#6A58C0", "#4A3C9C", "#6A4CB0"),
        glow(500, 10, 460, "#C8D4FF", 1, 0.6),
        glow(500, 20, 300, "#F4FCFF", 1, 0.45),
        glow(500, 20, 230, WHITE, 0.8, 0.3),
        haze(
            "#8272D8", 0.68, spires("110,300,56,210,-8 170,290,44,170,10 50,300,40,150,-16 760,300,54,200,8", CRYSTAL)
        ),
        haze(
            "#8272D8",
            0.68,
            spires("-60,300,50,190,6 -140,296,44,160,-10 880,300,52,200,-6 950,296,40,150,12", CRYSTAL, beyond),
        ),
        _cavern_roof(rng, beyond),
        spires("262,130,30,84,-18 236,136,20,56,-38", pink),
        spires("668,130,30,80,18", CRYSTAL),
        land.basalt(rng, "150,220 210,100 320,80 500,74 620,84 700,104 780,220", ("#463C84", "#3E3C80", "#503C88")),
        _ground(rng, beyond, "#6458AC", "#2A2260", "#8878C4", grassy=False),
        (
            land.boulder(rng, x, y + rng.uniform(-3, 3), rng.uniform(20, 40), rng.uniform(12, 22), "#443A88", edge=1.6)
            for x, y in spaced([(10, 292), (790, 294)], 30)
            if abs(x - MOUTH[0]) > 104
        ),
        (
            land.boulder(
                beyond,
                x,
                y + beyond.uniform(-3, 3),
                beyond.uniform(20, 40),
                beyond.uniform(12, 22),
                "#443A88",
                edge=1.6,
            )
            for a, b in (((LEFT, 292), (-20, 292)), ((820, 294), (RIGHT, 294)))
            for x, y in spaced([a, b], 30)
        ),
        _workings(rng, portals.geode(rng), works.cart(rng, CRYSTAL, (pink, GOLD), "#6A5CA8"), CRYSTAL),
        spires("300,304,30,92,-20 332,306,38,128,-2 358,308,22,56,24", ESSENCE),
        spires("690,308,34,104,14 660,308,26,70,-12 714,312,18,46,42", pink),
        at(200, 314, works.crystals()),
        (
            land.boulder(rng, *spot, "#50449C", edge=1.6)
            for spot in points_of(
                "298,306,34,18 360,310,26,15 330,311,40,20 200,318,40,13 662,310,30,17 718,314,24,13 692,313,38,19"
            )
        ),
        land.pond(rng, 160, 380, 76, CRYSTAL, "#50449C"),
        land.sunbeams(500, -90, (62, 76, 104, 120), "#D8F4FF", 0.34, 560),
        _row("610,420,.6 690,384,.5 540,470,.5", lambda: works.crystals(rng.choice((CRYSTAL, pink)))),
        spires("6,470,56,230,6 52,484,44,140,24 84,494,28,76,48", CRYSTAL),
        spires("796,474,58,220,-8 752,488,42,130,-26 722,496,26,70,-50", ESSENCE),
        spires("-110,476,52,200,-10 -160,490,40,120,20 -64,496,26,70,-30", ESSENCE, beyond),
        spires("900,470,56,210,10 946,488,40,130,-20 860,496,28,74,40", CRYSTAL, beyond),
        (land.boulder(rng, *spot, "#3A2F72") for spot in points_of("30,482,120,44 776,484,120,44")),
        (land.boulder(beyond, *spot, "#3A2F72") for spot in points_of("-110,486,120,44 920,484,120,44")),
        scatter(rng, 34, (0, 70, 800, 470), lambda x, y: sparkle(x, y, rng.uniform(2, 5), "#DDF8FF")),
        (
            scatter(beyond, 8, (left, 70, left + 176, 470), lambda x, y: sparkle(x, y, beyond.uniform(2, 5), "#DDF8FF"))
            for left in (LEFT, 800)
        ),
    )
