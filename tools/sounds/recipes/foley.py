"""Everything that is opened, poured, struck or broken, in the order of the day."""

import random
from functools import partial

from catalogue import sound
from materials import (bubble, china, click, creak, crunch, every, flame, hoof, latch, metal, pour, rub, rumble, rustle,
                       scatter, series, slide, squelch, swish, thud, wood)
from studio import grit, mix, noise, overlap, play, ring, slips, synth, wrap

CELESTA, BELLS, TREMOLO, TIMPANI, CHOIR, TRUMPET, PIANO = 8, 14, 44, 47, 52, 59, 0


def effect(name, use, make, trim=0):
    """A sound heard in a small panelled room."""
    sound(f"effects/{name}", use, lambda: make().room(), trim)


def loop(name, use, make, trim=0):
    sound(f"effects/{name}-loop", use, make, trim, loops=True)


def strokes(hertz, per_second):
    """Two seconds of friction that comes and goes with the hand."""
    levels = (random.uniform(0.7, 1) if index % 2 else 0.3 for index in range(int(4.4 * per_second)))
    return overlap(rub(2.2, hertz).shape(*levels), 2)


def tin(hertz=640):
    return mix((0, 0, metal(hertz, 0.22)), (0, -4, wood(300, 0.1)), (0.06, -10, metal(hertz * 1.08, 0.15)))


def trot(seconds):
    return series([beat + lag for beat in every(0.4, round(seconds / 0.4)) for lag in (0.05, 0.16)], hoof)


def wheels(seconds):
    return mix((0, 0, noise(seconds, "lowpass 230 highpass 50")), (0, -2, grit(seconds, 500, "bandpass 1300 0.8q lowpass 4000")))


def carriage(seconds):
    return mix((0, 0, trot(seconds)), (0, -7, wheels(seconds)), (0.5, -11, creak(0.6, (40, 75, 50), 380)))


def carriage_loop():
    rattle = mix((0, 0, trot(6.4)), (0, -17, scatter(16, 6.2, partial(metal, seconds=0.2), 2400, 3400)),
                 (0.9, -9, creak(0.6, (40, 75, 50), 380)), (4.1, -11, creak(0.8, (60, 35, 55), 430)))
    return mix((0, 0, wrap(rattle, 6.4)), (0, -9, overlap(wheels(7), 6.4)))


def tick_tock(seconds):
    return mix(*((0.25 + beat, -2 * (beat % 2), mix((0, 0, click(1500 if beat % 2 else 2000)), (0, -5, wood(480, 0.09))))
                 for beat in range(seconds)))


def sting(cluster, piano):
    return mix((0, 0, play(PIANO, f"[{piano}]14")), (0, -1, play(TREMOLO, f"[{cluster}]12").shape(1, 0.8, 0.3, 0)),
               (0, -3, thud(90, 0.9)), (0, -5, noise(0.7, "bandpass 2600 1q").decay())).fx("overdrive 28").room(80, -5, 1.5)


def thunder(crack):
    return mix((0, crack, grit(1.6, 1500, "lowpass 2600 highpass 150").decay(0.01)), (0.03, -3, rumble(3, 700)),
               (0.2, 0, rumble(6))).room(90, -4, 1.5)


# Doors, locks and furniture
effect("door-open", "a door opens", lambda: mix((0, -2, latch()), (0.18, 0, creak(1.0, (28, 70, 150, 110, 190)))))
effect("door-close", "a door shuts", lambda: mix(
    (0, -13, creak(0.3, (120, 60))), (0.3, 0, thud(105)), (0.3, -3, wood(170, 0.25)), (0.28, -7, latch())), 1)
effect("door-locked", "a locked door or lid is tried", lambda: series(
    (0, 0.14, 0.33), lambda: mix((0, 0, latch(1500)), (0.07, -3, wood(190)))))
