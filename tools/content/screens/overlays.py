"""Game over veil, rank-in banner, black screen, text window, result screen."""

import numpy as np
from PIL import Image, ImageDraw

from .. import palette as P
from . import painting as G
from . import school as S
from .pixelart import shade

SERIF_BOLD = "/usr/share/fonts/opentype/urw-base35/C059-Bold.otf"
SANS_BOLD_ITALIC = "/usr/share/fonts/opentype/urw-base35/NimbusSans-BoldItalic.otf"


def black():
    return np.zeros((480, 640, 3), np.uint8)


def key_cap(draw, x, y, letter, fnt):
    """A small keyboard key with its letter, 34 x 32 pixels."""
    draw.rounded_rectangle([x, y + 3, x + 33, y + 33], 6, fill=shade(P.STEEL_DARK, 0.6) + (255,))
    draw.rounded_rectangle([x, y, x + 33, y + 29], 6, fill=P.STEEL_LIGHT + (255,), outline=P.INK + (255,), width=2)
    draw.rounded_rectangle([x + 4, y + 3, x + 29, y + 23], 4, fill=P.WHITE + (255,))
    draw.text((x + 17, y + 14), letter, font=fnt, fill=P.INK + (255,), anchor="mm")


def game_over():
    """Drawn over the darkened world: a veil, the words, how to go on.

    The game draws it at the dim play brightness (about half), so every
    colour here is set bright.
    """
    h, w = 480, 640
    yy, xx = np.mgrid[0:h, 0:w]
    # a dark veil, lighter around the heroine (screen 320, 238): caught in the light
    d = np.sqrt(((xx - 320) / 1.25) ** 2 + (yy - 240) ** 2)
    alpha = np.clip(150 + (d - 60) * 0.55, 120, 235)
    levels = np.round(alpha / 16) * 16
    veil = np.zeros((h, w, 4), np.uint8)
    veil[:, :, :3] = shade(P.NIGHT, 0.55)
    veil[:, :, 3] = np.clip(levels, 0, 255).astype(np.uint8)
    # a red edge vignette
    edge = np.clip((d - 260) / 160, 0, 1)
    veil[:, :, 0] = np.clip(veil[:, :, 0] + edge * 40, 0, 255).astype(np.uint8)
    layer = Image.fromarray(veil)
    items = [
        {"text": "GAME OVER", "font": G.font(SERIF_BOLD, 80), "xy": (320, 128), "anchor": "mm",
         "fill": ((255, 130, 110), (214, 30, 44)), "outline": P.INK, "outline_width": 5,
         "glow": (255, 40, 50), "glow_radius": 14, "glow_width": 8, "glow_alpha": 0.8, "spacing": 3},
        {"text": "警備員に見つかってしまった……", "font": G.font(G.MINCHO, 24), "xy": (320, 196),
         "anchor": "mm", "fill": (250, 236, 236), "outline": P.INK, "outline_width": 3},
        {"text": "チェックポイントからコンティニュー", "font": G.font(G.GOTHIC, 24), "xy": (172, 352),
         "anchor": "lm", "fill": P.WHITE, "outline": P.INK, "outline_width": 3,
         "glow": (80, 140, 255), "glow_radius": 6, "glow_width": 3, "glow_alpha": 0.6},
        {"text": "あきらめてタイトルへ", "font": G.font(G.GOTHIC, 24), "xy": (172, 402),
         "anchor": "lm", "fill": shade(P.WHITE, 0.9), "outline": P.INK, "outline_width": 3},
        {"text": "キー：", "font": G.font(G.GOTHIC, 24), "xy": (100, 352), "anchor": "lm",
         "fill": P.MOON, "outline": P.INK, "outline_width": 3},
        {"text": "キー：", "font": G.font(G.GOTHIC, 24), "xy": (100, 402), "anchor": "lm",
         "fill": P.MOON, "outline": P.INK, "outline_width": 3},
    ]
    layer = Image.alpha_composite(layer, G.text_layer((w, h), items))
    d = ImageDraw.Draw(layer)
    kf = G.font(G.GOTHIC, 22)
    key_cap(d, 60, 336, "Z", kf)
    key_cap(d, 60, 386, "X", kf)
    # thin rules framing the instructions
    for y in (318, 436):
        d.line([(60, y), (580, y)], fill=shade(P.MOON, 0.7) + (200,), width=1)
    return np.asarray(layer)


