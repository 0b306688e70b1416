"""Defeat. A minor, slow: a lonely piano over strings, a celesta echo of
the title's tune. The whole track loops from its first sample."""

from .. import instruments as ins
from ..sequencer import Song, progression, comp, bassline

NAME = 'game over'

PROG = 'Am:4 Fmaj7:4 Dm7:4 E7sus4:2 E7:2 Am/G:4 Fmaj7:4 Dm7:2 Bm7b5:2 E7:4'
# The last chord is let go half a beat early: the track loops from its
# very first sample, which is also where it starts from silence, so little
# may still be ringing when the end folds back onto the start.
LAST = 'E7:3.5'
SIGH = ('E5:2 D5:1 C5:1 C5:2 B4:1 A4:1 F4:1.5 A4:0.5 D5:1 C5:1 B4:3 G#4:1 '
        'A4:1.5 B4:0.5 C5:1 E5:1 A5:2 G5:1 E5:1 F5:1.5 E5:0.5 D5:1 B4:1 '
        'G#4:2 B4:1.5 r:0.5')
ECHO = 'r:4 A5:2 E5:2 r:4 G#5:4 r:4 C6:2 A5:2 r:4 B5:2 r:2'


def build():
    s = Song(NAME, 0, intro_beats=0, body_beats=32, bpm=66, wet=0.35,
             room={'length': 3.0, 't60': 2.6})
    piano = s.part('piano', ins.piano, pan=-0.1, gain=0.45, reverb=0.45)
    strings = s.part('strings', ins.strings, gain=0.14, reverb=0.5,
                     spread=0.5)
    bass = s.part('bass', ins.sub_bass, gain=0.16, reverb=0.1)
    cel = s.part('celesta', ins.celesta, pan=0.4, gain=0.14, reverb=0.6,
                 echo_fx=(1.5, 0.3, 0.4))
    prog = progression(PROG)
    held = prog[:-1] + progression(LAST)
    comp(strings, 0, held, 52, 69, 4, vel=0.6)
    comp(piano, 0, prog, 48, 62, 3, rhythm=[(0, 1), (1, 1), (2, 1), (3, 0.5)],
         vel=0.35)
    bassline(bass, 0, held, [(0, 3.5, 'r')], low=33)
    assert piano.melody(0, SIGH, vel=0.7) == 32
    assert cel.melody(0, ECHO, vel=0.6) == 32
    return s
