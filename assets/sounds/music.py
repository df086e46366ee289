"""Performs the score: each instrument goes through FluidSynth alone, then all are mixed."""

import struct
import subprocess
import tempfile
from collections import defaultdict
from pathlib import Path
from typing import NamedTuple

import numpy as np

from audio import RATE, as_heard, band, filtered, gain, peak, rms, samples
from score import BEATS_PER_BAR, BEATS_PER_MINUTE, CHORDS, FORM, INSTRUMENTS, SWING

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PEAK_DB = -2.5
REVERB_SECONDS = 2.2
TICKS_PER_BEAT = 960
LEAD_IN_BEATS = 1  # Room in the MIDI file for a first note that is played early.
RING_OUT_BEATS = 8

BEAT = samples(60 / BEATS_PER_MINUTE)
LOOP_BEATS = BEATS_PER_BAR * sum(len(section.chords.split("|")) for section in FORM)
LOOP_LENGTH = LOOP_BEATS * BEAT


class Note(NamedTuple):
    beat: float
    length: float
    pitch: int
    accent: float = 0  # Added to the velocity.


def pitch_of(name):
    accidental = {"": 0, "#": 1, "b": -1}[name[1:-1]]
    return 12 * (int(name[-1]) + 1) + "C.D.EF.G.A.B".index(name[0]) + accidental


def written_line(text):
    """The notes of a written part, the higher ones played a little louder."""
    notes, beat = [], 0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            name, _, length = word.partition(":")
            length = float(length or 1)
            if name != "r":
                notes.append(Note(beat, length, pitch_of(name)))
            beat += length
        if beat != number * BEATS_PER_BAR:
            raise ValueError(f"the bar '{bar.strip()}' is not {BEATS_PER_BAR} beats long")
    middle = np.mean([note.pitch for note in notes])
    return [note._replace(accent=0.7 * (note.pitch - middle)) for note in notes]


def harmony(section):
    """Yields each chord's first beat, its length and its pitches."""
    for number, bar in enumerate(section.chords.split("|")):
        names = bar.split()
        length = BEATS_PER_BAR // len(names)
        for place, name in enumerate(names):
            pitches = [pitch_of(word) for word in CHORDS[name].split()]
            yield number * BEATS_PER_BAR + place * length, length, pitches


def accompaniment(section):
    """Yields (instrument, note) for the parts that follow from the chords."""
    for start, length, (root, alternate, *voicing) in harmony(section):
        yield "bass", Note(start, 1.9, root)
        if length == BEATS_PER_BAR:
            yield "bass", Note(start + 2, 1.8, alternate, -9)
        for quaver in range(2 * start, 2 * (start + length)):
            string = section.picking[quaver % len(section.picking)]
            if string != ".":
                beat = quaver / 2
                yield "guitar", Note(beat, start + length - beat, voicing[int(string) - 1])
        if section.strings:
            for pitch in voicing[:3]:
                yield "strings", Note(start, length, pitch)
        if section.tapping:
            for beat in range(start + 1, start + length, 2):
                yield "woodblock", Note(beat, 0.4, 67 if beat % BEATS_PER_BAR == 1 else 62)


def performance(random):
    """Each instrument's (start, end, pitch, velocity), swung, phrased and slightly uneven."""

    def swung(beat):
        return beat // 1 + np.interp(beat % 1, [0, 0.5, 1], [0, SWING, 1])

    parts, offset = defaultdict(list), 0
    for section in FORM:
        notes = list(accompaniment(section))
        for name, text in section.lines.items():
            notes += [(name, note) for note in written_line(text)]
        for name, note in notes:
            phrase = 7 * np.sin(np.pi * (note.beat / (4 * BEATS_PER_BAR) % 1))
            stress = {0: 4, 2: 2, 1: 0, 3: 0}.get(note.beat % BEATS_PER_BAR, -5)
            velocity = section.dynamic + note.accent + phrase + stress + random.uniform(-3, 3)
            start = offset + swung(note.beat) + random.uniform(-0.012, 0.012)
            end = offset + swung(note.beat + note.length)
            parts[name].append((start, end, note.pitch, round(velocity)))
        offset += BEATS_PER_BAR * len(section.chords.split("|"))
    return parts


