"""Panels, cards and rows: the light surfaces that the screens write on."""

import random
from functools import partial

from geometry import oval
from interface.drawing import box, glow, in_corners, pillow, place, solid, sparkle
from interface.materials import card, deckle, gold_band, grain, iron_bracket, rivet, timber, well
from palette import (
    BRASS, CREAM, ESSENCE, GO, GOLD, GO_LIGHT, IRON, OAK, OUTLINE, PARCHMENT, REFUSE, SAND, SAND_DARK, TIMBER,
    TIMBER_DARK, WHITE, light, mix, shade,
)
from picture import Picture
from svg import at, clip, faint, fill, mirrored, part, stroke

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


def showcase_card(x, y, radius):
    return lambda width, height: card(width, height, CREAM, scrollwork(width, height) + showcase(x, y, radius), 10)


def row(well_colour, well_width=58):
    """A list row with a coloured end for its picture."""

    def draw(width, height):
        end = f"M0 0H{well_width}Q{well_width + 5} {height / 2} {well_width} {height}H0z"
        spotlight = glow(well_width / 2 + 1, height / 2 - 2, 30, light(well_colour, 0.55), 0.8)
        detail = at(3, 0, fill(end, SAND_DARK, 0.6)) + fill(end, well_colour) + spotlight
        return card(width, height, CREAM, detail + stroke(end, TIMBER_DARK, 1.5))

    return draw


def stock_row(width, height):
    """The white "auto sell" label needs the timber rail along the top."""
    rail = fill(box(0, 0, width, 16), TIMBER) + grain(50, 2, width, 14, 5, 0.22) + stroke(f"M0 16H{width}", width=1.2)
    end = f"M0 0H55Q61 {height / 2} 55 {height}H0z"
    dish = fill(end, SAND) + glow(29, 23, 27, CREAM) + stroke(end, TIMBER_DARK, 1.5)
    return card(width, height, CREAM, fill(box(0, 16, width, 2.5), SAND_DARK, 0.7) + rail + dish, edge=OUTLINE)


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
    return card(width, height, CREAM, scrollwork(width, height) + sky + stroke(niche, SAND_DARK, 1.5), 12)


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
    web = f'<g transform="matrix(-1 0 0 1 {width - 2} 2)">{stroke(spokes, WHITE, 1)}{threads}</g>'
    return fill(outline, mix(OUTLINE, IRON, 0.5), 0.55) + clip(outline, faint(0.55, web))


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
    "card_gem_scr4": (105, 130, showcase_card(52, 32, 29)),
    "card_kirk_2_el_4": (190, 260, showcase_card(60, 58, 56)),
    "card_kirk_2_el_3": (194, 340, showcase_card(97, 100, 80)),
    "buy_new_kirka_card_button_old_big": (190, 260, outgrown_cover),
    "card_meteorit": (192, 61, essence_counter),
    "card_res": (180, 50, stock_row),
    "card_res_h40": (117, 40, report_tile),
    "card_upgrade_scr3_56_447": (447, 56, row(ROW_WELL)),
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
