"""Tab icons, prestige upgrades, the runes hub's medallions and the small signs."""

from interface import motifs
from interface.drawing import (
    box, contact_shadow, cord, fill, glint, glow, hollow, inked, inside, lettering, line, mirrored, moved, oval, pillow, place,
    polar, rays, solid, sparkle,
)
from interface.materials import BRASS, CREAM, GREEN, OAK, SLATE, STEEL, gold_band, picture, rivet
from interface.motifs import CRYSTAL_GEM, ESSENCE_FLAME
from palette import CRYSTAL, ELEMENTS, ESSENCE, GO_LIGHT, GOLD, IRON, OUTLINE, REFUSE, STONE, WHITE, light, shade

SPARK = "#FFF3A8"


def mine_tab():
    rail = cord("M20 79H100", STEEL, 2, 1.5)
    return rail + place(motifs.pickaxe(), 85, 37, 48, 32) + place(motifs.cart(), 55, 46, 72) + sparkle(22, 24, 6, SPARK)


def workers_tab():
    hand = solid(oval(85, 66, 6.5, 6), motifs.SKIN, 2, line("M80 64h6M80 68h6", width=1))
    return (
        place(motifs.overalls(), 50, 53, 62)
        + place(motifs.pickaxe(), 88, 49, 58, 10)
        + hand
        + place(motifs.miner(), 48, 43, 64, -5, 1.8)
    )


def upgrades_tab():
    ingot = solid("M42 43L46 34H64L68 43z", "#FF9A2E", 2.4)
    return (
        contact_shadow(55, 79, 30)
        + place(motifs.arrow(), 89, 37, 50)
        + glow(55, 38, 22, GOLD, 0.7)
        + place(motifs.anvil(), 49, 57, 66)
        + moved(ingot, 0, -1)
        + place(motifs.hammer(), 29, 26, 36, 72)
        + sparkle(61, 24, 8, SPARK)
        + sparkle(20, 63, 4, SPARK)
    )


def sell_tab():
    return (
        contact_shadow(60, 78, 40)
        + place(motifs.banknote(), 85, 44, 44, -52)
        + place(motifs.money_bag(), 57, 46, 70)
        + place(motifs.coin_stack(3), 28, 65, 30)
        + place(motifs.nugget(), 88, 68, 26)
    )


def runes_tab():
    return (
        contact_shadow(60, 78, 42)
        + place(motifs.rune_stone(ELEMENTS["fire"], "fork"), 32, 57, 42, -16)
        + place(motifs.rune_stone(ELEMENTS["earth"], "eye"), 88, 57, 42, 16)
        + place(motifs.rune_stone(CRYSTAL), 60, 46, 68)
        + sparkle(93, 23, 7)
        + sparkle(27, 25, 5)
    )


def small(motif, x, y, size, turn=0):
    """A motif in an icon so small that a full outline would clog it."""
    return place(motif, x, y, size, turn, 1.5)


# Badges sit at the top right: the card writes its level over the bottom right.
RISING = small(motifs.arrow(), 39, 12, 22)
MORE = small(motifs.plus(), 39, 11, 21)

UPGRADES = {
    "upgrade_start_money": small(motifs.money_bag(), 21, 25, 47) + MORE,
    "upgrade_start_kirka": small(motifs.pickaxe(BRASS), 23, 26, 45, -36) + RISING,
    "upgrade_start_worker": small(motifs.miner(), 21, 25, 46) + MORE,
    "upgrade_speed": small(motifs.stopwatch(), 21, 25, 46) + small(motifs.bolt(), 40, 16, 28),
    "upgrade_sale": small(motifs.pickaxe(), 21, 22, 40, -30) + small(motifs.price_tag(), 33, 30, 36, 24),
    "upgrade_click": small(motifs.burst(), 17, 14, 27) + small(motifs.pointing_hand(), 28, 29, 38, -20),
    "upgrade_crit_chance": small(motifs.clover(), 22, 26, 46) + small(motifs.burst(), 38, 12, 22),
    "upgrade_crit": small(motifs.burst(), 23, 26, 46) + small(motifs.nugget(STEEL), 23, 27, 21) + RISING,
    "upgrade_meteorite": small(ESSENCE_FLAME, 20, 25, 48) + RISING,
}


def medallion(colour, scene):
    """A scene on an enamel disc in a gold ring. The scene may break out of the ring."""
    disc = oval(85, 85, 69)
    enamel = glow(85, 80, 74, light(colour, 0.35)) + rays(85, 80, 90, 14, WHITE, 0.3)
    studs = "".join(rivet(*polar(85, 85, 74.5, turn), 2.2, CREAM) for turn in range(15, 360, 30))
    return (
        fill(oval(86, 88, 81), OUTLINE, 0.2)
        + solid(oval(85, 85, 80), BRASS, 3.5)
        + hollow(disc, shade(colour, 0.4), 5, enamel)
        + line(disc)
        + studs
        + scene
    )


def fusion():
    water = motifs.rune_stone(CRYSTAL, "eye")
    streams = mirrored(cord("M42 92Q34 72 47 58", SPARK, 3.5) + place(motifs.arrow(SPARK), 49, 55, 19, 42), 170)
    return (
        glow(85, 60, 52, SPARK)
        + streams
        + place(water, 50, 112, 40, -18)
        + place(water, 120, 112, 40, 18)
        + place(water, 85, 126, 42)
        + place(motifs.rune_stone(ELEMENTS["fire"]), 85, 56, 76, 0, 2.4)
        + sparkle(118, 30, 11)
        + sparkle(58, 86, 6)
    )


