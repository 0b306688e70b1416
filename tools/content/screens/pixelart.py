"""Small helpers for hand-drawn pixel art kept as text templates.

A template is a list of equal-length strings; each character names a colour
of a key table and '.' is transparent. Outlines are mostly added by
`outline`, so templates hold the fills and only the inner ink lines.
"""

import os

import numpy as np
from PIL import Image

from .. import palette as P

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
GAMEDATA = os.path.join(ROOT, "game", "GameData")


def shade(rgb, f):
    """Darker (f < 1) or lighter (f > 1, towards white) version of a colour."""
    if f <= 1.0:
        return tuple(int(round(c * f)) for c in rgb)
    t = f - 1.0
    return tuple(int(round(c + (255 - c) * t)) for c in rgb)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def from_template(rows, key, width=None, height=None):
    """RGBA numpy array from a text template."""
    h = height or len(rows)
    w = width or max(len(r) for r in rows)
    out = np.zeros((h, w, 4), np.uint8)
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch in (".", " "):
                continue
            if ch not in key:
                raise ValueError("unknown template colour %r at %d,%d" % (ch, x, y))
            out[y, x, :3] = key[ch]
            out[y, x, 3] = 255
    return out


def paste(dst, src, ox, oy):
    """Paste opaque pixels of src over dst at (ox, oy), clipped."""
    h, w = src.shape[:2]
    for y in range(h):
        ty = oy + y
        if not 0 <= ty < dst.shape[0]:
            continue
        for x in range(w):
            tx = ox + x
            if 0 <= tx < dst.shape[1] and src[y, x, 3]:
                dst[ty, tx] = src[y, x]


def ring_around(a):
    """The pixels outside the mask a that touch it (4-neighbourhood)."""
    ring = np.zeros_like(a)
    ring[1:, :] |= a[:-1, :]
    ring[:-1, :] |= a[1:, :]
    ring[:, 1:] |= a[:, :-1]
    ring[:, :-1] |= a[:, 1:]
    return ring & ~a


def outline(img, ink=P.INK):
    """Ring the opaque silhouette with one pixel of ink (4-neighbourhood)."""
    ring = ring_around(img[:, :, 3] > 0)
    out = img.copy()
    out[ring, :3] = ink
    out[ring, 3] = 255
    return out


def mirror(img):
    return img[:, ::-1].copy()


def upscale(img, fx, fy=None):
    fy = fy or fx
    return np.repeat(np.repeat(img, fy, axis=0), fx, axis=1)


def save_png(arr_or_img, rel):
    """Save under game/GameData: a palette PNG when that is exact, else
    RGB (opaque pictures) or RGBA."""
    img = arr_or_img if isinstance(arr_or_img, Image.Image) else Image.fromarray(arr_or_img)
    path = os.path.join(GAMEDATA, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    rgba = img.convert("RGBA")
    exact = to_palette(rgba)
    if exact is not None:
        img = exact
    elif np.asarray(rgba)[:, :, 3].min() == 255:
        img = rgba.convert("RGB")
    else:
        img = rgba
    img.save(path, optimize=True)
    return path


def to_palette(img, colors=256):
    """Exact palette image (with a tRNS table for alpha), or None."""
    arr = np.asarray(img.convert("RGBA"))
    flat = arr.reshape(-1, 4)
    uniq, inverse = np.unique(flat, axis=0, return_inverse=True)
    if len(uniq) > colors:
        return None
    pal_img = Image.fromarray(inverse.reshape(arr.shape[:2]).astype(np.uint8), "P")
    pal = uniq[:, :3].flatten().tolist()
    pal_img.putpalette(pal + [0] * (768 - len(pal)))
    alpha = uniq[:, 3].tolist()
    if any(v < 255 for v in alpha):
        pal_img.info["transparency"] = bytes(alpha)
    return pal_img