effect("small-door-open", "a cupboard, hatch or carriage door", lambda: mix(
    (0, -2, click(1700)), (0.05, 0, creak(0.42, (90, 240, 170), 760))), -2)
effect("small-door-close", "the same, shut", lambda: mix((0, 0, wood(240)), (0.02, -6, click(1800))), -1)
effect("wardrobe-open", "the wardrobe or a chest", lambda: mix((0, -2, wood(200)), (0.08, 0, creak(0.8, (22, 55, 90, 40), 340))))
effect("drawer", "a drawer or sliding door runs", lambda: mix((0, -3, slide(0.4, 420)), (0.37, 0, wood(230))), -2)
effect("latch", "a latch or catch", latch, -1)
effect("key-insert", "a key goes into a lock", lambda: mix((0, -4, slide(0.2, 3400)), (0.18, 0, metal(1700, 0.12))), -3)
effect("key-turn", "a lock turns", lambda: mix(
    (0, -8, creak(0.25, (45, 80), 1300)), (0.22, 0, latch(1300)), (0.29, -3, wood(210))))
effect("key-drop", "a key falls or is picked up", lambda: series(
    (0, 0.12, 0.2, 0.25), lambda: metal(random.uniform(2200, 2900), 0.3), 3), -3)
effect("footsteps", "steps on boards or stairs", lambda: series(
    every(0.45, 4), lambda: mix((0, 0, thud(120, 0.18)), (0.02, -4, wood(random.uniform(170, 230)))), 1.5), -3)
effect("wood-knock", "any wooden thing is touched or set down", lambda: wood(260), -2)
effect("metal-knock", "any iron or brass thing is touched", lambda: metal(520, 0.5), -3)
effect("glass-tap", "a pane, mirror, jar or bottle", lambda: china(1650, 0.35), -4)
effect("snap", "a piece snaps into place", lambda: mix((0, 0, click(2100)), (0.01, -2, wood(420, 0.08))), -2)
effect("whoosh", "something is thrown or swung", lambda: swish(0.35, 900), -4)
effect("paper", "a note, scroll or picture piece", lambda: rustle(0.4, 3200), -5)
effect("cloth", "a garment or bedding", lambda: mix((0, 0, rustle(0.45, 1100)), (0.1, -2, swish(0.35, 600))), -5)
effect("curtain", "a curtain runs on its rings", lambda: mix(
    (0, 0, swish(0.8, 1000)), (0.05, -5, scatter(12, 0.55, partial(metal, seconds=0.08), 2000, 3200))), -3)
loop("wood-slide", "dragging a sash, cabinet door or disc", lambda: strokes(480, 5), -4)

# The drive and the garden
loop("carriage", "the ride", carriage_loop, -2)
sound("effects/carriage-stop", "the ride ends", lambda: mix(
    (0, 0, series((0, 0.12, 0.45, 0.6, 1.05, 1.25, 1.9), hoof, 1)), (0, -7, wheels(2).shape(1, 0.7, 0)),
    (1.5, -4, creak(0.9, (80, 45, 20), 380))), -2)
sound("effects/carriage-leave", "a carriage drives off", lambda: carriage(6).shape(0.8, 1, 0.6, 0.3, 0.12, 0), -1)
effect("sash-open", "a sash goes up", lambda: mix(
    (0, -2, slide(0.55, 560)), (0.1, -9, creak(0.35, (180, 290), 1100)), (0.52, 0, wood(250))), -1)
effect("tin", "a tin is lifted or set down", tin, -2)
effect("tin-open", "the tins' lids spring", lambda: mix((0, -5, creak(0.2, (120, 300), 1500)), (0.18, 0, tin(900))), -1)
loop("tin-slide", "a tin is dragged along the sill", lambda: overlap(
    rub(2.2, 1200).fx("equalizer 640 20q 16 equalizer 1770 20q 14"), 2), -5)