def rank_in():
    """The RANK IN! banner, flashed over the result screen."""
    w, h = 640, 480
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    cy = 240
    # ribbon with folded tails
    tail_dark = P.RIBBON_DARK + (255,)
    d.polygon([(40, cy - 38), (110, cy - 38), (110, cy + 56), (40, cy + 56), (68, cy + 9)], fill=tail_dark,
              outline=P.INK + (255,))
    d.polygon([(600, cy - 38), (530, cy - 38), (530, cy + 56), (600, cy + 56), (572, cy + 9)], fill=tail_dark,
              outline=P.INK + (255,))
    d.rectangle([100, cy - 58, 540, cy + 42], fill=P.RIBBON + (255,), outline=P.INK + (255,), width=3)
    d.rectangle([103, cy - 55, 537, cy - 48], fill=shade(P.RIBBON, 1.25) + (255,))
    d.rectangle([103, cy + 30, 537, cy + 39], fill=P.RIBBON_DARK + (255,))
    d.line([(108, cy - 44), (532, cy - 44)], fill=P.BRASS_LIGHT + (255,), width=2)
    d.line([(108, cy + 34), (532, cy + 34)], fill=P.BRASS_LIGHT + (255,), width=2)
    items = [
        {"text": "RANK IN!", "font": G.font(SANS_BOLD_ITALIC, 92), "xy": (320, cy - 8), "anchor": "mm",
         "fill": ((255, 250, 210), P.BRASS), "outline": P.INK, "outline_width": 5,
         "glow": P.FIRE_HOT, "glow_radius": 8, "glow_width": 4, "glow_alpha": 0.55, "spacing": 4},
        {"text": "ランキング入り！ 名前を記録しよう", "font": G.font(G.GOTHIC, 22), "xy": (320, cy + 76),
         "anchor": "mm", "fill": P.WHITE, "outline": P.INK, "outline_width": 3},
    ]
    layer = Image.alpha_composite(layer, G.text_layer((w, h), items))
    d = ImageDraw.Draw(layer)
    # sparkles
    for (sx, sy, r) in ((92, 160, 14), (560, 150, 18), (150, 330, 10), (500, 326, 12), (320, 120, 9), (610, 250, 8)):
        star = [(sx, sy - r), (sx + r * 0.25, sy - r * 0.25), (sx + r, sy), (sx + r * 0.25, sy + r * 0.25),
                (sx, sy + r), (sx - r * 0.25, sy + r * 0.25), (sx - r, sy), (sx - r * 0.25, sy - r * 0.25)]
        d.polygon(star, fill=P.LAMP_HOT + (255,), outline=P.BRASS + (255,))
    return np.asarray(layer)


