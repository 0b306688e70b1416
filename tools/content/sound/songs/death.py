"""The Death title: dark and heavy. E Phrygian, a low choir over a drone,
taiko and timpani, a tolling bell and a tritone-laden descent."""

from .. import instruments as ins
from ..sequencer import Song, progression, comp, arpeggio, bassline

NAME = 'death'

INTRO = 'Em:4 F:4 Em:4 B7:4'
BODY = 'Em:4 F:4 Em:4 C:4 Am:4 Bb:4 Em:4 B7:4'

LAMENT = ('E4:2 F4:1 G4:1 A4:3 G4:1 G4:2 E4:1 D4:1 E4:4 '
          'A4:2 B4:1 C5:1 D5:2 C5:1 Bb4:1 B4:2 G4:1 E4:1 D#4:2 F#4:1 A4:1')
OMEN = 'r:8 B3:2 C4:1 B3:1 D#4:2 F#4:1 A4:1'


def choir_o(f, dur, vel):
    return ins.choir(f, dur, vel, vowel='o', attack=0.6, release=1.2)


def build():
    s = Song(NAME, 16555, intro_beats=16, body_beats=32, wet=0.4,
             room={'length': 4.0, 't60': 3.5, 'damp': 0.35})
    voices = s.part('choir low', choir_o, gain=0.5, reverb=0.6, spread=0.5)
    lead = s.part('choir', ins.choir, pan=0.1, gain=0.75, reverb=0.6)
    pad = s.part('pad', ins.dark_pad, gain=0.15, reverb=0.5, spread=0.5)
    drone = s.part('drone', ins.sub_bass, gain=0.18, reverb=0.05)
    pulse = s.part('pulse', ins.stab, pan=-0.3, gain=0.18, reverb=0.3)
    horns = s.part('horns', ins.brass, pan=0.35, gain=0.14, reverb=0.45)
    bell = s.part('bell', ins.bell, pan=-0.4, gain=0.16, reverb=0.7)
    drum = s.part('drums', None, gain=0.45, reverb=0.4, is_drum=True,
                  humanize=0.003)

    intro, body = progression(INTRO), progression(BODY)

    _, v = comp(voices, 4, intro[1:], 45, 62, 3, vel=0.6)
    comp(voices, 16, body, 45, 62, 3, vel=0.65, prev=v)
    _, v = comp(pad, 0, intro, 40, 55, 3, vel=0.7)
    comp(pad, 16, body, 40, 55, 3, vel=0.7, prev=v)
    bassline(drone, 0, intro + body, [(0, 4, 'r')], low=28)

    arpeggio(pulse, 8, intro[2:], 40, 52, 2, [0, 0, 1, 0], 0.25,
             length=0.2, vel=0.5, accent=1.3)
    arpeggio(pulse, 16, body, 40, 52, 2, [0, 0, 1, 0], 0.25, length=0.2,
             vel=0.55, accent=1.3)
    comp(horns, 32, body[4:], 50, 64, 3, rhythm=[(0, 3), (3, 1)], vel=0.7)

    assert lead.melody(0, OMEN, vel=0.6) == 16
    assert lead.melody(16, LAMENT, vel=0.75) == 48
    for bt in (0, 8, 16, 24, 32, 40):
        bell.add(bt, 2, 52, 0.7)

    heavy = {'taiko': 'x-------x-x-----', 'ltom': '----o-------o--o'}
    drum.drums(0, 2, {'taiko': 'x---------------'})
    drum.drums(8, 2, heavy)
    drum.drums(16, 7, dict(heavy, timp='--------------g-'))
    drum.drums(44, 1, {'taiko': 'x---x---x-x-x-xx', 'ltom': '--o---o---o-o-o-'})
    drum.add(16, 1, 'crash', 0.5)
    drum.add(32, 1, 'timp', 0.9)
    return s
