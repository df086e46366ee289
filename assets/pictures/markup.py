"""Reads the hand-written SVG files, which have two things beyond plain SVG.

Colours may be named from the palette, as var(--timber-dark).

A shape may ask for the outline and light that generated pictures have:

    data-solid="DEPTH"    a rounded body, as in the scenery
    data-bevel="DEPTH"    a rounded body, as in the interface
    data-hollow="DEPTH"   a recess, without an outline
    data-cord="EDGE"      a stroke with an outline and a highlight

The shape is a path, rect, circle or ellipse that states its own colour. On a group, the attribute applies to the
first child, and the other children are painted on that shape's surface.
"""

import re
from xml.etree import ElementTree
from xml.sax.saxutils import escape, quoteattr

import palette
from geometry import oval
from interface import drawing
from scenery import brush
from svg import join


def parse(path):
    """The file's root element, with the palette's colours filled in."""
    text = re.sub(
        r"var\(--([a-z-]+)\)",
        lambda found: getattr(palette, found[1].upper().replace("-", "_")),
        path.read_text(encoding="utf-8"),
    )
    return ElementTree.fromstring(text)


def plain_svg(elements):
    return join(map(_written, elements))


def _written(element):
    for attribute, paint in _PAINTERS.items():
        if attribute in element.attrib:
            shape, *detail = element if _tag(element) == "g" else [element]
            placing = {name: value for name, value in element.items() if name in ("id", "transform")}
            return _element("g", placing, paint(shape, _number(element, attribute), plain_svg(detail)))
    return _element(_tag(element), element.attrib, escape(element.text or "") + plain_svg(element))


def _element(tag, attributes, content):
    written = "".join(f" {name}={quoteattr(value)}" for name, value in attributes.items())
    return f"<{tag}{written}>{content}</{tag}>"


def _tag(element):
    return element.tag.rpartition("}")[2]


def _number(element, attribute):
    return float(element.get(attribute, 0))


def _outline(shape):
    def numbers(*attributes):
        return (_number(shape, attribute) for attribute in attributes)

    match _tag(shape):
        case "path":
            return shape.get("d")
        case "rect":
            return drawing.box(*numbers("x", "y", "width", "height", "rx"))
        case "circle":
            return oval(*numbers("cx", "cy", "r"))
        case "ellipse":
            return oval(*numbers("cx", "cy", "rx", "ry"))
    raise ValueError(f"<{_tag(shape)}> has no outline to paint")


def _solid(shape, depth, detail):
    return brush.solid(_outline(shape), shape.attrib["fill"], detail, depth=depth, edge=_number(shape, "stroke-width"))


def _bevel(shape, depth, detail):
    return drawing.solid(_outline(shape), shape.attrib["fill"], depth, detail)


def _hollow(shape, depth, detail):
    return drawing.hollow(_outline(shape), shape.attrib["fill"], depth, detail)


def _cord(shape, edge, detail):
    return brush.cord(_outline(shape), shape.attrib["stroke"], _number(shape, "stroke-width"), edge) + detail


_PAINTERS = {"data-solid": _solid, "data-bevel": _bevel, "data-hollow": _hollow, "data-cord": _cord}