def midi_events(instrument, notes):
    """Yields (beat, message). A note is released before its pitch is played again."""
    yield -LEAD_IN_BEATS, bytes([0xC0, instrument.program])
    for start, end, pitch, velocity in notes:
        repeats = [other[0] - 0.01 for other in notes if other[2] == pitch and other[0] > start]
        end = min([end, *repeats])
        yield start, bytes([0x90, pitch, velocity])
        yield end, bytes([0x80, pitch, 0])
        if instrument.blown:
            breath = [112, 122, 98] if end - start > 1.2 else [112, 116, 112]
            for part in np.arange(0, 0.95, 1 / 24):
                expression = round(np.interp(part, [0, 0.35, 1], breath))
                yield start + part * (end - start), bytes([0xB0, 11, expression])
    yield LOOP_BEATS + RING_OUT_BEATS, b"\xff\x2f\x00"


def midi_file(events):
    track = b"\x00\xff\x51\x03" + round(60e6 / BEATS_PER_MINUTE).to_bytes(3, "big")
    now = 0
    for beat, message in sorted(events):
        wait = round((beat + LEAD_IN_BEATS) * TICKS_PER_BEAT) - now
        now += wait
        track += bytes([0x80 | wait >> shift & 0x7F for shift in (14, 7) if wait >> shift])
        track += bytes([wait & 0x7F]) + message
    header = struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track))
    return header + track


def synthesize(midi):
    """One dry round of the loop, with what rings past its end laid over its start."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT}: install fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "part.mid"), Path(folder, "part.raw")
        source.write_bytes(midi)
        command = ["fluidsynth", "-niq", "-R", "0", "-C", "0", "-r", str(RATE), "-T", "raw"]
        command += ["-O", "float", "-E", "little", "-F", output, SOUND_FONT, source]
        subprocess.run(command, check=True)
        played = np.fromfile(output, "<f4").reshape(-1, 2)
    loop = np.zeros((LOOP_LENGTH, 2))
    for start in range(0, len(played), LOOP_LENGTH):
        piece = played[start : start + LOOP_LENGTH]
        loop[: len(piece)] += piece
    return np.roll(loop, -LEAD_IN_BEATS * BEAT, axis=0)


def placed(stem, instrument):
    """The stem at the instrument's level, judged by the beats in which it plays, and panned."""
    beats = np.array([rms(beat) for beat in np.split(as_heard(stem), LOOP_BEATS)])
    playing = rms(beats[beats > beats.max() * gain(-15)])
    sides = np.sqrt([1 - instrument.pan, 1 + instrument.pan])
    return stem * sides * gain(instrument.level) / playing


def reverberation(send, random):
    """A cave's answer. The convolution is circular, so its tail carries across the seam."""
    time = np.arange(samples(1.5 * REVERB_SECONDS))[:, None] / RATE
    response = np.zeros((len(time), 2))
    for low, high, life in (180, 900, 1), (900, 2800, 0.8), (2800, 6000, 0.4):
        noise = filtered(random.standard_normal(response.shape), band(low, high))
        response += noise * gain(-60 * time / (life * REVERB_SECONDS))
    response *= np.clip((time - 0.02) / 0.02, 0, 1)
    response /= np.abs(np.fft.rfft(response, RATE, axis=0))[300:1500].mean()
    spectrum = np.fft.rfft(send, axis=0) * np.fft.rfft(response, LOOP_LENGTH, axis=0)
    return np.fft.irfft(spectrum, LOOP_LENGTH, axis=0)


def render():
    random = np.random.RandomState(1)
    dry, send = np.zeros((2, LOOP_LENGTH, 2))
    for name, notes in performance(random).items():
        instrument = INSTRUMENTS[name]
        stem = placed(synthesize(midi_file(midi_events(instrument, notes))), instrument)
        dry += stem
        send += stem * instrument.reverb
    mix = filtered(dry + reverberation(send, random), band(40, 11000))
    # The clip begins just before the first downbeat, so that the first note keeps its attack.
    mix = np.roll(mix, samples(0.02), axis=0)
    return mix * gain(PEAK_DB) / peak(mix)
