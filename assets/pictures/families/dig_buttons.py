"""The Dig button in each language. Only its lowest 60 units take taps, so all above is ornament."""

from interface import motifs
from interface.drawing import lettering, pillow, place, solid, sparkle
from interface.materials import key
from palette import BRASS, STONE
from picture import Picture
from svg import stroke

EMBER = "#D9560F"

# name: word, font size
WORDS = {
    "button_dig": ("DIG!", 42),
    "dig_de": ("GRABEN!", 31),
    "dig_es": ("¡CAVAR!", 33),
    "dig_fr": ("CREUSER !", 28),
    "dig_pt": ("CAVAR!", 35),
}


def ore_heap():
    rock = solid("M108 40L116 25L131 19L143 23L160 20L174 28L181 40z", STONE, 3, stroke("M131 19l4 9l-5 6M160 20l-3 9"))
    return (
        rock
        + place(motifs.nugget(STONE), 28, 33, 26, -20)
        + place(motifs.CRYSTAL_GEM, 82, 21, 34, 16)
        + place(motifs.nugget(), 53, 24, 42)
        + place(motifs.nugget("#E8794A"), 103, 32, 28, 10)
        + place(motifs.nugget(), 76, 37, 20, 30)
        + place(motifs.burst(), 128, 22, 24, weight=1.2)
        + place(motifs.pickaxe(), 156, 27, 54, -28)
        + sparkle(25, 13, 6)
        + sparkle(108, 9, 5)
    )


def pictures():
    setting = solid(pillow(1, 34, 198, 60, 16, 0.8), BRASS, 2.4)
    face = key(6, 38.5, 188, 50, EMBER, radius=12)
    for name, (word, size) in WORDS.items():
        label = lettering(word, 100, 60 + size * 0.36, size, border=2.4)
        yield Picture(name, 200, 95, ore_heap() + setting + face + label)
