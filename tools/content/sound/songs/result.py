"""Triumph on the result screen. C major: a brass fanfare with triplet
calls and timpani, then a singing tune over a march beat, with a borrowed
F minor for a catch in the throat before the last dominant."""

from .. import instruments as ins
from ..sequencer import Song, progression, comp, arpeggio, bassline

NAME = 'result'

INTRO = 'C:4 F:4 C:4 G:4 Am:4 F:4 Dm:4 G:4 F:4 G:4'
A = 'C:4 G/B:4 Am:4 Em/G:4 F:4 C/E:4 Dm7:4 G:4'
B = 'F:4 G:4 Em7:4 Am:4 Dm7:4 Fm:4 C/G:4 G:4'

FANFARE = ('G4:1/3 G4 G4 C5:3 A4:1/3 A4 A4 F5:3 G4:1/3 G4 G4 E5:1 G5:2 '
           'D5:4 C5:1 E5:1 A5:2 A5:1 G5:1 F5:2 F5:1 E5:1 D5:2 B4:2 D5:2 '
           'C5:1 F5:1 A5:2 B5:2 D6:2')
GLORY = ('E5:1.5 G5:0.5 C6:2 B5:1 A5:0.5 G5 D5:2 C5:1 E5:1 A5:1.5 G5:0.5 '
         'G5:2 B4:2 A5:1.5 C6:0.5 F6:2 E6:1 D6:0.5 C6 G5:2 '
         'F5:1 A5:1 C6:1 D6:1 B5:3 r:1')
PRIDE = ('A5:2 G5:1 F5:1 G5:2 F5:1 E5:1 E5:1.5 G5:0.5 B5:2 C6:2 B5:1 A5:1 '
         'A5:1.5 F5:0.5 D6:2 C6:1 Ab5:1 F5:1 Ab5:1 G5:1.5 E5:0.5 C6:2 '
         'D6:2 B5:1 G5:1')

MARCH = {'kick': 'x-------x-x-----', 'snare': '----x-------x---',
         'hat': 'x-o-x-o-x-o-x-o-'}


def _close(beat, want):
    assert abs(beat - want) < 1e-6, (beat, want)


def build():
    s = Song(NAME, 18519, intro_beats=40, body_beats=64, wet=0.28,
             room={'length': 2.6, 't60': 2.0})
    brass = s.part('brass', ins.brass, pan=-0.2, gain=0.22, reverb=0.35)
    horns = s.part('horns', ins.horn, pan=-0.35, gain=0.16, reverb=0.4)
    strings = s.part('strings', ins.strings, pan=0.2, gain=0.2, reverb=0.4,
                     spread=0.3)
    gtr = s.part('guitar', ins.guitar, pan=0.35, gain=0.6, reverb=0.3)
    bass = s.part('bass', ins.synth_bass, gain=0.16, reverb=0.05)
    glock = s.part('glock', ins.glock, pan=0.45, gain=0.12, reverb=0.45)
    drum = s.part('drums', None, gain=0.4, reverb=0.2, is_drum=True)

    intro, a, b = progression(INTRO), progression(A), progression(B)
    body = a + b

    _, v = comp(horns, 0, intro, 52, 67, 3, rhythm=[(0, 3.5)], vel=0.6)
    comp(horns, 40, body, 52, 67, 3, vel=0.55, prev=v)
    _, v = comp(strings, 16, intro[4:], 55, 72, 4, vel=0.55)
    comp(strings, 40, body, 55, 72, 4, vel=0.5, prev=v)
    order = [0, 1, 2, 3, 2, 1, 2, 3]
    _, v = arpeggio(gtr, 16, intro[4:], 55, 79, 4, order, 0.5, vel=0.55)
    arpeggio(gtr, 40, body, 55, 79, 4, order, 0.5, vel=0.6, prev=v)
    bassline(bass, 0, intro, [(0, 1.5, 'r'), (1.5, 0.5, 'r'), (2, 2, '5')],
             low=36)
    bassline(bass, 40, body, [(0, 0.9, 'r'), (1, 0.4, 'r'), (1.5, 0.4, '8'),
                              (2, 0.9, '5'), (3, 0.9, 'r')], low=36)

    _close(brass.melody(0, FANFARE, vel=0.85), 40)
    _close(brass.melody(40, GLORY, vel=0.8), 72)
    strings.melody(40, GLORY, vel=0.5, transpose=12)
    glock.melody(40, GLORY, vel=0.5, transpose=12)
    _close(strings.melody(72, PRIDE, vel=0.8), 104)
    brass.melody(72, PRIDE, vel=0.6, transpose=-12)

    for bar in range(4):
        drum.add(bar * 4, 1, 'timp', 0.9)
    drum.add(0, 1, 'crash', 0.7)
    drum.drums(16, 5, MARCH)
    drum.drums(36, 1, {'snare': 'x-x-x-x-xxxxXXXX', 'kick': 'x-------x-------'})
    drum.add(40, 1, 'crash', 0.7)
    drum.drums(40, 15, MARCH)
    drum.drums(100, 1, {'snare': '----x---x-x-xxxx', 'kick': 'x-------x-------',
                        'hat': 'x-o-x-o---------'})
    drum.add(72, 1, 'crash', 0.6)
    return s
