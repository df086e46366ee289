"""The Dig button in each language. Only its lowest 60 units take taps, so all above is ornament."""

from interface import motifs
from interface.drawing import lettering, pillow, place, rays, solid, sparkle
from interface.materials import BRASS, key, picture
from palette import STONE, WHITE

EMBER = "#D9560F"

# name: word, font size
WORDS = {
    "button_dig": ("DIG!", 38),
    "dig_de": ("GRABEN!", 31),
    "dig_es": ("¡CAVAR!", 33),
    "dig_fr": ("CREUSER !", 28),
    "dig_pt": ("CAVAR!", 35),
}


def ore_heap():
    return (
        place(motifs.pickaxe(), 146, 30, 52, 32)
        + place(motifs.nugget(STONE), 36, 33, 27, -20)
        + place(motifs.CRYSTAL_GEM, 85, 25, 28, 18)
        + place(motifs.nugget(), 60, 26, 36)
        + place(motifs.nugget("#E8794A"), 106, 33, 24, 10)
        + sparkle(42, 12, 6)
        + sparkle(108, 12, 4)
    )


def pictures():
    setting = solid(pillow(1, 34, 198, 60, 16, 0.8), BRASS, 2.4)
    face = key(5, 37.5, 190, 52, EMBER, texture=rays(100, 62, 110, 18, WHITE, 0.16), radius=12)
    for name, (word, size) in WORDS.items():
        yield picture(name, 200, 95, ore_heap() + setting + face + lettering(word, 100, 60 + size * 0.36, size, border=2.4))
