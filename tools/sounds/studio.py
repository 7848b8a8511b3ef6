"""Mono clips and the means to make, shape and mix them. Times are seconds, levels are dB."""

import math
import operator
import os
import random
import subprocess
import tempfile
from array import array
from pathlib import Path

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE)]
SOUNDFONT = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
HEADROOM = -30  # sox clips between effects, so clips enter it quietly


def run(*command, feed=None):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{command[0]}: {done.stderr.decode()}")
    return done.stdout


def frames(seconds):
    return round(seconds * RATE)


def along(points, position):
    """The value at 0..1 of the broken line through evenly spaced points."""
    place = min(position, 1) * (len(points) - 1)
    index = min(int(place), max(len(points) - 2, 0))
    return points[index] + (points[min(index + 1, len(points) - 1)] - points[index]) * (place - index)


class Clip:
    """A run of mono samples; every method gives a new clip."""

    def __init__(self, samples):
        self.samples = array("f", samples)

    @property
    def seconds(self):
        return len(self.samples) / RATE

    @property
    def peak(self):
        return max(max(self.samples), -min(self.samples))

    def scaled(self, factor):
        return Clip(map(float(factor).__mul__, self.samples))

    def peaking(self, db):
        return self.scaled(10 ** (db / 20) / self.peak)

    def fx(self, effects):
        """Passes through a chain of sox effects, which does not keep the level."""
        feed = self.peaking(HEADROOM).samples.tobytes()
        return Clip(run("sox", "-R", *RAW, "-c1", "-", *RAW, "-c1", "-", *effects.split(), feed=feed))

    def shape(self, *levels):
        """Follows an envelope of evenly spaced amplitudes."""
        count = len(self.samples)
        steps = [along(levels, start / count) for start in range(0, count, 16)]
        return Clip(value * steps[index >> 4] for index, value in enumerate(self.samples))

    def decay(self, attack=0.001):
        """Rises over `attack`, then dies away by 60 dB."""
        fall, rise = -6.9 / len(self.samples), frames(attack)
        return Clip(value * math.exp(fall * i) * min(1, i / rise) for i, value in enumerate(self.samples))

    def room(self, size=35, wet=-10, tail=0.6):
        return self.fx(f"pad 0 {tail} reverb {size} 60 {size} 0 6 {wet}")


def mix(*layers):
    """Sums layers of (start, peak level, clip)."""
    total = array("f", bytes(4 * max(frames(start) + len(clip.samples) for start, _, clip in layers)))
    for start, db, clip in layers:
        span = slice(frames(start), frames(start) + len(clip.samples))
        total[span] = array("f", map(operator.add, total[span], clip.peaking(db).samples))
    return Clip(total)


def wrap(clip, seconds):
    """Makes a loop by folding whatever rings past its end on to its start."""
    count = frames(seconds)
    total = array("f", bytes(4 * count))
    for start in range(0, len(clip.samples), count):
        turn = clip.samples[start:start + count]
        total[:len(turn)] = array("f", map(operator.add, total, turn))
    return Clip(total)


def overlap(clip, seconds):
    """Makes a loop of a steady clip that runs longer, by an equal-power crossfade."""
    fade = f"{len(clip.samples) - frames(seconds)}s"
    return wrap(clip.fx(f"fade q {fade} {len(clip.samples)}s {fade}"), seconds)


def noise(seconds, effects):
    """Filtered white noise."""
    return Clip(array("h", random.randbytes(2 * frames(seconds))).tolist()).fx(effects)


def synth(seconds, recipe):
    """The sox synthesiser, such as `synth(1, "sine 200/80")`."""
    return Clip(run("sox", "-R", "-r", RATE, "-c1", "-n", *RAW, "-c1", "-", "synth", seconds, *recipe.split()))


def grit(seconds, per_second, effects):
    """Random ticks of uneven strength: gravel, embers, rain, stubble."""
    samples = [0.0] * frames(seconds)
    for _ in range(round(seconds * per_second)):
        samples[random.randrange(len(samples))] = random.uniform(-1, 1) ** 3
    return Clip(samples).fx(effects)


def ring(seconds, *partials):
    """A struck body. Later partials are weaker and die sooner."""
    return mix(*((0, -3 * order, synth(seconds / (1 + 0.45 * order), f"sine {hertz}").decay())
                 for order, hertz in enumerate(partials)))


def slips(seconds, rates, jitter=0.08):
    """The uneven pulses of two surfaces that stick and slip, along a contour of rates."""
    samples, time = [0.0] * frames(seconds), 0
    while frames(time) < len(samples):
        samples[frames(time)] = random.uniform(0.5, 1)
        time += random.uniform(1 - jitter, 1 + jitter) / along(rates, time / seconds)
    return Clip(samples)


def perform(score):
    """Plays a score in ABC notation on the General MIDI font, giving the left and right clips."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder, name) for name in ("score.abc", "score.mid", "score.raw"))
        abc.write_text(score)
        report = run("abc2midi", abc, "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            raise RuntimeError(report)
        run("fluidsynth", "-niq", "-R0", "-C0", "-g", 0.4, "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
            "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, midi)
        both = array("f", raw.read_bytes())
    return Clip(both[0::2]), Clip(both[1::2])


def play(program, notes):
    """A phrase on one General MIDI instrument (counted from 0); a plain note lasts 0.1 s."""
    score = f"X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program {program}\n{notes} z16|\n"
    left, right = perform(score)
    return mix((0, 0, left), (0, 0, right)).fx("gain -n -6 reverse silence 1 1s -66d reverse")
