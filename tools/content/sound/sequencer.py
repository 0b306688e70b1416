"""A small sequencer: songs made of parts, parts made of notes placed in
beats, rendered to a stereo buffer whose loop is seamless.

Timing: a looping song fixes its samples per beat from the loop start, so
the intro of `intro_beats` ends exactly on the loop start sample
(round(ms * 44.1)). The body follows; whatever rings past the end of the
body (release tails, reverb, echoes) is added back onto the samples from
the loop start on, which is what the listener hears after the jump.
"""

import itertools
from fractions import Fraction

import numpy as np

from . import drums
from .dsp import (SR, RNG, seconds, midi_hz, pan_gains, reverb_ir,
                 convolve_stereo_send, echo)

NOTE_BASE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def pitch(name):
    """'C4' is 60, 'F#3' 54, 'Bb2' 46."""
    if isinstance(name, (int, np.integer)):
        return int(name)
    letter = name[0].upper()
    rest = name[1:]
    acc = 0
    while rest and rest[0] in '#b':
        acc += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return NOTE_BASE[letter] + acc + 12 * (int(rest) + 1)


QUALITIES = {
    '': [0, 4, 7], 'm': [0, 3, 7], '5': [0, 7], '7': [0, 4, 7, 10],
    'm7': [0, 3, 7, 10], 'maj7': [0, 4, 7, 11], 'mmaj7': [0, 3, 7, 11],
    '9': [0, 4, 7, 10, 14], 'm9': [0, 3, 7, 10, 14],
    'maj9': [0, 4, 7, 11, 14], 'add9': [0, 4, 7, 14], 'madd9': [0, 3, 7, 14],
    'sus2': [0, 2, 7], 'sus4': [0, 5, 7], '7sus4': [0, 5, 7, 10],
    'dim': [0, 3, 6], 'dim7': [0, 3, 6, 9], 'm7b5': [0, 3, 6, 10],
    'aug': [0, 4, 8], '6': [0, 4, 7, 9], 'm6': [0, 3, 7, 9],
    '7b9': [0, 4, 7, 10, 13], '13': [0, 4, 10, 14, 21], 'm11': [0, 3, 7, 10,
                                                                  14, 17],
    '69': [0, 4, 7, 9, 14],
}


