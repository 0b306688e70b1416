"""A swinging stage track: a C minor blues at a quick walk. Upright bass
walking, brushes and ride, Rhodes-like piano comping the Charleston, a
vibraphone head and a clarinet chorus."""

from .. import instruments as ins
from ..sequencer import Song, progression, comp, walking

NAME = 'jazz'

BLUES = ('Cm7:4 Fm7:4 Cm7:4 Cm7:4 Fm7:4 Fm7:4 Cm7:4 Cm7:4 Ab7:4 G7:4 '
         'Cm7:4 Dm7b5:2 G7:2')

HEAD = ('G4:0.5 Bb4 C5 Eb5 G5:1 Eb5:1 F5:0.5 Eb5 C5 Ab4 F4:2 '
        'G4:0.5 Bb4 C5 Eb5 G5:0.5 Bb5 G5:1 Eb5:1.5 C5:0.5 r:2 '
        'Ab5:0.5 G5 F5 Eb5 C5:1 Ab4:1 B4:0.5 C5 Eb5 F5 Ab5:2 '
        'G5:1 Eb5:0.5 C5 G4:2 r:2 G4:0.5 Bb4 B4 C5 '
        'Eb5:1 Gb5:1 Eb5:0.5 C5 Ab4:1 D5:1 F5:1 B4:0.5 D5 G4:1 '
        'C5:1.5 Eb5:0.5 G5:1 C5:1 F5:1 Ab4:1 B4:1 D5:1')
SOLO = ('C5:0.5 D5 Eb5 F5 G5 Bb5 A5 G5 Ab5 G5 F5 Eb5 D5 C5 B4 C5 '
        'Eb5:1 r:0.5 G5 Bb5:1 G5:1 F#5:0.5 G5 Eb5 C5 G4:2 '
        'C6:0.5 Bb5 Ab5 F5 Eb5 C5 Ab4 C5 Eb5 F5 Ab5 C6 Eb6:2 '
        'D6:0.5 C6 Bb5 G5 F#5 F5 Eb5 C5 Bb4:1 C5:1 r:2 '
        'C6:0.5 Bb5 Ab5 Gb5 Eb5:1 C5:1 B4:0.5 D5 F5 Ab5 G5:1 D5:1 '
        'Eb5:0.5 D5 C5 G4 Bb4:1 C5:1 Ab4:1 F4:1 B4:1 D5:1')


def charleston(span):
    return [(0, 0.45), (1.5, 1.2)] if span >= 4 else [(0.5, 1.0)]


def build():
    s = Song(NAME, 20712, intro_beats=48, body_beats=96, wet=0.2,
             room={'length': 2.0, 't60': 1.4})
    bass = s.part('bass', ins.upright, gain=0.34, reverb=0.1, swing=1.0)
    keys = s.part('keys', ins.epiano, pan=-0.25, gain=0.15, reverb=0.3,
                  swing=1.0, spread=0.1)
    vib = s.part('vibes', ins.vibes, pan=0.25, gain=0.34, reverb=0.35,
                 swing=1.0)
    clar = s.part('clarinet', ins.clarinet, pan=0.15, gain=0.22, reverb=0.3,
                  swing=1.0)
    drum = s.part('drums', None, gain=0.3, reverb=0.2, is_drum=True,
                  swing=1.0, humanize=0.004)

    blues = progression(BLUES)
    walking(bass, 0, blues * 3, low=33, seed=3)
    _, v = comp(keys, 16, blues[4:], 55, 70, 4, rhythm=charleston, vel=0.55)
    _, v = comp(keys, 48, blues, 55, 70, 4, rhythm=charleston, vel=0.5,
                prev=v)
    comp(keys, 96, blues, 55, 70, 4, rhythm=lambda sp: [(0.5, 0.4),
                                                        (2.5, 1.0)]
         if sp >= 4 else [(0, 0.9)], vel=0.5, prev=v)

    assert vib.melody(48, HEAD, vel=0.75) == 96
    clar.melody(48, HEAD, vel=0.35, transpose=-12)
    assert clar.melody(96, SOLO, vel=0.75) == 144

    ride = {'ride': 'x---x-o-x---x-o-', 'hat': '----x-------x---',
            'swish': 'o-------o-------', 'softkick': 'g---g---g---g---'}
    drum.drums(0, 4, {'swish': 'x-------x-------', 'hat': '----x-------x---',
                      'brush': '----o-------o---'})
    drum.drums(16, 31, dict(ride, brush='------g-----g--g'))
    drum.drums(140, 1, dict(ride, brush='----g-g-o-o-x-x-'))
    return s
