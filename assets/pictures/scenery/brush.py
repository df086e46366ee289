"""Path data in, SVG out: the scenery's style of outline, three tones and a light at the top left."""

import re

from geometry import edges, oval, polygon
from palette import OUTLINE, SHADOW, WHITE, light, mix, shade
from scenery.geometry import normal
from svg import OUTLINE_WIDTH, at, clip, define, fill, identifier, inked, join, part, stops, stroke

LAMPLIGHT = "#FFC453"


def haze(colour, share, *content):
    """The content seen through air, or lying in shadow: its colours, bar those within parts, move towards `colour`."""
    tinted = re.sub(r'(?<=")#[0-9A-F]{6}(?=")', lambda found: mix(found[0], colour, share), join(content))
    return re.sub(r'(id="|url\(#)', rf"\1{identifier(colour, share)}", tinted)


def cord(path, colour, width, edge=1.5):
    """An outlined line with a highlight: rope, pole, pipe."""
    shine = at(-width * 0.16, -width * 0.16, stroke(path, light(colour), width * 0.3))
    return stroke(path, OUTLINE, width + 2 * edge) + stroke(path, colour, width) + shine


def solid(path, colour, *detail, depth=4, edge=None, ink=OUTLINE):
    """A rounded body in three tones, its outline heavier on the shaded side. `detail` is painted on it."""
    lit = clip(path, fill(path, light(colour)), at(depth * 1.6, depth * 1.8, fill(path, colour)))
    weight = edge or OUTLINE_WIDTH
    return join(
        at(weight * 0.2, weight * 0.3, stroke(path, ink, edge)),
        clip(path, fill(path, shade(colour)), at(-depth * 0.9, -depth * 0.9, lit), detail),
        stroke(path, ink, edge),
    )


def facets(outer, inner, bright, body, dark):
    """The slopes between a clockwise outline and its raised face, each toned by how it meets the light."""
    for (a, b), (c, d) in zip(edges(outer), edges(inner)):
        nx, ny = normal(a, b)
        facing = -0.5 * nx - 0.86 * ny
        tone = mix(body, bright if facing > 0 else dark, min(1, abs(facing) * 1.15))
        yield inked(polygon([a, b, d, c]), tone, 0.4, tone)


def fade(path, *colours):
    """Fills the path with a blend from top to bottom."""
    blend, url = define("linearGradient", 'x2="0" y2="1"', stops(colours))
    return blend + fill(path, url)


def fade_between(path, top, bottom, *colours):
    """Fills the path with a blend from y = top to y = bottom, whatever the path's own extent."""
    blend, url = define(
        "linearGradient", f'gradientUnits="userSpaceOnUse" x1="0" y1="{top:.2f}" x2="0" y2="{bottom}"', stops(colours)
    )
    return blend + fill(path, url)


def glow(x, y, radius, colour=LAMPLIGHT, strength=0.6, squash=1):
    blend, url = define("radialGradient", "", stops([(colour, strength * share) for share in (1, 0.55, 0.2, 0)]))
    return blend + fill(oval(x, y, radius, radius * squash), url)


def shadow(x, y, radius, strength=0.28):
    return fill(oval(x, y, radius, radius * 0.2), SHADOW, strength)


def sparkle(x, y, size=6, colour=WHITE):
    return at(x, y, part("scenery-sparkle", fill=colour), scale=size / 10)


def rivet(x, y, size=1.8, colour="#C9D0DC"):
    return inked(oval(x, y, size), colour, size * 0.5)


def scatter(rng, count, area, draw):
    """Calls draw(x, y) at random spots of (left, top, right, bottom), from the back to the front."""
    left, top, right, bottom = area
    spots = sorted((rng.uniform(top, bottom), rng.uniform(left, right)) for _ in range(count))
    return join(draw(x, y) for y, x in spots)


def bolder(factor, *content):
    """The content with heavier outlines, for showing it small."""
    widths = rf'(?<=stroke="{OUTLINE}" stroke-width=")[\d.]+'
    drawn = re.sub(widths, lambda found: f"{float(found[0]) * factor:.2f}", join(content))
    return f'<g stroke-width="{OUTLINE_WIDTH * factor}">{drawn}</g>'
