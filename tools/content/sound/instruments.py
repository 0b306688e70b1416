"""Pitched instruments. Each takes (frequency in Hz, held length in seconds,
velocity 0..1) and returns a mono note including its release tail."""

import numpy as np

from .dsp import (SR, RNG, adsr, fade_tail, lowpass, bandpass,
                 highpass, wavetable, saw_weight, square_weight, table_osc,
                 sine, vibrato, formant_weight, VOWELS, seconds, time_axis,
                 noise)


def epiano(f, dur, vel, release=0.25, bright=1.0):
    """Two-operator FM tine piano: the modulation index falls quickly, so the
    attack barks and the body mellows; a faint high partial gives the tine."""
    decay = 1.6 * (220.0 / f) ** 0.35
    n_on = seconds(dur)
    n = n_on + seconds(release)
    t = time_axis(n)
    gate = adsr(n_on, 0.002, decay, 0.0, release, n)
    index = (0.4 + 1.8 * vel * bright) * np.exp(-t / 0.35) + 0.25
    mod = np.sin(2 * np.pi * f * t)
    body = np.sin(2 * np.pi * f * t + index * mod)
    tine = np.sin(2 * np.pi * f * 13.9 * t) * np.exp(-t / 0.05) * 0.12 * vel
    detune = np.sin(2 * np.pi * f * 1.003 * t) * 0.25
    out = (body + detune + tine) * gate
    return fade_tail(out)


def pluck(f, dur, vel, t60=1.2, bright=0.6, release=0.08):
    """Karplus-Strong string: a noise burst in a delay line that averages
    itself one period at a time (vectorised per period), then resampled to
    the exact pitch."""
    period = int(np.ceil(SR / f)) + 1
    f_loop = SR / (period + 0.5)
    n_on = seconds(dur)
    n = n_on + seconds(release)
    n_loop = int(n * f / f_loop) + period + 2
    burst = noise(period)
    burst = lowpass(burst, 800 + 9000 * bright * vel, 1)
    burst -= burst.mean()
    y = np.zeros(n_loop + period)
    y[:period] = burst
    g = 10 ** (-3.0 / (t60 * f_loop))
    k = 1
    while k * period < n_loop:
        a = k * period
        b = min(a + period, len(y))
        prev = y[a - period:b - period]
        prev1 = y[a - period - 1:b - period - 1] if a > period else \
            np.concatenate([[0.0], y[a - period:b - period - 1]])
        y[a:b] = g * 0.5 * (prev + prev1)
        k += 1
    src = np.arange(n) * (f / f_loop)
    out = np.interp(src, np.arange(len(y)), y)
    out *= adsr(n_on, 0.001, 10.0, 1.0, release, n)
    return fade_tail(out)


def pizz(f, dur, vel):
    return pluck(f, min(dur, 0.3), vel, t60=0.45, bright=0.35, release=0.06)


def guitar(f, dur, vel):
    return pluck(f, dur, vel, t60=2.2, bright=0.55, release=0.12)


def upright(f, dur, vel):
    """Plucked upright bass: a dark string plus a sine body and a thump."""
    n_on = seconds(dur)
    n = n_on + seconds(0.09)
    s = pluck(f, dur, vel, t60=1.6, bright=0.18, release=0.09)[:n]
    t = time_axis(n)
    body = np.sin(2 * np.pi * f * t) * np.exp(-t / 0.9) * 0.8
    thump = lowpass(noise(n), 300, 2) * np.exp(-t / 0.015) * 2.0
    out = (s * 0.9 + body + thump) * adsr(n_on, 0.003, 10, 1.0, 0.09, n)
    return fade_tail(out)


def synth_bass(f, dur, vel, fc=700.0, release=0.06):
    n_on = seconds(dur)
    n = n_on + seconds(release)
    tab_b = wavetable(f, saw_weight(fc * (0.6 + vel), 2))
    tab_d = wavetable(f, saw_weight(fc * 0.4, 2))
    t = time_axis(n)
    bright = np.exp(-t / 0.12)
    x = table_osc(tab_b, f, n) * bright + table_osc(tab_d, f, n) * (1 - bright)
    x += np.sin(2 * np.pi * f * t) * 0.7
    x *= adsr(n_on, 0.003, 0.5, 0.7, release, n)
    return fade_tail(x)


