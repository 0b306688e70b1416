"""Percussion. Each takes (velocity 0..1) and returns a mono hit; the
sequencer passes drum notes by name instead of pitch."""

import numpy as np

from .dsp import (lowpass, highpass, bandpass, peak_band, seconds,
                 time_axis, noise, fade_tail)


def kick(vel, f_hi=140.0, f_lo=48.0, decay=0.32):
    n = seconds(decay * 2.2)
    t = time_axis(n)
    freq = f_lo + (f_hi - f_lo) * np.exp(-t / 0.035)
    ph = np.cumsum(freq) / 44100.0
    body = np.sin(2 * np.pi * ph) * np.exp(-t / decay)
    click = lowpass(noise(n), 3000) * np.exp(-t / 0.003) * 0.4
    return fade_tail(np.tanh(1.3 * (body + click)))


def soft_kick(vel):
    return kick(vel, 110.0, 50.0, 0.25) * 0.8


def snare(vel, decay=0.16):
    n = seconds(0.45)
    t = time_axis(n)
    rattle = bandpass(noise(n), 1500, 9000) * np.exp(-t / decay)
    tone = np.sin(2 * np.pi * 185 * t) * np.exp(-t / 0.05) + 0.5 * np.sin(
        2 * np.pi * 330 * t) * np.exp(-t / 0.03)
    return fade_tail(rattle * 0.8 + tone * 0.6)


def rim(vel):
    n = seconds(0.08)
    t = time_axis(n)
    x = peak_band(noise(n), 1700, 6) * np.exp(-t / 0.012) * 3
    x += np.sin(2 * np.pi * 820 * t) * np.exp(-t / 0.01) * 0.6
    return fade_tail(x)


def hat(vel, decay=0.035):
    n = seconds(max(decay * 5, 0.05))
    t = time_axis(n)
    x = highpass(noise(n), 7000, 2) * np.exp(-t / decay)
    return fade_tail(x * 1.4)


def open_hat(vel):
    return hat(vel, 0.22) * 0.8


def shaker(vel):
    n = seconds(0.12)
    t = time_axis(n)
    env = np.minimum(t / 0.02, 1.0) * np.exp(-t / 0.03)
    return fade_tail(highpass(noise(n), 5000, 2) * env * 1.3)


def _metal(n, base, count=8, seed=3):
    rng = np.random.default_rng(seed)
    t = time_axis(n)
    x = np.zeros(n)
    for k in range(count):
        f = base * (1 + k * 0.731 + rng.uniform(0, 0.2))
        x += np.sign(np.sin(2 * np.pi * f * t + rng.uniform(0, 6.28)))
    return x / count


def ride(vel):
    n = seconds(1.6)
    t = time_axis(n)
    ping = highpass(_metal(n, 420.0, count=14), 3000) * np.exp(-t / 0.45)
    wash = highpass(noise(n), 6000) * np.exp(-t / 0.3) * 0.35
    bell = np.sin(2 * np.pi * 2350 * t) * np.exp(-t / 0.25) * 0.03
    return fade_tail((ping + wash + bell) * 0.6)


def crash(vel):
    n = seconds(2.8)
    t = time_axis(n)
    x = highpass(noise(n), 3500) * np.exp(-t / 0.9)
    x += highpass(_metal(n, 310.0, seed=9), 2500) * np.exp(-t / 0.7) * 0.5
    return fade_tail(x * np.minimum(t / 0.002, 1.0))


def brush_tap(vel):
    n = seconds(0.18)
    t = time_axis(n)
    x = bandpass(noise(n), 1800, 7000) * np.exp(-t / 0.035)
    return fade_tail(x * 0.9)


def brush_swish(vel):
    """A brush dragged around the head: a slow swell of soft noise."""
    n = seconds(0.42)
    t = time_axis(n)
    env = np.sin(np.pi * np.minimum(t / 0.4, 1.0)) ** 2
    x = bandpass(noise(n), 2500, 8000) * env * 0.5
    return fade_tail(x)


def tom(vel, f=110.0, decay=0.3):
    n = seconds(decay * 3)
    t = time_axis(n)
    freq = f * (1 + 0.5 * np.exp(-t / 0.05))
    body = np.sin(2 * np.pi * np.cumsum(freq) / 44100) * np.exp(-t / decay)
    skin = lowpass(noise(n), 1500) * np.exp(-t / 0.02) * 0.4
    return fade_tail(body + skin)


def low_tom(vel):
    return tom(vel, 82.0, 0.35)


def mid_tom(vel):
    return tom(vel, 123.0, 0.28)


def taiko(vel):
    """Big low drum: a deep pitch drop and a long boom."""
    n = seconds(1.6)
    t = time_axis(n)
    freq = 55 + 45 * np.exp(-t / 0.06)
    body = np.sin(2 * np.pi * np.cumsum(freq) / 44100) * np.exp(-t / 0.45)
    skin = lowpass(noise(n), 900) * np.exp(-t / 0.04) * 0.6
    return fade_tail(np.tanh(1.4 * (body + skin)))


def timpani(vel, f=65.4):
    n = seconds(2.5)
    t = time_axis(n)
    x = np.zeros(n)
    for r, a, d in ((1.0, 1.0, 1.2), (1.5, 0.5, 0.8), (1.99, 0.35, 0.6),
                    (2.44, 0.2, 0.4)):
        x += a * np.sin(2 * np.pi * f * r * t) * np.exp(-t / d)
    x += lowpass(noise(n), 1200) * np.exp(-t / 0.03) * 0.5
    return fade_tail(x)


def woodblock(vel, f=900.0):
    n = seconds(0.12)
    t = time_axis(n)
    x = np.sin(2 * np.pi * f * t) * np.exp(-t / 0.025)
    x += 0.4 * np.sin(2 * np.pi * f * 2.7 * t) * np.exp(-t / 0.01)
    return fade_tail(x)


def low_block(vel):
    return woodblock(vel, 620.0)


def clap(vel):
    n = seconds(0.3)
    t = time_axis(n)
    env = np.zeros(n)
    for k in range(4):
        s = seconds(0.011 * k)
        env[s:] += np.exp(-(t[:n - s]) / (0.01 if k < 3 else 0.12))
    return fade_tail(bandpass(noise(n), 900, 5000) * env * 0.8)


def finger_snap(vel):
    n = seconds(0.1)
    t = time_axis(n)
    return fade_tail(peak_band(noise(n), 2800, 4) * np.exp(-t / 0.012) * 3)


KIT = {
    'kick': kick, 'softkick': soft_kick, 'snare': snare, 'rim': rim,
    'hat': hat, 'ohat': open_hat, 'shaker': shaker, 'ride': ride,
    'crash': crash, 'brush': brush_tap, 'swish': brush_swish,
    'ltom': low_tom, 'mtom': mid_tom, 'taiko': taiko, 'timp': timpani,
    'block': woodblock, 'lblock': low_block, 'clap': clap,
    'snap': finger_snap,
}
