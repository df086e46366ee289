"""The score of "Lantern Light", the game's music: 36 bars of 4/4 in G major.

Bars are separated by "|". The chords of a bar share it equally. A note is its pitch and its
length in beats ("F#5:1.5"; one beat when no length is given), and "r" is a rest.
"""

from typing import NamedTuple

BEATS_PER_MINUTE = 90
BEATS_PER_BAR = 4
SWING = 0.56  # Where in the beat the second quaver falls.


class Instrument(NamedTuple):
    program: int  # General MIDI, counted from 0.
    level: float  # Loudness while it plays, in dB against the tune.
    pan: float  # -1 is left, 1 is right.
    reverb: float
    blown: bool = False  # Long notes swell and fade.


INSTRUMENTS = {
    "flute": Instrument(73, 0, 0.1, 0.40, blown=True),
    "clarinet": Instrument(71, -1, -0.1, 0.35, blown=True),
    "marimba": Instrument(12, -1, 0.15, 0.35),
    "celesta": Instrument(8, -7, 0.45, 0.60),
    "cello": Instrument(42, -8, 0.35, 0.40, blown=True),
    "guitar": Instrument(24, -5.5, -0.35, 0.28),
    "strings": Instrument(49, -12, 0, 0.55),
    "bass": Instrument(32, -10, 0, 0.08),
    "woodblock": Instrument(115, -23, -0.5, 0.60),
}

# The bass's note and the note it alternates with, then the guitar's four strings from low to high.
CHORDS = {
    "G": "G2 D2   G3 B3 D4 G4",
    "Gadd9": "G2 D2   G3 B3 D4 A4",
    "G/B": "B1 D2   D3 G3 D4 G4",
    "C/G": "G2 G2   G3 C4 E4 G4",
    "Am7": "A1 E2   E3 G3 C4 E4",
    "Bm7": "B1 F#2  F#3 A3 D4 F#4",
    "B7": "B1 F#2  F#3 A3 D#4 F#4",
    "C": "C2 G2   E3 G3 C4 E4",
    "Cmaj7": "C2 G2   E3 G3 B3 E4",
    "Cm6": "C2 G2   Eb3 G3 A3 Eb4",
    "D": "D2 A1   F#3 A3 D4 F#4",
    "D7": "D2 A1   F#3 A3 C4 F#4",
    "Dsus": "D2 A1   G3 A3 D4 G4",
    "Em7": "E2 B1   E3 G3 D4 G4",
    "Em": "E2 B1   E3 G3 B3 E4",
    "F": "F2 C2   F3 A3 C4 F4",
}


class Section(NamedTuple):
    dynamic: int  # MIDI velocity around which everyone plays.
    chords: str
    picking: str  # The guitar's string (1 to 4, "." for none) on each quaver of a bar.
    lines: dict  # Written parts, by instrument.
    strings: bool = False  # Strings hold the chords.
    tapping: bool = False  # A far-off pick keeps time.


OPENING_CHORDS = "G | Em7 | C | G/B D | G"
OPENING = """B4 D5 E5:.5 D5:.5 B4 | G4:1.5 A4:.5 B4:1.5 r:.5 | C5 E5 G5:.5 E5:.5 C5 |
             D5:1.5 B4:.5 A4:1.5 r:.5 | B4 D5 E5:.5 D5:.5 B4"""

FORM = [
    # At the mine's mouth: the guitar alone with a few glints, a rest for the ear between rounds.
    Section(
        dynamic=70,
        chords="Gadd9 | C/G | Em7 | Am7 D",
        picking="1234.32.",
        lines={"celesta": "r:2 B5:.5 D6:.5 A5 | G5:2 r:2 | r:2 G5:.5 B5:.5 E5 | E5:2 F#5:2"},
    ),
    # The tune, ending on a question.
    Section(
        dynamic=70,
        chords=OPENING_CHORDS + " | Bm7 Em | Am7 | Dsus D",
        picking="1.32423.",
        lines={
            "marimba": OPENING + """ | F#5:1.5 D5:.5 E5 B4 | C5 E5:.5 D5:.5 C5:.5 B4:.5 G4 |
                                      A4:2 r:.5 D4:.5 F#4:.5 A4:.5""",
        },
        tapping=True,
    ),
    # The flute answers it.
    Section(
        dynamic=74,
        chords=OPENING_CHORDS + " | B7 Em | C D7 | G",
        picking="13243.23",
        lines={
            "flute": OPENING + " | F#5:1.5 D#5:.5 E5 G5 | E5:1.5 C5:.5 B4 A4 | G4:3 r",
            "marimba": """r:4 | r:2.5 E4:.5 G4:.5 B4:.5 | r:4 | r:2.5 D4:.5 F#4:.5 A4:.5 |
                          r:4 | r:4 | r:4 | r:1.5 D4:.5 G4:.5 A4:.5 B4""",
        },
        tapping=True,
    ),
    # Deeper in: a slower, lower tune, echoed from the rock.
    Section(
        dynamic=68,
        chords="Cmaj7 | D | Bm7 | Em | Am7 | Bm7 Em | F | Dsus D7",
        picking="123.4.3.",
        lines={
            "clarinet": """r E4:.5 G4:.5 B4:2 | A4:1.5 G4:.5 F#4 A4 | r D4:.5 F#4:.5 A4:2 |
                           G4:1.5 F#4:.5 E4 G4 | r E4:.5 A4:.5 C5:2 | D5:1.5 B4:.5 G4 B4 |
                           C5:1.5 A4:.5 F4 A4 | G4:2 F#4:1.5 r:.5""",
            "celesta": """r:3 E5:.5 G5:.5 | A5:2 r:2 | r:3 D5:.5 F#5:.5 | G5:2 r:2 |
                          r:3 E5:.5 A5:.5 | B5:2 r:2 | r:4 | r:2.5 D5:.5 F#5:.5 A5:.5""",
        },
        strings=True,
    ),
    # Home with a full cart: the tune over a counter-melody, and a softer way to the last chord.
    Section(
        dynamic=77,
        chords=OPENING_CHORDS + " | B7 Em | C Cm6 | G",
        picking="13243.23",
        lines={
            "flute": OPENING + " | F#5:1.5 D#5:.5 E5 G5 | G5:1.5 E5:.5 Eb5 C5:.5 A4:.5 | B4:3 r",
            "cello": """G3:2 B3:2 | E4:2 D4 B3 | G3:2 C4:2 | B3 G3 F#3 A3 | G3:3 B3 |
                        A3:2 G3 B3 | C4:2 A3 Eb3 | D3:3 r""",
            "celesta": "r:4 | r:2.5 E5:.5 G5:.5 B5:.5 | r:4 | r:4 | r:4 | r:4 | r:4 | r:2 D5 G5",
        },
        strings=True,
        tapping=True,
    ),
]
