"""The shapes that items are built from, and the painter that lights and outlines them.

A drawing is a list of shapes, back to front. Shapes are lit only when painted, so a drawing may be turned or
flipped and still has its light at the top left. A shape's `role` is a material, or a name such as "head" to which
the painter is given one. Its `marks` are shapes drawn on it and clipped to it.
"""

import math
from dataclasses import dataclass, replace

from geometry import edges, points_of, polygon
from items.materials import colours_of, toned
from items.paths import moved, oval, symmetric
from palette import OUTLINE, PARCHMENT
from svg import at, clip, define, faint, fill, inked, join, stops, stroke

_TO_LIGHT = (-0.55, -0.83)


@dataclass(frozen=True)
class Shape:
    kind: str
    path: str
    role: str
    tone: float = 0
    width: float = 0
    marks: tuple = ()


def solid(path, role, *marks, tone=0, depth=1):
    """A rounded, outlined body with a lit edge and a shaded one, `depth` times as wide as usual."""
    return Shape("solid", path, role, tone, depth, marks)


def plate(path, role, *marks, tone=0):
    """An outlined body of one tone, whose marks do the shading."""
    return Shape("plate", path, role, tone, marks=marks)


def rod(path, role, width, tone=0):
    """A thick, outlined stroke."""
    return Shape("rod", path, role, tone, width)


def patch(path, role, tone=0):
    return Shape("patch", path, role, tone)


def line(path, role, width, tone=0):
    return Shape("line", path, role, tone, width)


def facet(points, role, facing, contrast=0.55):
    """A flat face, toned by how squarely the direction from `facing[0]` to `facing[1]` meets the light."""
    return Shape("facet", polygon([*facing, *points]), role, contrast)


def glint(x, y, size, turn=-35):
    return patch(oval(x, y, size, size * 0.5, turn), "white")


def sparkle(x, y, size, role="white"):
    return patch(moved(symmetric("M0,-10 Q1.3,-1.3 10,0 1.3,1.3 0,10"), x, y, scale=size / 10), role)


def twinkle(x, y, size, role):
    """A sparkle in the air, coloured so that it shows on parchment too."""
    return [sparkle(x, y, size, role), sparkle(x, y, size * 0.45)]


