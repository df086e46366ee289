"""Panels, cards and rows: the light surfaces that the screens write on."""

import random
from functools import partial

from geometry import oval
from interface import motifs
from interface.drawing import box, cord, glow, in_corners, lettering, pillow, place, solid, sparkle
from interface.materials import GREEN, card, deckle, gold_band, grain, iron_bracket, rivet, timber, well
from palette import (
    BRASS, CREAM, ESSENCE, GO, GOLD, GO_LIGHT, IRON, OAK, OUTLINE, PARCHMENT, REFUSE, SAND, SAND_DARK, TIMBER,
    TIMBER_DARK, WHITE, light, mix, shade,
)
from picture import Picture
from svg import at, clip, faint, fill, inked, mirrored, part, stroke

FRAME = 10
# Both black and white figures are written over a row's picture, so its well lies between the two.
ROW_WELL = "#A3703C"
# Dark under the light grey number, and coloured so that a grey pickaxe stands out.
WORKER_WELL = "#1F6479"


def mountains(width, base):
    """A range printed faintly along the foot of a sheet."""
    chance = random.Random(width)
    ranges = ""
    for low, high in ((34, 62), (14, 34)):
        ridge, x = f"M0 {base}", -20
        while x < width:
            run = chance.randint(34, 58)
            ridge += f"L{x} {base - low * 0.6:.0f}L{x + run} {base - chance.randint(low, high)}l9 7l6 -2"
            x += run * 2
        ranges += fill(f"{ridge}L{width + 80} {base}z", SAND_DARK, 0.17)
    return ranges


def board(width, height):
    """Parchment in a timber frame with iron corners."""
    rails = grain(0, 1, width, FRAME - 1, 4.5) + grain(0, height - FRAME, width, FRAME - 1, 4.5)
    posts = mirrored(f'<g transform="matrix(0 1 1 0 0 0)">{grain(0, 1, height, FRAME - 1, 4.5)}</g>', width=width)
    opening = box(FRAME, FRAME, width - 2 * FRAME, height - 2 * FRAME, 3)
    sheet = deckle(FRAME + 1, FRAME + 1, width - 2 * FRAME - 2, height - 2 * FRAME - 2)
    ageing = "".join(stroke(sheet, SAND, breadth, 0.22) for breadth in (8, 22))
    return (
        solid(box(2, 2, width - 4, height - 4, 7), mix(TIMBER, OAK, 0.55), 2.6, rails + posts)
        + fill(opening, TIMBER_DARK)
        + clip(sheet, fill(sheet, PARCHMENT) + mountains(width, height - FRAME) + ageing)
        + clip(opening, at(1, 1.5, stroke(opening, OUTLINE, 5, 0.16)))
        + stroke(opening, OUTLINE, 1.5)
        + in_corners(iron_bracket(36, 12), width, height)
    )


def plank(width, height, sheet_width=None):
    """A beam with a strip of parchment nailed to it."""
    sheet = deckle(14, 6, sheet_width or width - 28, height - 13)
    return (
        timber(box(1, 1, width - 2, height - 2, 7), width, height, OAK)
        + fill(sheet, PARCHMENT)
        + stroke(sheet, TIMBER_DARK, 1.2)
        + mirrored(rivet(7.5, height / 2), width=width)
    )


def scrollwork(width, height, colour=SAND_DARK):
    """A ruled border with a stud in each corner."""
    corner = stroke(f"M{width / 2} 6H14Q14 14 6 14V{height / 2}", colour, 1.1) + fill(oval(8, 8, 1.7), colour)
    return in_corners(corner, width, height - 3)


def showcase(x, y, radius):
    """The pool of light behind a card's picture."""
    return glow(x, y, radius, SAND, 0.6)


def picker_card(width, height):
    return card(width, height, CREAM, scrollwork(width, height) + showcase(97, 100, 80), 10)


def row(well_colour, well_width=58):
    """A list row with a coloured end for its picture."""

    def draw(width, height):
        end = f"M0 0H{well_width}Q{well_width + 5} {height / 2} {well_width} {height}H0z"
        spotlight = glow(well_width / 2 + 1, height / 2 - 2, 30, light(well_colour, 0.55), 0.8)
        detail = at(3, 0, fill(end, SAND_DARK, 0.6)) + fill(end, well_colour) + spotlight
        return card(width, height, CREAM, detail + stroke(end, TIMBER_DARK, 1.5))

    return draw


