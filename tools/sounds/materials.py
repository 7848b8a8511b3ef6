"""The stuff that the house is made of, shared between recipes."""

import random

from studio import grit, mix, noise, ring, slips, synth


def wood(hertz, seconds=0.16):
    body = ring(seconds, hertz, hertz * 1.58, hertz * 2.41, hertz * 3.9)
    grain = noise(seconds * 0.7, f"bandpass {hertz * 2.5} 1q lowpass {min(hertz * 9, 9000)}").decay()
    return mix((0, 0, body), (0, -2, grain))


def metal(hertz, seconds=0.4):
    return mix((0, 0, ring(seconds, hertz, hertz * 1.51, hertz * 2.76, hertz * 4.07)), (0, -8, click(4500)))


def china(hertz=2300, seconds=0.25):
    return mix((0, 0, ring(seconds, hertz, hertz * 1.73, hertz * 2.62)), (0, -7, click(5000)), (0, -12, wood(600, 0.05)))


def click(hertz=2600):
    return mix((0, 0, noise(0.03, f"bandpass {hertz} 2q lowpass 9000").decay(0.0004)),
               (0, -7, ring(0.04, hertz * 0.43, hertz * 0.71)))


def latch(hertz=1900):
    return mix((0, -6, click(hertz * 1.4)), (0.07, 0, click(hertz)), (0.07, -9, metal(hertz * 0.6, 0.15)))


def thud(hertz=110, seconds=0.3):
    return mix((0, 0, synth(seconds, f"sine {hertz}/{hertz * 0.55}").decay(0.003)),
               (0, -2, noise(seconds * 0.7, f"lowpass {hertz * 5}").decay(0.003)))


def creak(seconds, rates, body=520):
    pulses = slips(seconds, rates)
    modes = ((0, -3 * order, pulses.fx(f"bandpass {body * ratio} 14q"))
             for order, ratio in enumerate((1, 1.7, 2.9, 4.3)))
    return mix(*modes).fx("lowpass 4500").shape(0, 0.8, 1, 0.6, 0.9, 0.5, 0)


def rub(seconds, hertz):
    """Steady friction between rough surfaces."""
    return mix((0, -3, noise(seconds, f"bandpass {hertz} 1.2q lowpass {min(hertz * 3, 11000)}")),
               (0, 0, grit(seconds, 260, f"bandpass {hertz * 1.3} 3q lowpass 9000")))


def slide(seconds, hertz=500):
    return rub(seconds, hertz).shape(0, 0.9, 0.7, 1, 0.8, 0.9, 0)


def swish(seconds, hertz=1200):
    return noise(seconds, f"bandpass {hertz} 0.9q lowpass {min(hertz * 3, 11000)}").shape(0, 0.15, 0.6, 1, 0.45, 0.12, 0)


def rustle(seconds, hertz=2000):
    return rub(seconds, hertz).shape(0, *(random.uniform(0.15, 1) for _ in range(3 + int(seconds * 16))), 0)


def bubble(hertz, seconds=0.07):
    return synth(seconds, f"sine {hertz}/{hertz * 1.9}").decay(0.003)


def scatter(count, seconds, make, low, high):
    """`count` of `make(hertz)` at random times, levels and pitches."""
    return mix(*((random.uniform(0, seconds), random.uniform(-14, 0), make(random.uniform(low, high)))
                 for _ in range(count)))


def series(times, make, fall=0):
    """`make()` at each time, every one `fall` dB softer than the last."""
    return mix(*((time, -fall * order - random.uniform(0, 2), make()) for order, time in enumerate(times)))


def every(seconds, count):
    return [seconds * index for index in range(count)]


def pour(seconds, hertz):
    """A stream whose pitch rises as the vessel fills."""
    bubbles = mix(*((time, random.uniform(-14, 0), bubble(hertz * random.uniform(0.6, 1.7) * (1 + 0.5 * time / seconds)))
                    for time in (random.uniform(0, seconds) for _ in range(int(seconds * 55)))))
    return mix((0, 0, bubbles), (0, -11, rustle(seconds, hertz * 3))).shape(0.3, 1, 1, 1, 0.8, 0.2)


def squelch(seconds=0.3):
    return mix((0, -3, rustle(seconds, 900)), (0, 0, scatter(7, seconds * 0.8, bubble, 180, 620)))


def crunch(hertz=1600):
    return mix((0, 0, grit(0.25, 900, f"bandpass {hertz} 0.9q lowpass 7000").decay(0.01)), (0, -9, thud(170, 0.12)))


def flame(seconds):
    return mix((0, 0, noise(seconds, "lowpass 420 highpass 70").decay(seconds * 0.12)),
               (0, -9, grit(seconds, 40, "bandpass 2600 1q").shape(1, 0.7, 0)))


def hoof():
    return mix((0, 0, wood(random.uniform(380, 520), 0.09)), (0, -5, thud(130, 0.12)), (0.01, -11, crunch(2200)))


def wind(seconds, hertz, gusts=9):
    def band(effects):
        return noise(seconds, effects).shape(0.5, *(random.uniform(0.2, 1) for _ in range(gusts)), 0.5)
    return mix((0, 0, band(f"bandpass {hertz} 0.8q lowpass {hertz * 3}")),
               (0, -9, band(f"bandpass {hertz * 1.6} 12q lowpass {hertz * 3}")))


def rumble(seconds, hertz=260):
    rolls = (random.uniform(0.25, 1) for _ in range(int(seconds * 7)))
    return noise(seconds, f"lowpass {hertz} highpass 40").shape(0, *rolls, 0).shape(1, 0.8, 0.4, 0.15, 0)
