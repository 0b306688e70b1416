"""Title: the school at night. A minor, a celesta turning like a music box
over a dark pad, a piano tune and a string bridge."""

from .. import instruments as ins
from ..sequencer import Song, progression, comp, arpeggio, bassline

NAME = 'op'

INTRO = 'Am9:4 Fmaj7:4 Dm9:4 E7sus4:4 Am9:4 Fmaj7:4 Dm9:4 E7:4'
VERSE = 'Am:4 F:4 C:4 G:4 Am:4 F:4 Dm:4 E7:4'
BRIDGE = 'Dm7:4 G:4 Cmaj7:4 Am7:4 Fmaj7:4 G:4 E7sus4:4 E7:4'

TUNE = ('A4:1 C5:0.5 E5:0.5 A5:1.5 G5:0.5 F5:1 E5:0.5 D5:0.5 C5:2 '
        'E5:1 G5:0.5 E5:0.5 D5:1.5 C5:0.5 B4:1 D5:0.5 B4:0.5 G4:2 '
        'A4:1 C5:0.5 E5:0.5 A5:1.5 B5:0.5 C6:1 B5:0.5 A5:0.5 F5:2 '
        'F5:1 E5:0.5 D5:0.5 A5:1.5 F5:0.5 E5:3 G#4:1')
BRIDGE_TUNE = ('D5:2 F5:1 A5:1 G5:3 B4:1 C5:2 E5:1 G5:1 A5:3 E5:1 '
               'F5:1.5 E5:0.5 D5:1 C5:1 D5:1.5 C5:0.5 B4:1 G4:1 '
               'A4:2 B4:1 D5:1 E5:2 D5:1 B4:1')
HINT = 'E5:2 D5:1 C5:1 C5:3 r:1 F5:2 E5:1 D5:1 B4:2 G#4:2'


def build():
    s = Song(NAME, 21184, intro_beats=32, body_beats=64, wet=0.32,
             room={'length': 3.0, 't60': 2.6})
    pad = s.part('pad', ins.dark_pad, gain=0.22, reverb=0.5, spread=0.5)
    box = s.part('celesta', ins.celesta, pan=0.35, gain=0.2, reverb=0.45,
                 echo_fx=(0.75, 0.3, 0.35))
    bass = s.part('bass', ins.sub_bass, gain=0.24, reverb=0.05)
    piano = s.part('piano', ins.piano, pan=-0.15, gain=0.38, reverb=0.4)
    flute = s.part('flute', ins.flute, pan=-0.3, gain=0.22, reverb=0.55)
    strings = s.part('strings', ins.strings, pan=0.1, gain=0.2, reverb=0.5,
                     spread=0.4)
    bell = s.part('bell', ins.bell, pan=-0.5, gain=0.08, reverb=0.7)
    perc = s.part('perc', None, gain=0.25, reverb=0.2, is_drum=True,
                  humanize=0.003)

    intro = progression(INTRO)
    verse = progression(VERSE)
    bridge = progression(BRIDGE)
    body = verse + bridge

    _, v = comp(pad, 0, intro, 52, 72, 4, vel=0.7)
    comp(pad, 32, body, 52, 72, 4, vel=0.7, prev=v)

    up = [0, 1, 2, 3, 4, 3, 2, 1]
    arpeggio(box, 0, intro[:4], 64, 84, 4, [0, None, 2, None, 3, None, 1,
                                            None], 0.5, vel=0.6)
    arpeggio(box, 16, intro[4:], 64, 84, 4, up, 0.5, vel=0.6)
    arpeggio(box, 32, verse, 64, 84, 4, up, 0.5, vel=0.55)
    arpeggio(box, 64, bridge, 64, 84, 4, [0, 2, 1, 3, 2, 4, 3, 1], 0.5,
             vel=0.55)

    bassline(bass, 16, intro[4:], [(0, 3, 'r'), (3, 1, '8')], low=33)
    bassline(bass, 32, body, [(0, 2.5, 'r'), (2.5, 0.5, 'r'), (3, 1, '5')],
             low=33)

    assert flute.melody(16, HINT, vel=0.7) == 32
    assert piano.melody(32, TUNE, vel=0.75) == 64
    assert strings.melody(64, BRIDGE_TUNE, vel=0.7) == 96
    piano.melody(64, BRIDGE_TUNE, vel=0.45, transpose=-12)
    for b in (0, 16):
        bell.add(b, 2, 57, 0.7)
    bell.add(64, 2, 50, 0.6)

    perc.drums(16, 4, {'shaker': '--o---o---o---o-'})
    perc.drums(32, 8, {'shaker': 'g-o-g-o-g-o-g-o-',
                       'softkick': 'x-------x-------',
                       'rim': '------------o---'})
    perc.drums(64, 8, {'shaker': 'g-o-g-o-g-o-g-o-',
                       'softkick': 'x-------x--x----',
                       'rim': '----o-------o---'})
    return s
