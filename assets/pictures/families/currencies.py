"""Money, crystals, essences and the special shop's coins."""

from interface import motifs
from interface.drawing import contact_shadow, glow, place, sparkle
from palette import GOLD
from picture import Picture

# name: size, motif
TOKENS = {
    "perl": (60, motifs.CRYSTAL_GEM),
    "perl_s": (30, motifs.CRYSTAL_GEM),
    "perlx_ss": (20, motifs.CRYSTAL_GEM),
    "piece_50": (50, motifs.ESSENCE_FLAME),
    "piece_30": (30, motifs.ESSENCE_FLAME),
    "dollar": (56, motifs.money_bag()),
    "coins_25": (25, motifs.coin()),
}

# The stacks of each pile, from back to front: x, y of the foot, coins.
PILES = (
    ((40, 84, 2),),
    ((58, 78, 4), (32, 86, 2)),
    ((48, 74, 6), (24, 84, 3), (72, 84, 2)),
    ((36, 72, 8), (66, 74, 6), (22, 86, 3), (50, 88, 2)),
    ((50, 66, 9), (24, 74, 6), (76, 74, 7), (22, 88, 2), (52, 88, 4)),
    ((36, 64, 9), (64, 62, 8), (19, 76, 7), (81, 76, 8), (50, 80, 6), (24, 90, 3), (52, 92, 2)),
)


def pile(stacks):
    drawing = "".join(place(motifs.coin_stack(count), x, y - 17, 36, weight=1.5) for x, y, count in stacks)
    return contact_shadow(50, 88, 44) + drawing + place(motifs.coin(), 74, 76, 34, 12, 1.8) + sparkle(86, 60, 7)


def free_coins():
    light = glow(60, 60, 62, GOLD, 0.6)
    flying = "".join(place(motifs.coin(), x, y, 28, x - 60) for x, y in ((22, 30), (60, 16), (98, 30)))
    return light + contact_shadow(60, 110, 42) + place(motifs.chest(), 60, 73, 84) + flying


def pictures():
    for name, (size, motif) in TOKENS.items():
        yield Picture(name, size, size, place(motif, size / 2, size / 2, size, weight=min(2, 0.7 + size / 40)))
    for number, stacks in enumerate(PILES, 1):
        yield Picture(f"coins_{number}", 100, 100, pile(stacks))
    yield Picture("award0", 120, 120, free_coins())
