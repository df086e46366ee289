#!/usr/bin/python3
"""Measures the clips as decoded, and fails if one is outside its limits."""

import sys

import numpy as np

from audio import MUSIC, RATE, decibels, filtered, peak, read_mp3, rms, samples
from audio import strike_loudness, strike_path
from music import LOOP_LENGTH
from strikes import FIRST_STRIKE_SILENCE, STRIKES


def strike_figures():
    """Yields (what, value, lowest allowed, highest allowed)."""
    clips = [read_mp3(strike_path(number), 1) for number in range(1, len(STRIKES) + 1)]
    onsets = [1000 * np.argmax(np.abs(clip) > 0.05) / RATE for clip in clips]
    yield "strike 1 starts at, ms", onsets[0], 150, 152
    yield "latest start of the others, ms", max(onsets[1:]), 0, 2

    clips[0] = clips[0][samples(FIRST_STRIKE_SILENCE) :]
    peaks = [decibels(peak(clip)) for clip in clips]
    yield "highest strike peak, dBFS", max(peaks), -12, -1
    yield "spread of strike peaks, dB", np.ptp(peaks), 0, 3
    for name, level in ("RMS", rms), ("loudness", strike_loudness):
        yield f"spread of strike {name}, dB", np.ptp([decibels(level(c)) for c in clips]), 0, 3


def music_figures():
    loop = read_mp3(MUSIC, 2)
    yield "music length, s", len(loop) / RATE, 60, 100
    yield "samples more than the score has", len(loop) - LOOP_LENGTH, 0, 0
    yield "music peak, dBFS", decibels(peak(loop)), -12, -1
    yield "music RMS, dBFS", decibels(rms(loop)), -26, -14

    # A gap is a dip in level and a click is a burst of treble, in the 4 ms around the seam.
    around = np.roll(loop, samples(0.1), axis=0)[: samples(0.2)]
    seam = slice(samples(0.098), samples(0.102))
    yield "level at the seam, dB", decibels(rms(around[seam]) / rms(around)), -15, 6
    treble = filtered(around * np.hanning(len(around))[:, None], lambda f: 1.0 * (f > 8000))
    yield "treble peak at the seam, dBFS", decibels(peak(treble[seam])), -120, -66


if __name__ == "__main__":
    failed = False
    for what, value, lowest, highest in [*strike_figures(), *music_figures()]:
        within = lowest <= value <= highest
        failed |= not within
        print(f"{what:34}{value:8.2f}", "" if within else f"is outside {lowest} to {highest}")
    sys.exit(failed)
