"""What items are made of, and how light changes it."""

import colorsys

from palette import CRYSTAL, ESSENCE, OUTLINE, TIMBER, WHITE, mix

# Several colours run across the picture from top left to bottom right.
MATERIALS = {
    "ink": OUTLINE, "white": WHITE,
    # Rock
    "coal": "#55535F", "basalt": "#605872", "slate": "#6C7A90", "granite": "#9C9A98", "clay": "#B9764A",
    "umber": "#7C5B48", "sand": "#E2BC7C", "chalk": "#EDE6D6", "moss": "#7C9159",
    # Things that grew
    "pine": "#CE9A55", "oak": "#A86D34", "walnut": TIMBER, "cherry": "#A2452F", "ebony": "#54404A",
    "bone": "#F1E2BE", "hemp": "#E3C27E", "hide": "#84482A", "leaf": "#62B53A", "coral": "#FF7F6B",
    "red": "#D23B35", "navy": "#3A55A8", "plum": "#73399E", "teal": "#1F8F8C",
    # Metal
    "iron": "#858FA3", "steel": "#B0C1D6", "tin": "#C2CAC8", "lead": "#69708C", "copper": "#E58445",
    "bronze": "#C28C3C", "brass": "#E2B845", "silver": "#DAE3F0", "gold": "#FFC42B", "cobalt": "#3F72E0",
    "patina": "#4FBFA0", "rosegold": "#F7A58C", "mithril": "#A5ECE6", "night": "#4A4488",
    # Gems
    "ruby": "#E82848", "garnet": "#A81F48", "amber": "#FFA020", "citrine": "#FFE04A", "lime": "#A8E534",
    "emerald": "#17B865", "jade": "#74D6A0", "aqua": CRYSTAL, "sapphire": "#2B5FE8", "amethyst": ESSENCE,
    "rose": "#FF9CC4", "magenta": "#E83CB4", "ice": "#BFEBFF", "quartz": "#EFE9FA", "malachite": "#1E9468",
    # Wonders
    "blaze": "#FF5A1F",
    "fire": ("#FFD53A", "#FF7A1C", "#E02A2A"),
    "sun": ("#FFF07A", "#FFC42B", "#FF8A1F"),
    "sea": ("#6FF0E0", "#2FA8F0", "#2B55D8"),
    "venom": ("#E4FF4A", "#5FD83A", "#12986A"),
    "dusk": ("#FF8FB8", "#B45CF0", "#5544D8"),
    "melon": ("#FF5C94", "#FFC9C9", "#35C878"),
    "aurora": ("#8CFFB4", "#45CCF0", "#B070FF"),
    "opal": ("#FFC4E6", "#FFF6D0", "#A8F5E4", "#B4B8FF"),
    "cosmos": ("#8A45D8", "#3C2C9C", "#1E58B8"),
    "rainbow": ("#FF4F7B", "#FFC933", "#4FE08A", "#3AB4FF", "#B060FF"),
}

_SHADOW_HUE = 0.72


def toned(colour, tone):
    """`colour` in light (tone up to 1) or shade (down to -1). Shade leans to violet, so gold stays rich."""
    if tone >= 0:
        return mix(colour, "#FFFEF4", tone)
    hue, saturation, value = colorsys.rgb_to_hsv(*(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)))
    way = 1 if (_SHADOW_HUE - hue) % 1 < 0.58 else -1
    channels = colorsys.hsv_to_rgb(
        (hue - way * tone * 0.06) % 1, min(1, saturation - tone * 0.3), value * (1 + tone * 0.72)
    )
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in channels)


def colours_of(material):
    """The colours of a material's name, or of a plain "#RRGGBB"."""
    colours = material if material.startswith("#") else MATERIALS[material]
    return (colours,) if isinstance(colours, str) else colours