def insertion():
    return (
        place(motifs.pickaxe(), 82, 84, 136, -38, 2.4)
        + glow(118, 70, 40, SPARK, 0.9)
        + place(motifs.rune_stone(ELEMENTS["fire"], "fork"), 122, 72, 56, 14, 2.4)
        + sparkle(56, 112, 10)
        + sparkle(142, 42, 9)
        + sparkle(44, 96, 5)
    )


def altars():
    return (
        glow(85, 52, 48, "#F3DDFF")
        + place(ESSENCE_FLAME, 85, 46, 68, 0, 2.4)
        + place(motifs.shrine(), 85, 93, 116, 0, 2.4)
        + sparkle(124, 42, 9)
        + sparkle(47, 46, 6)
    )


def fusion_ratio(taken, given):
    return (
        lettering(taken, 33, 29, 24, WHITE)
        + place(motifs.arrow(), 80, 20, 30, 90)
        + lettering(given, 120, 29, 24, "#FFD84A")
    )


def tick():
    return solid(oval(20, 20, 17.5), GO_LIGHT, 3) + cord("M11.5 20.5L17.5 27L29 13", WHITE, 4.5, 1.6)


def unknown_metal():
    return small(motifs.nugget(light(IRON, 0.25)), 15, 15, 32) + lettering("?", 15.5, 22.5, 19, CREAM, 1.1)


def mute_slash():
    """Dims the toggle and strikes it through."""
    return fill(pillow(1, 1, 38, 38, 9.5, 0.8), OUTLINE, 0.3) + cord("M8 7L32 31", "#FF5240", 3, 1.3)


def selection_frame(width, height, radius):
    corners = mirrored(rivet(5.5, 5.5, 2.2, CREAM) + rivet(5.5, height - 5.5, 2.2, CREAM), width)
    return gold_band(box(3.3, 3.3, width - 6.6, height - 6.6, radius), 3.6) + corners


def altar_thumbnail():
    outline = box(1, 1, 58, 58, 9)
    return hollow(outline, "#E9D3A0", 3, glow(30, 30, 32, CREAM)) + line(outline)


def prize_backing():
    disc = oval(40, 40, 32)
    dish = hollow(disc, "#FFE9A8", 3, glow(40, 40, 32, WHITE)) + line(disc, width=1.5)
    return solid(oval(40, 40, 38.5), BRASS, 2.6) + dish


def rune_disc():
    disc = oval(60, 60, 51)
    notches = "".join(sparkle(*polar(60, 60, 54.7, turn), 3, SPARK) for turn in range(0, 360, 30))
    night = glow(60, 60, 56, light(ESSENCE, 0.5)) + rays(60, 60, 66, 12, WHITE, 0.3)
    dish = hollow(disc, shade(ESSENCE, 0.35), 3, night) + line(disc, width=1.5)
    return solid(oval(60, 60, 58.5), SLATE, 2.4) + notches + dish


def shine(colour, beams):
    glitter = "".join(sparkle(*polar(80, 80, 54 + turn % 3 * 7, turn), 4 + turn % 4) for turn in range(10, 360, 59))
    return glow(80, 80, 62, light(colour, 0.3), 0.8) + rays(80, 80, 80, beams, colour) + glitter


STAR_COLOURS = ("#D98A4E", "#C9D3E2", "#FFC928", "#4ED65A", "#3FB4FF", "#B678FF", "#FF4F6B")

# name: width, height, drawing
ICONS = {
    "down_button_1": (120, 100, mine_tab()),
    "down_button_2": (120, 100, workers_tab()),
    "down_button_3": (120, 100, upgrades_tab()),
    "down_button_4": (120, 100, sell_tab()),
    "down_button_5": (120, 100, runes_tab()),
    "icon1": (170, 170, medallion("#2F7FE0", fusion())),
    "icon2": (170, 170, medallion("#1FA87A", insertion())),
    "icon3": (170, 170, medallion("#8A4FE8", altars())),
    "img_ess_10_1": (150, 40, fusion_ratio("10", "1")),
    "img_ess_100_10": (150, 40, fusion_ratio("100", "10")),
    "buy_new_kirka_card_button_in_use": (40, 40, tick()),
    "off_button": (40, 40, mute_slash()),
    "vopros_30": (30, 30, unknown_metal()),
    "timer": (30, 30, small(motifs.hourglass(), 15, 15, 30)),
    "crit": (30, 30, small(motifs.burst(), 15, 15, 29)),
    "x10_button_active": (60, 45, selection_frame(60, 45, 8)),
    "ramka_70": (70, 70, selection_frame(70, 70, 9)),
    "amulet_bt1_60": (60, 60, altar_thumbnail()),
    "bg_jewel": (80, 80, prize_backing()),
    "essence_bg": (120, 120, rune_disc()),
    "shine_jewel": (160, 160, shine(GOLD, 12)),
    "shine1": (160, 160, shine(CRYSTAL, 10)),
    "shine2": (160, 160, shine(ESSENCE, 16)),
    "get_free_worker_50": (50, 50, small(motifs.miner(), 25, 24.5, 49)),
    "get_free_worker_100": (100, 100, place(motifs.miner(), 50, 49, 98)),
}


def pictures():
    for name, (width, height, drawing) in ICONS.items():
        yield picture(name, width, height, drawing)
    for name, drawing in UPGRADES.items():
        yield picture(name, 50, 50, drawing)
    for number, colour in enumerate(STAR_COLOURS, 1):
        yield picture(f"stars{number}", 30, 30, small(motifs.faceted_star(colour), 15, 15, 30))
