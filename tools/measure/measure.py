#!/usr/bin/env python3
"""Measures the real game beside a bare window, on a virtual display of 1920 x 1080.

    measure.py [--day | --screen=WxH]

Needs the release build that ./check makes. --day also plays a simulated day, which takes some minutes.
--screen measures only the drawing, on a display of that size.
"""

import contextlib
import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "build/release"
WIDTH, HEIGHT = 1920, 1080
PLAY_BUTTON = (960, 967)
TABS = [(250 + 356 * index, 970) for index in range(5)]
STARTS = 9
WATCHED_SECONDS = 20


class Desktop:
    """A virtual display whose pixels can be read, and a home for the game's files."""

    def __init__(self, folder, size=(WIDTH, HEIGHT)):
        self.folder = folder
        self.width = size[0]
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, "-screen", "0", f"{size[0]}x{size[1]}x24"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment = {
            "SDL_AUDIODRIVER": "dummy", **os.environ, "DISPLAY": ":" + self.server.stdout.readline().strip(),
            "XDG_DATA_HOME": str(folder), "XDG_DOCUMENTS_DIR": str(folder / "documents")}
        with open(folder / "Xvfb_screen0", "rb") as file:
            self.pixels = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

    def shows_something(self):
        last_row_middle = len(self.pixels) - self.width * 2
        return struct.unpack_from("<I", self.pixels, last_row_middle)[0] & 0xFFFFFF != 0

    def output(self, *command):
        return subprocess.check_output([str(word) for word in command], env=self.environment, text=True).splitlines()

    def click(self, place):
        self.output("xdotool", "mousemove", *place, "click", 1, "sleep", 0.5)

    def put_save(self, kind):
        self.output(BUILD / "oreholm_measure", kind, self.folder / "oreholm")

    @contextlib.contextmanager
    def running(self, program):
        """Yields the process, once it shows something, and the milliseconds that took."""
        while self.shows_something():
            time.sleep(0.01)
        start = time.monotonic()
        with subprocess.Popen([BUILD / program], env=self.environment) as process:
            while not self.shows_something() and process.poll() is None:
                time.sleep(0.001)
            try:
                yield process, (time.monotonic() - start) * 1000
            finally:
                process.terminate()


def megabytes(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * os.sysconf("SC_PAGESIZE") / 1e6


def cpu_percent(process):
    def seconds_used():
        fields = Path(f"/proc/{process.pid}/stat").read_text().split()
        return (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")

    time.sleep(2)
    before = seconds_used()
    time.sleep(WATCHED_SECONDS)
    return (seconds_used() - before) / WATCHED_SECONDS * 100


def start_ms(desktop, program):
    times = []
    for _ in range(STARTS):
        with desktop.running(program) as (_, ms):
            times.append(ms)
    return statistics.median(times)


def report_drawing(desktop):
    bare, renderer = desktop.output(BUILD / "bare_window", 100)[0].split()
    print(f"a bare window's frame ({renderer}): {bare} ms")
    for line in desktop.output(BUILD / "oreholm_measure", "draw"):
        ms, view = line.split()
        print(f"drawing {view}: {ms} ms, {float(ms) / float(bare):.1f} times that")


def report_start_and_memory(desktop):
    desktop.put_save("late-save")
    bare, game = start_ms(desktop, "bare_window"), start_ms(desktop, "oreholm")
    print(f"start to title menu, late save: {game:.0f} ms, {game - bare:.0f} more than a bare window")

    with desktop.running("bare_window") as (process, _):
        bare = megabytes(process)
    desktop.put_save("late-save")
    with desktop.running("oreholm") as (process, _):
        for place in [PLAY_BUTTON, *TABS]:
            desktop.click(place)
        game = megabytes(process)
    print(f"memory after visiting every tab: {game:.0f} MB, {game - bare:.0f} more than a bare window")


def report_cpu(desktop):
    desktop.put_save("new-save")
    with desktop.running("oreholm") as (process, _):
        desktop.click(PLAY_BUTTON)
        print(f"CPU on the mine tab at rest: {cpu_percent(process):.2f} % of a core")
        desktop.output("xdotool", "search", "--name", "Oreholm", "windowunmap")
        print(f"CPU in the background: {cpu_percent(process):.2f} % of a core")


def screen_size():
    for argument in sys.argv[1:]:
        if argument.startswith("--screen="):
            width, height = argument.removeprefix("--screen=").split("x")
            return int(width), int(height)
    return None


def main():
    size = screen_size()
    with tempfile.TemporaryDirectory() as folder:
        desktop = Desktop(Path(folder), size or (WIDTH, HEIGHT))
        try:
            report_drawing(desktop)
            if size:
                return
            report_start_and_memory(desktop)
            report_cpu(desktop)
            if "--day" in sys.argv:
                print("MB after each hour of a day:", *desktop.output(BUILD / "oreholm_measure", "day"))
        finally:
            desktop.server.terminate()
            desktop.server.wait()


if __name__ == "__main__":
    main()
