#!/usr/bin/python3
"""Builds every sound of the game from our own synthesizer and sequencer.

    /usr/bin/python3 -m tools.content.sound.make_sounds            # all
    /usr/bin/python3 -m tools.content.sound.make_sounds --effects  # se/ only
    /usr/bin/python3 -m tools.content.sound.make_sounds op jazz    # some

Writes game/GameData/Sound/*.ogg (music) and game/GameData/Sound/se/*.ogg
(effects), 44100 Hz stereo Vorbis. Each file is decoded again afterwards and
measured: length, peak, RMS and, for music, the loop seam (the step between
the last sample and the loop start sample against the steps around it).
--spectrogram DIR also writes a picture of each music file there.
Needs numpy, PIL and vorbis-tools (oggenc, oggdec).
"""

import argparse
import os
import sys
import time
import zlib

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))

from . import audio_io
from . import effects
from . import sequencer
from . import songs
from .dsp import SR, RNG, loudness, soft_limit

SOUND_DIR = os.path.normpath(os.path.join(HERE, '..', '..', '..', 'game',
                                          'GameData', 'Sound'))
MUSIC_QUALITY = 3
EFFECT_QUALITY = 4
# Music loudness before the limiter (K-weighted, see dsp.loudness), so
# that every track sits at the same level under the game's fixed volume.
MUSIC_LOUDNESS = -16.0


def reseed(name):
    """Every sound draws its noise and humanising from a generator seeded
    by its own name, so it comes out the same whatever else is built."""
    fresh = np.random.default_rng(zlib.crc32(name.encode()))
    RNG.bit_generator.state = fresh.bit_generator.state


def build_effect(name, out_dir):
    reseed(name)
    fn, peak = effects.EFFECTS[name]
    x = fn()
    x = x / np.abs(x).max() * peak
    path = os.path.join(out_dir, name + '.ogg')
    audio_io.encode(x, path, EFFECT_QUALITY)
    y = audio_io.decode(path)
    print('se/%-12s %6.3f s  %6d bytes  peak %6.1f dB  rms %6.1f dB' %
          (name, len(y) / SR, os.path.getsize(path),
           audio_io.db(np.abs(y).max()), audio_io.db(np.sqrt(np.mean(y**2)))))


def master(song, mix):
    gain_db = MUSIC_LOUDNESS - loudness(mix)
    mix = mix * (10 ** (gain_db / 20.0) * song.level)
    return soft_limit(mix, knee=0.65, ceiling=0.87)


def build_song(name, out_dir, spectro_dir, show_parts):
    t0 = time.time()
    reseed(name)
    song = songs.SONGS[name]()
    mix = master(song, song.render())
    path = os.path.join(out_dir, song.name + '.ogg')
    for _ in range(4):
        audio_io.encode(mix, path, MUSIC_QUALITY)
        y = audio_io.decode(path)
        peak = np.abs(y).max()
        if peak < 0.97:
            break
        # The codec's ringing overshoots sharp attacks; take the whole
        # track down a little rather than let the decoder clip.
        mix = mix * (0.95 / peak)
    ok_len = 'ok' if len(y) == song.length else 'LENGTH MISMATCH'
    jump, p99, med = audio_io.seam_jump(y, len(y), song.loop_start)
    first = audio_io.entry_jump(y, song.loop_start)
    match = audio_io.approach_match(y, len(y), song.loop_start)
    # A player that floors ms * 44100 / 1000 lands one sample early on some
    # tracks; the sample there is the copy of the last one, so it only
    # repeats a sample.
    floor_ls = song.loop_ms * SR // 1000
    floored = float(np.abs(y[floor_ls] - y[-1]).max()) if floor_ls != \
        song.loop_start else jump
    print('%-10s %6.2f s (%d samples, %s)  loop %d  %5.1f bpm  %7d bytes'
          '  peak %5.1f dB  rms %5.1f dB  loud %5.1f  seam %.4f (first pass %.4f, 99%% %.4f,'
          ' median %.4f, approaches %.0f dB apart; floored start %d: %.4f)'
          '  [%.0f s]' %
          (song.name, len(y) / SR, len(y), ok_len, song.loop_start, song.bpm,
           os.path.getsize(path), audio_io.db(np.abs(y).max()),
           audio_io.db(np.sqrt(np.mean(y ** 2))), loudness(y), jump, first, p99, med, match,
           floor_ls, floored,
           time.time() - t0))
    problems = []
    if len(y) != song.length:
        problems.append('decoded length %d, wanted %d' % (len(y), song.length))
    # A click is a step at the seam far beyond both what the first pass
    # steps into the loop start and what neighbouring samples do.
    if jump > max(2.0 * first, p99) + 0.02:
        problems.append('seam step %.4f looks like a click' % jump)
    if problems:
        sys.exit('%s: %s' % (song.name, '; '.join(problems)))
    if show_parts:
        for pname, beat, note, sym in sequencer.clashes(song):
            print('           rub: %s beat %g note %d over %s' %
                  (pname, beat, note, sym))
        total = sum(song.part_rms.values())
        print('           parts: ' + '  '.join(
            '%s %.0f%%' % (k, 100 * v / total)
            for k, v in song.part_rms.items()))
    if spectro_dir:
        os.makedirs(spectro_dir, exist_ok=True)
        audio_io.spectrogram_png(y, os.path.join(spectro_dir,
                                                 name + '.png'))
        n = 2 * SR
        seam = np.concatenate([y[-n:], y[song.loop_start:song.loop_start +
                                         n]])
        audio_io.spectrogram_png(seam, os.path.join(spectro_dir,
                                                    name + '_seam.png'),
                                 seconds_per_px=0.005)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('names', nargs='*', help='effects or songs to build')
    ap.add_argument('--effects', action='store_true', help='effects only')
    ap.add_argument('--music', action='store_true', help='music only')
    ap.add_argument('--spectrogram', metavar='DIR')
    ap.add_argument('--parts', action='store_true',
                    help='print each part\'s share of the level')
    args = ap.parse_args()
    se_dir = os.path.join(SOUND_DIR, 'se')
    os.makedirs(se_dir, exist_ok=True)
    names = args.names
    if not names:
        names = []
        if not args.music:
            names += list(effects.EFFECTS)
        if not args.effects:
            names += list(songs.SONGS)
    for name in names:
        if name in effects.EFFECTS:
            build_effect(name, se_dir)
        elif name in songs.SONGS:
            build_song(name, SOUND_DIR, args.spectrogram, args.parts)
        else:
            sys.exit('unknown sound: %s' % name)


if __name__ == '__main__':
    main()
