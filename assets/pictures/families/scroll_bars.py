"""The desktop build's two scroll bars.

A track or thumb of any length is joined from the top and the bottom of its picture, so both are
as long as the longest bar and the same all the way between their ends.
"""

from interface.drawing import box, hollow, solid
from interface.materials import key
from palette import BRASS, CREAM, SLATE, TIMBER, light, shade
from picture import Picture
from svg import inked, stroke

WIDTH = 30
LENGTH = 340
BARS = {"": TIMBER, "2": SLATE}
ARROWS = {"up": "M15 7.5L22 18H8z", "down": "M15 19.5L22 9H8z"}


def pictures():
    for bar, colour in BARS.items():
        for direction, arrow in ARROWS.items():
            for state, face in (("", colour), ("_hover", light(colour, 0.15)), ("_pressed", colour)):
                drawing = key(1, 1, WIDTH - 2, WIDTH - 2, face, state == "_pressed", inked(arrow, CREAM))
                yield Picture(f"scroll_{direction}{state}{bar}", WIDTH, WIDTH, drawing)
        track = box(5, 1, WIDTH - 10, LENGTH - 2, 8)
        yield Picture(f"scroll_bg{bar}", WIDTH, LENGTH, hollow(track, shade(colour, 0.3)) + stroke(track))
        yield Picture(f"scroll_main{bar}", WIDTH, LENGTH, solid(box(3, 1, WIDTH - 6, LENGTH - 2, 8), BRASS, 3.5))
