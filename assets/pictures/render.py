#!/usr/bin/env python3
"""Renders the catalogue to PNG files at 1, 1.5 and 2 times its size.

    render.py FOLDER [PATTERN...]

Only pictures whose SVG changed since the last run into FOLDER are rendered.
"""

import hashlib
import json
import math
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase
from pathlib import Path

sys.dont_write_bytecode = True
from picture import catalogue  # noqa: E402

TIERS = {"": 1, "x15": 1.5, "x20": 2}


def files_of(folder, name):
    return {folder / f"{name}{suffix}.png": zoom for suffix, zoom in TIERS.items()}


def piped(command, data):
    # Pictures already render side by side, so threads within a tool would only spin.
    environment = {**os.environ, "OMP_NUM_THREADS": "1"}
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, env=environment, check=True).stdout


def render(folder, picture):
    for path, zoom in files_of(folder, picture.name).items():
        size = [f"--width={math.ceil(picture.width * zoom)}", f"--height={math.ceil(picture.height * zoom)}"]
        png = piped(["rsvg-convert", *size], picture.svg().encode())
        dithering = "--floyd=1" if picture.dithered else "--nofs"
        path.write_bytes(piped(["pngquant", dithering, "--strip", "-"], png) if picture.indexed else png)


def main(folder, patterns):
    folder.mkdir(parents=True, exist_ok=True)
    record = folder / "rendered.json"
    digests = json.loads(record.read_text()) if record.exists() else {}
    pictures = catalogue()

    for name in digests.keys() - pictures.keys():
        del digests[name]
        for path in files_of(folder, name):
            path.unlink(missing_ok=True)

    stale = []
    for name, picture in pictures.items():
        if patterns and not any(fnmatchcase(name, pattern) for pattern in patterns):
            continue
        digest = hashlib.sha256(f"{picture.indexed}{picture.dithered}{picture.svg()}".encode()).hexdigest()
        if digests.get(name) != digest or not all(path.exists() for path in files_of(folder, name)):
            digests[name] = digest
            stale.append(picture)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda picture: render(folder, picture), stale))
    record.write_text(json.dumps(digests))
    print(f"Rendered {len(stale)} of {len(pictures)} pictures")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), sys.argv[2:])
