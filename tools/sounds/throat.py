"""A small formant synthesiser for people and animals."""

import math
import random
from dataclasses import dataclass

from studio import RATE, Clip, along, frames

# Three formants in Hz, then loudness. `m`, `n` and `l` are hummed; `.` closes the mouth.
MOUTH = {
    "a": (720, 1150, 2500, 1.0), "e": (520, 1750, 2500, 0.9), "i": (320, 2150, 2850, 0.7),
    "o": (500, 860, 2450, 1.0), "u": (340, 780, 2300, 0.8), "r": (480, 1350, 2200, 0.8),
    "m": (250, 950, 2200, 0.4), "n": (260, 1450, 2500, 0.4), "l": (360, 1100, 2700, 0.55),
    ".": (300, 1200, 2400, 0.0),
}
BANDWIDTHS = (90, 120, 180, 300)
BLOCK = 64


@dataclass
class Throat:
    pitch: float
    size: float = 1       # scales the formants: above 1 is a smaller head
    pace: float = 0.085   # seconds to a letter
    breath: float = 0.08
    rasp: float = 0.02    # unevenness from one pulse to the next
    quaver: float = 0.01
    quaver_rate: float = 5.5
    brightness: int = 2400

    def say(self, letters, *tune):
        """Glides through `letters` while the pitch follows `tune`, in semitones."""
        tracks = list(zip(*(MOUTH[letter] for letter in f".{letters}.")))
        count = frames(self.pace * (len(letters) + 1))
        memory = [[0.0, 0.0] for _ in BANDWIDTHS]
        samples, phase, slip = [], 0, 1
        for start in range(0, count, BLOCK):
            position = start / count
            *formants, loudness = (along(track, position) for track in tracks)
            wobble = 1 + self.quaver * math.sin(math.tau * self.quaver_rate * start / RATE)
            step = self.pitch * 2 ** (along(tune, position) / 12) * wobble / RATE
            block = []
            for _ in range(BLOCK):
                phase += step * slip
                if phase >= 1:
                    phase -= 1
                    slip = 1 + random.uniform(-self.rasp, self.rasp)
                block.append((glottis(phase) + self.breath * random.uniform(-1, 1)) * loudness)
            for hertz, width, state in zip((*formants, 3500), BANDWIDTHS, memory):
                block = resonate(block, hertz * self.size, width * self.size, state)
            samples += block
        return Clip(samples).fx(f"highpass 90 treble 9 1800 lowpass {self.brightness}")


def glottis(phase):
    """The slope of the airflow: a slow opening, a quick closing, then a rest."""
    if phase < 0.6:
        return (2 - 5 * phase) * phase / 0.6
    return -math.exp((0.6 - phase) * 60)


def resonate(block, hertz, width, state):
    radius = math.exp(-math.pi * width / RATE)
    near, far = 2 * radius * math.cos(math.tau * hertz / RATE), -radius * radius
    gain = 1 - near - far
    result = []
    for value in block:
        state[:] = gain * value + near * state[0] + far * state[1], state[0]
        result.append(state[0])
    return result