def cut(path, role, *marks, table=0.55, brilliant=False, contrast=0.55):
    """A clockwise polygon cut as a gem: a flat table, `table` times its size, in a ring of facets."""
    outer = list(dict.fromkeys(points_of(path)))
    cx, cy = (sum(axis) / len(outer) for axis in zip(*outer))
    anchors = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in edges(outer)] if brilliant else outer
    inner = [(cx + (x - cx) * table, cy + (y - cy) * table - table) for x, y in anchors]
    faces = []
    for i, (a, b) in enumerate(edges(outer)):
        outwards = (a, (a[0] + b[1] - a[1], a[1] - b[0] + a[0]))
        here, following = inner[i], inner[(i + 1) % len(inner)]
        if brilliant:
            faces.append(facet([a, b, here], role, outwards, contrast * 1.15))
            faces.append(facet([here, b, following], role, ((cx, cy), b), contrast * 0.4))
        else:
            faces.append(facet([a, b, following, here], role, outwards, contrast))
    top = [patch(polygon(inner), role, contrast * 0.3)]
    if table >= 0.4:
        top.append(patch(polygon(inner[len(inner) // 2:] + inner[:1]), role, contrast * 0.55))
    return plate(path, role, *faces, *top, *marks)


def prism(x, y, length, width, turn, role):
    """A six-sided crystal that grows from (x, y)."""
    w, foot, shoulder, tip = width / 2, width * 0.36, width * 0.62 - length, (0, -length)
    left, right = (-w * 0.4, shoulder + w * 0.25), (w * 0.4, shoulder + w * 0.25)
    body = plate(
        polygon([tip, (w, shoulder), (foot, 0), (0, w * 0.4), (-foot, 0), (-w, shoulder)]), role,
        facet([(-w, shoulder), left, (-foot * 0.4, w), (-w, w)], role, (right, left)),
        facet([(w, shoulder), right, (foot * 0.4, w), (w, w)], role, (left, right)),
        line(polygon([left, (-foot * 0.4, w)]), role, width * 0.06, 0.75),
        line(polygon([right, (foot * 0.4, w)]), role, width * 0.06, -0.3),
        patch(polygon([tip, left, (-w, shoulder)]), role, 0.8),
        patch(polygon([tip, right, left]), role, 0.45),
        patch(polygon([tip, (w, shoulder), right]), role, -0.12),
    )
    return placed([body], x, y, turn)[0]


def ball(x, y, radius, role, *marks):
    shine = glint(x - radius * 0.36, y - radius * 0.45, radius * 0.28)
    return solid(oval(x, y, radius), role, *marks, shine, depth=min(1.6, max(0.4, radius / 14)))


def placed(shapes, x=0, y=0, turn=0, scale=1, flip=False):
    """The drawing flipped, scaled and turned about its origin, which then goes to (x, y)."""
    return [
        replace(shape, path=moved(shape.path, x, y, turn, scale, flip), width=shape.width * scale,
                marks=tuple(placed(shape.marks, x, y, turn, scale, flip)))
        for shape in shapes
    ]


def paired(*shapes):
    """The shapes and their mirror images."""
    return [*shapes, *placed(shapes, flip=True)]


def around(count, *shapes, start=0):
    """The shapes repeated at even turns about the origin."""
    return [shape for i in range(count) for shape in placed(shapes, turn=start + 360 * i / count)]


class Painter:
    """Paints one square picture, `size` units wide, with the origin in its middle.

    `outline` is the width of the silhouette's line, `relief` that of a solid's shaded edge.
    """

    def __init__(self, size, outline, relief, **materials):
        self.size, self.outline, self.relief, self.materials = size, outline, relief, materials
        self._gradients = {}

    def figure(self, shapes, rim=0):
        """The drawing inside one bold outline. A pale `rim` beyond that lifts it off dark ground."""
        pale = faint(0.5, self._silhouette(shapes, PARCHMENT, self.outline + rim)) if rim else ""
        return pale + self._silhouette(shapes, OUTLINE, self.outline) + self.paint(shapes)

    def paint(self, shapes):
        return "".join(getattr(self, f"_{shape.kind}")(shape) for shape in shapes)

    def silhouette(self, shapes, colour):
        return self._silhouette(shapes, colour, self.outline)

    def aura(self, role, rays=0):
        """A glow that fills the picture and fades out before its edge, with `rays` beams in it."""
        colours = colours_of(self.materials.get(role, role))
        colour, radius = colours[len(colours) // 2], self.size / 2
        fade = self._gradient(
            "radialGradient", f'cx="0" cy="0" r="{radius}"',
            f'<stop offset=".15" stop-color="{toned(colour, 0.6)}"/>'
            f'<stop offset=".62" stop-color="{toned(colour, 0.15)}" stop-opacity=".55"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>')
        beam = polygon([(0, 0), (-radius * 0.13, -radius), (radius * 0.13, -radius)])
        beams = "".join(moved(beam, turn=360 * i / rays) for i in range(rays))
        return f'<g fill="{fade}"><circle r="{radius}" opacity=".75"/><path d="{beams}"/></g>'

    def finish(self, *layers):
        """The picture's body, from what the other methods returned."""
        return join(self._gradients.values(), at(self.size / 2, self.size / 2, layers))

    def _gradient(self, tag, placing, *content):
        definition, url = define(tag, f'gradientUnits="userSpaceOnUse" {placing}', content)
        self._gradients[url] = definition
        return url

    def _colour(self, role, tone):
        colours = [toned(colour, max(-1, min(1, tone))) for colour in colours_of(self.materials.get(role, role))]
        if len(colours) == 1:
            return colours[0]
        reach = self.size * 0.24
        return self._gradient(
            "linearGradient", f'x1="{-reach}" y1="{-reach}" x2="{reach}" y2="{reach}"', stops(colours))

    def _silhouette(self, shapes, colour, width):
        return "".join(
            stroke(shape.path, colour, shape.width + 2 * width) if shape.kind == "rod"
            else inked(shape.path, colour, 2 * width, colour)
            for shape in shapes if shape.kind in ("solid", "plate", "rod"))

    def _outlined(self, shape, surface):
        edge = stroke(shape.path, OUTLINE, self.outline * 1.1)
        return edge + clip(shape.path, surface + self.paint(shape.marks))

    def _fill(self, path, shape, lift=0):
        return fill(path, self._colour(shape.role, shape.tone + lift))

    def _solid(self, shape):
        dx, dy = (axis * self.relief * shape.width for axis in _TO_LIGHT)
        unlit = moved(shape.path, -dx * 0.55, -dy * 0.55)
        body = clip(moved(shape.path, dx, dy), self._fill(unlit, shape))
        return self._outlined(shape, self._fill(shape.path, shape, 0.48) + self._fill(unlit, shape, -0.38) + body)

    def _plate(self, shape):
        return self._outlined(shape, self._patch(shape))

    def _rod(self, shape):
        ridge = moved(shape.path, *(axis * shape.width * 0.18 for axis in _TO_LIGHT))
        crest = moved(shape.path, *(axis * shape.width * 0.28 for axis in _TO_LIGHT))
        return stroke(shape.path, OUTLINE, shape.width + self.outline * 1.1) + "".join(
            stroke(path, self._colour(shape.role, shape.tone + lift), shape.width * share)
            for path, lift, share in ((shape.path, -0.35, 1), (ridge, 0, 0.64), (crest, 0.5, 0.25)))

    def _patch(self, shape):
        return self._fill(shape.path, shape)

    def _line(self, shape):
        return stroke(shape.path, self._colour(shape.role, shape.tone), shape.width)

    def _facet(self, shape):
        start, end, *corners = points_of(shape.path)
        dx, dy = end[0] - start[0], end[1] - start[1]
        squareness = (dx * _TO_LIGHT[0] + dy * _TO_LIGHT[1]) / math.hypot(dx, dy)
        colour = self._colour(shape.role, shape.tone * squareness)
        return inked(polygon(corners), colour, 0.3, colour)
