"""Every button, at rest and pressed."""

from geometry import oval
from interface import motifs
from interface.drawing import box, cord, glow, hollow, lettering, pillow, place, rays, solid, sparkle
from interface.materials import ASH, GREEN, grain, key, rivet, timber
from palette import (
    BRASS, CREAM, GOLD, OAK, OUTLINE, REFUSE, SLATE, STEEL, STONE, TIMBER, TIMBER_DARK, WHITE, light, shade,
)
from picture import Picture
from svg import at, fill, mirrored, stroke

VIOLET = "#7444C9"
TEAL = "#17788A"
RED = shade(REFUSE, 0.08)


def plain(colour, emblem=""):
    return lambda width, height, pressed: key(1, 1, width - 2, height - 2, colour, pressed, emblem)


def studded(colour):
    def draw(width, height, pressed):
        studs = mirrored(rivet(8, height / 2 - 2, 1.8), width=width)
        return key(1, 1, width - 2, height - 2, colour, pressed, studs)

    return draw


def gilded(colour):
    """A key in a gold setting."""

    def draw(width, height, pressed):
        setting = solid(pillow(1, 1, width - 2, height - 2, 14, 0.8), BRASS, 2.4)
        return setting + key(6, 5, width - 12, height - 11, colour, pressed, radius=10)

    return draw


def wooden(width, height, pressed):
    """A plank with iron-shod ends."""
    shoe = fill(box(0, 0, 12, height), STONE) + stroke(f"M12 0V{height}", width=1.5)
    nails = rivet(7, height * 0.36, 1.4) + rivet(7, height * 0.62, 1.4)
    texture = grain(0, 4, width, height, 7, 0.22) + mirrored(shoe + nails, width=width)
    return key(1, 1, width - 2, height - 2, TIMBER, pressed, texture=texture, radius=9)


def tab(width, height, pressed):
    """A timber plaque whose niche lights up when the tab is pressed or current."""
    niche = pillow(9, 10, width - 18, 76, 11, 0.8)
    if pressed:
        light_up = rays(width / 2, 48, 120, 12, CREAM, 0.4) + fill(oval(width / 2, 48, 33), "#FFEBA0")
        plaque = solid(pillow(1, 3, width - 2, height - 4, 15), BRASS, 3.4) + hollow(niche, BRASS, 3, light_up)
    else:
        boards = "".join(f"M0 {y}H{width}" for y in (35, 61))
        wall = grain(0, 10, width, 76, 8, 0.25) + stroke(boards, OUTLINE, 1.3, 0.5) + glow(width / 2, 48, 60, GOLD, 0.3)
        frame = timber(pillow(1, 1, width - 2, height - 2, 15), width, height, OAK)
        plaque = frame + hollow(niche, TIMBER_DARK, 4, wall)
    metal = CREAM if pressed else STEEL
    rivets = mirrored(rivet(11, 13, 2.6, metal), rivet(11, 86, 2.6, metal), width=width)
    return plaque + stroke(niche, width=1.6) + rivets


def hire_emblem(plus_colour):
    """The price is written under the plus."""
    return place(motifs.miner(), 26, 23, 40, -5, 1.5) + place(motifs.plus(plus_colour), 81, 15.5, 24, weight=1.6)


def top_bar_key(emblem, x=0):
    """Smaller than its picture, and shifted by `x`, so that the three stand evenly apart."""
    return lambda width, height, pressed: at(x, 0.5, plain(TIMBER, emblem)(width, height, pressed), scale=0.88)


def crystal_key(width, _height, pressed):
    """As large as the help button above it; the rest of the picture is room for a thumb. The screen adds the gem."""
    return key(width / 2 - 19, 1, 38, 38, VIOLET, pressed, texture=glow(width / 2, 18, 19, WHITE, 0.3))


def gift_button(width, height, pressed):
    """The countdown is written in white on the dark band."""
    band = fill(box(0, 41, width, 30), OUTLINE, 0.5)
    light_up = glow(35, 25, 30, WHITE, 0.4)
    present = place(motifs.gift(), 35, 23.5, 40, -6, 1.7)
    return key(1, 1, width - 2, height - 2, VIOLET, pressed, present, light_up + band)


def treasure_button(colour, motif, turn=0):
    def draw(width, height, pressed):
        light_up = glow(35, 32, 32, light(colour, 0.6), 0.8)
        return key(1, 1, width - 2, height - 2, colour, pressed, place(motif, 35, 33, 54, turn, 1.8), light_up)

    return draw


def glyph(path):
    """A cream sign on a top-bar button."""
    return at(0, 0.8, stroke(path, width=3.4)) + stroke(path, width=3.4) + fill(path, CREAM)


