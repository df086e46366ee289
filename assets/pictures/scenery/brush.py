"""Path data in, SVG out: the house style of outline, three tones and a light at the top left.

Wherever a function takes `content`, that is any nesting of SVG strings, lists and generators.
"""

import re
import zlib

from palette import OUTLINE, WHITE, light, mix, shade

from .geometry import edges, normal, oval, polygon

LAMPLIGHT = "#FFC453"


def join(*content):
    return "".join(part if isinstance(part, str) else join(*part) for part in content)


def _id(*key):
    """Equal definitions get equal ids, so repeating one does no harm."""
    return f"d{zlib.crc32(repr(key).encode()):08x}"


def at(x, y, *content, scale=1, turn=0, flip=False):
    transform = f"translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
    return f'<g transform="{transform}">{join(content)}</g>'


def mirrored(*content):
    """The content and its reflection in x = 0."""
    drawn = join(content)
    return drawn + at(0, 0, drawn, flip=True)


def clip(path, *content):
    name = _id(path)
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{join(content)}</g>'


def haze(colour, share, *content):
    """The content seen through air, or lying in shadow: all its colours move towards `colour`."""
    tinted = re.sub(r'(?<=")#[0-9A-F]{6}(?=")', lambda found: mix(found[0], colour, share), join(content))
    return re.sub(r'(id="|url\(#)', rf"\1{_id(colour, share)}", tinted)


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity:.2f}"/>'


def stroke(path, colour=OUTLINE, width=2, opacity=1):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:.1f}" stroke-opacity="{opacity:.2f}"/>'


def faint(opacity, *content):
    return f'<g opacity="{opacity}">{join(content)}</g>'


def inked(path, colour, width=2, ink=OUTLINE):
    return f'<path d="{path}" fill="{colour}" stroke="{ink}" stroke-width="{width:.1f}"/>'


def cord(path, colour, width, edge=1.5):
    """An outlined line with a highlight: rope, pole, pipe."""
    shine = at(-width * 0.16, -width * 0.16, stroke(path, light(colour), width * 0.3))
    return stroke(path, OUTLINE, width + 2 * edge) + stroke(path, colour, width) + shine


def solid(path, colour, *detail, depth=4, edge=2, ink=OUTLINE):
    """A rounded body in three tones, its outline heavier on the shaded side. `detail` is painted on it."""
    lit = clip(path, fill(path, light(colour)), at(depth * 1.6, depth * 1.8, fill(path, colour)))
    return join(
        at(edge * 0.2, edge * 0.3, stroke(path, ink, edge)),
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


def _stops(stops):
    """Each stop is a colour, or (colour, opacity); they are spread evenly."""
    for i, stop in enumerate(stops):
        colour, opacity = (stop, 1) if isinstance(stop, str) else stop
        yield f'<stop offset="{i / (len(stops) - 1):.2f}" stop-color="{colour}" stop-opacity="{opacity:.2f}"/>'


def fade(path, *stops):
    """Fills the path with a blend from top to bottom."""
    name = _id("fade", stops)
    blend = f'<linearGradient id="{name}" x2="0" y2="1">{join(_stops(stops))}</linearGradient>'
    return blend + fill(path, f"url(#{name})")


def glow(x, y, radius, colour=LAMPLIGHT, strength=0.6, squash=1):
    stops = [(colour, strength * share) for share in (1, 0.55, 0.2, 0)]
    name = _id("glow", stops)
    blend = f'<radialGradient id="{name}">{join(_stops(stops))}</radialGradient>'
    return blend + fill(oval(x, y, radius, radius * squash), f"url(#{name})")


def shadow(x, y, radius, strength=0.28):
    return fill(oval(x, y, radius, radius * 0.2), "#24142E", strength)


def sparkle(x, y, size=6, colour=WHITE):
    return at(x, y, fill("M0-10Q1-1 8 0Q1 1 0 10Q-1 1-8 0Q-1-1 0-10Z", colour), scale=size / 10)


def rivet(x, y, size=1.8, colour="#C9D0DC"):
    return inked(oval(x, y, size), colour, size * 0.5)


def scatter(rng, count, area, draw):
    """Calls draw(x, y) at random spots of (left, top, right, bottom), from the back to the front."""
    left, top, right, bottom = area
    spots = sorted((rng.uniform(top, bottom), rng.uniform(left, right)) for _ in range(count))
    return join(draw(x, y) for y, x in spots)


def bolder(factor, *content):
    """The content with heavier outlines, for showing it small."""
    return re.sub(
        rf'(?<=stroke="{OUTLINE}" stroke-width=")[\d.]+', lambda found: f"{float(found[0]) * factor:.1f}", join(content)
    )
