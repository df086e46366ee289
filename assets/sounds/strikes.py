"""The fourteen pick strikes: a crack, the thud of the rock, the ring of the steel, falling grit."""

from typing import NamedTuple

import numpy as np

from audio import RATE, band, filtered, gain, peak, samples, strike_loudness

SECONDS = 0.62
LOUDNESS_DB = -18
FIRST_STRIKE_SILENCE = 0.150  # The game starts strike 1 this far into its clip.

# Overtones of a pick's head, as multiples of its lowest note.
SLENDER = (1, 2.76, 4.07, 5.40, 8.93)
FORGED = (1, 1.51, 2.32, 3.17, 4.41, 5.93)
HEAVY = (1, 1.34, 1.97, 2.61, 3.53, 4.72, 6.20)


class Strike(NamedTuple):
    note: float  # Hz. All lie in the music's pentatonic scale, so that fast digging stays in tune.
    overtones: tuple
    ring: float  # Seconds until the steel has fallen by 60 dB.
    rock: float  # Hz of the thud.
    weight: float  # The rock against the steel.
    pebbles: int


STRIKES = [
    Strike(1568, FORGED, 0.46, 170, 1.0, 14),
    Strike(1175, HEAVY, 0.38, 130, 1.3, 20),
    Strike(1976, SLENDER, 0.42, 210, 1.0, 10),
    Strike(1319, FORGED, 0.34, 150, 1.3, 24),
    Strike(2349, FORGED, 0.36, 240, 0.9, 12),
    Strike(880, HEAVY, 0.42, 115, 1.2, 18),
    Strike(1760, HEAVY, 0.28, 190, 1.3, 26),
    Strike(988, SLENDER, 0.52, 140, 1.0, 12),
    Strike(2637, SLENDER, 0.32, 225, 1.1, 16),
    Strike(784, FORGED, 0.34, 105, 1.4, 28),
    Strike(1319, SLENDER, 0.48, 180, 0.9, 9),
    Strike(1976, HEAVY, 0.40, 160, 1.1, 22),
    Strike(1175, FORGED, 0.50, 200, 0.8, 15),
    Strike(1760, SLENDER, 0.44, 125, 1.2, 19),
]

TIME = np.arange(samples(SECONDS))[:, None] / RATE


def decay(seconds):
    return gain(-60 * TIME / seconds)


def tone(frequency, seconds):
    return np.sin(2 * np.pi * frequency * TIME) * decay(seconds)


def noise(random, low, high):
    signal = filtered(random.standard_normal(TIME.shape), band(low, high))
    return signal / signal.std()


def delayed(signal, seconds):
    return np.pad(signal, ((samples(seconds), 0), (0, 0)))[: len(signal)]


def steel(strike, random):
    """Each overtone is a close pair, whose beating gives the ring its shimmer."""
    ring = np.zeros(TIME.shape)
    for ratio in strike.overtones:
        frequency = strike.note * ratio
        if frequency < 12000:
            life = strike.ring / ratio**0.5
            pair = tone(frequency, life) + 0.45 * tone(frequency + random.uniform(7, 23), life)
            ring += pair * random.uniform(0.7, 1) * random.choice([-1, 1]) / ratio**0.6
    return ring / peak(ring)


def rock(strike, random):
    thud = tone(strike.rock, 0.13) + 0.6 * tone(strike.rock * 2.3, 0.08)
    crunch = noise(random, 2 * strike.rock, 11 * strike.rock) * decay(0.15)
    return strike.weight * (0.32 * thud + 0.20 * crunch)


def grit(strike, random):
    falling = 0.02 * noise(random, 1800, 6000) * decay(0.8) * np.minimum(TIME / 0.04, 1)
    for _ in range(strike.pebbles):
        moment = random.triangular(0.03, 0.11, 0.5)
        pitch = random.uniform(1100, 4200)
        pebble = noise(random, pitch, 1.4 * pitch) * decay(random.uniform(0.012, 0.035))
        falling += delayed(pebble, moment) * random.uniform(0.04, 0.14) * gain(-30 * moment)
    return falling


def render(number):
    strike = STRIKES[number - 1]
    random = np.random.RandomState(number)
    crack = 0.35 * noise(random, 1800, 8000) * decay(0.02)
    # Saturation tames the first milliseconds, so that equally loud strikes also peak alike.
    hit = np.tanh(1.2 * (crack + steel(strike, random) + rock(strike, random)))
    hit += 1.2 * grit(strike, random)
    walls = sum(level * delayed(hit, lag) for lag, level in ((0.031, 0.1), (0.073, 0.05)))
    clip = filtered(hit + walls, band(60, 10000))
    clip *= np.interp(TIME, [0, 0.0004, SECONDS - 0.12, SECONDS], [0, 1, 1, 0])
    clip *= gain(LOUDNESS_DB) / strike_loudness(clip)
    silence = samples(FIRST_STRIKE_SILENCE) if number == 1 else 0
    return np.pad(clip, ((silence, 0), (0, 0)))
