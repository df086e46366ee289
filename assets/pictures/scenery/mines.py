"""The seven mines.

All follow one plan, because the same controls lie over each: light sky behind the money line at the top centre, dark
rock behind the floating finds, and the mouth and the cart in the space that the panels and buttons leave open.
"""

from palette import CRYSTAL, GOLD, TIMBER, WHITE, light, mix, shade

from . import land, plants, works
from .brush import LAMPLIGHT, at, fade, fill, glow, haze, join, stroke
from .geometry import box, line, points_of, polygon, spline

MOUTH = (492, 298)
TRACK = "497,258,9 495,278,22 490,302,38 470,336,50 420,384,66 340,438,86 240,500,108"
YARD = "410,292 350,304 300,322 322,346 280,380 190,424 70,490 470,490 520,430 600,386 668,350 690,322 640,302 575,292"


def ground(rng, far, near, earth):
    """The level before the cliff, with a trodden yard along the track."""
    yard = polygon(spline(points_of(YARD)))
    return join(
        land.hills("0,284 150,288 400,284 650,286 800,280", far, mix(far, near, 0.5), near),
        land.patches(rng, 34, (0, 300, 800, 480), light(far, 0.3), 0.45, 44),
        land.patches(rng, 26, (0, 310, 800, 480), shade(near, 0.2), 0.35, 44),
        stroke(yard, mix(earth, near, 0.55), 9), fade(yard, shade(earth, 0.12), earth, shade(earth, 0.14)),
        land.patches(rng, 16, (330, 315, 580, 385), light(earth), 0.5, 24),
        land.patches(rng, 22, (230, 400, 480, 480), shade(earth), 0.3, 24),
        glow(470, 296, 370, "#24142E", 0.6, 0.1),
    )


def workings(rng, portal, cart, flame=LAMPLIGHT, sleeper=TIMBER):
    """The mouth, the light that spills from it, the track and the cart."""
    return join(glow(MOUTH[0], 205, 240, "#1A1026", 0.55, 0.5), at(*MOUTH, portal), glow(488, 312, 170, flame, 0.55, 0.28),
                works.railway(rng, TRACK, sleeper), at(468, 346, cart, scale=0.92))


def basic(rng):
    """A gold mine in the fir-clad mountains on a summer morning."""
    air, turf, rock = "#CDEBF2", "#6DB63F", "#8C8794"
    firs = ((246, 104, .44), (276, 92, .56), (312, 82, .4), (706, 128, .5), (738, 160, .42))
    return join(
        land.sky("#8FD3F7", "#C4ECFA", "#FFF6D6"), land.sun(128, 44, 22),
        land.cloud(rng, 420, 44, 150), land.cloud(rng, 610, 62, 130), land.cloud(rng, 770, 44, 100),
        land.cloud(rng, 210, 70, 90),
        land.peak(rng, 160, 84, 330, "#9DB9E2", air, WHITE), land.peak(rng, 760, 62, 340, "#9DB9E2", air, WHITE),
        land.peak(rng, 50, 70, 300, "#86A6D8", air, WHITE), land.birds(340, 26, "#4E6E96"),
        land.treeline(rng, "0,214 90,228 220,210 600,220 800,206", "#86BDB4", 18),
        land.treeline(rng, "0,258 100,250 220,262 600,250 800,252", "#559E86", 27),
        ground(rng, "#93CB4E", "#4C9A3C", "#D9AE6C"),
        haze(air, 0.14, (at(x, y, plants.fir(rng), scale=size) for x, y, size in firs)),
        haze(air, 0.08, at(668, 106, works.headframe(rng), scale=0.62)),
        land.cliff(rng, "140,250 172,160 215,96 300,72 400,62 500,56 600,70 690,96 742,160 780,250",
                   ("#6E6470", "#665F72", "#76686A"), cover=turf),
        (plants.vine(rng, *spot) for spot in ((352, 92, 60), (366, 88, 36), (632, 104, 48))),
        (land.vein(rng, x, y, GOLD, size) for x, y, size in
         ((318, 176, 1.15), (668, 196, 1.1), (412, 118, .8), (586, 124, .8), (226, 216, 1), (352, 246, .75))),
        at(642, 292, works.ladder(rng, 112), turn=-5),
        workings(rng, works.timber_portal(rng), works.cart(rng)),
        at(150, 300, plants.fir(rng), scale=0.9), at(220, 304, plants.bush(rng, "#4F9F3E"), scale=0.9),
        at(372, 306, works.barrel()), at(328, 306, works.crate(rng)), at(296, 310, works.pickaxe(), scale=.55, turn=16),
        land.boulder(rng, 594, 296, 40, 26, rock), land.boulder(rng, 620, 304, 22, 15, rock),
        at(700, 304, plants.bush(rng, "#4F9F3E", "#F0476B")), works.fence(rng, "20,326 66,332 112,334 158,330"),
        land.pebbles(rng, 16, (300, 318, 640, 400), "#B09A84"),
        plants.grass(rng, 70, (0, 335, 190, 420), "#3F8F38", "#A5D657"),
        plants.grass(rng, 80, (600, 370, 800, 480), "#37833A", "#8CC84C"),
        plants.flowers(rng, 12, (60, 345, 230, 400), WHITE, "#FFD84A"),
        plants.flowers(rng, 14, (560, 410, 720, 470), WHITE, "#FF8FA8"),
        at(22, 392, plants.fir(rng, "#25794E"), scale=1.75), at(790, 372, plants.fir(rng, "#25794E"), scale=1.6),
        at(738, 378, works.signpost(rng)), at(92, 402, plants.toadstools(rng)),
        land.sunbeams(128, 44, (28, 44, 62), strength=0.07),
        haze("#12302E", 0.22, land.boulder(rng, 84, 462, 110, 66, rock, turf), at(10, 486, plants.bush(rng, "#3F9440"), scale=1.7),
             land.boulder(rng, 716, 468, 84, 50, rock, turf), at(790, 486, plants.bush(rng, "#3F9440"), scale=1.8),
             at(156, 488, plants.fern("#4FA83F")), at(654, 490, plants.fern("#4FA83F", 44))),
        plants.lupin(752, 484, "#8E7BF0", 1.3), plants.lupin(36, 484, "#F07BB0", 1.3),
    )