class Chord:

    def __init__(self, symbol):
        self.symbol = symbol
        body, _, bass = symbol.partition('/')
        i = 1
        while i < len(body) and body[i] in '#b' and not body[i:].startswith(
                'b5'):
            i += 1
        self.root = pitch(body[:i] + '0') % 12
        self.intervals = QUALITIES[body[i:]]
        self.bass = pitch(bass + '0') % 12 if bass else self.root

    def pcs(self):
        return [(self.root + iv) % 12 for iv in self.intervals]

    def bass_note(self, low):
        """The bass pitch class placed at or just above `low`."""
        return low + (self.bass - low) % 12

    def tone(self, degree, low):
        """Chord member counted from the root (0 root, 1 third...) above low."""
        iv = self.intervals[degree % len(self.intervals)]
        return low + (self.root + iv - low) % 12 + 12 * (
            degree // len(self.intervals))


def voicings(chord, lo, hi, count):
    """Every close-enough spread of `count` chord tones inside lo..hi that
    holds the chord's essential tones (all but the fifth when voices are
    short); only the root and the fifth may be doubled."""
    pcs = chord.pcs()
    fifth = (chord.root + 7) % 12
    essential = [p for p in pcs if p != fifth or len(pcs) <= count]
    essential = essential[:count]
    doubles = {chord.root, fifth}
    pool = [p for p in range(lo, hi + 1) if p % 12 in pcs]
    out = []
    for combo in itertools.combinations(pool, count):
        got = [p % 12 for p in combo]
        if any(e not in got for e in essential):
            continue
        if any(got.count(g) > 1 and g not in doubles for g in set(got)):
            continue
        gaps = np.diff(combo)
        if len(gaps) and (gaps[1:].max(initial=0) > 9 or gaps[0] > 12):
            continue
        out.append(list(combo))
    return out


def lead_voices(chord, prev, lo, hi, count):
    """The voicing nearest the previous one: smooth voice leading."""
    cands = voicings(chord, lo, hi, count)
    centre = (lo + hi) / 2.0

    def spread(v):
        return 0.25 * (v[-1] - v[0])

    if prev is None:
        return min(cands, key=lambda v: abs(np.mean(v) - centre) + spread(v))
    return min(cands, key=lambda v: sum(abs(a - b) for a, b in zip(v, prev))
               + 0.3 * abs(np.mean(v) - centre) + spread(v))


def _num(s):
    return float(Fraction(s))


class Part:

    def __init__(self, song, name, inst, pan=0.0, gain=1.0, reverb=0.2,
                 spread=0.0, swing=0.0, humanize=0.004, echo_fx=None,
                 is_drum=False, vel_curve=1.4):
        self.song = song
        self.name = name
        self.inst = inst
        self.pan = pan
        self.gain = gain
        self.reverb = reverb
        self.spread = spread
        self.swing = swing
        self.humanize = humanize
        self.echo_fx = echo_fx
        self.is_drum = is_drum
        self.vel_curve = vel_curve
        self.notes = []

    def add(self, beat, length, note, vel=0.8):
        self.notes.append((float(beat), float(length), note, float(vel)))

    def melody(self, beat, text, vel=0.8, transpose=0):
        """Tokens 'E5:1', 'r:0.5', 'C5' (same length as before), 'C5+E5:2'
        (dyad), '-:1' (hold the previous note longer), '!' accent, '?'
        ghost. Returns the beat after the last token."""
        length = 1.0
        last = []
        self.tune_from = min(getattr(self, 'tune_from', len(self.notes)),
                             len(self.notes))
        for tok in text.split():
            v = vel
            if tok.endswith('!'):
                v, tok = min(vel * 1.2, 1.0), tok[:-1]
            elif tok.endswith('?'):
                v, tok = vel * 0.6, tok[:-1]
            name, _, dur = tok.partition(':')
            if dur:
                length = _num(dur)
            if name == 'r':
                last = []
            elif name == '-':
                for idx in last:
                    b, l, p, vv = self.notes[idx]
                    self.notes[idx] = (b, l + length, p, vv)
            else:
                last = []
                for nm in name.split('+'):
                    last.append(len(self.notes))
                    self.add(beat, length, pitch(nm) + transpose, v)
            beat += length
        return beat

    def drums(self, beat, bars, patterns, steps=16, bar_beats=4):
        """patterns: {'kick': 'x---x---', ...}; x hit, X accent, o soft,
        g ghost, - rest; spaces are ignored."""
        levels = {'x': 0.85, 'X': 1.0, 'o': 0.55, 'g': 0.3}
        for bar in range(bars):
            for name, pat in patterns.items():
                pat = pat.replace(' ', '')
                step = bar_beats / len(pat)
                for i, ch in enumerate(pat):
                    if ch in levels:
                        self.add(beat + bar * bar_beats + i * step, step,
                                 name, levels[ch])
        return beat + bars * bar_beats


class Song:

    def __init__(self, name, loop_ms, intro_beats, body_beats, bpm=None,
                 bar_beats=4, tail=6.0, room=None, wet=0.25, level=1.0,
                 seam_fade=0.12):
        self.name = name
        self.loop_ms = loop_ms
        self.bar_beats = bar_beats
        self.loop_start = int(round(loop_ms * 44.1))
        if loop_ms > 0:
            self.spb = self.loop_start / float(intro_beats)
        else:
            self.spb = SR * 60.0 / bpm
        self.intro_beats = intro_beats
        self.body_beats = body_beats
        self.length = self.loop_start + int(round(body_beats * self.spb))
        self.tail = tail
        self.room = room or {}
        self.wet = wet
        self.level = level
        self.seam_fade = seam_fade
        self.parts = []
        self.chord_at = {}

    @property
    def bpm(self):
        return SR * 60.0 / self.spb

    def bar(self, n):
        """Beat where bar n (0-based, counted from the song start) begins."""
        return n * self.bar_beats

    def part(self, *args, **kw):
        p = Part(self, *args, **kw)
        self.parts.append(p)
        return p

    def sample_of(self, beat, swing):
        if swing:
            whole = np.floor(beat + 1e-9)
            frac = beat - whole
            if abs(frac - 0.5) < 1e-6:
                beat = whole + 0.5 + swing * (2.0 / 3.0 - 0.5)
            elif abs(frac - 0.75) < 1e-6:
                beat = whole + 0.75 + swing * (5.0 / 6.0 - 0.75)
        return beat * self.spb

    def render(self):
        """The whole track: the intro and the body are rendered apart. The
        body's tail is folded onto the loop start and whatever of it starts
        a hair early (humanised onsets) onto the end; the intro is cut at
        the loop start and its last moments cross into a copy of the body's
        last moments, so that both ways into the loop start (from the intro
        on the first pass, from the end on every later one) arrive from the
        same sound."""
        self.part_rms = {}
        cache = {}
        ls, end = self.loop_start, self.length
        stem = self._stem(cache, lambda b: b >= self.intro_beats)
        pre = min(ls, SR)
        early = stem[ls - pre:ls].copy()
        stem[:ls] = 0.0
        body = self.wrap(stem)
        body[end - pre:end] += early
        if ls == 0:
            return body
        intro = self._stem(cache, lambda b: b < self.intro_beats)
        w = min(seconds(self.seam_fade), ls)
        # The crossing is complete a little before the loop start, so the
        # last samples before it are the body's own.
        ramp = np.minimum(np.linspace(0.0, np.pi / 2 / 0.8, w),
                          np.pi / 2)[:, None]
        out = body.copy()
        out[:ls - w] += intro[:ls - w]
        out[ls - w:ls] += intro[ls - w:ls] * np.cos(ramp) + \
            body[end - w:end] * np.sin(ramp)
        return out

    def _stem(self, cache, wanted):
        n = self.length + int(self.tail * SR)
        dry = np.zeros((n, 2))
        send = np.zeros(n)
        for part in self.parts:
            notes = [nt for nt in part.notes if wanted(nt[0])]
            if not notes:
                continue
            buf = np.zeros((n, 2))
            for beat, length, note, vel in notes:
                start = self.sample_of(beat, part.swing)
                start += RNG.normal(0.0, part.humanize * SR)
                start = int(round(max(start, 0.0)))
                if start >= n:
                    continue
                if part.is_drum:
                    key = (part.name, note, round(vel, 2))
                    if key not in cache:
                        cache[key] = drums.KIT[note](vel)
                else:
                    dur = length * self.spb / SR
                    key = (part.name, note, round(dur, 3), round(vel, 1))
                    if key not in cache:
                        cache[key] = part.inst(midi_hz(note), dur, vel)
                sound = cache[key]
                if len(sound) and sound[0] != 0.0:
                    # A 1 ms ramp: no note starts on a step.
                    sound[:44] *= np.linspace(0.0, 1.0, len(sound[:44]))
                amp = vel ** part.vel_curve * (1 + RNG.normal(0, 0.04))
                pan = part.pan + (RNG.uniform(-part.spread, part.spread)
                                  if part.spread else 0.0)
                gl, gr = pan_gains(max(-1.0, min(1.0, pan)))
                seg = sound[:n - start] * amp
                buf[start:start + len(seg), 0] += seg * gl
                buf[start:start + len(seg), 1] += seg * gr
            buf *= part.gain
            if part.echo_fx:
                d, fb, mix = part.echo_fx
                delay = d * self.spb / SR
                e = echo(buf, delay, fb)[:n] * mix
                buf = buf + e
            dry += buf
            send += buf.sum(axis=1) * 0.5 * part.reverb
            self.part_rms[part.name] = self.part_rms.get(part.name, 0.0) + \
                float(np.sqrt(np.mean(buf ** 2)))
        ir = reverb_ir(**self.room)
        wet = convolve_stereo_send(send, ir)[:n] * self.wet
        return dry + wet

    def wrap(self, mix):
        """Fold what rings past the end back onto the loop start."""
        end = self.length
        tail = mix[end:]
        out = mix[:end].copy()
        pos = self.loop_start
        while len(tail):
            k = min(len(tail), end - pos)
            out[pos:pos + k] += tail[:k]
            tail = tail[k:]
            pos = self.loop_start
        return out


def progression(text):
    """'Am:4 F:4 C:2 G:2' -> [(Chord, beats)]"""
    out = []
    for tok in text.split():
        sym, _, beats = tok.partition(':')
        out.append((Chord(sym), _num(beats) if beats else 4.0))
    return out


def comp(part, beat, prog, lo, hi, count, rhythm=None, vel=0.6, prev=None):
    """Chords with voice leading. rhythm: list of (offset, length) in beats
    repeated over each chord's span; None holds the chord."""
    for chord, span in prog:
        part.song.chord_at[round(beat, 3)] = (span, chord)
        v = lead_voices(chord, prev, lo, hi, count)
        prev = v
        hits = rhythm(span) if callable(rhythm) else (
            rhythm if rhythm else [(0.0, span)])
        for off, ln in hits:
            if off >= span:
                continue
            for p in v:
                part.add(beat + off, min(ln, span - off), p, vel)
        beat += span
    return beat, prev


def arpeggio(part, beat, prog, lo, hi, count, order, step, length=None,
             vel=0.6, prev=None, accent=1.0):
    """Broken chords: `order` indexes the voicing (low to high) per step."""
    for chord, span in prog:
        part.song.chord_at[round(beat, 3)] = (span, chord)
        v = lead_voices(chord, prev, lo, hi, count)
        prev = v
        steps = int(round(span / step))
        for i in range(steps):
            idx = order[i % len(order)]
            if idx is None:
                continue
            note = v[idx % len(v)] + 12 * (idx // len(v))
            a = accent if i == 0 else 1.0
            part.add(beat + i * step, length or step, note, vel * a)
        beat += span
    return beat, prev


def bassline(part, beat, prog, pattern, low=36, vel=0.8, every=4.0):
    """pattern: list of (offset, length, degree) repeated every `every`
    beats; degree 'r' root (or slash bass), '5' fifth, '8' octave, '3'
    third, 'n' approach note into the next chord from a semitone below, or
    an int in semitones above the root. A chord shorter than the pattern
    keeps only the notes that fall inside it."""
    for idx, (chord, span) in enumerate(prog):
        root = chord.bass_note(low)
        nxt = prog[(idx + 1) % len(prog)][0].bass_note(low)
        reps = max(1, int(round(span / every)))
        width = span / reps
        for r in range(reps):
            for off, ln, deg in pattern:
                if off >= width:
                    continue
                if deg == 'r':
                    p = root
                elif deg == '5':
                    p = chord.tone(2, root) if len(
                        chord.intervals) > 2 else root + 7
                    p = root + ((p - root) % 12)
                elif deg == '8':
                    p = root + 12
                elif deg == '3':
                    p = root + (chord.intervals[1] % 12)
                elif deg == 'n':
                    p = nxt - 1
                else:
                    p = root + deg
                part.add(beat + r * width + off, min(ln, width - off), p,
                         vel)
        beat += span
    return beat


def walking(part, beat, prog, low=33, vel=0.75, seed=1):
    """Walking bass, a quarter per beat: root on the downbeat, chord tones
    and passing notes between, a chromatic approach into the next root."""
    rng = np.random.default_rng(seed)
    prev = None
    for idx, (chord, span) in enumerate(prog):
        root = chord.bass_note(low)
        if prev is not None and root - prev > 7:
            root -= 12
        nxt = prog[(idx + 1) % len(prog)][0].bass_note(low)
        beats = int(span)
        for b in range(beats):
            if b == 0:
                p = root
            elif b == beats - 1:
                p = nxt + (1 if rng.uniform() < 0.5 else -1)
            else:
                choices = [chord.tone(1, root), chord.tone(2, root),
                           root + 12 if rng.uniform() < 0.3 else
                           chord.tone(2, root), root + 2]
                p = choices[int(rng.integers(0, len(choices)))]
                while p > low + 19:
                    p -= 12
            accent = 0.9 if b % 2 == 0 else 0.8
            part.add(beat + b, 0.95, p, vel * accent)
            prev = p
        beat += span
    return beat


def clashes(song):
    """Tune notes that rub a semitone above a tone of the chord under them
    and last long or fall on a beat: the wrong notes a listener would hear.
    Returns (part, beat, note, chord) tuples."""
    starts = sorted(song.chord_at)
    out = []
    for part in song.parts:
        if part.is_drum or not hasattr(part, 'tune_from'):
            continue
        for beat, length, note, vel in part.notes:
            i = np.searchsorted(starts, beat + 1e-6) - 1
            if i < 0:
                continue
            span, chord = song.chord_at[starts[i]]
            if beat >= starts[i] + span:
                continue
            pcs = chord.pcs()
            pc = note % 12
            if pc in pcs:
                continue
            strong = abs(beat - round(beat)) < 1e-6
            if any((pc - c) % 12 == 1 for c in pcs) and (length >= 0.75 or
                                                          strong):
                out.append((part.name, beat, note, chord.symbol))
    return out
