#!/usr/bin/env python3
"""Lays rendered pictures side by side on parchment, at their real size.

    contact_sheet.py FOLDER SHEET.png PATTERN...

Each pattern, such as 'res*_30', starts a new row.
"""

import base64
import re
import subprocess
import sys
from fnmatch import fnmatchcase
from pathlib import Path

sys.dont_write_bytecode = True
from palette import PARCHMENT  # noqa: E402
from picture import Picture, catalogue  # noqa: E402

WIDTH = 1270
GAP = 4


def in_counting_order(name):
    return [int(piece) if piece.isdigit() else piece for piece in re.split(r"(\d+)", name)]


def sheet(folder, patterns):
    pictures = catalogue()
    images = []
    bottom = GAP
    for pattern in patterns:
        left, top = GAP, bottom
        for name in sorted((name for name in pictures if fnmatchcase(name, pattern)), key=in_counting_order):
            picture = pictures[name]
            if left + picture.width > WIDTH:
                left, top = GAP, bottom
            png = base64.b64encode((folder / f"{name}.png").read_bytes()).decode()
            images.append(
                f'<image x="{left}" y="{top}" width="{picture.width}" height="{picture.height}" '
                f'href="data:image/png;base64,{png}"/>'
            )
            left += picture.width + GAP
            bottom = max(bottom, top + picture.height + GAP)
    return Picture("sheet", WIDTH, bottom, f'<rect width="100%" height="100%" fill="{PARCHMENT}"/>' + "".join(images))


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    svg = sheet(Path(sys.argv[1]), sys.argv[3:]).svg()
    subprocess.run(["rsvg-convert", "--output", sys.argv[2]], input=svg.encode(), check=True)
