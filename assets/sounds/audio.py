"""Signal helpers and MP3 files. A signal is an array of floats, one column for each channel."""

import struct
import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 44100
FOLDER = Path(__file__).resolve().parent
MUSIC = FOLDER / "music.mp3"
MP3_FRAME = 1152
LONGEST_TRIM = 3000  # Samples. LAME's decoder ignores a gapless tag that asks for more.


def strike_path(number):
    return FOLDER / f"strike_{number:02}.mp3"


def samples(seconds):
    return round(seconds * RATE)


def gain(db):
    return 10 ** (db / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def rms(signal):
    return np.sqrt(np.mean(signal**2))


def peak(signal):
    return np.abs(signal).max()


def filtered(signal, response):
    """Applies response(frequency) to the signal as if it were a loop."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE)
    spectrum = np.fft.rfft(signal, axis=0) * response(frequencies)[:, None]
    return np.fft.irfft(spectrum, len(signal), axis=0)


def band(low, high):
    """A band-pass response that falls 12 dB an octave on each side."""
    return lambda f: f**2 / np.sqrt((f**4 + low**4) * (1 + (f / high) ** 4))


def as_heard(signal):
    """Discounts the bass and favours the treble, roughly as the ear does."""
    return filtered(signal, lambda f: f / np.hypot(f, 150) * (1 + 0.6 * f**2 / (f**2 + 1500**2)))


def strike_loudness(signal):
    """The heard level of the first fifth of a second, which is what the ear judges a hit by."""
    return rms(as_heard(signal)[: samples(0.2)])


def write_mp3(path, signal, kbps):
    pcm = np.round(signal * 32767)
    if peak(pcm) > 32767:
        raise ValueError(f"{path.name} would clip")
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as wav:
            wav.setparams((signal.shape[1], 2, RATE, len(signal), "NONE", ""))
            wav.writeframes(pcm.astype("<i2").tobytes())
        options = ["--quiet", "--noreplaygain", "-q", "2", "-b", str(kbps)]
        subprocess.run(["lame", *options, source.name, path], check=True)


def read_mp3(path, channels):
    command = ["lame", "--quiet", "--decode", "-t", path, "-"]
    pcm = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channels) / 32768


def write_looping_mp3(path, loop, kbps):
    """Writes a loop whose decoded end runs straight into its start.

    An encoder takes a clip to lie between silences and smears those two edges. So it is given
    some of the loop's end before the start and some of its start after the end, and the gapless
    tag is then changed to make the decoder drop both along with the encoder's delay and padding.
    """
    margin = 3 * MP3_FRAME // 2
    write_mp3(path, np.concatenate([loop[-margin:], loop, loop[:margin]]), kbps)
    head = best_cut(read_mp3(path, loop.shape[1]), len(loop), near=margin)
    tail = 2 * margin - head

    mp3 = bytearray(path.read_bytes())
    tag = mp3.index(b"LAME")
    trim, checksum = tag + 21, tag + 34
    delay, padding = divmod(int.from_bytes(mp3[trim : trim + 3], "big"), 1 << 12)
    if max(delay + head, padding + tail) > LONGEST_TRIM:
        raise ValueError("the margin is too long for the gapless tag")
    mp3[trim : trim + 3] = ((delay + head) << 12 | (padding + tail)).to_bytes(3, "big")
    struct.pack_into(">H", mp3, checksum, crc16(mp3[:checksum]))
    path.write_bytes(mp3)


def best_cut(decoded, length, near):
    """Where the two copies of the seam agree best despite their different coding noise.

    Of such places it prefers one close to zero, so that the very first start is soft too.
    """

    def roughness(at):
        mismatch = decoded[at - 2 : at + 2] - decoded[at + length - 2 : at + length + 2]
        return peak(mismatch) + 0.01 * peak(decoded[at])

    return min(range(near - MP3_FRAME // 2, near + MP3_FRAME // 2), key=roughness)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc
