"""The sound effects. Each builder returns a stereo buffer; EFFECTS gives
the peak each one is normalised to (quiet footsteps, bright menu sounds, a
loud cannon that still leaves room for three overlapping shots), so the
fixed playback volumes of the game balance them."""

import numpy as np

from . import drums
from . import instruments as ins
from .dsp import (SR, lowpass, highpass, bandpass, seconds,
                 time_axis, noise, fade_tail, reverb_ir,
                 convolve_stereo_send, midi_hz, wavetable, square_weight,
                 table_osc, formant_weight, VOWELS)


def _stereo(x, width=0.0):
    return np.stack([x, x], axis=1)


def _place(buf, x, at):
    s = seconds(at)
    seg = x[:max(0, len(buf) - s)]
    if len(seg) < len(x):
        seg = fade_tail(seg.copy(), 30)
    buf[s:s + len(seg)] += seg
    return buf


def _room(x, wet, length=1.2, t60=0.9, total=None):
    ir = reverb_ir(length=length, t60=t60, damp=0.5, predelay=0.01, seed=11)
    rev = convolve_stereo_send(x, ir) * wet
    out = rev.copy()
    out[:len(x)] += _stereo(x)
    if total is not None:
        out = fade_tail(out[:seconds(total)], 150)
    return out


def _tone(f, dur, decay, kind='square', fc=5000.0):
    n = seconds(dur)
    t = time_axis(n)
    if kind == 'square':
        x = table_osc(wavetable(f, square_weight(fc)), f, n)
    else:
        x = np.sin(2 * np.pi * f * t)
    return fade_tail(x * np.minimum(t / 0.002, 1) * np.exp(-t / decay))


def step():
    """Soft sole on a wooden floor: a dull knock and a faint scuff."""
    n = seconds(0.11)
    t = time_axis(n)
    knock = lowpass(noise(n), 450, 2) * np.exp(-t / 0.018) * 3.0
    knock += np.sin(2 * np.pi * 95 * t) * np.exp(-t / 0.02) * 0.6
    scuff = bandpass(noise(n), 1500, 5000) * np.exp(-t / 0.012) * 0.15
    return _stereo(fade_tail(knock + scuff))


def roofstep():
    """A shoe on gravel-strewn concrete: a harder knock and a crunch of
    little grains."""
    n = seconds(0.19)
    t = time_axis(n)
    rng = np.random.default_rng(5)
    knock = lowpass(noise(n), 700, 2) * np.exp(-t / 0.014) * 2.2
    grains = np.zeros(n)
    for _ in range(26):
        at = int(rng.uniform(0, 0.12) * SR)
        ln = int(rng.uniform(0.002, 0.006) * SR)
        g = noise(ln) * rng.uniform(0.3, 1.0) * np.hanning(ln)
        grains[at:at + ln] += g
    crunch = bandpass(grains, 1800, 7000) * np.exp(-t / 0.06) * 1.2
    return _stereo(fade_tail(knock + crunch))


def ok():
    buf = np.zeros(seconds(0.35))
    _place(buf, _tone(midi_hz(88), 0.2, 0.06), 0.0)
    _place(buf, _tone(midi_hz(95), 0.3, 0.09), 0.06)
    _place(buf, _tone(midi_hz(100), 0.3, 0.08, 'sine') * 0.5, 0.06)
    return _room(buf, 0.15, total=0.5)


def select():
    x = _tone(midi_hz(91), 0.05, 0.018, 'square', 4000) * 0.8
    x += _tone(midi_hz(103), 0.05, 0.01, 'sine') * 0.3
    return _stereo(x)


def cancel():
    buf = np.zeros(seconds(0.3))
    _place(buf, _tone(midi_hz(83), 0.12, 0.04, 'square', 2500), 0.0)
    _place(buf, _tone(midi_hz(76), 0.2, 0.06, 'square', 2000), 0.07)
    return _room(buf, 0.12, total=0.45)


def item():
    """A bright chime: a quick rising major arpeggio with a sparkle."""
    buf = np.zeros(seconds(1.9))
    for i, m in enumerate((84, 88, 91, 96)):
        _place(buf, ins.glock(midi_hz(m), 0.2, 0.9) * (0.8 + 0.1 * i),
               0.055 * i)
    _place(buf, ins.celesta(midi_hz(103), 0.3, 0.8) * 0.5, 0.22)
    _place(buf, ins.celesta(midi_hz(108), 0.3, 0.8) * 0.35, 0.28)
    return _room(fade_tail(buf, 300), 0.25, total=2.0)