def sub_bass(f, dur, vel):
    n_on = seconds(dur)
    n = n_on + seconds(0.15)
    t = time_axis(n)
    x = np.sin(2 * np.pi * f * t) + 0.25 * np.sin(4 * np.pi * f * t)
    x = np.tanh(1.5 * x) * adsr(n_on, 0.01, 1.0, 0.8, 0.15, n)
    return fade_tail(x)


def _detuned(tab, f, n, cents=(-8.0, 0.0, 8.0), vib=None):
    out = np.zeros(n)
    for i, c in enumerate(cents):
        fr = f * 2 ** (c / 1200.0)
        if vib is not None:
            fr = vibrato(fr, n, rate=vib[0] + 0.3 * i, depth_cents=vib[1],
                         delay=0.0)
        out += table_osc(tab, fr, n, phase0=RNG.uniform())
    return out / len(cents)


def pad(f, dur, vel, fc=1800.0, attack=0.6, release=1.4):
    """Detuned saws through a gentle low-pass: the wide bed of chords."""
    n_on = seconds(dur)
    n = n_on + seconds(release)
    tab = wavetable(f, saw_weight(fc, 2))
    x = _detuned(tab, f, n, vib=(0.35, 6.0))
    x *= adsr(n_on, attack, 1.0, 0.85, release, n)
    return fade_tail(x)


def dark_pad(f, dur, vel):
    return pad(f, dur, vel, fc=700.0, attack=1.0, release=2.0)


def strings(f, dur, vel, fc=3200.0, attack=0.25, release=0.5):
    """A string section: three saws a few cents apart on one vibrato."""
    n_on = seconds(dur)
    n = n_on + seconds(release)
    tab = wavetable(f, saw_weight(fc, 2))
    fr = vibrato(f, n, rate=5.3, depth_cents=9.0, delay=0.3)
    x = (table_osc(tab, fr, n, RNG.uniform()) +
         table_osc(tab, fr * 1.003, n, RNG.uniform()) +
         table_osc(tab, fr * 0.9975, n, RNG.uniform())) / 3.0
    x *= adsr(n_on, attack, 1.0, 0.9, release, n)
    return fade_tail(x)


def stab(f, dur, vel):
    """Short bright string/brass hit for urgent music."""
    return strings(f, min(dur, 0.25), vel, fc=4500.0, attack=0.01,
                   release=0.18)


def brass(f, dur, vel, release=0.25):
    """Saw whose brightness swells with the attack, as a horn's does."""
    n_on = seconds(dur)
    n = n_on + seconds(release)
    dark = wavetable(f, saw_weight(700.0, 2))
    bright = wavetable(f, saw_weight(2600.0 + 1500 * vel, 2))
    fr = vibrato(f, n, rate=5.0, depth_cents=7.0, delay=0.35)
    t = time_axis(n)
    env = adsr(n_on, 0.05, 0.4, 0.75, release, n)
    mix = np.clip(env * 1.1, 0, 1) ** 1.5
    ph = RNG.uniform()
    x = table_osc(bright, fr, n, ph) * mix + table_osc(dark, fr, n, ph) * (
        1 - mix)
    x += table_osc(bright, fr * 1.004, n, ph + 0.3) * mix * 0.6
    x *= env
    return fade_tail(x)


def horn(f, dur, vel):
    """Mellow French-horn colour: the brass voice kept dark and slow."""
    n_on = seconds(dur)
    n = n_on + seconds(0.4)
    tab = wavetable(f, saw_weight(900.0, 3))
    fr = vibrato(f, n, rate=4.8, depth_cents=6.0, delay=0.4)
    x = table_osc(tab, fr, n, RNG.uniform()) + 0.5 * np.sin(
        2 * np.pi * np.cumsum(fr) / SR)
    x *= adsr(n_on, 0.12, 0.6, 0.85, 0.4, n)
    return fade_tail(x)


