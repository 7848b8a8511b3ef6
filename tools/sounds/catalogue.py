"""The list of recipes, and the mastering that turns one into a file."""

import math
import operator
import random
from array import array
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from studio import RATE, RAW, Clip, frames, run

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
CEILING = -4.5  # leaves room for the encoder's overshoot
SEAM_MARGIN = 2  # dB by which a seam may stand out before it is heard as a click
# Loudness in dBFS RMS, the window that it is measured over (None for the whole), and Vorbis quality.
CLASSES = {
    "ui": (-23, 0.1, 4), "effects": (-19, 0.1, 4), "voices": (-18, 0.2, 3),
    "ambience": (-33, None, 2), "music": (-26, None, 3),
}
RECIPES = {}


@dataclass
class Recipe:
    name: str
    use: str
    make: Callable
    trim: float
    loops: bool

    @property
    def path(self):
        return AUDIO / f"{self.name}.ogg"

    def render(self):
        random.seed(self.name)
        made = self.make()
        channels = [made if self.loops else tidy(made)] if isinstance(made, Clip) else made
        target, window, quality = CLASSES[self.name.split("/")[0]]
        loudness = max(rms(channel, window) for channel in channels)
        gain = min(10 ** ((target + self.trim) / 20) / loudness,
                   10 ** (CEILING / 20) / max(channel.peak for channel in channels))
        woven = array("f", bytes(4 * len(channels) * len(channels[0].samples)))
        for index, channel in enumerate(channels):
            woven[index::len(channels)] = channel.scaled(gain).samples
        self.path.parent.mkdir(parents=True, exist_ok=True)
        run("sox", "-R", *RAW, "-c", len(channels), "-", "-C", quality, "--comment", "", self.path, feed=woven.tobytes())

    def faults(self):
        """What is wrong with the file as a player will decode it."""
        left, right = (Clip(run("sox", self.path, *RAW, "-", "channels", 2, "remix", side)) for side in (1, 2))
        if max(left.peak, right.peak) > 10 ** (-3 / 20):
            yield "peaks above -3 dBFS"
        if self.loops and (clicks(left.samples) or clicks(right.samples)):
            yield "clicks at the loop point"


def sound(name, use, make, trim=0, loops=False):
    """Registers a recipe. `make` gives a clip, or a left and a right one; `trim` is dB from its class's loudness."""
    RECIPES[name] = Recipe(name, use, make, trim, loops)


def tidy(clip):
    """Takes away rumble and the silent tail, and softens both ends."""
    return clip.fx("pad 0 0.03 highpass 40 gain -n -6 reverse silence 1 1s -62d fade t 0.012 reverse fade t 0.0005")


def rms(clip, window):
    """The RMS of the loudest window."""
    squares = array("f", map(operator.mul, clip.samples, clip.samples))
    size = frames(window) if window else len(squares)
    return math.sqrt(max(sum(squares[start:start + size]) for start in range(0, len(squares), size // 4 + 1)) / size)


def clicks(samples):
    """Whether the seam's crackle stands above the loudest crackle of the 0.1 s on either side. Crackle is what is
    left above 3 kHz; the encoder can break a seam that was whole before it, most at low quality."""
    side, near = RATE // 10, RATE // 300
    edges = Clip(samples[-side:] + samples[:side])
    if edges.peak == 0:
        return False
    crackle = edges.fx("highpass 3000 highpass 3000").samples
    seam = max(map(abs, crackle[side - near:side + near]))
    around = max(map(abs, crackle[RATE // 100:side - near] + crackle[side + near:-RATE // 100]))
    return seam > 10 ** (SEAM_MARGIN / 20) * around