def text_window():
    """640 x 100 message panel: night navy, dithered, with a double frame."""
    w, h = 320, 50
    t = G.vertical_t(h, w, 0, h)
    img = G.dither_ramp(t, [(40, 50, 98), (30, 38, 80), (22, 28, 62), (16, 20, 48)])
    S.rect(img, 0, 0, w, 1, P.INK)
    S.rect(img, 0, h - 1, w, h, P.INK)
    S.rect(img, 0, 0, 1, h, P.INK)
    S.rect(img, w - 1, 0, w, h, P.INK)
    S.rect(img, 1, 1, w - 1, 2, P.SLATE_LIGHT)
    S.rect(img, 1, 1, 2, h - 1, P.SLATE)
    S.rect(img, w - 2, 1, w - 1, h - 1, P.SLATE_DARK)
    S.rect(img, 1, h - 2, w - 1, h - 1, P.SLATE_DARK)
    # inner hairline
    full = G.double(img)
    d = Image.fromarray(full)
    dr = ImageDraw.Draw(d)
    dr.rectangle([5, 5, 634, 94], outline=(70, 84, 140))
    # brass studs in the corners and a crescent moon in the top right
    for (x, y) in ((7, 7), (632, 7), (7, 92), (632, 92)):
        dr.polygon([(x, y - 3), (x + 3, y), (x, y + 3), (x - 3, y)], fill=P.BRASS_LIGHT, outline=P.BRASS)
    return np.asarray(d)


def result_backdrop():
    """A pale dawn over the school, soft as paper: black text reads on it.

    The screen's texts fill the sheet from the top down to the
    "Congratulations!" line (y 300..370 at full size) and the hint at y 450,
    so the school stands small in the band between them, on the horizon
    at y 436, and the sky above is left plain for the text."""
    rng = np.random.default_rng(21)
    w, h = 320, 240
    horizon = 218
    t = G.vertical_t(h, w, 0, horizon - 24)
    img = G.dither_ramp(t, [(206, 216, 238), (222, 224, 240), (240, 228, 232), (252, 230, 212), (255, 238, 206)])
    G.dithered_glow(img, 236, horizon - 22, 90, (255, 246, 220), 0.55)
    # the sun just rising behind the school
    yy, xx = np.mgrid[0:h, 0:w]
    sun = (xx - 236) ** 2 + (yy - (horizon - 22)) ** 2
    img[sun <= 12 ** 2] = (255, 206, 150)
    img[sun <= 10 ** 2] = (255, 226, 182)
    # far hills and the school in soft lavender
    for x in range(w):
        hgt = int(5 + 2 * np.sin(x / 19.0 + 2) + 1.5 * np.sin(x / 6.1))
        S.rect(img, x, horizon - 14 - hgt, x + 1, horizon, (212, 202, 218))
    s = S.DAWN_SCHEME
    S.school(img, s, rng, cx=170, base=horizon, lit={(0, 3)}, height=18, floors=2)
    S.tree_clump(img, 26, horizon, 7, s, rng)
    S.tree_clump(img, 300, horizon, 8, s, rng)
    # the misty field in front, pale for the lower texts
    t2 = G.vertical_t(h, w, horizon - 2, 240)
    field = G.dither_ramp(t2, [(236, 228, 222), (244, 238, 226), P.PAPER, (248, 244, 228)])
    img[horizon - 2:] = field[horizon - 2:]
    S.rect(img, 0, horizon - 2, w, horizon - 1, (214, 204, 214))
    # birds flying home
    for (bx, by) in ((250, 30), (262, 24), (272, 34), (236, 40)):
        for dx, dy in ((-2, -1), (-1, 0), (0, 1), (1, 0), (2, -1)):
            img[by + dy, bx + dx] = (120, 110, 140)
    full = G.double(img).astype(np.int16)
    # paper grain and a few fibres, over the whole sheet
    grain = rng.integers(-3, 4, size=(h, w))
    full += np.repeat(np.repeat(grain, 2, 0), 2, 1)[:, :, None]
    for i in range(70):
        x = int(rng.integers(0, 640))
        y = int(rng.integers(0, 480))
        ln = int(rng.integers(4, 12))
        full[y, x:x + ln] -= 10
    # a soft vignette like an old print
    yy, xx = np.mgrid[0:480, 0:640]
    v = np.clip((np.sqrt(((xx - 320) / 320.0) ** 2 + ((yy - 240) / 240.0) ** 2) - 0.85) * 40, 0, 30)
    full -= v.astype(np.int16)[:, :, None]
    return np.clip(full, 0, 255).astype(np.uint8)
