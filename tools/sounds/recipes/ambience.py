"""Stereo beds: a steady layer made afresh for each ear, and events placed between them."""

import random

from catalogue import sound
from materials import bubble, creak, every, rumble, scatter, series, wind
from recipes.foley import tick_tock
from recipes.voices import CROW
from studio import grit, mix, noise, overlap, synth, wrap

LENGTH = 30
STEADY = LENGTH + 2
FOREGROUND = 4  # dB by which events stand forward, since the steady layer is mostly low noise


def bed(name, use, steady, events, room=45, trim=0):
    """`events` gives (start, level against the steady layer, pan from -1 to 1, clip)."""
    def make():
        placed = [(start, db, pan, clip.room(room, -4, 2)) for start, db, pan, clip in events()]
        return [wrap(mix((0, 0, overlap(steady(), LENGTH)),
                         *((start, FOREGROUND + db + 5 * pan * side, clip) for start, db, pan, clip in placed)), LENGTH)
                for side in (-1, 1)]
    sound(f"ambience/{name}", use, make, trim, loops=True)


def air(hertz):
    return noise(STEADY, f"lowpass {hertz} highpass 55")


def bird(hertz):
    def chirp():
        start = hertz * random.uniform(0.85, 1.2)
        return synth(random.uniform(0.05, 0.11), f"sine {start}/{start * random.uniform(0.7, 1.4)}").shape(0, 1, 0.7, 0)
    return series(every(0.13, random.randint(3, 7)), chirp, 0.8)


def birds(count, db):
    return [(start + random.uniform(0, 1.5), db - random.uniform(0, 8), random.uniform(-1, 1), bird(random.uniform(2400, 4200)))
            for start in every(LENGTH / count, count)]


def timber(start, db, pan):
    return start, db, pan, creak(random.uniform(0.6, 1.2), (18, random.uniform(35, 70), 22), random.uniform(260, 420))


def crow():
    return series(every(0.5, 3), lambda: CROW.say("aaar", 0, 2, -3)).fx("lowpass 2000")


def owl():
    return series((0, 0.9, 1.2), lambda: synth(0.45, "sine 410/370").shape(0, 1, 0.8, 0.4, 0))


def crickets():
    chirp = synth(0.13, "sine 4300").fx("tremolo 31 100").shape(0, 1, 1, 0)
    return series(every(0.6, 50), lambda: chirp).shape(0.6, 1, 0.3, 0.9, 0.6)


bed("drive", "the wooded drive", lambda: mix((0, 0, wind(STEADY, 380)), (0, -13, wind(STEADY, 2600))),
    lambda: [(6, -8, -0.7, crow()), (21, -12, 0.8, crow()), timber(14, -9, 0.4), *birds(3, -17)], 75)
bed("garden", "outside the house", lambda: mix((0, 0, wind(STEADY, 450)), (0, -10, wind(STEADY, 3200))),
    lambda: [(17, -10, 0.8, crow()), *birds(11, -5)], 60)
bed("house", "the hall by day", lambda: mix((0, 0, air(190)), (0, -9, wind(STEADY, 330))),
    lambda: [(0, 0, -0.5, tick_tock(LENGTH)), timber(8, -3, 0.8), timber(22, -6, -0.8)], 60, -3)
bed("kitchen", "the kitchen", lambda: mix((0, 0, air(260)), (0, -6, grit(STEADY, 7, "bandpass 1900 1q"))),
    lambda: [(1, -3, 0.7, series(every(3.7, 8), lambda: bubble(random.uniform(950, 1200)))), timber(15, -6, -0.6)], 45, -3)
bed("bedroom", "Berthold's room", lambda: mix((0, 0, air(170)), (0, -6, wind(STEADY, 480))),
    lambda: [timber(11, -4, -0.6), (23, -13, 0.7, crow()), *birds(5, -16)], 35, -4)
bed("evening", "the house at dusk", lambda: mix((0, 0, air(210)), (0, -3, grit(STEADY, 14, "bandpass 1700 0.8q"))),
    lambda: [(0, -19, 0.7, crickets()), (0, -6, -0.6, tick_tock(LENGTH)), (12, -9, 0.8, owl())], 55, -2)
bed("night-storm", "rain and wind at night", lambda: mix(
    (0, 0, wind(STEADY, 340, 14)), (0, -3, grit(STEADY, 1100, "bandpass 2100 0.6q lowpass 5500")),
    (0, -13, noise(STEADY, "bandpass 1400 0.5q lowpass 5000"))),
    lambda: [(4, 1, -0.5, rumble(7, 170)), (19, -1, 0.6, rumble(8, 140)), timber(13, -8, 0.5)], 80, 3)
bed("cellar", "the cellar", lambda: mix(
    (0, 0, air(130)), (0, -3, noise(STEADY, "bandpass 147 40q")), (0, -8, noise(STEADY, "bandpass 208 50q"))),
    lambda: [(0, -3, -0.7, scatter(8, LENGTH, bubble, 800, 1300)), (0, -8, 0.8, scatter(6, LENGTH, bubble, 1300, 1900)),
             timber(18, -7, 0.3)], 95)
