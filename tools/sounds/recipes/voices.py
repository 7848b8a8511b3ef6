"""The household's wordless murmurs, and the animals."""

from dataclasses import replace
from functools import partial

from catalogue import sound
from materials import every, series, squelch
from studio import mix, noise, overlap, slips, wrap
from throat import Throat

DRIVER = Throat(92, size=0.94, pace=0.075, breath=0.22, rasp=0.13, brightness=2000)
MAID = Throat(212, size=1.17, pace=0.068, breath=0.14, quaver=0.003, brightness=2800)
BERTHOLD = Throat(108, size=0.87, pace=0.11, rasp=0.05, quaver=0.035, brightness=1700)
EDMUND = Throat(158, size=1.06, pace=0.08, breath=0.4, rasp=0.025, brightness=3000)
ROSALIND = Throat(262, size=1.12, pace=0.1, breath=0.1, quaver=0.028, quaver_rate=6.3)
CAT = Throat(560, size=1.9, pace=0.13, breath=0.05, brightness=5000)
CROW = Throat(330, size=1.6, pace=0.07, breath=0.5, rasp=0.35, quaver=0.2, quaver_rate=70, brightness=4500)
HORSE = Throat(520, size=1.15, pace=0.17, breath=0.35, rasp=0.08, quaver=0.13, quaver_rate=11, brightness=3500)

MOODS = ("a short remark", "a longer line", "a question", "displeased", "pleased")
# One phrase for each mood: the letters, then the tune.
MURMURS = {
    "driver": (DRIVER, ("mrr.no", 2, 1, -3), ("ror.mrna.lorm", 1, 3, 0, 1, -4), ("nr.mee", 0, -1, 5),
                       ("rrm.mm", 1, -2, -5), ("aai.ro", 4, 2, -2)),
    "maid": (MAID, ("mine.nu", 1, 1, -1), ("neli.mena.linum", 1, 2, 0, 1, 0, -2), ("nu.melii", 0, -1, 0, 5),
                   ("mm.mm", 1, 1, -3, -3), ("lemi.naa", 0, 3, 2, 0)),
    "berthold": (BERTHOLD, ("mom.ro", 1, 3, -3), ("ormo.lumoom", 0, 5, 1, 2, -4), ("moo.rm", -1, 0, 7),
                           ("rr.umm", 5, 0, -5), ("oo.o.oo", 6, 3, -1)),
    "edmund": (EDMUND, ("eni.lr", 0, 3, -1), ("ile.nrmi.nele", 2, 0, 4, -1, 2, -2), ("rne.nii", 0, -2, 7),
                       ("nee.rn", 2, -1, -4), ("i.i.i.ee", 7, 5, 3, 1)),
    "rosalind": (ROSALIND, ("lamoo", 2, 4, -3), ("aluna.meloo", 3, 6, 0, 3, -4), ("ona.luu", 0, -3, 6),
                           ("oo.num", 5, -1, -6), ("aaa.lu", 2, 7, 3, 0)),
}


def speak(throat, *phrase):
    return throat.say(*phrase).room(20, -10, 0.4)


def flutter(seconds, rates, hertz):
    """Breath through something slack."""
    return mix((0, 0, slips(seconds, rates).fx(f"bandpass {hertz} 3q lowpass {hertz * 3}")),
               (0, -12, noise(seconds, f"bandpass {hertz * 2} 1q lowpass {hertz * 5}")))


def breath(seconds, hertz):
    return noise(seconds, f"bandpass {hertz} 2q lowpass 3000").shape(0, 1, 0.6, 0.25, 0)


for person, (voice, *phrases) in MURMURS.items():
    for number, (mood, phrase) in enumerate(zip(MOODS, phrases), 1):
        sound(f"voices/{person}-{number}", f"{person}: {mood}", partial(speak, voice, *phrase))

sound("voices/driver-whoa", "the driver halts the horse", lambda: DRIVER.say("uoooooaa", 4, 9, 7, 0), 1)
sound("voices/berthold-ouch", "the razor cuts", lambda: speak(replace(BERTHOLD, brightness=3500), "aaau", 10, 15, 6), 3)
sound("voices/berthold-yawn", "he wakes", lambda: speak(replace(BERTHOLD, pace=0.22, breath=0.5), "raaaoum", 3, 9, 4, -4))
sound("voices/berthold-eat", "he takes a spoonful", lambda: mix(
    (0, 0, BERTHOLD.say("am.mm.mm", 2, 0, 3, -2)), (0.25, -12, squelch(0.5))).room(), -2)
sound("voices/berthold-snore-loop", "he sleeps", lambda: wrap(mix(
    (0.1, 0, flutter(1.4, (26, 40, 32), 330).shape(0, 0.5, 1, 0.9, 0)), (1.8, -12, breath(1.6, 1000))).room(), 4), -4, loops=True)
sound("voices/rosalind-gasp", "the cup slips", lambda: speak(replace(ROSALIND, breath=0.9, pace=0.07), "aoo", 5, 10, 7))
sound("voices/maid-scream", "the maid's jump-scare", lambda: mix(*(
    (0, 0, replace(MAID, pace=0.16, rasp=0.15, breath=0.5, brightness=5000).say("eaaaar", pitch, pitch + 6, pitch + 4, pitch))
    for pitch in (-8, 15, 16))).room(80, -5, 1.5), 3)
sound("voices/whispers", "unseen company at night", lambda: mix(*(
    (start, 0, replace(EDMUND, breath=30, brightness=6000).say(letters, 0).fx("highpass 700"))
    for start, letters in ((0, "ile.nra.mie.ra"), (0.7, "eri.alu.nee.ia")))).room(85, -3, 1.5), -8)
sound("voices/horse-whinny", "the horse calls", lambda: HORSE.say("ieeearrm", 4, 12, 9, 4, -3, -12, -20), -1)
sound("voices/horse-snort", "the horse is touched", lambda: flutter(0.7, (38, 30, 22), 480).shape(0, 1, 0.8, 0.5, 0.2, 0), -3)
sound("voices/crow-caw", "the crow", lambda: series(every(0.45, 2), lambda: CROW.say("aaar", 0, 2, -3)).room(), -1)
sound("voices/cat-meow-1", "the cat asks", lambda: speak(CAT, "miaau", -2, 3, 2, -4), -2)
sound("voices/cat-meow-2", "the cat is content", lambda: speak(CAT, "mrre", -5, -3, 3), -3)
sound("voices/cat-hiss", "the cat objects", lambda: noise(0.9, "bandpass 3800 1.5q").shape(0, 1, 0.8, 0.7, 0.4, 0).room(), -5)
sound("voices/cat-retch", "the cat brings up the shard", lambda: mix(
    (0, 0, series((0, 0.4, 0.75), lambda: replace(CAT, pitch=150, pace=0.06, breath=1.2, rasp=0.4).say("ur", 0, -4))),
    (1.05, -2, squelch())).room(), -2)