def pause_start():
    """Falling two-step chime: the world holds its breath."""
    buf = np.zeros(seconds(0.45))
    _place(buf, ins.vibes(midi_hz(84), 0.1, 0.8) * 0.9, 0.0)
    _place(buf, ins.vibes(midi_hz(79), 0.1, 0.8), 0.08)
    _place(buf, ins.vibes(midi_hz(72), 0.2, 0.8), 0.16)
    return _room(fade_tail(buf, 60), 0.2, total=0.7)


def pause_end():
    buf = np.zeros(seconds(0.45))
    _place(buf, ins.vibes(midi_hz(72), 0.1, 0.8) * 0.9, 0.0)
    _place(buf, ins.vibes(midi_hz(79), 0.1, 0.8), 0.08)
    _place(buf, ins.vibes(midi_hz(84), 0.2, 0.8), 0.16)
    return _room(fade_tail(buf, 60), 0.2, total=0.7)


def door():
    """A sliding classroom door: wheels rumbling along the rail, a rattle of
    the glass, and the bump of the door against its frame."""
    dur = 0.75
    n = seconds(dur)
    t = time_axis(n)
    rng = np.random.default_rng(8)
    travel = 0.55
    env = np.clip(t / 0.06, 0, 1) * np.clip((travel - t) / 0.05, 0, 1)
    roll = 0.6 + 0.4 * np.sin(2 * np.pi * (38 + 20 * t) * t) + \
        0.2 * lowpass(rng.standard_normal(n), 60)
    rumble = bandpass(noise(n), 120, 900) * roll * env * 1.6
    rattle = bandpass(noise(n), 2500, 6000) * (
        np.sin(2 * np.pi * 23 * t) > 0.7) * env * 0.25
    bump = np.zeros(n)
    s = seconds(travel - 0.01)
    tb = t[:n - s]
    bump[s:] = (lowpass(noise(n - s), 500) * np.exp(-tb / 0.03) * 2.5 +
                np.sin(2 * np.pi * 140 * tb) * np.exp(-tb / 0.05))
    return _room(fade_tail(rumble + rattle + bump), 0.12, total=dur + 0.3)


def stairs():
    """Five quick steps on hard stairs, each a little further away."""
    buf = np.zeros(seconds(1.25))
    one = step()[:, 0]
    hard = roofstep()[:, 0]
    for i in range(5):
        x = lowpass(hard, 2500) * 0.35
        x[:len(one)] += one * 0.8
        _place(buf, x * (1.0 - 0.12 * i), 0.02 + 0.22 * i)
    return _room(buf, 0.3, length=1.0, t60=0.7, total=1.4)


def taihou():
    """A cannon: a sub-heavy blast, a crack, and a long rolling tail."""
    dur = 3.2
    n = seconds(dur)
    t = time_axis(n)
    freq = 28 + 70 * np.exp(-t / 0.08)
    boom = np.sin(2 * np.pi * np.cumsum(freq) / SR) * np.exp(-t / 0.3) * 1.4
    blast = lowpass(noise(n), 1800, 2) * np.exp(-t / 0.12) * 1.4
    crack = highpass(noise(n), 2500) * np.exp(-t / 0.015) * 0.8
    rumble = lowpass(noise(n), 220, 2) * np.exp(-t / 1.1) * 1.6
    rumble *= np.minimum(t / 0.05, 1)
    x = np.tanh(2.5 * (boom + blast + crack + rumble))
    x = fade_tail(x, 300)
    return _room(x, 0.35, length=2.5, t60=2.2, total=dur + 0.5)


def _voice(f0_curve, vowel_mix, n):
    """A short sung syllable: per-sample pitch, two vowel tables blended."""
    f_mid = float(np.mean(f0_curve))
    va, vb = vowel_mix
    ta = wavetable(f_mid, formant_weight(VOWELS[va]))
    tb = wavetable(f_mid, formant_weight(VOWELS[vb]))
    a = table_osc(ta, f0_curve, n)
    b = table_osc(tb, f0_curve, n)
    blend = np.clip(np.arange(n) / (0.07 * SR), 0, 1)
    return a * (1 - blend) + b * blend


