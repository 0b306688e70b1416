"""Painting helpers for the full-screen pictures.

Backdrops are painted at 320 x 240 (the size of the sprites' doubled
pixels) and doubled, so the school, the sky and the characters share one
pixel size; text is set afterwards at the full 640 x 480.
Gradients are dithered with a 4 x 4 ordered pattern between a few shades,
which keeps the pixel-art look and compresses well.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .pixelart import mix

MINCHO = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"
GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"

BAYER4 = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16.0 + 1 / 32.0


def bayer(h, w):
    return np.tile(BAYER4, (h // 4 + 1, w // 4 + 1))[:h, :w]


def dither_ramp(t, stops):
    """Colour image (h, w, 3) for values t in 0..1 through a list of colours.

    Between two neighbouring stops the ordered pattern picks one or the
    other, so only the stop colours appear.
    """
    h, w = t.shape
    n = len(stops) - 1
    x = np.clip(t, 0, 1) * n
    lo = np.minimum(np.floor(x).astype(int), n - 1)
    frac = x - lo
    pick = lo + (frac > bayer(h, w))
    cols = np.array(stops, np.uint8)
    return cols[np.clip(pick, 0, n)]


def ramp(a, b, steps):
    return [mix(a, b, i / (steps - 1)) for i in range(steps)]


def canvas(w=320, h=240, colour=(0, 0, 0)):
    img = np.zeros((h, w, 3), np.uint8)
    img[:] = colour
    return img


def vertical_t(h, w, y0, y1):
    y = np.arange(h)[:, None].repeat(w, 1).astype(float)
    return (y - y0) / float(y1 - y0)


def radial_t(h, w, cx, cy, r):
    yy, xx = np.mgrid[0:h, 0:w]
    return np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2) / float(r)


def blend_mask(img, colour, mask):
    """Paint colour where the boolean mask holds."""
    img[mask] = colour


def dithered_glow(img, cx, cy, r, colour, strength=0.6):
    """Halo: mixes towards colour with a dithered falloff."""
    h, w = img.shape[:2]
    t = radial_t(h, w, cx, cy, r)
    amount = np.clip(1 - t, 0, 1) ** 2 * strength
    # quantise the amount to a few levels through the dither
    levels = 4
    q = np.floor(amount * levels + bayer(h, w)) / levels
    q = np.clip(q, 0, 1)[:, :, None]
    out = img.astype(float) * (1 - q) + np.array(colour, float) * q
    img[:] = out.astype(np.uint8)


def stars(img, rng, count, region, colours, bright=6):
    x0, y0, x1, y1 = region
    for i in range(count):
        x = int(rng.integers(x0, x1))
        y = int(rng.integers(y0, y1))
        c = colours[int(rng.integers(0, len(colours)))]
        img[y, x] = c
        if i < bright:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                yy, xx = y + dy, x + dx
                if 0 <= yy < img.shape[0] and 0 <= xx < img.shape[1]:
                    img[yy, xx] = mix(c, tuple(img[yy, xx]), 0.5)


def moon(img, cx, cy, r, light, mid, dark, crater):
    """A lit disc shaded towards its lower left, with a few craters."""
    h, w = img.shape[:2]
    yy, xx = np.mgrid[0:h, 0:w]
    d = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2)
    disc = d <= r
    # lighting from the upper right
    lx, ly = (xx - cx) / r, (yy - cy) / r
    lit = np.clip(0.55 + 0.6 * (lx * 0.6 - ly * 0.5) + 0.2 * (1 - d / r), 0, 1)
    col = dither_ramp(lit, [dark, mid, light])
    img[disc] = col[disc]
    for ox, oy, cr in ((-0.35, -0.2, 0.22), (0.25, 0.3, 0.16), (-0.1, 0.45, 0.1), (0.4, -0.35, 0.09)):
        m = np.sqrt((xx - (cx + ox * r)) ** 2 + (yy - (cy + oy * r)) ** 2) <= cr * r
        img[m & disc] = crater


def to_rgba(img, alpha=255):
    h, w = img.shape[:2]
    out = np.zeros((h, w, 4), np.uint8)
    out[:, :, :3] = img
    out[:, :, 3] = alpha
    return out


def double(img):
    return np.repeat(np.repeat(img, 2, axis=0), 2, axis=1)


def font(path, size):
    return ImageFont.truetype(path, size)


def text_layer(size, items):
    """RGBA layer with outlined, glowing text.

    items: dicts with text, font, xy, fill (colour or (top, bottom)
    gradient), outline colour and width, glow colour and radius, anchor.
    """
    layer = Image.new("RGBA", size, (0, 0, 0, 0))
    for it in items:
        fnt = it["font"]
        xy = it["xy"]
        anchor = it.get("anchor", "la")
        spacing = it.get("spacing", 0)
        if it.get("glow"):
            g = Image.new("RGBA", size, (0, 0, 0, 0))
            gd = ImageDraw.Draw(g)
            _draw_text(gd, xy, it["text"], fnt, it["glow"] + (255,), anchor, spacing,
                       stroke=it.get("glow_width", 6), stroke_fill=it["glow"] + (255,))
            g = g.filter(ImageFilter.GaussianBlur(it.get("glow_radius", 8)))
            ga = np.asarray(g).copy()
            ga[:, :, 3] = (ga[:, :, 3].astype(float) * it.get("glow_alpha", 1.0)).astype(np.uint8)
            layer = Image.alpha_composite(layer, Image.fromarray(ga))
        if it.get("outline"):
            o = Image.new("RGBA", size, (0, 0, 0, 0))
            od = ImageDraw.Draw(o)
            _draw_text(od, xy, it["text"], fnt, it["outline"] + (255,), anchor, spacing,
                       stroke=it.get("outline_width", 3), stroke_fill=it["outline"] + (255,))
            layer = Image.alpha_composite(layer, o)
        fill = it["fill"]
        mask = Image.new("L", size, 0)
        md = ImageDraw.Draw(mask)
        _draw_text(md, xy, it["text"], fnt, 255, anchor, spacing)
        if isinstance(fill[0], tuple):
            box = mask.getbbox() or (0, 0, 1, 1)
            top, bottom = fill
            grad = np.zeros((size[1], size[0], 4), np.uint8)
            t = np.clip((np.arange(size[1]) - box[1]) / max(1, box[3] - box[1]), 0, 1)
            for c in range(3):
                grad[:, :, c] = (top[c] + (bottom[c] - top[c]) * t)[:, None]
            grad[:, :, 3] = np.asarray(mask)
            layer = Image.alpha_composite(layer, Image.fromarray(grad))
        else:
            solid = Image.new("RGBA", size, fill + (255,))
            solid.putalpha(mask)
            layer = Image.alpha_composite(layer, solid)
    return layer


def _draw_text(draw, xy, text, fnt, fill, anchor, spacing, stroke=0, stroke_fill=None):
    if not spacing:
        draw.text(xy, text, font=fnt, fill=fill, anchor=anchor, stroke_width=stroke, stroke_fill=stroke_fill)
        return
    # letter-spaced text, anchored at its left baseline/middle as given
    total = sum(fnt.getlength(ch) for ch in text) + spacing * (len(text) - 1)
    x, y = xy
    if anchor[0] == "m":
        x -= total / 2
    a = "l" + anchor[1]
    for ch in text:
        draw.text((x, y), ch, font=fnt, fill=fill, anchor=a, stroke_width=stroke, stroke_fill=stroke_fill)
        x += fnt.getlength(ch) + spacing


def over(base_rgb, layer):
    """Composite an RGBA PIL layer over an RGB(A) numpy picture."""
    base = Image.fromarray(base_rgb).convert("RGBA")
    return np.asarray(Image.alpha_composite(base, layer))
