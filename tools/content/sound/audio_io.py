"""WAV writing, Vorbis encoding and decoding, and the measurements that
stand in for listening: level, length and the loop seam."""

import os
import subprocess
import tempfile
import wave
import zlib

import numpy as np

from .dsp import SR


def write_wav(path, x):
    x = np.atleast_2d(x.T).T if x.ndim == 1 else x
    data = np.clip(np.round(x * 32767.0), -32768, 32767).astype('<i2')
    with wave.open(path, 'wb') as w:
        w.setnchannels(data.shape[1])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


def read_wav(path):
    with wave.open(path, 'rb') as w:
        ch = w.getnchannels()
        raw = w.readframes(w.getnframes())
        assert w.getframerate() == SR, path
    return np.frombuffer(raw, '<i2').reshape(-1, ch) / 32768.0


def encode(x, out_path, quality):
    # A fixed stream serial per file name: a rebuild gives the same bytes.
    serial = zlib.crc32(os.path.basename(out_path).encode()) & 0x7fffffff
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'in.wav')
        write_wav(wav, x)
        subprocess.run(['oggenc', '--quiet', '-q', str(quality), '-s',
                        str(serial), '-o', out_path, wav], check=True)


def decode(path):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, 'out.wav')
        subprocess.run(['oggdec', '--quiet', '-o', wav, path], check=True)
        return read_wav(wav)


def db(v):
    return 20.0 * np.log10(max(v, 1e-12))


def seam_jump(x, end, loop_start):
    """The step between the last sample and the loop start sample, and the
    largest and the typical step between neighbours around the seam (the
    last 2 s followed by the 2 s from the loop start)."""
    n = min(SR * 2, end - loop_start)
    joined = np.concatenate([x[end - n:end], x[loop_start:loop_start + n]])
    d = np.abs(np.diff(joined, axis=0)).max(axis=1)
    jump = d[n - 1]
    near = np.concatenate([d[n - 1 - 441:n - 1], d[n:n + 441]])
    return jump, float(np.percentile(near, 99)), float(np.median(near))


def entry_jump(x, loop_start):
    """The step into the loop start on the first pass (from the intro), the
    natural size of whatever begins there."""
    if loop_start == 0:
        return 0.0
    return float(np.abs(x[loop_start] - x[loop_start - 1]).max())


def spectrogram_png(x, path, seconds_per_px=0.05, height=256):
    from PIL import Image
    mono = x.mean(axis=1) if x.ndim == 2 else x
    hop = int(SR * seconds_per_px)
    win = 2048
    frames = max(1, (len(mono) - win) // hop)
    w = np.hanning(win)
    cols = []
    for i in range(frames):
        seg = mono[i * hop:i * hop + win] * w
        cols.append(np.abs(np.fft.rfft(seg))[:win // 2])
    s = np.array(cols).T
    # log frequency axis, 30 Hz .. 16 kHz
    fbin = np.fft.rfftfreq(win, 1.0 / SR)[:win // 2]
    targets = np.geomspace(30, 16000, height)
    idx = np.searchsorted(fbin, targets).clip(0, len(fbin) - 1)
    s = 20 * np.log10(s[idx] + 1e-6)
    s = np.clip((s + 40) / 80.0, 0, 1)[::-1]
    img = (s * 255).astype(np.uint8)
    Image.fromarray(img).save(path)


def approach_match(x, end, loop_start, k=256):
    """How alike the last k samples before the end and before the loop
    start are (the crossfade makes them one sound): their difference in dB
    below the signal. Meaningless for a track that loops from 0."""
    if loop_start < k:
        return float('nan')
    a = x[end - k:end]
    b = x[loop_start - k:loop_start]
    return db(np.sqrt(np.mean((a - b) ** 2))) - db(np.sqrt(np.mean(a ** 2)))
