"""An airy stage track: G major leaning Lydian, celesta over ringing plucks
with a dotted echo, a bright pad, high airy strings and glockenspiel
sparkles, a half-time shuffle of shaker and rim."""

import numpy as np

from .. import instruments as ins
from ..sequencer import Song, progression, comp, arpeggio, bassline

NAME = 'celeste'

INTRO = 'Gmaj7:4 Cmaj7:4 Gmaj7:4 Cmaj7:4 Em7:4 Cmaj7:4 Am7:4 Dsus4:2 D:2'
A = 'Gmaj7:4 Bm7:4 Cmaj7:4 D:4 Em7:4 Cmaj7:4 Am7:4 Dsus4:2 D:2'
B = 'Cmaj7:4 D/C:4 Bm7:4 Em7:4 Am7:4 Bm7:4 Cmaj7:4 Dsus4:2 D:2'

FLOAT = ('D6:1 B5:0.5 A5 B5:1 F#5:1 A5:1.5 B5:0.5 D6:1 F#6:1 '
         'E6:2 D6:1 B5:1 A5:3 F#5:1 G5:1 B5:0.5 D6 E6:1 D6:1 '
         'B5:1 G5:1 E5:1 F#5:1 C6:1 A5:1 E6:1 C6:1 D6:2 C6:1 F#5:1')
DRIFT = ('G6:2 E6:1 B5:1 F#6:2 D6:1 A5:1 F#6:1.5 E6:0.5 D6:1 B5:1 '
         'G5:2 B5:1 E6:1 E6:1.5 D6:0.5 C6:1 A5:1 B5:1.5 A5:0.5 F#5:1 D5:1 '
         'E5:1 G5:1 B5:1 E6:1 D6:2 A5:2')
HINT = 'r:16 B5:2 A5:1 G5:1 G5:2 E5:2 E5:1 G5:1 A5:1 C6:1 D6:2 F#5:2'


def airy_strings(f, dur, vel):
    return ins.strings(f, dur, vel, fc=7000.0, attack=0.8, release=1.2)


def build():
    s = Song(NAME, 16175, intro_beats=32, body_beats=64, wet=0.38,
             room={'length': 3.2, 't60': 2.8})
    cel = s.part('celesta', ins.celesta, pan=0.15, gain=0.34, reverb=0.5,
                 echo_fx=(0.75, 0.35, 0.4))
    pl = s.part('plucks', ins.guitar, pan=-0.3, gain=0.6, reverb=0.45,
                echo_fx=(0.75, 0.4, 0.5))
    pad = s.part('pad', ins.pad, gain=0.13, reverb=0.6, spread=0.6)
    flute = s.part('flute', ins.flute, pan=-0.1, gain=0.18, reverb=0.55)
    bass = s.part('bass', ins.sub_bass, gain=0.15, reverb=0.05)
    air = s.part('air', airy_strings, gain=0.1, reverb=0.7, spread=0.7)
    spark = s.part('sparkle', ins.glock, gain=0.07, reverb=0.7, spread=0.9,
                   echo_fx=(0.75, 0.4, 0.5))
    drum = s.part('drums', None, gain=0.3, reverb=0.3, is_drum=True)

    intro, a, b = progression(INTRO), progression(A), progression(B)
    body = a + b

    order = [0, 2, 3, 1, 4, 2, 3, 1]
    _, v = arpeggio(pl, 0, intro, 55, 79, 4, order, 0.5, vel=0.5)
    arpeggio(pl, 32, body, 55, 79, 4, order, 0.5, vel=0.55, prev=v)
    _, v = comp(pad, 0, intro, 59, 76, 4, vel=0.55)
    comp(pad, 32, body, 59, 76, 4, vel=0.55, prev=v)
    bassline(bass, 16, intro[4:], [(0, 3.5, 'r')], low=31)
    bassline(bass, 32, body, [(0, 2.5, 'r'), (2.5, 1.5, '5')], low=31)

    assert flute.melody(0, HINT, vel=0.6) == 32
    assert cel.melody(32, FLOAT, vel=0.75) == 64
    assert cel.melody(64, DRIFT, vel=0.75) == 96
    flute.melody(64, DRIFT, vel=0.45, transpose=-12)

    comp(air, 32, body, 74, 91, 3, vel=0.5)
    rng = np.random.default_rng(9)
    for bt in range(32, 96, 2):
        chord = s.chord_at[max(k for k in s.chord_at if k <= bt)][1]
        spark.add(bt + 1.5, 0.5, chord.tone(int(rng.integers(0, 3)), 86),
                  0.5)

    drum.drums(16, 4, {'shaker': 'g-o-g-o-g-o-g-o-'})
    half = {'shaker': 'g-o-g-o-g-o-g-oo', 'softkick': 'x---------x-----',
            'rim': '--------x-------'}
    drum.drums(32, 15, half)
    drum.drums(92, 1, dict(half, rim='--------x---o-o-'))
    return s
