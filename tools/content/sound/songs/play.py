"""Stage music: sneaking down the corridors. D minor, a staccato upright
bass on tiptoe, pizzicato off-beats, a chromatic clarinet tune and a more
lyrical vibraphone bridge, then the tune again with a little more bustle
and a vibraphone counter-line; light enough to hear for a long time."""

from .. import instruments as ins
from ..sequencer import Song, progression, comp, bassline

NAME = 'play'

VAMP = 'Dm:4 Dm:4 Dm:4 Dm:4'
A = 'Dm:4 Dm:4 Bb7:4 A7:4 Dm:4 Dm:4 Gm6:4 A7:4'
B = 'Gm7:4 C7:4 Fmaj7:4 Bbmaj7:4 Em7b5:4 A7:4 Dm:4 A7:4'

TUNE = ('D5:0.5 r F5 r E5 F5 G5 G#5 A5:1.5 r:0.5 r:1 D5:0.5 E5 '
        'F5:0.5 r D5 r Bb4:1 C5:0.5 D5 C#5:2 E5:1 r:1 '
        'D5:0.5 r F5 r A5 G5 F5 E5 F5 E5 D5 C#5 D5:2 '
        'Bb4:0.5 r D5 r E5:1 G5:1 A5:1 G5:0.5 F5 E5:1 C#5:1')
HINT = ('r:4 r:2 A4:0.5 r C#5 r D5:0.5 r F5 r E5 F5 G5 G#5 A5:1 r:3 '
        'r:4 r:4 Bb4:0.5 r D5 r E5:1 G5:1 A5:1 G5:0.5 F5 E5:1 C#5:1')
BRIDGE = ('Bb5:1.5 A5:0.5 G5:1 D5:1 E5:1.5 F5:0.5 G5:1 Bb5:1 '
          'A5:2 C6:1 A5:1 D5:3 r:1 G5:1.5 F5:0.5 E5:1 Bb4:1 '
          'C#5:2 E5:1 G5:1 F5:1.5 E5:0.5 D5:1 A4:1 E5:1 C#5:1 A4:2')

AGAIN = ('D5:0.5 r F5 r E5 F5 G5 G#5 A5:0.5 r A5 Bb5 A5 G5 F5 E5 '
         'F5:0.5 r D5 r Bb4 D5 F5 Ab5 G5:1 E5:1 C#5:1 r:1 '
         'D5:0.5 r F5 r A5 G5 F5 E5 F5 E5 D5 C#5 D5:1 r:1 '
         'Bb4:0.5 r D5 r E5 G5 Bb5 G5 A5:1 G5:0.5 F5 E5:1 C#5:1')
GUIDE = 'A5:4 F5:4 D5:2 F5:2 E5:2 G5:2 A5:4 F5:4 E5:2 G5:2 E5:2 C#5:2'

TIPTOE = [(0, 0.4, 'r'), (1, 0.35, '8'), (1.5, 0.35, '5'), (2, 0.4, 'r'),
          (3, 0.35, '5'), (3.5, 0.35, 'n')]
OFFBEATS = [(0.5, 0.3), (1.5, 0.3), (2.5, 0.3), (3.5, 0.3)]


def build():
    s = Song(NAME, 26689, intro_beats=48, body_beats=96, wet=0.22,
             room={'length': 2.2, 't60': 1.6})
    bass = s.part('bass', ins.upright, gain=0.32, reverb=0.1)
    pizz = s.part('pizz', ins.pizz, pan=0.3, gain=0.9, reverb=0.3,
                  spread=0.2)
    pad = s.part('pad', ins.dark_pad, gain=0.12, reverb=0.4, spread=0.4)
    clar = s.part('clarinet', ins.clarinet, pan=-0.2, gain=0.2, reverb=0.35)
    vib = s.part('vibes', ins.vibes, pan=0.2, gain=0.3, reverb=0.4,
                 echo_fx=(0.75, 0.25, 0.3))
    drum = s.part('drums', None, gain=0.3, reverb=0.15, is_drum=True,
                  humanize=0.003)

    vamp, a, b = progression(VAMP), progression(A), progression(B)
    intro = vamp + a
    body = a + b + a

    bassline(bass, 0, intro, TIPTOE, low=38)
    bassline(bass, 48, body, TIPTOE, low=38)

    _, v = comp(pizz, 16, a, 57, 74, 3, rhythm=OFFBEATS, vel=0.5)
    comp(pizz, 48, body, 57, 74, 3, rhythm=OFFBEATS, vel=0.5, prev=v)
    _, v = comp(pad, 16, a, 50, 65, 3, vel=0.6)
    comp(pad, 48, body, 50, 65, 3, vel=0.6, prev=v)

    assert clar.melody(16, HINT, vel=0.6) == 48
    assert clar.melody(48, TUNE, vel=0.75) == 80
    assert vib.melody(80, BRIDGE, vel=0.75) == 112
    clar.melody(80, BRIDGE, vel=0.4, transpose=-12)
    assert clar.melody(112, AGAIN, vel=0.75) == 144
    assert vib.melody(112, GUIDE, vel=0.55) == 144

    tick = {'hat': 'x-o-x-o-x-o-x-oo', 'rim': '----o-------o---'}
    drum.drums(0, 4, {'hat': 'o---o---o---o---'})
    drum.drums(16, 8, tick)
    groove = dict(tick, softkick='x-----x---x-----')
    drum.drums(48, 7, groove)
    drum.drums(76, 1, dict(tick, softkick='x-----x---x-x-x-'))
    bridge = {'hat': 'x-o-x-o-x-o-x-o-', 'shaker': 'g-g-g-g-g-g-g-g-',
              'softkick': 'x-------x-------', 'rim': '----x-------x---'}
    drum.drums(80, 7, bridge)
    drum.drums(108, 1, dict(bridge, mtom='---------x--x-x-'))
    busy = dict(tick, softkick='x-----x---x---x-', shaker='g-g-g-g-g-g-g-g-')
    drum.drums(112, 3, busy)
    drum.drums(124, 1, dict(busy, ohat='--------------x-'))
    drum.drums(128, 3, busy)
    drum.drums(140, 1, dict(tick, softkick='x-----x---x-x-x-'))
    return s