def clarinet(f, dur, vel, release=0.12):
    n_on = seconds(dur)
    n = n_on + seconds(release)
    tab = wavetable(f, square_weight(2400.0, 2))
    fr = vibrato(f, n, rate=5.0, depth_cents=8.0, delay=0.3)
    x = table_osc(tab, fr, n)
    breath = bandpass(noise(n), 1000, 4000) * 0.04
    x = (x + breath) * adsr(n_on, 0.03, 0.3, 0.85, release, n)
    return fade_tail(x)


def flute(f, dur, vel, release=0.15):
    n_on = seconds(dur)
    n = n_on + seconds(release)
    fr = vibrato(f, n, rate=5.2, depth_cents=14.0, delay=0.25)
    x = sine(fr, n) + 0.18 * sine(2 * fr, n) + 0.05 * sine(3 * fr, n)
    breath = bandpass(noise(n), f * 1.5, f * 6) * 0.12
    t = time_axis(n)
    chiff = bandpass(noise(n), 2000, 6000) * np.exp(-t / 0.03) * 0.3
    x = (x + breath + chiff) * adsr(n_on, 0.05, 0.3, 0.9, release, n)
    return fade_tail(x)


def lead(f, dur, vel, release=0.1):
    """A soft synth lead: detuned square and saw, gently filtered."""
    n_on = seconds(dur)
    n = n_on + seconds(release)
    sq = wavetable(f, square_weight(3000.0, 2))
    sw = wavetable(f, saw_weight(2500.0, 2))
    fr = vibrato(f, n, rate=5.5, depth_cents=10.0, delay=0.3)
    x = 0.6 * table_osc(sq, fr, n) + 0.4 * table_osc(sw, fr * 1.004, n, 0.2)
    x *= adsr(n_on, 0.01, 0.3, 0.8, release, n)
    return fade_tail(x)


def _partials(f, n, ratios, amps, decays, t):
    x = np.zeros(n)
    for r, a, d in zip(ratios, amps, decays):
        if f * r < 19000:
            x += a * np.sin(2 * np.pi * f * r * t + RNG.uniform(0, 6.28)) * \
                np.exp(-t / d)
    return x


def celesta(f, dur, vel):
    n = seconds(max(dur, 0.2) + 1.6)
    t = time_axis(n)
    scale = (440.0 / f) ** 0.3
    x = _partials(f, n, [1, 2, 3, 4.16, 5.43], [1, 0.35, 0.12, 0.06, 0.03],
                  [1.2 * scale, 0.5 * scale, 0.25, 0.12, 0.08], t)
    x += highpass(noise(n), 4000) * np.exp(-t / 0.004) * 0.2
    x *= np.minimum(t / 0.001, 1.0)
    return fade_tail(x)


def glock(f, dur, vel):
    n = seconds(1.8)
    t = time_axis(n)
    x = _partials(f, n, [1, 2.76, 5.4, 8.93], [1, 0.4, 0.15, 0.06],
                  [0.9, 0.3, 0.12, 0.06], t)
    x *= np.minimum(t / 0.0008, 1.0)
    return fade_tail(x)


def vibes(f, dur, vel):
    """Vibraphone: bell partials with a slow tremolo of the motor."""
    n = seconds(max(dur, 0.3) + 1.2)
    t = time_axis(n)
    x = _partials(f, n, [1, 4.0, 10.0], [1, 0.2, 0.05], [1.4, 0.3, 0.08], t)
    x *= 1.0 - 0.25 * (1 - np.cos(2 * np.pi * 5.5 * t)) / 2
    n_on = seconds(max(dur, 0.3))
    x *= adsr(n_on, 0.001, 10, 1.0, 0.35, n)
    return fade_tail(x)


