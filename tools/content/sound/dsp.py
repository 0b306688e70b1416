"""Signal building blocks shared by the instruments, the effects and the mixer.

Everything is numpy float64 at 44100 Hz. Filters work in the frequency domain
on whole buffers (a note, a drum hit, a mixed bus) because numpy has no
recursive filters and per-sample Python loops would take far too long.
"""

import numpy as np

SR = 44100
RNG = np.random.default_rng(20261218)


def seconds(n):
    return int(round(n * SR))


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def time_axis(n):
    return np.arange(n) / SR


def noise(n, rng=RNG):
    return rng.uniform(-1.0, 1.0, n)


# ---------------------------------------------------------------- envelopes


def adsr(n_on, a, d, s, r, n_total=None):
    """Gate-driven envelope: attack, decay to sustain while the key is held
    (n_on samples), then a release that falls from wherever it stood."""
    if n_total is None:
        n_total = n_on + seconds(r)
    t = time_axis(n_total)
    env = np.empty(n_total)
    a = max(a, 1e-4)
    on = t < (n_on / SR)
    ta = t[on]
    att = np.minimum(ta / a, 1.0)
    dec = s + (1.0 - s) * np.exp(-np.maximum(ta - a, 0.0) / max(d, 1e-4))
    env[on] = np.where(ta < a, att, dec)
    level = env[n_on - 1] if n_on > 0 else 0.0
    tr = t[~on] - n_on / SR
    env[~on] = level * np.exp(-tr * 6.9 / max(r, 1e-4))
    return env


def perc_env(n, decay, attack=0.002):
    t = time_axis(n)
    return np.minimum(t / attack, 1.0) * np.exp(-t / decay)


def fade_tail(x, ms=8):
    """A short fade at the end so a cut never clicks."""
    k = min(len(x), seconds(ms / 1000.0))
    if k > 0:
        ramp = np.linspace(1.0, 0.0, k)
        x[-k:] *= ramp[:, None] if x.ndim == 2 else ramp
    return x


# ------------------------------------------------------------------ filters


def _response_apply(x, resp_fn):
    n = len(x)
    m = 1 << int(np.ceil(np.log2(max(n, 2))))
    spectrum = np.fft.rfft(x, m)
    f = np.fft.rfftfreq(m, 1.0 / SR)
    spectrum *= resp_fn(f)
    return np.fft.irfft(spectrum, m)[:n]


def lowpass(x, fc, order=2):
    return _response_apply(
        x, lambda f: 1.0 / np.sqrt(1.0 + (f / fc) ** (2 * order)))


def highpass(x, fc, order=2):
    return _response_apply(
        x, lambda f: 1.0 / np.sqrt(1.0 + (fc / np.maximum(f, 1e-3)) **
                                   (2 * order)))


def bandpass(x, lo, hi, order=2):
    return highpass(lowpass(x, hi, order), lo, order)


def peak_band(x, fc, q):
    """Resonant band around fc (a formant, a drum shell)."""
    return _response_apply(
        x, lambda f: 1.0 / (1.0 + (q * (f / fc - fc / np.maximum(f, 1e-3)))
                            ** 2))


# --------------------------------------------------------------- oscillators

TABLE = 4096