def tsumugi():
    """Her leitmotif: a cheerful celesta turn over a plucked chord, and a
    small formant voice saying "yosh!" on top."""
    buf = np.zeros(seconds(2.2))
    motif = [(79, 0.0), (84, 0.12), (88, 0.24), (86, 0.36), (91, 0.5)]
    for m, at in motif:
        _place(buf, ins.celesta(midi_hz(m), 0.2, 0.8) * 0.55, at)
    for m in (60, 64, 67, 72):
        _place(buf, ins.guitar(midi_hz(m), 0.8, 0.6) * 0.25, 0.5)
    n = seconds(0.22)
    t = time_axis(n)
    f0 = 420 + 140 * np.clip(t / 0.12, 0, 1) - 60 * np.clip(
        (t - 0.12) / 0.1, 0, 1)
    v = _voice(f0, ('i', 'o'), n) * np.clip(t / 0.02, 0, 1) * np.clip(
        (0.22 - t) / 0.05, 0, 1)
    sh_n = seconds(0.16)
    ts = time_axis(sh_n)
    sh = bandpass(noise(sh_n), 2500, 7000) * np.sin(np.pi * ts / 0.16) * 0.35
    syl = np.concatenate([v * 0.8, sh])
    _place(buf, syl, 0.02)
    return _room(fade_tail(buf, 400), 0.22, total=2.4)


def metarugia():
    """Death mode: a struck steel plate, a dissonant brass fall and an alarm
    pulse."""
    dur = 2.0
    buf = np.zeros(seconds(dur))
    n = seconds(1.8)
    t = time_axis(n)
    clang = np.zeros(n)
    for r, a, d in ((1.0, 1.0, 0.9), (2.41, 0.7, 0.6), (3.87, 0.5, 0.4),
                    (5.12, 0.4, 0.3), (6.93, 0.3, 0.2), (8.6, 0.2, 0.12)):
        clang += a * np.sin(2 * np.pi * 311 * r * t) * np.exp(-t / d)
    clang += highpass(noise(n), 3000) * np.exp(-t / 0.02) * 0.6
    _place(buf, fade_tail(clang, 300) * 0.7, 0.0)
    for m in (48, 54, 61):
        _place(buf, ins.brass(midi_hz(m), 0.7, 1.0) * 0.3, 0.0)
    for k in range(3):
        x = _tone(midi_hz(93 - k), 0.09, 0.05, 'square', 6000) * 0.35
        _place(buf, x, 0.35 + 0.14 * k)
    _place(buf, drums.taiko(1.0) * 0.6, 0.0)
    return _room(fade_tail(buf, 200), 0.3, length=2.0, t60=1.6,
                 total=dur + 0.4)


def detected():
    """Caught: an orchestral hit on a dissonant chord with a shrill rising
    sting over it."""
    dur = 1.6
    buf = np.zeros(seconds(dur))
    for m in (50, 56, 62, 63, 68):
        _place(buf, ins.brass(midi_hz(m), 0.35, 1.0) * 0.25, 0.0)
        _place(buf, ins.stab(midi_hz(m + 12), 0.3, 1.0) * 0.15, 0.0)
    n = seconds(0.35)
    t = time_axis(n)
    f = 1400 * 2 ** (t * 2.0)
    sting = table_osc(wavetable(1800, square_weight(7000)), f, n)
    sting *= np.clip(t / 0.01, 0, 1) * np.exp(-t / 0.15) * 0.35
    _place(buf, sting, 0.0)
    _place(buf, drums.timpani(1.0, 73.4) * 0.7, 0.0)
    _place(buf, drums.crash(1.0) * 0.35, 0.0)
    return _room(fade_tail(buf, 250), 0.3, length=1.6, t60=1.3,
                 total=dur + 0.3)


EFFECTS = {
    'detected': (detected, 0.89), 'step': (step, 0.45),
    'roofstep': (roofstep, 0.5), 'ok': (ok, 0.6), 'select': (select, 0.45),
    'cancel': (cancel, 0.55), 'item': (item, 0.7),
    'pause_start': (pause_start, 0.6), 'pause_end': (pause_end, 0.6),
    'door': (door, 0.75), 'stairs': (stairs, 0.7), 'taihou': (taihou, 0.45),
    'tsumugi': (tsumugi, 0.75), 'metarugia': (metarugia, 0.89),
}