effect("coin-toss", "the coin is flicked", lambda: metal(3100, 1.3).fx("tremolo 17 60"), -3)
effect("coin-catch", "the coin is caught", lambda: mix((0, 0, thud(260, 0.09)), (0, -6, metal(3100, 0.08))), -3)
sound("effects/carrot-pull", "a carrot leaves the soil", lambda: mix(
    (0, -4, rustle(0.4, 800)), (0.33, 0, bubble(210, 0.12)), (0.36, -5, crunch(1100))), -2)
sound("effects/leaves", "a plant is brushed", lambda: rustle(0.55, 3800), -7)
sound("effects/horse-chew", "the horse eats", lambda: series(every(0.36, 6), lambda: crunch(random.uniform(900, 1500)), 1))
effect("iron-bar", "the iron bar falls", lambda: series((0, 0.2, 0.31), lambda: metal(410, 0.9), 5))
effect("board-creak", "a loose board is pressed", lambda: creak(0.5, (25, 60, 35), 330), -2)
effect("board-pry", "the board is levered up", lambda: mix(
    (0, -3, creak(0.7, (18, 40, 130), 360)), (0.65, 0, crunch(1900)), (0.66, -1, wood(210)), (1.0, -3, wood(160, 0.25))), 1)

# The hall and the kitchen
loop("quill", "the signature", lambda: strokes(4200, 6), -5)
effect("ink-dip", "the feather is inked", lambda: mix((0, -6, china(1900, 0.12)), (0.08, 0, bubble(620)), (0.2, -7, bubble(840))), -4)
effect("stove-door", "the stove's door", lambda: mix((0, -3, creak(0.45, (210, 420, 330), 1150)), (0.42, 0, metal(290, 0.5))))
effect("firewood", "logs go into the stove", lambda: series((0, 0.13, 0.22, 0.38), lambda: wood(random.uniform(210, 390)), 2))
effect("match", "a match is struck", lambda: mix(
    (0, 0, slide(0.15, 3000)), (0.14, -2, noise(0.9, "bandpass 3400 0.7q").decay(0.04)), (0.14, -5, flame(0.9))), -3)
effect("matchbox", "the matches rattle", lambda: scatter(12, 0.3, click, 1500, 3500), -5)
effect("fire-catch", "the stove takes light", lambda: flame(2.2))
loop("fire", "the burning stove", lambda: overlap(mix(
    (0, -11, noise(6.5, "lowpass 300 highpass 60")), (0, 0, grit(6.5, 28, "bandpass 2200 0.8q"))), 6), -8)
effect("pot", "the pot is set down", lambda: mix((0, 0, metal(330, 0.6)), (0, -3, thud(150, 0.15)), (0.09, -9, metal(345, 0.4))))
effect("pour-oats", "oats are poured", lambda: grit(1.1, 900, "bandpass 2300 1q lowpass 7000").shape(0, 1, 1, 0.7, 0), -4)
effect("pour-sugar", "sugar is poured", lambda: grit(0.8, 3500, "bandpass 5600 1.5q").shape(0, 1, 0.7, 0), -7)
effect("pour-milk", "milk is poured", lambda: pour(1.3, 430), -2)
loop("simmer", "porridge on the boil", lambda: wrap(scatter(46, 5, partial(bubble, seconds=0.12), 130, 420).room(), 5), -7)
effect("mouse-squeak", "the mouse", lambda: series(
    (0, 0.13, 0.3), lambda: synth(0.08, f"sine {random.uniform(3000, 3600)}/4500").shape(0, 1, 0.6, 0)), -6)
effect("mouse-scurry", "the mouse runs", lambda: series(every(0.055, 14), lambda: click(random.uniform(2500, 4200)), 0.5), -9)
effect("mouse-nibble", "the cookie is eaten", lambda: series(every(0.12, 8), lambda: crunch(3600).fx("highpass 900")), -7)
effect("splash", "a small splash", lambda: mix((0, -4, noise(0.3, "bandpass 2200 1q").decay(0.01)), (0, 0, pour(0.35, 800))), -4)
effect("dial", "a lockbox dial moves one notch", lambda: mix((0, -6, click(3100)), (0.035, 0, click(1900))), -4)
effect("lockbox-open", "a lockbox or the disc box opens", lambda: mix(
    (0, 0, latch(1600)), (0.1, -9, metal(880, 0.5)), (0.25, -4, creak(0.45, (110, 260, 200), 900))))
