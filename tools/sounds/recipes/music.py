"""The scores in music/, each played through once with its last echoes folded on to its start."""

import re
from functools import partial
from pathlib import Path

from catalogue import sound
from studio import perform, wrap

FOLDER = Path(__file__).resolve().parents[1] / "music"
PHRASES = dict(re.findall(r"^([\w-]+): (.*)$", (FOLDER / "phrases.txt").read_text(), re.M))


def field(score, pattern):
    return re.search(f"^{pattern}", score, re.M)[1]


def expand(score):
    """Turns our two shorthands, `<phrase>` and the `P:` player line, into plain ABC."""
    score = re.sub(r"^P:(\d+) volume=(\d+) pan=(\d+) shift=(-?\d+).*$",
                   r"%%MIDI program \1\n%%MIDI control 7 \2\n%%MIDI control 10 \3\n%%MIDI transpose \4\n"
                   r"%%MIDI beat 78 68 60 4", score, flags=re.M)
    return re.sub(r"<([\w-]+)>", lambda found: PHRASES[found[1]], score)


def record(path):
    score = expand(path.read_text())
    bars = {voice.count("|") for voice in score.split("\nV:")[1:]}
    if len(bars) != 1:
        raise RuntimeError(f"the voices differ in length: {sorted(bars)} bars")
    seconds = bars.pop() * int(field(score, r"M:(\d)/4")) * 60 / int(field(score, r"Q:1/4=(\d+)"))
    sides = perform(score)
    loudest = max(side.peak for side in sides)
    return [wrap(side.fx(f"highpass 45 treble -3 pad 0 3 reverb 58 55 {size} 0 14 -5").scaled(side.peak / loudest), seconds)
            for side, size in zip(sides, (70, 78))]


for path in sorted(FOLDER.glob("*.abc")):
    sound(f"music/{path.stem}", field(path.read_text(), "T:(.*)"), partial(record, path), loops=True)
