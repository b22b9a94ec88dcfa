"""The short sounds of the rewards, played on the music's mallets."""

import array
import math
import wave

from music import MALLET, RATE
from pen import ASSETS

CLICK = ((1, 1, 90), (2.7, 0.6, 140))
BELL = ((1, 1, 11), (2, 0.3, 16), (3, 0.15, 24))

# Per sound: its voice, its length and loudness, and its notes as (start in seconds, MIDI key).
SOUNDS = {
    "tick": (CLICK, 0.06, 0.4, ((0, 88),)),
    "tap": (CLICK, 0.08, 0.3, ((0, 69), (0.02, 76))),
    "coin": (BELL, 0.4, 0.3, ((0, 91), (0.06, 96))),
    "purchase": (BELL, 0.5, 0.4, ((0, 72), (0.06, 79), (0.12, 84))),
    "prize": (BELL, 0.8, 0.5, tuple((0.06 * i, key) for i, key in enumerate((79, 84, 88, 91, 96)))),
    "fanfare": (MALLET, 1.7, 0.6, ((0, 67), (0.12, 72), (0.24, 76), (0.36, 79), (0.6, 76), (0.72, 72), (0.72, 79), (0.72, 84))),
}


def compose():
    for name, (voice, seconds, loudness, notes) in SOUNDS.items():
        length = int(seconds * RATE)
        track = [0.0] * length
        for start, key in notes:
            pitch = 2 * math.pi * 440 * 2 ** ((key - 69) / 12)
            for i in range(int(start * RATE), length):
                time = max(0, i / RATE - start)
                tone = sum(level * math.sin(pitch * n * time) * math.exp(-decay * time) for n, level, decay in voice)
                track[i] += tone * min(1, time / 0.001, (length - i) / 200)
        gain = loudness * 32767 / max(map(abs, track))
        with wave.open(str(ASSETS / "sounds" / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, length, "NONE", ""))
            file.writeframes(array.array("h", (round(sample * gain) for sample in track)).tobytes())
