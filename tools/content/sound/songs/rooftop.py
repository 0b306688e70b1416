"""The rooftop: wide, windy, expectant. E major with the borrowed bVI and
bVII chords of open skies, a ringing guitar ostinato with a dotted echo,
strings and horn in octaves, gusts of wind and rolling toms."""

import numpy as np

from .. import instruments as ins
from ..sequencer import Song, progression, comp, arpeggio, bassline

NAME = 'rooftop'

INTRO = ('Esus2:4 Esus2:4 Cadd9:4 Dsus2:4 Esus2:4 Cadd9:4 Dsus2:4 '
         'B7sus4:2 B7:2')
A = 'E:4 B/D#:4 C#m7:4 Amaj7:4 E/G#:4 A:4 Cadd9:4 Dsus2:4'
B = 'Amaj7:4 B:4 G#m7:4 C#m7:4 Cmaj7:4 Dsus2:4 Esus2:4 B7sus4:2 B7:2'

SKY = ('B4:1.5 E5:0.5 F#5:1 G#5:1 F#5:3 D#5:1 E5:1.5 G#5:0.5 B5:1 C#6:1 '
       'G#5:3 E5:1 B5:1.5 G#5:0.5 E5:1 F#5:1 E5:1 C#5:1 A4:2 '
       'D5:2 C5:1 G4:1 E5:3 r:1')
HOPE = ('C#6:1.5 B5:0.5 A5:1 E5:1 F#5:2 D#5:1 B4:1 D#5:1.5 E5:0.5 F#5:1 '
        'B5:1 G#5:3 E5:1 G5:1.5 E5:0.5 B5:2 A5:1.5 E5:0.5 D6:2 '
        'B5:2 F#5:1 E5:1 E5:2 D#5:2')
CALL = 'r:16 B4:2 E5:1 F#5:1 G5:4 r:4 F#5:2 A5:1 F#5:1'


def build():
    s = Song(NAME, 24392, intro_beats=32, body_beats=64, wet=0.35,
             room={'length': 3.4, 't60': 3.0})
    gtr = s.part('guitar', ins.guitar, pan=0.25, gain=0.9, reverb=0.35,
                 echo_fx=(0.75, 0.35, 0.45))
    pad = s.part('pad', ins.pad, gain=0.14, reverb=0.5, spread=0.6)
    strings = s.part('strings', ins.strings, pan=-0.1, gain=0.2, reverb=0.5,
                     spread=0.3)
    horn = s.part('horn', ins.horn, pan=-0.3, gain=0.2, reverb=0.5)
    bass = s.part('bass', ins.sub_bass, gain=0.15, reverb=0.05)
    wind = s.part('wind', ins.wind, gain=0.5, reverb=0.3, spread=0.8,
                  humanize=0.05)
    glock = s.part('glock', ins.glock, pan=0.5, gain=0.08, reverb=0.6)
    drum = s.part('drums', None, gain=0.3, reverb=0.35, is_drum=True)

    intro, a, b = progression(INTRO), progression(A), progression(B)
    body = a + b

    order = [0, 2, 1, 3, 2, 4, 3, 1]
    _, v = arpeggio(gtr, 0, intro, 52, 76, 4, order, 0.5, vel=0.55)
    arpeggio(gtr, 32, body, 52, 76, 4, order, 0.5, vel=0.6, prev=v)
    _, v = comp(pad, 0, intro, 52, 71, 4, vel=0.6)
    comp(pad, 32, body, 52, 71, 4, vel=0.6, prev=v)

    bassline(bass, 16, intro[4:], [(0, 4, 'r')], low=28)
    bassline(bass, 32, body, [(0, 2.5, 'r'), (2.5, 1.5, '5')], low=28)

    assert horn.melody(0, CALL, vel=0.6) == 32
    assert strings.melody(32, SKY, vel=0.7) == 64
    horn.melody(32, SKY, vel=0.55, transpose=-12)
    assert strings.melody(64, HOPE, vel=0.75) == 96
    horn.melody(64, HOPE, vel=0.6, transpose=-12)
    for bt in range(0, 96, 8):
        glock.add(bt + 3.5, 0.5, 88 if bt % 16 else 95, 0.5)

    rng = np.random.default_rng(4)
    for bt in range(0, 96, 4):
        wind.add(bt, 7, int(rng.integers(74, 86)), 0.6)

    drum.drums(16, 4, {'ltom': 'x---------------', 'mtom': '--------------o-'})
    roll = {'ltom': 'x-----x---x-----', 'mtom': '------------o-o-',
            'shaker': 'g-g-g-g-g-g-g-g-'}
    drum.drums(32, 7, roll)
    drum.drums(60, 1, dict(roll, mtom='--------o-o-x-x-'))
    drum.drums(64, 7, dict(roll, softkick='x-------x-------'))
    drum.drums(92, 1, {'ltom': 'x---x---x-x-x-xx', 'mtom': '--x---x---x-x-x-'})
    drum.add(32, 1, 'crash', 0.5)
    drum.add(64, 1, 'timp', 0.8)
    return s
