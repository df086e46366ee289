"""The colours that all pictures share.

Python code imports them; SVG files name them as var(--outline), var(--timber-dark) and so on.
"""

OUTLINE = "#2B1D14"
SUNLIGHT = "#FFFBE8"
SHADOW = "#24142E"
CREAM = "#FFF8E3"
PARCHMENT = "#F6E7C1"
SAND = "#EDCC7E"
SAND_DARK = "#DEC28B"
OAK = "#B07436"
TIMBER = "#8A5A2B"
TIMBER_DARK = "#5E3B1A"
IRON = "#3E475A"
STEEL = "#B4BFD0"
STEEL_DULL = "#A9B4C6"
STEEL_DARK = "#5C6882"
SLATE = "#4B6189"
STONE = "#8D929F"
GO_LIGHT = "#29BD48"
GO = "#1B8A35"
REFUSE = "#C8402F"
GOLD = "#FFAB00"
BRASS = "#FFBE2E"
CRYSTAL = "#4FD8F0"
ESSENCE = "#A66BFF"
WHITE = "#FFFFFF"

# A rune has the colour of the altar it builds. Both are numbered from 1 in this order.
ELEMENTS = {
    "water": "#2F9BF0",
    "earth": "#6FB53C",
    "lightning": "#FFD92E",
    "wind": "#6FE3C1",
    "lava": "#E0352B",
    "ice": "#B5E8FF",
    "iron": "#9AA5B8",
    "fire": "#FF8A1F",
    "moon": "#B79BFF",
}


def mix(colour, other, share):
    """`colour` moved towards `other` by `share`, from 0 to 1."""
    channels = (
        round(int(colour[i:i + 2], 16) * (1 - share) + int(other[i:i + 2], 16) * share)
        for i in (1, 3, 5)
    )
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def light(colour, share=0.35):
    """The side of a surface that faces the warm light at the top left."""
    return mix(colour, SUNLIGHT, share)


def shade(colour, share=0.32):
    """The side of a surface that faces away from the light."""
    return mix(colour, SHADOW, share)