def bell(f, dur, vel):
    """Tolling church-like bell with the hum and minor-third partials."""
    n = seconds(5.0)
    t = time_axis(n)
    x = _partials(f, n, [0.5, 1.0, 1.19, 1.5, 2.0, 2.52, 3.0, 4.2, 5.4],
                  [0.5, 1.0, 0.6, 0.3, 0.45, 0.2, 0.15, 0.08, 0.05],
                  [3.5, 2.5, 1.8, 1.4, 1.1, 0.7, 0.5, 0.3, 0.2], t)
    x += highpass(noise(n), 2000) * np.exp(-t / 0.006) * 0.2
    return fade_tail(x)


def choir(f, dur, vel, vowel='a', attack=0.35, release=0.8):
    """Formant voice: a saw-like source through vowel resonances, a few
    slightly detuned singers with their own vibrato."""
    n_on = seconds(dur)
    n = n_on + seconds(release)
    tab = wavetable(f, formant_weight(VOWELS[vowel]))
    x = np.zeros(n)
    for i, c in enumerate((-9.0, -2.0, 6.0)):
        fr = vibrato(f * 2 ** (c / 1200), n, rate=4.7 + 0.4 * i,
                     depth_cents=18.0, delay=0.2)
        x += table_osc(tab, fr, n, RNG.uniform())
    x += bandpass(noise(n), 1500, 5000) * 0.03
    x *= adsr(n_on, attack, 1.0, 0.9, release, n)
    return fade_tail(x / 3)


def organ(f, dur, vel):
    n_on = seconds(dur)
    n = n_on + seconds(0.2)
    t = time_axis(n)
    x = (np.sin(2 * np.pi * f * t) + 0.5 * np.sin(4 * np.pi * f * t) +
         0.25 * np.sin(6 * np.pi * f * t) + 0.2 * np.sin(np.pi * f * t))
    x *= adsr(n_on, 0.02, 1.0, 1.0, 0.2, n)
    return fade_tail(x)


def piano(f, dur, vel):
    """Acoustic-like piano: hammered partials slightly stretched, quick
    brightness decay, damper at release."""
    n_on = seconds(dur)
    n = n_on + seconds(0.35)
    t = time_axis(n)
    scale = (261.0 / f) ** 0.5
    x = np.zeros(n)
    for k in range(1, 12):
        fk = f * k * (1 + 0.0004 * k * k)
        if fk > 18000:
            break
        a = (1.0 / k ** (1.6 - 0.6 * vel))
        d = 2.8 * scale / (1 + 0.5 * (k - 1))
        x += a * np.sin(2 * np.pi * fk * t + RNG.uniform(0, 6.28)) * np.exp(
            -t / d)
    x += lowpass(noise(n), 3000) * np.exp(-t / 0.01) * 0.15 * vel
    x *= adsr(n_on, 0.002, 10.0, 1.0, 0.3, n)
    return fade_tail(x)


def bassoon(f, dur, vel, release=0.08):
    """Double reed: a buzzy source with the reed's fixed formants, so low
    notes sound nasal and a little comic."""
    n_on = seconds(dur)
    n = n_on + seconds(release)
    tab = wavetable(f, formant_weight([(480, 260, 1.0), (1150, 320, 0.45),
                                       (2600, 500, 0.08)], tilt=0.6))
    fr = vibrato(f, n, rate=5.0, depth_cents=6.0, delay=0.3)
    x = table_osc(tab, fr, n)
    x *= adsr(n_on, 0.02, 0.2, 0.8, release, n)
    return fade_tail(x)


def wind(f, dur, vel):
    """A gust: noise in a band around f that swells and fades over the
    note, with a faint whistle riding on it."""
    n = seconds(dur + 1.0)
    t = time_axis(n)
    swell = np.sin(np.pi * np.clip(t / (dur + 1.0), 0, 1)) ** 2
    band = bandpass(noise(n), f * 0.6, f * 1.6, 2)
    drift = 1 + 0.3 * np.sin(2 * np.pi * t / (dur + 1.0) * 1.5 +
                             RNG.uniform(0, 6))
    whistle = sine(vibrato(f * 1.5, n, rate=0.3, depth_cents=80, delay=0),
                   n) * 0.04
    return fade_tail((band * drift + whistle) * swell)