effect("blink", "a portrait or the horse blinks", lambda: mix((0, 0, bubble(900, 0.04)), (0.06, -5, bubble(620, 0.04))), -7)
effect("egg", "the egg changes hands", lambda: mix((0, 0, wood(980, 0.05)), (0.08, -7, wood(1100, 0.04))), -5)
effect("stone-slide", "the wall or the cellar opens", lambda: mix(
    (0, 0, slide(1.6, 240)), (0, -9, slide(1.6, 1100)), (1.5, 0, thud(85, 0.5))))

# Berthold's bedroom
effect("clock-hand", "a clock hand moves one notch", lambda: mix((0, 0, click(2700)), (0, -12, metal(1400, 0.15))), -5)
effect("clock-wind", "a clock or toy is wound", lambda: series(every(0.06, 6) + [0.6 + t for t in every(0.06, 6)], click), -4)
effect("clock-chime", "a clock strikes once", lambda: play(BELLS, "A24"), -2)
effect("alarm", "the alarm rings", lambda: mix(
    (0, 0, series(every(0.1, 22), lambda: metal(1760, 0.6))), (0.05, -1, series(every(0.1, 22), lambda: metal(2090, 0.6)))), -4)
effect("porridge", "a spoonful; stirring", lambda: mix((0, 0, squelch()), (0, -13, china(1500))), -3)
effect("berry", "a berry drops in", lambda: bubble(310, 0.13), -4)
effect("spoon", "a spoon on a bowl", lambda: series((0, 0.11), lambda: china(1750, 0.3), 6), -4)
effect("bug", "the bug scuttles and buzzes", lambda: mix(
    (0, 0, slips(0.6, (170, 230, 190, 240), 0.02).fx("bandpass 1500 1.5q tremolo 23 60").shape(0, 1, 0.6, 1, 0)),
    (0, -5, scatter(12, 0.55, click, 3500, 5500))), -6)
effect("slipper", "a slipper or shoe goes on", lambda: mix((0, -5, slide(0.2, 900)), (0.17, 0, thud(190, 0.13))), -3)
effect("portrait-wave", "a painted arm waves", lambda: creak(0.35, (70, 150, 80), 820), -5)
loop("razor", "shaving", lambda: overlap(mix(
    (0, 0, grit(2.2, 1400, "bandpass 3300 1.5q lowpass 9000")), (0, -12, noise(2.2, "bandpass 5200 4q"))), 2), -4)
effect("razor-cut", "the razor slips", lambda: mix((0, 0, swish(0.12, 4800)), (0.05, -6, metal(3600, 0.4)), (0.1, -4, squelch(0.12))))
effect("wings", "the crow flies", lambda: series(every(0.17, 8), lambda: swish(0.15, random.uniform(500, 800)), 1.8), -2)
effect("peck", "the crow pecks", lambda: series((0, 0.14), lambda: wood(900, 0.05)), -4)
effect("toy-soldier", "the soldier's bugle and clockwork", lambda: mix(
    (0, 0, play(TRUMPET, "A3/2A/d2A2d2f5")), (0, -9, series(every(0.11, 14), click))), -3)
effect("joint-crack", "Berthold's exercise", lambda: mix(
    (0, -7, creak(0.25, (30, 60), 600)), (0.2, 0, series((0, 0.04, 0.11), lambda: wood(random.uniform(800, 1300), 0.04)))), -2)