def upgrade_row(width, height):
    return row(ROW_WELL)(width, height) + well(294, 10, 96, 33, PARCHMENT)


def stock_row(width, height):
    end = f"M0 0H55Q61 {height / 2} 55 {height}H0z"
    dish = fill(end, SAND) + glow(29, 23, 27, CREAM) + stroke(end, TIMBER_DARK, 1.5)
    return card(width, height, CREAM, dish, edge=OUTLINE)


def auto_sell_tag(width, height):
    """Hangs from the top edge of a row of metal."""
    return inked(f"M1 1H{width - 1}V{height - 7}q0 6 -6 6H7q-6 0 -6 -6z", GREEN, 1.5)


def empty_place(width, height):
    """A wooden recess with the shadow of a metal yet to be found."""
    boards = grain(0, 0, width, height, 7, 0.13) + glow(27, height / 2, 30, SAND, 0.45)
    ore = place(fill(motifs.NUGGET_OUTLINE, TIMBER_DARK, 0.75), 27, height / 2 + 1, height * 0.76)
    mark = lettering("?", 27, height * 0.68, height * 0.42, SAND, 0.4)
    return well(0, 0, width, height, mix(OAK, SAND, 0.45), boards) + ore + mark


def stock_rack(width, height):
    """A timber frame with a waiting place for each row of metal."""
    rail, step = 8, 55
    opening = box(rail, rail, width - 2 * rail, height - 2 * rail, 3)
    places = ""
    for top in range(rail + 3, height - rail, step):
        depth = min(46, height - rail - 3 - top)
        places += at(rail + 3, top, empty_place(width - 2 * rail - 6, depth))
    frame = box(rail / 2 + 1, rail / 2 + 1, width - rail - 2, height - rail - 2, 4)
    wood = cord(frame, mix(TIMBER, OAK, 0.55), rail - 3, 1.6) + at(-1, -1, stroke(frame, light(OAK), 1.2, 0.7))
    return fill(opening, TIMBER_DARK) + places + wood + in_corners(iron_bracket(26, 9), width, height)


def money_plate(width, height):
    plate = at(18, 1, card(width - 18, height - 3, CREAM, radius=11, edge=OUTLINE))
    return plate + place(motifs.money_bag(), 19, height / 2, height, -8, 1.7)


def awning(width, height):
    """Striped canvas with a scalloped hem, which makes a market stall of the sell tab."""
    stripes, fold = 19, 10
    breadth = (width - 2) / stripes
    drawing = ""
    for stripe in range(stripes):
        colour = CREAM if stripe % 2 else REFUSE
        left, right = 1 + breadth * stripe, 1 + breadth * (stripe + 1)
        left_top, right_top = (x + (width / 2 - x) * 0.03 for x in (left, right))
        flap = f"M{left} {fold}v4a{breadth / 2} {height - fold - 6} 0 0 0 {breadth} 0v-4z"
        drawing += (
            at(0, 2, fill(flap, OUTLINE, 0.2))
            + inked(flap, shade(colour, 0.08), 1.5)
            + inked(f"M{left} {fold}L{left_top} 1H{right_top}L{right} {fold}z", light(colour, 0.15), 1.5)
        )
    return drawing


def sale_card(width, height):
    """The price is written on the green band."""
    band = fill(box(0, 68, width, 18), GO_LIGHT, 0.17)
    return card(width, height, CREAM, showcase(width / 2, 26, 27) + band, 10)


def pickaxe_card(width, height):
    """The pickaxe's number is written on the timber corner."""
    corner = inked("M0 0H50V12Q50 22 40 22H0z", TIMBER, 1.5, TIMBER_DARK)
    return card(width, height, CREAM, scrollwork(width, height) + showcase(60, 62, 52) + corner, 10)


def report_tile(width, height):
    return card(width, height, CREAM, well(3.5, 3.5, 33, 31, mix(SAND, CREAM, 0.45)), 7)