CROSS = cord("M15.5 13.5L29.5 27.5M29.5 13.5L15.5 27.5", WHITE, 5, 1.6)
MENU = glyph("".join(box(11, y, 18, 3.6, 1.8) for y in (9.5, 16.3, 23.1)))
NOTES = glyph("M15.5 11L29 8V23H26.4V13.4L18.1 15.3V25.5H15.5z" + oval(14.1, 25.5, 4, 3.2) + oval(25, 23, 4, 3.2))
SOUND_WAVES = cord("M24 14.5Q26.5 18.3 24 22M28 11Q33 18.3 28 25.5", CREAM, 2, 1.3)
SPEAKER = glyph("M9 14.5H13.5L20 9V27.5L13.5 22H9z") + SOUND_WAVES
QUESTION = lettering("?", 20, 27, 25, CREAM, 1.6)
FOLD = cord("M22 13.5L30 7.5L38 13.5", CREAM, 3, 1.4)
YIELD_EMBLEM = place(motifs.arrow(), 43, 33, 46) + place(motifs.nugget(), 29, 56, 44) + sparkle(15, 26, 6)
PRESTIGE_EMBLEM = glow(35, 42, 34, "#9FEFFF", 0.6) + place(motifs.CRYSTAL_GEM, 35, 44, 54) + sparkle(56, 17, 6)


def up_arrow(colour):
    return place(motifs.arrow(colour), 25, 22.5, 33, weight=1.7)


# name at rest, name when pressed, width, height, drawing
BUTTONS = (
    ("menu_button", "menu_button_pressed", 260, 60, gilded(GREEN)),
    ("menu_button_litl", "menu_button_litl_pressed", 200, 47, wooden),
    ("menu_button2", "menu_button_pressed2", 120, 100, tab),
    ("menu_button2_150", "menu_button_pressed2_150", 150, 100, tab),
    ("button_200x60", "button_200x60_pressed", 200, 60, gilded(VIOLET)),
    ("button_200x60_hover", None, 200, 60, gilded(light(VIOLET, 0.07))),
    ("buy_new_kirka_card_button_green", "buy_new_kirka_card_button_green_pressed", 155, 40, plain(GREEN)),
    ("buy_new_kirka_card_button_red", None, 155, 40, plain(RED)),
    ("up_amul_red", None, 155, 40, plain(RED)),
    ("card_gem_scr4_button", "card_gem_scr4_button_pressed", 90, 36, plain(GREEN)),
    ("card_gem_scr4_button_red", None, 90, 36, plain(RED)),
    ("scr4_button_down", "scr4_button_down_pressed", 186, 57, studded(SLATE)),
    ("scr4_button_down_active", "scr4_button_down_active_pressed", 186, 57, gilded(GREEN)),
    ("scr2_bottom_button", "scr2_bottom_button_pressed", 125, 50, plain(GREEN, hire_emblem("#FFE45C"))),
    ("scr2_bottom_button_unactive", None, 125, 50, plain(ASH, hire_emblem(STEEL))),
    ("button_worker", "button_worker_pressed", 50, 50, plain(GREEN, up_arrow("#FFE45C"))),
    ("button_worker_unactive", "button_worker_unactive_pressed", 50, 50, plain(ASH, up_arrow(STEEL))),
    (None, "button_upgrade_scr3_el_pressed", 50, 50, plain(GREEN, up_arrow(CREAM))),
    ("x10_button", "x10_button_pressed", 60, 45, plain(SLATE)),
    ("buy_new_kirka_cross", "buy_new_kirka_cross_pressed", 45, 45, plain(REFUSE, CROSS)),
    ("kirka_70", "kirka_70_press", 70, 70, treasure_button(TEAL, motifs.pickaxe(), 38)),
    ("bonus_button_scr1", "bonus_button_scr1_press", 70, 70, gift_button),
    ("realm_button_scr1", None, 70, 70, treasure_button(REFUSE, motifs.chest())),
    ("vkl_1_b", None, 70, 90, plain(TIMBER, YIELD_EMBLEM)),
    ("vkl_2_b", None, 70, 90, plain(SLATE, PRESTIGE_EMBLEM)),
    ("go_menu_button", None, 40, 40, top_bar_key(MENU, 5)),
    ("music_button", None, 40, 40, top_bar_key(NOTES)),
    ("sounds_button", None, 40, 40, top_bar_key(SPEAKER)),
    ("help_q_2", None, 40, 40, plain(TEAL, QUESTION)),
    ("crystal_button", None, 60, 60, crystal_key),
    ("but_under_left_block", None, 60, 24, plain(TIMBER, FOLD)),
)


def pictures():
    for at_rest, when_pressed, width, height, draw in BUTTONS:
        for name, pressed in ((at_rest, False), (when_pressed, True)):
            if name:
                yield Picture(name, width, height, draw(width, height, pressed))
