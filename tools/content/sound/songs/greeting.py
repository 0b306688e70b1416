"""The opening story: gentle, curious, a little comic. F major, an
oom-pah of pizzicato strings, a flute tune, a tiptoeing clarinet with a
cheeky borrowed minor chord, a bassoon and a celesta."""

from .. import instruments as ins
from ..sequencer import Song, progression, comp, bassline

NAME = 'greeting'

VAMP = 'F:4 C7:4'
A = 'F:4 Dm:4 Gm7:4 C7:4 F:4 Dm:4 Gm7:2 C7:2 F:4'
A_END = 'F:4 Dm:4 Gm7:4 C7:4 F:4 Dm:4 Gm7:2 C7:2 F:2 C7:2'
B = 'Bb:4 Bbm:4 F/A:4 D7:4 Gm:4 C7:4 Am7:2 D7:2 Gm7:2 C7:2'
C = 'Bb:4 C:4 Am:4 Dm:4 Gm7:4 C7:4 Fmaj7:4 C7:4'

TUNE = ('C5:0.5 F5 A5:1 G5:0.5 F5 C5:1 D5:0.5 F5 A5:1 r:0.5 A5 G5 A5 '
        'G5:1 F5:0.5 E5 D5:1 Bb4:1 C5:1.5 D5:0.5 E5:1 G5:1 '
        'C5:0.5 F5 A5:1 G5:0.5 F5 C6:1 D6:0.5 C6 A5:1 F5:0.5 G5 A5:1 '
        'Bb5:1 G5:1 E5:1 C5:1 ')
TUNE_END = 'F5:2 r:1 C5:0.5 r:0.5'
TUNE_TURN = 'F5:2 E5:1 G5:1'
CURIOUS = ('D5:0.5 r F5 r Bb5:1 A5:0.5 G5 Db5:0.5 r F5 r Bb5:1 Ab5:0.5 F5 '
           'A5:1.5 G5:0.5 F5:1 C5:1 F#5:1 A5:1 D6:1 C6:1 '
           'Bb5:1.5 A5:0.5 G5:1 D5:1 E5:1 G5:1 Bb5:1 G5:1 '
           'A5:1 C6:0.5 A5:0.5 F#5:1 D5:1 G5:1 Bb5:1 E5:1 C5:1')
WONDER = ('F5:1 G5:0.5 A5 Bb5:1 D6:1 C6:1.5 Bb5:0.5 A5:1 G5:1 '
          'E5:1 A5:0.5 C6 E6:1 C6:1 D6:2 A5:1 F5:1 '
          'G5:1 Bb5:0.5 D6 F6:1 D6:1 E6:1 C6:1 Bb5:1 G5:1 '
          'A5:1.5 G5:0.5 F5:1 E5:1 G5:1 Bb5:1 C6:1 E5:1')

OOM = [(0, 0.5, 'r'), (2, 0.5, '5')]
PAH = [(1, 0.3), (3, 0.3)]


def build():
    s = Song(NAME, 56162, intro_beats=104, body_beats=64, wet=0.24,
             room={'length': 2.2, 't60': 1.7})
    low = s.part('pizz bass', ins.pizz, pan=-0.1, gain=0.9, reverb=0.15)
    pah = s.part('pizz chords', ins.pizz, pan=0.3, gain=1.4, reverb=0.25,
                 spread=0.2)
    bsn = s.part('bassoon', ins.bassoon, pan=-0.25, gain=0.22, reverb=0.2)
    flute = s.part('flute', ins.flute, pan=0.15, gain=0.24, reverb=0.35)
    clar = s.part('clarinet', ins.clarinet, pan=-0.2, gain=0.2, reverb=0.3)
    cel = s.part('celesta', ins.celesta, pan=0.35, gain=0.3, reverb=0.4)
    glock = s.part('glock', ins.glock, pan=0.4, gain=0.12, reverb=0.4)
    ep = s.part('epiano', ins.epiano, pan=-0.3, gain=0.12, reverb=0.35)
    perc = s.part('perc', None, gain=0.25, reverb=0.15, is_drum=True)

    vamp, a, a_end = progression(VAMP), progression(A), progression(A_END)
    b, c = progression(B), progression(C)
    intro = vamp + a + b + a_end
    body = c + a_end

    bassline(low, 0, intro, OOM, low=41)
    bassline(low, 104, body, OOM, low=41)
    _, v = comp(pah, 0, intro, 60, 74, 3, rhythm=PAH, vel=0.5)
    comp(pah, 104, body, 60, 74, 3, rhythm=PAH, vel=0.5, prev=v)

    # bassoon joins for the curious part and the body, doubling the oom
    bassline(bsn, 40, b, [(0, 0.6, 'r'), (1.5, 0.4, '5'), (2, 0.6, 'r'),
                          (3, 0.5, 'n')], low=41)
    bassline(bsn, 104, c, [(0, 0.6, 'r'), (1.5, 0.4, '5'), (2, 0.6, 'r'),
                           (3, 0.5, 'n')], low=41)
    _, v = comp(ep, 40, b, 57, 70, 3, vel=0.5)
    comp(ep, 104, c, 57, 70, 3, vel=0.5, prev=v)

    assert flute.melody(8, TUNE + TUNE_END, vel=0.7) == 40
    assert clar.melody(40, CURIOUS, vel=0.7) == 72
    assert clar.melody(72, TUNE + TUNE_TURN, vel=0.65) == 104
    flute.melody(72, TUNE + TUNE_TURN, vel=0.45, transpose=12)
    assert cel.melody(104, WONDER, vel=0.7) == 136
    flute.melody(104, WONDER, vel=0.45, transpose=-12)
    assert flute.melody(136, TUNE + TUNE_TURN, vel=0.7) == 168
    glock.melody(136, TUNE + TUNE_TURN, vel=0.6, transpose=12)

    perc.drums(0, 2, {'block': '----x-------x---'})
    perc.drums(8, 8, {'block': '----x-------x---',
                      'lblock': '--------------o-'})
    perc.drums(40, 8, {'shaker': 'g-o-g-o-g-o-g-o-',
                       'block': '----x-------x---'})
    perc.drums(72, 8, {'block': '----x-------x---',
                       'softkick': 'o-------o-------'})
    perc.drums(104, 16, {'shaker': 'g-o-g-o-g-o-g-o-',
                         'softkick': 'x-------x-------',
                         'block': '----x-------x--o'})
    return s
