"""Urgency: after the cannon, and the Extra title. C minor at a run, a
sixteenth-note string ostinato, octave-jumping bass, a brass tune, timpani
and a rock beat, with a Neapolitan turn before the last dominant."""

from .. import instruments as ins
from ..sequencer import Song, progression, comp, arpeggio, bassline

NAME = 'pressure'

INTRO = 'Cm:4 Cm:4 Cm:4 Cm:4 Cm:4 Ab:4 Bb:4 G:4 Cm:4 Ab:4 Bb:4 G:4'
A = 'Cm:4 Ab:4 Bb:4 G:4 Cm:4 Ab:4 Fm:4 G:4'
B = 'Ab:4 Bb:4 Gm:4 Cm:4 Ab:4 Bb:4 Ab:4 G:4'
C = 'Fm:4 Cm:4 Ab:4 Eb:4 Fm:4 Db:4 G:4 G7:4'

RUN = ('C5:1.5 D5:0.5 Eb5:1 G5:1 Ab5:1.5 G5:0.5 Eb5:1 C5:1 '
       'D5:1.5 Eb5:0.5 F5:1 Bb5:1 B4:3 r:1 '
       'C5:1.5 D5:0.5 Eb5:1 G5:1 C6:1.5 Bb5:0.5 Ab5:1 Eb5:1 '
       'F5:1 Ab5:1 C6:1 Ab5:1 G5:2 F5:1 D5:1')
SOAR = ('Eb6:2 C6:1 Ab5:1 D6:2 Bb5:1 F5:1 G5:1.5 A5:0.5 Bb5:1 D6:1 '
        'C6:3 r:1 Eb6:2 C6:1 Ab5:1 F6:2 D6:1 Bb5:1 '
        'C6:1.5 Bb5:0.5 Ab5:1 F5:1 G5:2 B5:2')
GRIM = ('F4:1 Ab4:1 C5:1 F5:1 Eb5:2 D5:1 C5:1 Ab4:1 C5:1 Eb5:1 Ab5:1 '
        'G5:2 F5:1 Eb5:1 F5:1 Ab5:1 C6:1 Ab5:1 Db6:2 C6:1 Ab5:1 '
        'B5:2 G5:1 D5:1 F5:2 D5:1 B4:1')
HINT = ('C5:1.5 D5:0.5 Eb5:1 G5:1 Ab5:1.5 G5:0.5 Eb5:1 C5:1 '
        'D5:1.5 Eb5:0.5 F5:1 Bb5:1 B5:4')

PULSE = [(0, 0.4, 'r'), (0.5, 0.4, '8')]
BEAT = {'kick': 'x-----x-x-------', 'snare': '----x-------x---',
        'hat': 'xoxoxoxoxoxoxoxo'}
FILL = {'kick': 'x-----x-x-------', 'snare': '----x-----x-xxXX',
        'hat': 'xoxoxoxoxo------', 'mtom': '----------x-----'}


def build():
    s = Song(NAME, 19872, intro_beats=48, body_beats=96, wet=0.2,
             room={'length': 2.0, 't60': 1.5})
    ost = s.part('ostinato', ins.stab, pan=0.3, gain=0.35, reverb=0.25,
                 spread=0.2)
    bass = s.part('bass', ins.synth_bass, gain=0.18, reverb=0.05)
    brass = s.part('brass', ins.brass, pan=-0.2, gain=0.2, reverb=0.3)
    strings = s.part('strings', ins.strings, pan=0.2, gain=0.18, reverb=0.35,
                     spread=0.3)
    low = s.part('low brass', ins.brass, pan=-0.35, gain=0.16, reverb=0.25)
    drum = s.part('drums', None, gain=0.42, reverb=0.15, is_drum=True,
                  humanize=0.002)

    intro = progression(INTRO)
    a, b, c = progression(A), progression(B), progression(C)
    body = a + b + c

    order = [0, 2, 1, 2, 0, 2, 1, 3]
    _, v = arpeggio(ost, 0, intro, 55, 75, 3, order, 0.25, length=0.2,
                    vel=0.6, accent=1.3)
    arpeggio(ost, 48, body, 55, 75, 3, order, 0.25, length=0.2, vel=0.6,
             prev=v, accent=1.3)
    bassline(bass, 16, intro[4:], PULSE, low=36, every=1)
    bassline(bass, 48, body, PULSE, low=36, every=1)

    _, v = comp(low, 32, intro[8:], 48, 62, 3, rhythm=[(0, 1.5), (1.5, 2.5)],
                vel=0.6)
    comp(low, 112, c, 48, 62, 3, rhythm=[(0, 1.5), (1.5, 2.5)], vel=0.65)
    comp(strings, 80, b, 60, 76, 3, vel=0.55)

    assert brass.melody(32, HINT, vel=0.7) == 48
    assert brass.melody(48, RUN, vel=0.8) == 80
    assert strings.melody(80, SOAR, vel=0.8) == 112
    brass.melody(80, SOAR, vel=0.5, transpose=-12)
    assert brass.melody(112, GRIM, vel=0.85) == 144
    strings.melody(112, GRIM, vel=0.55, transpose=12)

    for bar in range(4):
        drum.add(bar * 4, 1, 'timp', 0.8)
        drum.add(bar * 4 + 2.5, 1, 'timp', 0.5)
    drum.drums(0, 4, {'hat': 'x-o-x-o-x-o-x-o-'})
    drum.drums(16, 7, BEAT)
    drum.drums(44, 1, FILL)
    for start in (48, 80, 112):
        drum.add(start, 1, 'crash', 0.6)
        drum.drums(start, 7, BEAT)
        drum.drums(start + 28, 1, FILL)
    for bt in (112, 128, 136):
        drum.add(bt, 1, 'timp', 0.9)
    return s