def essence_counter(width, height):
    end = f"M{width} 0H134Q126 {height / 2} 134 {height}H{width}z"
    night = fill(end, shade(ESSENCE, 0.62)) + glow(160, 30, 34, ESSENCE, 0.8) + stroke(end, OUTLINE, 1.5)
    shadow = at(-3, 0, fill(end, ESSENCE, 0.35))
    stars = sparkle(139, 14, 4) + sparkle(182, 44, 3.5) + sparkle(181, 13, 2.5)
    return card(width, height, CREAM, shadow + night + stars, 10, OUTLINE) + place(part("essence"), 160, 29, 50)


def altar_card(width, height):
    niche = f"M13 {height - 16}V76Q13 13 97 11Q181 13 181 76V{height - 16}z"
    sky = fill(niche, SAND, 0.7) + clip(niche, glow(97, 98, 84, CREAM))
    effects = well(188, 39, 250, 76)
    return card(width, height, CREAM, scrollwork(width, height) + sky + stroke(niche, SAND_DARK, 1.5) + effects, 12)


def price_block(width, height):
    return card(width, height, CREAM, scrollwork(width, height), 12)


def bonus_price_block(width, height):
    detail = scrollwork(width, height, GOLD)
    return card(width, height, mix(CREAM, BRASS, 0.3), detail, 12) + gold_band(box(3, 3, width - 6, height - 6, 10))


def price_line(colour):
    def draw(width, height):
        dish = fill(f"M0 0H58Q63 {height / 2} 58 {height}H0z", colour, 0.3)
        return card(width, height, mix(WHITE, colour, 0.17), dish, 10, shade(colour, 0.35))

    return draw


def outgrown_cover(width, height):
    """Dusk and cobwebs over a pickaxe that the buyer has left behind."""
    outline = pillow(0, 0, width, height, 10, 0.4)
    spokes = "M0 0L58 9M0 0L46 32M0 0L27 49M0 0L7 60"
    threads = "".join(
        f'<g transform="scale({size})">{stroke("M52 8Q40 15 41 29Q27 30 24 44Q12 42 6 54", WHITE, 1 / size)}</g>'
        for size in (0.4, 0.7, 1)
    )
    web = at(2, 23, stroke(spokes, WHITE, 1), threads)
    return fill(outline, mix(TIMBER_DARK, IRON, 0.35), 0.5) + clip(outline, faint(0.75, web))


def progress_bar(width, height):
    return (
        fill(box(0, 0, width, height, 3), GO)
        + fill(box(0, 0, width, height - 1.5, 2), GO_LIGHT)
        + stroke(f"M4 1.6H{width - 4}", WHITE, 1, 0.5)
    )


def divider(width, height):
    return fill(oval(width / 2, height / 2, width / 2, height / 2), TIMBER, 0.8)


SURFACES = {
    "fon3_4": (630, 340, board),
    "buy_new_kirka_fon": (630, 430, board),
    "fon_2scr": (436, 340, board),
    "award_fon_1": (300, 270, board),
    "poproshaika_fon": (630, 40, plank),
    "scr2_bottom": (436, 62, partial(plank, sheet_width=280)),
    "awning": (590, 26, awning),
    "card_gem_scr4": (105, 130, sale_card),
    "card_kirk_2_el_4": (190, 260, pickaxe_card),
    "card_kirk_2_el_3": (194, 340, picker_card),
    "buy_new_kirka_card_button_old_big": (190, 260, outgrown_cover),
    "card_meteorit": (192, 61, essence_counter),
    "card_res": (180, 50, stock_row),
    "auto_sell_tag": (78, 17, auto_sell_tag),
    "stock_rack": (198, 338, stock_rack),
    "stock_rack_short": (198, 273, stock_rack),
    "money_plate": (206, 37, money_plate),
    "card_res_h40": (117, 40, report_tile),
    "card_upgrade_scr3_56_447": (447, 56, upgrade_row),
    "card_worker": (400, 56, row(WORKER_WELL, 52)),
    "bg_amulet_big": (450, 190, altar_card),
    "normal_price_bg": (290, 220, price_block),
    "bonus_price_bg_h280": (290, 280, bonus_price_block),
    "enough_h60": (270, 60, price_line(GO_LIGHT)),
    "not_enough_h60": (270, 60, price_line(REFUSE)),
    "polzunok_worker": (290, 6, progress_bar),
    "line2": (400, 2, divider),
}


def pictures():
    for name, (width, height, draw) in SURFACES.items():
        yield Picture(name, width, height, draw(width, height))