def wavetable(f0, weight):
    """One period of a band-limited wave for pitch f0. weight(k, freq) gives
    the amplitude of harmonic k; harmonics above 19 kHz are left out."""
    kmax = int(min(TABLE // 2 - 1, 19000.0 / max(f0, 1.0)))
    spectrum = np.zeros(TABLE // 2 + 1, dtype=complex)
    k = np.arange(1, kmax + 1)
    spectrum[1:kmax + 1] = -1j * weight(k, k * f0) * (TABLE / 2)
    return np.fft.irfft(spectrum, TABLE)


def saw_weight(fc=20000.0, order=2):
    return lambda k, fr: (1.0 / k) / np.sqrt(1.0 + (fr / fc) ** (2 * order))


def square_weight(fc=20000.0, order=2):
    return lambda k, fr: np.where(k % 2 == 1, 1.0 / k, 0.0) / np.sqrt(
        1.0 + (fr / fc) ** (2 * order))


def table_osc(table, freq, n, phase0=0.0):
    """Play a wavetable at a fixed or per-sample frequency (array)."""
    if np.isscalar(freq):
        ph = phase0 + freq * np.arange(n) / SR
    else:
        ph = phase0 + np.cumsum(freq) / SR
    idx = (ph % 1.0) * TABLE
    i0 = idx.astype(np.int64) % TABLE
    frac = idx - np.floor(idx)
    return table[i0] * (1.0 - frac) + table[(i0 + 1) % TABLE] * frac


def sine(freq, n, phase0=0.0):
    if np.isscalar(freq):
        ph = phase0 + freq * np.arange(n) / SR
    else:
        ph = phase0 + np.cumsum(freq) / SR
    return np.sin(2.0 * np.pi * ph)


def vibrato(f, n, rate=5.5, depth_cents=12.0, delay=0.25):
    t = time_axis(n)
    depth = depth_cents * np.clip((t - delay) / 0.4, 0.0, 1.0)
    return f * 2.0 ** (depth * np.sin(2 * np.pi * rate * t) / 1200.0)


def formant_weight(formants, tilt=1.0):
    """Harmonic weights of a voice: a saw-like source shaped by resonances
    (centre frequency, bandwidth, gain)."""

    def w(k, fr):
        amp = np.zeros_like(fr, dtype=float)
        for fc, bw, g in formants:
            amp += g / (1.0 + ((fr - fc) / (bw / 2.0)) ** 2)
        return amp / k ** (tilt * 0.5)

    return w


VOWELS = {
    'a': [(800, 110, 1.0), (1150, 120, 0.5), (2900, 160, 0.15),
          (3900, 200, 0.08)],
    'o': [(450, 80, 1.0), (800, 90, 0.45), (2830, 150, 0.08)],
    'u': [(325, 60, 1.0), (700, 90, 0.18), (2530, 160, 0.05)],
    'i': [(300, 60, 1.0), (2300, 150, 0.35), (3000, 180, 0.2)],
    'e': [(450, 70, 1.0), (1900, 120, 0.35), (2600, 150, 0.2)],
}


# ------------------------------------------------------------ space, stereo


def pan_gains(pan):
    """Constant-power pan, -1 left .. +1 right."""
    ang = (pan + 1.0) * np.pi / 4.0
    return np.cos(ang), np.sin(ang)


def reverb_ir(length=2.6, t60=2.2, damp=0.45, predelay=0.018, seed=7):
    """A stereo room tail: decorrelated noise with faster decay in the
    highs, a few early reflections, and a short predelay."""
    rng = np.random.default_rng(seed)
    n = seconds(length)
    t = time_axis(n)
    ir = np.zeros((n, 2))
    for ch in range(2):
        w = rng.standard_normal(n)
        low = lowpass(w, 1200.0, 2)
        high = w - low
        env_lo = np.exp(-t * 6.9 / t60)
        env_hi = np.exp(-t * 6.9 / (t60 * damp))
        tail = low * env_lo + high * env_hi * 0.7
        tail *= np.minimum(t / 0.03, 1.0)
        for k in range(6):
            pos = seconds(0.007 + 0.011 * k + rng.uniform(0, 0.006))
            tail[pos] += rng.uniform(0.5, 1.0) * (0.8 ** k) * 4.0
        ir[:, ch] = tail
    pd = seconds(predelay)
    ir = np.concatenate([np.zeros((pd, 2)), ir])[:n]
    ir /= np.sqrt(np.sum(ir ** 2) / 2.0)
    return ir


def convolve_stereo_send(mono, ir):
    n = len(mono) + len(ir)
    m = 1 << int(np.ceil(np.log2(n)))
    spectrum = np.fft.rfft(mono, m)
    out = np.zeros((n, 2))
    for ch in range(2):
        out[:, ch] = np.fft.irfft(spectrum * np.fft.rfft(ir[:, ch], m), m)[:n]
    return out


def echo(stereo, delay_s, feedback, repeats=6, pingpong=True):
    """Feedback delay unrolled into a few taps; ping-pong swaps sides."""
    d = seconds(delay_s)
    n = len(stereo)
    out = np.zeros((n + d * repeats, 2))
    g = 1.0
    for k in range(1, repeats + 1):
        g *= feedback
        src = stereo[:, ::-1] if (pingpong and k % 2 == 1) else stereo
        out[k * d:k * d + n] += src * g
    return out


def soft_limit(x, knee=0.75, ceiling=0.94):
    """Rounds peaks above the knee toward the ceiling; per sample, so it
    never breaks a loop seam."""
    a = np.abs(x)
    over = a > knee
    y = x.copy()
    room = ceiling - knee
    y[over] = np.sign(x[over]) * (knee + room * np.tanh((a[over] - knee) /
                                                        room))
    return y


def loudness(stereo):
    """Programme loudness in dB, ungated: both channels through an
    approximation of the K weighting (a high-pass near 40 Hz and a +4 dB
    shelf above about 1.5 kHz), then mean square. Tracks matched on this
    sound equally loud even when one is all bass and another all bells."""

    def k(f):
        hp = 1.0 / np.sqrt(1.0 + (40.0 / np.maximum(f, 1e-3)) ** 4)
        shelf = 1.0 + (10 ** (4 / 20.0) - 1.0) / (1.0 + (1500.0 / np.maximum(
            f, 1e-3)) ** 2)
        return hp * shelf

    ms = 0.0
    for ch in range(stereo.shape[1]):
        ms += np.mean(_response_apply(stereo[:, ch], k) ** 2)
    return 10.0 * np.log10(ms + 1e-20) - 0.691
