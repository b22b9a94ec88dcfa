"""The start music: eight bars of mallets, plucked chords and bass that loop without a seam."""

import array
import math
import random
import wave

from pen import ASSETS

RATE = 22050
EIGHTH = RATE * 30 // 104
LENGTH = 64 * EIGHTH

# Per bar: the bass note, the chord and the tune in eighths (0 lets the last note ring), as MIDI keys.
BARS = (
    (48, (60, 64, 67), (76, 0, 79, 0, 84, 0, 79, 76)),
    (43, (59, 62, 67), (74, 0, 79, 0, 83, 81, 79, 0)),
    (45, (57, 60, 64), (72, 0, 76, 0, 81, 0, 79, 76)),
    (41, (57, 60, 65), (77, 76, 77, 81, 79, 0, 0, 0)),
    (48, (60, 64, 67), (76, 0, 79, 0, 84, 0, 86, 84)),
    (41, (57, 60, 65), (81, 0, 84, 81, 77, 0, 81, 0)),
    (43, (59, 62, 67), (79, 0, 76, 79, 77, 0, 74, 0)),
    (48, (60, 64, 67), (72, 0, 0, 0, 0, 67, 72, 74)),
)

# Partials of a voice: multiple of the pitch, strength, decay per second.
MALLET = ((1, 1, 4.5), (2, 0.2, 8), (4, 0.16, 20))
PLUCK = ((1, 1, 8), (2, 0.45, 11), (3, 0.2, 16))
BASS = ((1, 1, 4.5), (2, 0.45, 6), (3, 0.12, 9))


def strike(track, start, key, voice, volume):
    pitch = 2 * math.pi * 440 * 2 ** ((key - 69) / 12)
    for i in range(int(1.6 * RATE)):
        time = i / RATE
        tone = sum(level * math.sin(pitch * ratio * time) * math.exp(-decay * time) for ratio, level, decay in voice)
        # What rings past the end sounds at the beginning, which closes the loop.
        track[(start + i) % LENGTH] += volume * tone * min(1, time / 0.005)


def compose():
    track, chance = [0.0] * LENGTH, random.Random(1)
    for bar, (bass, chord, tune) in enumerate(BARS):
        for step, key in enumerate(tune):
            start = (8 * bar + step) * EIGHTH + (EIGHTH // 8 if step % 2 else 0)
            if key:
                strike(track, start, key, MALLET, 0.5)
                strike(track, start + 2 * EIGHTH, key, MALLET, 0.07)
            if step % 4 == 0:
                strike(track, start, bass + (7 if step else 0), BASS, 0.5)
            if step in (2, 3, 6):
                for string, note in enumerate(chord):
                    strike(track, start + 220 * string, note, PLUCK, 0.08 if step == 3 else 0.15)
            for i in range(1100):
                track[start + i] += chance.uniform(-1, 1) * (0.035 if step % 2 else 0.015) * math.exp(-i / 220)
    gain = 0.6 * 32767 / max(map(abs, track))
    with wave.open(str(ASSETS / "sounds" / "start_music.wav"), "wb") as file:
        file.setparams((1, 2, RATE, LENGTH, "NONE", ""))
        file.writeframes(array.array("h", (round(sample * gain) for sample in track)).tobytes())
