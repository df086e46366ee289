"""Path data in, SVG elements out.

Wherever a function takes `content`, that is any nesting of SVG strings, lists and generators.
A line without a width is as heavy as the outlines around it: OUTLINE_WIDTH, unless a group says otherwise.
"""

import zlib

from palette import OUTLINE

OUTLINE_WIDTH = 2


def join(*content):
    return "".join(piece if isinstance(piece, str) else join(*piece) for piece in content)


def identifier(*key):
    """Equal keys give equal ids, so drawings can share a picture and repeating a definition does no harm."""
    return f"d{zlib.crc32(repr(key).encode()):08x}"


def define(tag, attributes, *content):
    """A gradient or a clip: its element, and the url() that refers to it."""
    inner = join(content)
    name = identifier(tag, attributes, inner)
    return f'<{tag} id="{name}" {attributes}>{inner}</{tag}>', f"url(#{name})"


def stops(colours):
    """The stops of a gradient, spread evenly. Each is a colour, or (colour, opacity)."""
    for i, stop in enumerate(colours):
        colour, opacity = (stop, 1) if isinstance(stop, str) else stop
        yield f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}" stop-opacity="{opacity:.2f}"/>'


def _pen(colour, width):
    return f'stroke="{colour}"' + (f' stroke-width="{width:.2f}"' if width else "")


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity:.3f}"/>'


def stroke(path, colour=OUTLINE, width=None, opacity=1):
    return f'<path d="{path}" fill="none" {_pen(colour, width)} stroke-opacity="{opacity:.3f}"/>'


def inked(path, colour, width=None, ink=OUTLINE):
    """One flat colour inside an outline."""
    return f'<path d="{path}" fill="{colour}" {_pen(ink, width)}/>'


def part(name, **inherited):
    """The drawing in parts/NAME.svg, with what it takes from its user: part("gem", fill=GOLD, stroke_width=1)."""
    attributes = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in inherited.items())
    return f'<use href="#part-{name}"{attributes}/>'


def clip(path, *content):
    definition, url = define("clipPath", "", f'<path d="{path}"/>')
    return f'{definition}<g clip-path="{url}">{join(content)}</g>'


def faint(opacity, *content):
    return f'<g opacity="{opacity}">{join(content)}</g>'


def at(x, y, *content, scale=1, turn=0, flip=False):
    """The content flipped left to right, scaled and turned about its origin, which then goes to (x, y)."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
    return f'<g transform="{transform}">{join(content)}</g>'


def mirrored(*content, width=0):
    """The content and its reflection in the middle of `width`."""
    drawn = join(content)
    return drawn + at(width, 0, drawn, flip=True)
