"""The interface's own outlines and ways to paint them: crisp, and cheap in bytes."""

from geometry import oval, polar, polygon
from palette import OUTLINE, WHITE, light, shade
from svg import at, clip, fill, mirrored, part, stroke

GLOW_RINGS = 4  # As many as parts/glow-rings.svg has.


def box(x, y, width, height, radius=0):
    """A rectangle with rounded corners."""
    arc = f"a{radius} {radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (
        f"M{x + radius} {y}h{across}{arc} {radius} {radius}v{down}{arc} {-radius} {radius}"
        f"h{-across}{arc} {-radius} {-radius}v{-down}{arc} {radius} {-radius}z"
    )


def pillow(x, y, width, height, radius, bulge=1.2):
    """A rounded rectangle whose sides swell by `bulge`, as if drawn by hand."""
    left, top, right, bottom = x + bulge, y + bulge, x + width - bulge, y + height - bulge
    middle_x, middle_y = x + width / 2, y + height / 2
    tuck = radius / 8
    return (
        f"M{left + radius} {top}Q{middle_x} {y - bulge} {right - radius} {top}"
        f"Q{right - tuck} {top + tuck} {right} {top + radius}Q{x + width + bulge} {middle_y} {right} {bottom - radius}"
        f"Q{right - tuck} {bottom - tuck} {right - radius} {bottom}"
        f"Q{middle_x} {y + height + bulge} {left + radius} {bottom}"
        f"Q{left + tuck} {bottom - tuck} {left} {bottom - radius}Q{x - bulge} {middle_y} {left} {top + radius}"
        f"Q{left + tuck} {top + tuck} {left + radius} {top}z"
    )


def cord(path, colour, width, border=2):
    """A thick line with an outline of its own."""
    return stroke(path, OUTLINE, width + 2 * border) + stroke(path, colour, width)


def in_corners(body, width, height):
    """`body`, drawn for the top left corner, in all four."""
    top = mirrored(body, width=width)
    return f'{top}<g transform="matrix(1 0 0 -1 0 {height})">{top}</g>'


def solid(path, colour, depth=5, detail=""):
    """An outlined form in three tones, lit from the top left. `detail` is painted on its surface."""
    lit = fill(path, light(colour, 0.45)) + at(depth * 1.3, depth * 1.7, fill(path, colour))
    tones = fill(path, shade(colour, 0.28)) + at(-depth * 0.75, -depth, clip(path, lit))
    return clip(path, tones + detail) + stroke(path)


def hollow(path, colour, depth=2.5, detail=""):
    """A recess, whose top left wall casts a shadow."""
    floor = at(depth * 0.6, depth, fill(path, colour))
    return clip(path, fill(path, shade(colour, 0.25)) + floor + detail)


def glow(x, y, radius, colour, opacity=1):
    """Light that fades out at `radius` in flat rings, which add up to nearly `opacity` in the middle."""
    ring_opacity = round(1 - (1 - 0.9 * opacity) ** (1 / GLOW_RINGS), 3)
    return at(x, y, part("glow-rings", fill=colour, fill_opacity=ring_opacity), scale=radius)


def rays(x, y, radius, count, colour, opacity=1):
    """A wheel of `count` beams."""
    step = 360 / count
    beams = "".join(
        polygon([(x, y), *(polar(step * (i + side) - 90, radius, centre=(x, y)) for side in (-0.25, 0.25))])
        for i in range(count)
    )
    return fill(beams, colour, opacity)


def glint(path, width=3):
    return stroke(path, WHITE, width, 0.85)


def sparkle(x, y, radius, colour=WHITE):
    return at(x, y, part("interface-sparkle", fill=colour), scale=radius)


def contact_shadow(x, y, radius):
    return fill(oval(x, y, radius, radius / 7), OUTLINE, 0.25)


def lettering(text, x, y, size, colour=WHITE, border=2):
    """Outlined words centred on x, standing on y, with a drop shadow."""

    def layer(drop, paint):
        return f'<text x="{x}" y="{y + drop}" {paint}>{text}</text>'

    edge = f'fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="{2 * border + size / 30}"'
    face = f'fill="{colour}" stroke="{colour}" stroke-width="{size / 30}"'
    return (
        f'<g font-family="Manrope" font-weight="800" font-size="{size}" text-anchor="middle">'
        f"{layer(border * 0.7, edge)}{layer(0, edge)}{layer(0, face)}</g>"
    )


def place(motif, x, y, size, turn=0, weight=2):
    """A motif, drawn in a square of 100, centred on (x, y). Its outline is `weight` wide at any size."""
    return (
        f'<g transform="translate({x} {y}) rotate({turn}) scale({size / 100}) translate(-50 -50)" '
        f'stroke-width="{weight * 100 / size:.2f}">{motif}</g>'
    )
