"""Timber, iron, parchment and enamel: what panels, cards and buttons are made of."""

import random

from geometry import oval, polygon
from interface.drawing import glint, hollow, pillow, solid
from palette import (
    BRASS, CREAM, GO, GOLD, OUTLINE, PARCHMENT, STEEL, STONE, TIMBER, TIMBER_DARK, WHITE, light, mix, shade,
)
from svg import at, clip, fill, stroke

# Button faces. White reads on each, and on the palette's SLATE, at 4.5 : 1 or better.
GREEN = mix(GO, "#08652A", 0.45)
ASH = "#646874"


def rivet(x, y, radius=2.2, colour=STEEL):
    return (
        fill(oval(x, y, radius + 0.9), OUTLINE)
        + fill(oval(x, y, radius), shade(colour, 0.15))
        + fill(oval(x - radius / 4, y - radius / 4, radius * 0.55), light(colour, 0.7))
    )


def grain(x, y, width, height, spacing=5, opacity=0.3):
    """Wavy lines of wood grain, running across an area."""
    chance = random.Random(f"{x} {y} {width} {height}")
    strokes = []
    for row in range(int(height / spacing)):
        start = x + chance.uniform(-20, 20)
        while start < x + width:
            length = chance.uniform(22, 70)
            level = y + (row + chance.uniform(0.3, 0.7)) * spacing
            strokes.append(
                f"M{start:.1f} {level:.1f}q{length / 4:.1f} {chance.uniform(-1.6, 1.6):.1f} {length / 2:.1f} 0"
                f"t{length / 2:.1f} 0"
            )
            start += length + chance.uniform(10, 45)
    return stroke("".join(strokes), OUTLINE, 0.9, opacity)


def deckle(x, y, width, height):
    """The outline of a sheet with a worn edge and a nick here and there."""
    chance = random.Random(f"{width} {height}")
    sides = (
        (x, y, 1, 0, width),
        (x + width, y, 0, 1, height),
        (x + width, y + height, -1, 0, width),
        (x, y + height, 0, -1, height),
    )
    points = []
    for start_x, start_y, dx, dy, length in sides:
        marks = [(0, 0)]
        for along in range(30, int(length) - 25, 24):
            if chance.random() < 0.14:
                tip = (along + chance.uniform(-4, 4), chance.uniform(3, 6))
                marks += [(along - 2, 0), tip, (along + 1.5, 0)]
            else:
                marks.append((along, chance.uniform(-0.6, 1)))
        points += [(start_x + dx * along - dy * deep, start_y + dy * along + dx * deep) for along, deep in marks]
    return polygon(points)


def card(width, height, colour=CREAM, detail="", radius=8, edge=TIMBER_DARK):
    """A thick, light tile. `detail` is painted on its face."""
    outline = pillow(1, 1, width - 2, height - 2, radius, 0.4)
    face = fill(outline, colour) + detail
    sheen = stroke(f"M{radius} 3.4H{width - radius}", WHITE, 1.4, 0.55)
    thickness = fill(outline, mix(colour, "#B9812F", 0.55))
    return clip(outline, thickness + at(0, -4, clip(outline, at(0, 4, face))) + sheen) + stroke(outline, edge)


def well(x, y, width, height, colour=PARCHMENT, detail="", radius=6):
    """A recess in a card."""
    outline = pillow(x, y, width, height, radius, 0.3)
    return hollow(outline, colour, 1.8, detail) + stroke(outline, shade(colour, 0.4), 1, 0.7)


def key(x, y, width, height, colour, pressed=False, emblem="", texture="", radius=None):
    """A glossy face on a lip. Pressed, the face sinks on to the lip and takes `emblem` with it.

    The outline stays where it is, because screens lay a button over its red or grey twin.
    """
    radius = radius or min(11, height / 4)
    lip = min(6, max(3, height / 9))
    sink = lip - 1 if pressed else 0
    if pressed:
        colour = shade(colour, 0.12)
    whole = pillow(x, y, width, height, radius, 0.8)
    face = pillow(x, y, width, height - lip, radius, 0.8)
    bright = _brightened(colour)
    surface = (
        fill(face, bright)
        + at(0, 3.4, fill(face, colour))
        + fill(pillow(x + 4, y + 4.5, width - 8, (height - lip) * 0.4, radius * 0.6, 0.6), bright, 0.24)
        + texture
        + stroke(face, bright, 4, 0.4)
    )
    shine = glint(f"M{x + 4.6} {y + radius + 1}Q{x + 5} {y + 5} {x + radius + 2} {y + 4.6}", 1.8)
    top = clip(face, surface) + ("" if pressed else shine)
    base = fill(whole, shade(colour, 0.65 if pressed else 0.48))
    return base + at(0, sink, top) + stroke(whole) + at(0, sink, emblem)


def _brightened(colour):
    """A lighter tone that keeps its saturation, as enamel does."""
    channels = (min(255, round(int(colour[i:i + 2], 16) * 1.42 + 14)) for i in (1, 3, 5))
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def timber(path, width, height, colour=TIMBER):
    return solid(path, colour, 2.6, grain(0, 0, width, height))


def gold_band(path, width=3):
    """A raised gold moulding along `path`."""
    return (
        stroke(path, OUTLINE, width + 3)
        + stroke(path, shade(GOLD, 0.12), width)
        + at(-width / 6, -width / 5, stroke(path, light(BRASS, 0.5), width * 0.4))
    )


def iron_bracket(reach, breadth, colour=STONE):
    """The fitting on a top left corner."""
    outline = (
        f"M1 8Q1 1 8 1H{reach - 4}L{reach} {breadth / 2 + 0.5}L{reach - 4} {breadth}H{breadth + 6}"
        f"Q{breadth} {breadth} {breadth} {breadth + 6}V{reach - 4}L{breadth / 2 + 0.5} {reach}L1 {reach - 4}z"
    )
    middle, radius = breadth / 2 + 0.5, breadth / 8
    return (
        solid(outline, colour, 2.4)
        + rivet(middle + 1.2, middle + 1.2, radius * 1.6, BRASS)
        + rivet(reach - 8, middle, radius)
        + rivet(middle, reach - 8, radius)
    )
