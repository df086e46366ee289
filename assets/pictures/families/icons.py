"""Tab icons, prestige upgrades, the runes hub's medallions and the small signs."""

from families import runes
from geometry import oval, polar, star
from interface import motifs
from interface.drawing import box, contact_shadow, cord, glow, hollow, lettering, place, rays, solid, sparkle
from interface.materials import gold_band, rivet
from interface.motifs import ESSENCE_FLAME
from palette import BRASS, CREAM, CRYSTAL, ELEMENTS, ESSENCE, GOLD, IRON, STEEL, WHITE, light, mix, shade
from picture import Picture
from svg import at, fill, mirrored, stroke

SPARK = "#FFF3A8"
RUNE_PICTURES = {drawn.name: drawn for drawn in runes.pictures()}


def rune(element):
    """A rune stone as a motif."""
    return RUNE_PICTURES[f"ess{list(ELEMENTS).index(element) + 1}"].body


def mine_tab():
    rail = cord("M20 79H100", STEEL, 2, 1.5)
    load = place(motifs.pickaxe(), 83, 37, 46, 32) + place(motifs.cart(), 54, 46, 72)
    return rail + load + sparkle(23, 24, 6, SPARK)


def workers_tab():
    hand = solid(oval(79, 66, 6.5, 6), motifs.SKIN, 2, stroke("M74 64h6M74 68h6", width=1))
    return (
        place(motifs.overalls(), 46, 53, 62)
        + place(motifs.pickaxe(), 82, 50, 54, 12)
        + hand
        + place(motifs.miner(), 44, 43, 64, -5, 1.8)
    )


def upgrades_tab():
    ingot = solid("M42 43L46 34H64L68 43z", "#FF9A2E", 2.4)
    return (
        contact_shadow(55, 79, 30)
        + place(motifs.arrow(), 87, 38, 48)
        + glow(55, 38, 22, GOLD, 0.7)
        + place(motifs.anvil(), 49, 57, 66)
        + at(0, -1, ingot)
        + place(motifs.hammer(), 31, 27, 34, 72)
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
        + place(rune("ice"), 30, 55, 44, -16)
        + place(rune("moon"), 90, 55, 46, 16)
        + place(rune("water"), 60, 46, 70)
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
    enamel = rays(85, 70, 110, 12, WHITE, 0.16) + fill(oval(85, 70, 46), light(colour, 0.5))
    studs = "".join(rivet(*polar(turn, 74.5, centre=(85, 85)), 2.2, CREAM) for turn in range(15, 360, 30))
    return (
        solid(oval(85, 85, 80), BRASS, 3.5)
        + hollow(disc, shade(colour, 0.05), 5, enamel)
        + stroke(disc)
        + studs
        + scene
    )


def fusion():
    water = rune("water")
    streams = mirrored(place(motifs.arrow(SPARK), 38, 73, 27, 24), width=170)
    return (
        streams
        + place(water, 50, 111, 44, -18)
        + place(water, 120, 111, 44, 18)
        + place(water, 85, 124, 48)
        + place(rune("earth"), 85, 58, 68)
        + sparkle(118, 30, 11)
        + sparkle(58, 86, 6)
    )


def insertion():
    """A rune set into the eye of a pickaxe."""
    return (
        place(motifs.pickaxe(), 80, 89, 134, 40, 2.4)
        + place(rune("fire"), 104, 59, 58, 14)
        + sparkle(104, 116, 10)
        + sparkle(134, 32, 9)
        + sparkle(46, 76, 7)
    )


def altars():
    return (
        place(ESSENCE_FLAME, 85, 46, 68, 0, 2.4)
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


def unknown_metal():
    return small(motifs.nugget(light(IRON, 0.25)), 15, 15, 32) + lettering("?", 15.5, 22.5, 19, CREAM, 1.1)


def selection_frame(width, height, radius):
    corners = mirrored(rivet(5.5, 5.5, 2.2, CREAM) + rivet(5.5, height - 5.5, 2.2, CREAM), width=width)
    return gold_band(box(3.3, 3.3, width - 6.6, height - 6.6, radius), 3.6) + corners


def shine(colour, beams):
    glitter = "".join(
        sparkle(*polar(turn - 90, 54 + turn % 3 * 7, centre=(80, 80)), 4 + turn % 4) for turn in range(10, 360, 59)
    )
    halo = fill(star(beams, 79, 44, 66, 44, centre=(80, 80)), colour, 0.75)
    return halo + fill(star(beams, 64, 36, 54, 36, centre=(80, 80)), mix(colour, SPARK, 0.55)) + glitter


def find_flash():
    """Lifts a find off the dark rock."""
    return glow(38, 38, 38, SPARK, 0.75) + fill(oval(38, 38, 27), CREAM, 0.8) + sparkle(61, 16, 7) + sparkle(14, 58, 5)


def crystal_halo():
    return glow(46, 46, 46, CRYSTAL, 0.6) + rays(46, 46, 46, 12, CREAM, 0.55) + sparkle(76, 20, 8, GOLD)


STAR_COLOURS = ("#D98A4E", "#C9D3E2", "#FFC928", "#4ED65A", "#3FB4FF", "#B678FF", "#FF4F6B")

# name: width, height, drawing
ICONS = {
    "down_button_1": (120, 100, mine_tab()),
    "down_button_2": (120, 100, workers_tab()),
    "down_button_3": (120, 100, upgrades_tab()),
    "down_button_4": (120, 100, sell_tab()),
    "down_button_5": (120, 100, runes_tab()),
    "icon1": (170, 170, medallion("#FF7A3C", fusion())),
    "icon2": (170, 170, medallion("#1E9BC4", insertion())),
    "icon3": (170, 170, medallion("#8A4FE8", altars())),
    "img_ess_10_1": (150, 40, fusion_ratio("10", "1")),
    "img_ess_100_10": (150, 40, fusion_ratio("100", "10")),
    "vopros_30": (30, 30, unknown_metal()),
    "crit": (30, 30, small(motifs.burst(), 15, 15, 29)),
    "crystal_halo": (92, 92, crystal_halo()),
    "find_flash": (76, 76, find_flash()),
    "x10_button_active": (60, 45, selection_frame(60, 45, 8)),
    "ramka_70": (70, 70, selection_frame(70, 70, 9)),
    "shine1": (160, 160, shine(CRYSTAL, 6)),
    "shine2": (160, 160, shine(ESSENCE, 7)),
    "get_free_worker_50": (50, 50, small(motifs.miner(), 25, 24.5, 49)),
    "get_free_worker_100": (100, 100, place(motifs.miner(), 50, 49, 98)),
}


def pictures():
    for name, (width, height, drawing) in ICONS.items():
        yield Picture(name, width, height, drawing)
    for name, drawing in UPGRADES.items():
        yield Picture(name, 50, 50, drawing)
    for number, colour in enumerate(STAR_COLOURS, 1):
        yield Picture(f"stars{number}", 30, 44, place(motifs.faceted_star(colour), 17, 33, 21, 0, 1))
