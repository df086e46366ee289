#!/usr/bin/python3
"""Remakes the fifteen MP3 clips beside this file."""

import audio
import music
import strikes

if __name__ == "__main__":
    for number in range(1, len(strikes.STRIKES) + 1):
        audio.write_mp3(audio.strike_path(number), strikes.render(number), kbps=128)
    audio.write_looping_mp3(audio.MUSIC, music.render(), kbps=128)