# Afternoon and evening
effect("brush", "a painting is dusted", lambda: series(every(0.18, 3), lambda: swish(0.2, 3600)), -7)
loop("sweep", "the broom or brush is dragged", lambda: strokes(2500, 2.5), -6)
effect("candle-light", "a wick catches", lambda: mix((0, 0, flame(0.7)), (0, -10, swish(0.2, 2800))), -5)
effect("candle-out", "candles go out", lambda: noise(0.55, "bandpass 850 0.8q lowpass 3000").decay(0.04), -5)
effect("chandelier", "the crystals stir", lambda: scatter(16, 1.1, partial(china, seconds=0.7), 2400, 4600), -5)
effect("pour-tea", "tea is poured", lambda: pour(1.8, 760), -3)
effect("sip", "tea is sipped", lambda: rub(0.5, 2300).fx("tremolo 31 70").shape(0, 0.4, 0.7, 1, 0), -8)
effect("china", "a cup meets its saucer", lambda: series((0, 0.07, 0.11), lambda: china(random.uniform(2200, 2600)), 5), -4)
effect("china-break", "the cup is dropped", lambda: mix(
    (0, -3, wood(330)), (0, -2, noise(0.25, "highpass 2000 lowpass 10000").decay()),
    (0, 0, scatter(24, 0.7, china, 1700, 5200).shape(1, 0.6, 0.25))), 2)
effect("shard", "a shard is moved or fitted", lambda: china(3300, 0.12), -6)
effect("glue", "glue is spread", lambda: mix((0, 0, squelch(0.45)), (0.1, -5, creak(0.35, (35, 15), 1400))), -5)
effect("cutlery", "dinner is eaten", lambda: scatter(7, 1.4, china, 1500, 3200), -6)
effect("hand-bell", "a servant is rung for", lambda: series(every(0.16, 5), lambda: ring(1.3, 1480, 3010, 3990, 5870), 1), -3)

# Night
sound("effects/thunder-1", "lightning, close", lambda: thunder(0), 3)
sound("effects/thunder-2", "lightning, further off", lambda: thunder(-14), 1)
sound("effects/jump-scare-1", "a jump-scare", lambda: sting("^c'd'^g'a'", "D,,_E,,^G,,d_e"), 5)
sound("effects/jump-scare-2", "a jump-scare", lambda: sting("ef_bb", "B,,,C,,F,,bc'"), 5)
sound("effects/jump-scare-3", "a jump-scare", lambda: sting("^f'g'^g'c''", "A,,,_B,,,E,,^fg"), 5)
sound("effects/riser", "dread before a scare", lambda: play(PIANO, "[D,,^G,,D_Ea]20").room(90, 0, 0.5).fx("reverse fade t 0.6"))
effect("glitch", "something in the room is wrong", lambda: series(
    (0, 0.07, 0.11, 0.24, 0.29), lambda: synth(0.06, f"sawtooth {random.uniform(70, 420)}").fx("bandpass 1100 1q").shape(0, 1, 1, 0)), -3)
loop("heartbeat", "the watching game", lambda: wrap(mix((0.1, 0, thud(85, 0.3)), (0.38, -4, thud(100, 0.22))), 1))
effect("staff", "Edmund's staff strikes the floor", lambda: mix(
    (0, 0, wood(140, 0.3)), (0, -1, thud(80, 0.7)), (0, -12, metal(294, 2))).room(85, -4, 1.5), 2)
sound("effects/revival", "the household is revived", lambda: mix(
    (0, -2, play(CHOIR, "[D,A,DF]20[D,_B,D^G]20[D,A,D^FA]30").shape(0.3, 0.6, 1, 1, 0.7)),
    (0, -9, play(TREMOLO, "[D,,D,]40").shape(0, 0.5, 1, 1)), (4, -1, play(TIMPANI, "D,20")), (4, -3, play(BELLS, "D30")),
    (4.2, -8, play(CELESTA, "A2d2^f2^g4a14"))).room(90, -3, 2.5), 3)
