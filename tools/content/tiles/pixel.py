"""Small pixel-art drawing helpers on float RGBA numpy canvases.

A canvas is an (h, w, 4) float32 array, colour channels 0-255 and alpha
0-255. Rectangles are given inclusive (x0, y0, x1, y1). Everything is
deterministic: noise takes an explicit seed.
"""

import os

import numpy as np

from .. import palette as P  # the shared palette one folder up


def canvas(w, h, color=None, alpha=255):
    c = np.zeros((h, w, 4), np.float32)
    if color is not None:
        c[:, :, :3] = color
        c[:, :, 3] = alpha
    return c


def shade(color, f):
    """The colour scaled by f (below 1 darker, above 1 lighter, clamped)."""
    return tuple(float(min(255.0, max(0.0, v * f))) for v in color)


def mix(a, b, t):
    return tuple(float(x + (y - x) * t) for x, y in zip(a, b))


def rect(c, x0, y0, x1, y1, color, alpha=255):
    h, w = c.shape[:2]
    x0, y0 = max(0, x0), max(0, y0)
    x1, y1 = min(w - 1, x1), min(h - 1, y1)
    if x1 < x0 or y1 < y0:
        return
    c[y0:y1 + 1, x0:x1 + 1, :3] = color
    c[y0:y1 + 1, x0:x1 + 1, 3] = alpha


def put(c, x, y, color, alpha=255):
    h, w = c.shape[:2]
    if 0 <= x < w and 0 <= y < h:
        c[y, x, :3] = color
        c[y, x, 3] = alpha


def hline(c, x0, x1, y, color, alpha=255):
    rect(c, x0, y, x1, y, color, alpha)


def vline(c, x, y0, y1, color, alpha=255):
    rect(c, x, y0, x, y1, color, alpha)


def frame(c, x0, y0, x1, y1, color, alpha=255):
    hline(c, x0, x1, y0, color, alpha)
    hline(c, x0, x1, y1, color, alpha)
    vline(c, x0, y0, y1, color, alpha)
    vline(c, x1, y0, y1, color, alpha)


def bevel(c, x0, y0, x1, y1, light, dark):
    """Light top-left edge, dark bottom-right edge (a raised panel)."""
    hline(c, x0, x1, y0, light)
    vline(c, x0, y0, y1, light)
    hline(c, x0, x1, y1, dark)
    vline(c, x1, y0, y1, dark)


def paint(c, mask, color, alpha=255):
    """Set colour where mask is true."""
    c[mask, :3] = color
    c[mask, 3] = alpha


def glaze(c, mask, color, t):
    """Mix colour into the pixels by the weights in mask (0-1) times t."""
    m = (np.asarray(mask, np.float32) * t)[:, :, None]
    c[:, :, :3] = c[:, :, :3] * (1 - m) + np.array(color, np.float32) * m


def darken(c, factor_map):
    c[:, :, :3] *= np.asarray(factor_map, np.float32)[:, :, None]


def periodic_noise(w, h, seed, blur=1, axis_blur=None):
    """Noise in -1..1 that tiles seamlessly (blurred with wrap-around)."""
    rng = np.random.RandomState(seed)
    n = rng.uniform(-1, 1, (h, w)).astype(np.float32)
    bx, by = axis_blur if axis_blur else (blur, blur)
    for _ in range(bx):
        n = (np.roll(n, 1, 1) + n + np.roll(n, -1, 1)) / 3
    for _ in range(by):
        n = (np.roll(n, 1, 0) + n + np.roll(n, -1, 0)) / 3
    peak = np.abs(n).max()
    return n / peak if peak > 0 else n


def quantize(n, steps):
    """Noise in -1..1 snapped to a few levels, for a pixel-art look."""
    return np.round(n * steps) / steps


def texture(c, noise, amount):
    """Brighten and darken the colour channels by noise * amount (0-1)."""
    c[:, :, :3] *= (1 + np.asarray(noise, np.float32) * amount)[:, :, None]


def grid(h, w):
    ys, xs = np.mgrid[0:h, 0:w]
    return xs.astype(np.float32), ys.astype(np.float32)


def disc(c, cx, cy, r, color, alpha=255):
    xs, ys = grid(*c.shape[:2])
    paint(c, (xs - cx) ** 2 + (ys - cy) ** 2 <= r * r, color, alpha)


def ellipse_mask(c, cx, cy, rx, ry):
    xs, ys = grid(*c.shape[:2])
    return ((xs - cx) / rx) ** 2 + ((ys - cy) / ry) ** 2 <= 1.0


def outline(c, color=P.INK, threshold=128):
    """Draw an outline into transparent pixels touching opaque ones."""
    solid = c[:, :, 3] >= threshold
    near = np.zeros_like(solid)
    near[1:, :] |= solid[:-1, :]
    near[:-1, :] |= solid[1:, :]
    near[:, 1:] |= solid[:, :-1]
    near[:, :-1] |= solid[:, 1:]
    paint(c, near & (c[:, :, 3] < 1), color)


def drop_shadow(c, dx=2, dy=2, alpha=90):
    """A soft dark shadow under the opaque pixels, where nothing is drawn."""
    solid = c[:, :, 3] >= 128
    s = np.zeros_like(solid)
    h, w = solid.shape
    s[max(0, dy):, max(0, dx):] = solid[:h - max(0, dy), :w - max(0, dx)]
    m = s & (c[:, :, 3] < 1)
    paint(c, m, P.INK, alpha)


def over(dst, src, x=0, y=0):
    """Alpha-composite src onto dst at (x, y)."""
    h, w = src.shape[:2]
    H, W = dst.shape[:2]
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(W, x + w), min(H, y + h)
    if x1 <= x0 or y1 <= y0:
        return
    s = src[y0 - y:y1 - y, x0 - x:x1 - x]
    d = dst[y0:y1, x0:x1]
    sa = s[:, :, 3:4] / 255.0
    da = d[:, :, 3:4] / 255.0
    out_a = sa + da * (1 - sa)
    safe = np.where(out_a > 0, out_a, 1)
    d[:, :, :3] = (s[:, :, :3] * sa + d[:, :, :3] * da * (1 - sa)) / safe
    d[:, :, 3:4] = out_a * 255


def to_image(c):
    from PIL import Image

    return Image.fromarray(np.clip(np.round(c), 0, 255).astype(np.uint8), "RGBA")


def to_rgb_image(c):
    from PIL import Image

    return Image.fromarray(np.clip(np.round(c[:, :, :3]), 0, 255).astype(np.uint8), "RGB")


def save_png(c, path, rgb=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img = to_rgb_image(c) if rgb else to_image(c)
    # Fixed encoder settings and no metadata keep the files reproducible.
    img.save(path, optimize=False, compress_level=9)
