"""Rails and corner pieces that dress a framed rectangle of any size as a panel or a card."""

from interface.drawing import box, in_corners, solid
from interface.materials import grain, iron_bracket, rivet
from palette import BRASS, OAK, OUTLINE, TIMBER, TIMBER_DARK, mix
from picture import Picture
from svg import at, fill

RAIL_LENGTH = 400
RAIL_BREADTH = 14
BRACKET = 38
CAP = 14


def rail(far):
    """The top of a timber frame, or its foot if `far`, with the shadow it casts inwards. Screens stretch it."""
    top = RAIL_BREADTH - 10 if far else 2
    beam = box(-20, top, RAIL_LENGTH + 40, 8)
    shadow = fill(box(0, 1.5 if far else 10, RAIL_LENGTH, 3), OUTLINE, 0.08 if far else 0.18)
    return shadow + solid(beam, mix(TIMBER, OAK, 0.55), 1.6, grain(0, top - 0.5, RAIL_LENGTH, 9, 4.5))


def upright(body):
    return f'<g transform="matrix(0 1 1 0 0 0)">{body}</g>'


def cap():
    """The brass on a card's top left corner."""
    outline = "M0.7 0.7H13Q12 5 8 5.6Q8 8 5.6 8Q5 12 0.7 13z"
    return f'<g stroke-width="1.4">{solid(outline, BRASS, 0.9)}</g>' + rivet(4, 4, 0.7, TIMBER_DARK)


def corners(name, size, piece):
    four = in_corners(piece, 2 * size, 2 * size)
    for row, level in enumerate(("top", "bottom")):
        for column, side in enumerate(("left", "right")):
            yield Picture(f"{name}_{level}_{side}", size, size, at(-column * size, -row * size, four))


def pictures():
    for far, across, down in ((False, "top", "left"), (True, "bottom", "right")):
        yield Picture(f"rail_{across}", RAIL_LENGTH, RAIL_BREADTH, rail(far))
        yield Picture(f"rail_{down}", RAIL_BREADTH, RAIL_LENGTH, upright(rail(far)))
    yield from corners("bracket", BRACKET, iron_bracket(36, 12))
    yield from corners("cap", CAP, cap())
