"""What a picture is, and where the catalogue finds them all."""

import importlib
import re
from dataclasses import dataclass
from pathlib import Path

import markup
from svg import OUTLINE_WIDTH

ROOT = Path(__file__).resolve().parent


@dataclass(frozen=True)
class Picture:
    """SVG content under a catalogue name. Sizes are design units.

    `view` is the width and height that `body` is drawn in, when that is not the picture's size.
    An `indexed` picture is stored in 256 colours, at a third of the bytes; wide gradients would show bands,
    unless it is `dithered` too, which costs half as much again.
    """

    name: str
    width: int
    height: int
    body: str
    view: tuple = None
    indexed: bool = False
    dithered: bool = False

    def svg(self):
        view_width, view_height = self.view or (self.width, self.height)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {view_width} {view_height}" preserveAspectRatio="none" '
            f'stroke-width="{OUTLINE_WIDTH}" stroke-linejoin="round" stroke-linecap="round">'
            f"{_parts_used_by(self.body)}{self.body}</svg>"
        )


def _read(path):
    """The SVG file as a picture named after it."""
    root = markup.parse(path)
    view = tuple(root.get("viewBox").split()[2:]) if root.get("viewBox") else None
    size = int(root.get("width")), int(root.get("height"))
    return Picture(path.stem, *size, markup.plain_svg(root), view, indexed=root.get("data-indexed") == "true")


def _parts_used_by(body):
    """Definitions for each <use href="#part-NAME"/>, from parts/NAME.svg. Parts may use parts."""
    found = {}
    pending = [body]
    while pending:
        for name in re.findall(r'href="#part-([\w-]+)"', pending.pop()):
            if name not in found:
                found[name] = markup.plain_svg(markup.parse(ROOT / "parts" / f"{name}.svg"))
                pending.append(found[name])
    return "".join(f'<defs><g id="part-{name}">{part}</g></defs>' for name, part in found.items())


def catalogue():
    """Every picture by name: the files of singles/ and what pictures() of each family yields."""
    pictures = [_read(path) for path in sorted(ROOT.glob("singles/*.svg"))]
    for path in sorted(ROOT.glob("families/*.py")):
        pictures += importlib.import_module(f"families.{path.stem}").pictures()
    by_name = {}
    for picture in pictures:
        if by_name.setdefault(picture.name, picture) is not picture:
            raise ValueError(f"two pictures are named {picture.name}")
    return by_name
