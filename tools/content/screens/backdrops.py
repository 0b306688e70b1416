"""Title backdrops: the school under the moon, and the blood-red night.

The menu is set by the game at x 250..450, y 260..410 in white and grey,
so both backdrops keep that area free of detail. The blood-red one is also
shown colour-inverted (for the other hidden mode), so its menu area sits on
a mid-toned moon: dark enough for the text as it is, and still not white
when inverted.
"""

import numpy as np
from PIL import Image, ImageDraw

from .. import palette as P
from . import painting as G
from . import school as S
from .pixelart import mix, ring_around, shade

TITLE = "ツムギの夜間脱出"


def heroine_silhouette(w, h, rim):
    """Tsumugi seen from behind, looking up at the school, moon to her right.

    Returns an RGBA array (logical pixels): a figure in deep shadow (black
    hair, navy uniform, legs in the dark) with a rim of moonlight on the
    right, a dim edge all round so she stands off the dark yard, the square
    sailor collar, the pleats, and the red hair tie as the one spot of
    colour.
    """
    cx = w // 2
    hair_c = shade(P.INK, 0.7)
    navy_c = shade(P.NAVY, 0.62)
    skirt_c = shade(P.NAVY, 0.48)
    leg_c = shade(P.SKIN_SHADE, 0.28)
    shoe_c = shade(P.WOOD_DARK, 0.4)
    parts = [
        (navy_c, [("rectangle", [cx - 3, 25, cx + 3, 31]),
                  ("polygon", [(cx - 12, 34), (cx - 5, 30), (cx + 5, 30), (cx + 12, 34), (cx + 12, 50), (cx + 10, 60),
                               (cx - 10, 60), (cx - 12, 50)]),
                  ("polygon", [(cx - 12, 34), (cx - 15, 46), (cx - 15, 60), (cx - 12, 61), (cx - 11, 46)]),
                  ("polygon", [(cx + 12, 34), (cx + 15, 46), (cx + 15, 60), (cx + 12, 61), (cx + 11, 46)])]),
        (leg_c, [("polygon", [(cx - 8, 75), (cx - 4, 75), (cx - 4, 99), (cx - 7, 99)]),
                 ("polygon", [(cx + 4, 75), (cx + 8, 75), (cx + 7, 99), (cx + 4, 99)]),
                 ("rectangle", [cx - 15, 59, cx - 12, 62]), ("rectangle", [cx + 12, 59, cx + 15, 62])]),
        (shoe_c, [("rectangle", [cx - 9, 98, cx - 3, 102]), ("rectangle", [cx + 3, 98, cx + 9, 102])]),
        (skirt_c, [("polygon", [(cx - 11, 58), (cx + 11, 58), (cx + 15, 75), (cx - 15, 75)])]),
        (hair_c, [("ellipse", [cx - 9, 8, cx + 9, 27]),
                  ("polygon", [(cx - 4, 5), (cx + 2, 5), (cx + 4, 12), (cx + 3, 26), (cx + 1, 38), (cx - 2, 48),
                               (cx - 6, 54), (cx - 6, 46), (cx - 5, 34), (cx - 6, 20), (cx - 6, 10)])]),
    ]
    out = np.zeros((h, w, 4), np.uint8)
    for colour, shapes in parts:
        m = Image.new("L", (w, h), 0)
        d = ImageDraw.Draw(m)
        for kind, pts in shapes:
            getattr(d, kind)(pts, fill=255)
        sel = np.asarray(m) > 127
        out[sel, :3] = colour
        out[sel, 3] = 255
    a = out[:, :, 3] > 0
    # the square sailor collar: two stripes along its edge
    stripe = mix(navy_c, rim, 0.35)
    for y in range(31, 45):
        for x in (cx - 10, cx + 10):
            out[y, x, :3] = stripe
    out[45, cx - 10:cx + 11, :3] = stripe
    for x in range(cx - 8, cx + 9):
        out[43, x, :3] = mix(navy_c, rim, 0.2)
    # pleats
    for k in range(-10, 11, 4):
        for y in range(61, 75):
            x = cx + k + (k * (y - 58)) // 40
            out[y, x, :3] = mix(skirt_c, rim, 0.12)
    # hair sheen
    for x in range(cx + 2, cx + 8):
        out[11 + (x - cx - 2) // 2, x, :3] = mix(hair_c, rim, 0.3)
    for y in range(28, 46):
        out[y, cx - 1 - (y - 28) // 8, :3] = mix(hair_c, rim, 0.18)
    # rim light on the right and the tops; a dim edge all round outside
    edge = np.zeros_like(a)
    edge[:, :-1] = a[:, :-1] & ~a[:, 1:]
    top = np.zeros_like(a)
    top[1:, :] = a[1:, :] & ~a[:-1, :]
    ring = ring_around(a)
    for sel, colour in ((top & a, None), (edge, rim)):
        if colour is None:
            out[sel, :3] = (out[sel, :3] * 0.5 + np.array(rim) * 0.5).astype(np.uint8)
        else:
            out[sel, :3] = colour
    out[ring, :3] = shade(P.SLATE_DARK, 0.75)
    out[ring, 3] = 255
    # hair tie
    out[7:10, cx - 3:cx + 2, :3] = P.RIBBON
    out[7, cx - 2:cx, :3] = shade(P.RIBBON, 1.3)
    return out


def paste_rgba(img, sprite, x, y):
    h, w = sprite.shape[:2]
    region = img[y:y + h, x:x + w]
    m = sprite[:, :, 3] > 0
    region[m] = sprite[:, :, :3][m]


def normal_backdrop(rng):
    img = G.canvas()
    sky_t = G.vertical_t(240, 320, 0, 128)
    img[:] = G.dither_ramp(sky_t, [shade(P.NIGHT, 0.7), P.NIGHT, shade(P.NIGHT_BLUE, 0.9), P.NIGHT_BLUE,
                                   mix(P.NIGHT_BLUE, P.SLATE_DARK, 0.6)])
    G.dithered_glow(img, 266, 44, 80, shade(P.MOON, 0.55), 0.45)
    G.stars(img, rng, 90, (0, 0, 320, 110), [P.MOON_PALE, P.MOON, shade(P.MOON, 0.7), P.LAMP_HOT], bright=8)
    G.moon(img, 266, 44, 20, P.MOON_PALE, P.MOON, shade(P.MOON, 0.78), shade(P.MOON, 0.86))
    # thin clouds drifting past the moon
    for cy, x0, x1 in ((58, 214, 300), (62, 236, 318), (30, 190, 236)):
        for x in range(x0, x1):
            if (x * 7 + cy) % 11 < 8:
                img[cy, x] = mix(tuple(img[cy, x]), P.SLATE, 0.5)
        S.rect(img, x0 + 6, cy + 1, x1 - 8, cy + 2, mix(P.NIGHT_BLUE, P.SLATE, 0.45))
    # far town and hills at the horizon
    for x in range(320):
        hgt = int(6 + 4 * np.sin(x / 23.0) + 3 * np.sin(x / 7.3 + 1))
        S.rect(img, x, 128 - hgt, x + 1, 128, shade(P.NIGHT_BLUE, 0.55))
    for i in range(26):
        x = int(rng.integers(0, 320))
        img[int(rng.integers(120, 127)), x] = P.LAMP
    # the schoolyard: dark, calm ground where the menu sits
    ground_t = G.vertical_t(240, 320, 124, 240)
    yard = G.dither_ramp(ground_t, [shade(P.SLATE_DARK, 0.42), shade(P.DEEP, 0.55), shade(P.SHADOW, 0.5),
                                    shade(P.INK, 0.7)])
    img[124:] = yard[124:]
    S.school(img, S.NIGHT_SCHEME, rng, cx=206, base=126, lit={(1, 3), (0, 8)})
    S.tree_clump(img, 40, 128, 13, S.NIGHT_SCHEME, rng)
    S.tree_clump(img, 304, 130, 15, S.NIGHT_SCHEME, rng)
    S.tree_clump(img, 8, 132, 10, S.NIGHT_SCHEME, rng)
    # the school's shadow on the yard and a pool of moonlight
    S.rect(img, 66, 126, 318, 128, shade(P.SHADOW, 0.6))
    # gate posts and the front fence
    S.fence(img, 214, 240, shade(P.SLATE_DARK, 0.55), shade(P.SLATE, 0.6), pitch=14)
    for gx in (118, 262):
        S.rect(img, gx, 200, gx + 7, 240, shade(P.CONCRETE, 0.35))
        S.rect(img, gx, 200, gx + 7, 202, shade(P.CONCRETE, 0.55))
        S.rect(img, gx + 6, 202, gx + 7, 240, shade(P.CONCRETE, 0.45))
    girl = heroine_silhouette(40, 104, mix(P.MOON, P.SLATE, 0.45))
    paste_rgba(img, girl, 36, 128)
    return img


def title_items(y_sub, sub_text, main_fill, outline, glow, sub_fill, sub_glow):
    return [
        {"text": "ツムギの", "font": G.font(G.MINCHO, 44), "xy": (52, 26), "fill": main_fill,
         "outline": outline, "outline_width": 3, "glow": glow, "glow_radius": 7, "glow_width": 4,
         "spacing": 4},
        {"text": "夜間脱出", "font": G.font(G.MINCHO, 80), "xy": (40, 72), "fill": main_fill,
         "outline": outline, "outline_width": 4, "glow": glow, "glow_radius": 12, "glow_width": 6,
         "spacing": 6},
        {"text": sub_text, "font": G.font(G.MINCHO, 20), "xy": (50, y_sub), "fill": sub_fill,
         "outline": outline, "outline_width": 2, "glow": sub_glow, "glow_radius": 4, "glow_width": 2,
         "spacing": 5},
    ]


def nomal_big():
    rng = np.random.default_rng(7)
    img = G.double(normal_backdrop(rng))
    layer = G.text_layer((640, 480), title_items(
        166, "NIGHT ESCAPE",
        (P.MOON_PALE, shade(P.MOON, 0.95)), P.INK, (90, 130, 230),
        shade(P.MOON, 0.9), (60, 90, 180)))
    return G.over(img, layer)


def blood_backdrop(rng):
    img = G.canvas()
    sky_t = G.vertical_t(240, 320, 0, 200)
    img[:] = G.dither_ramp(sky_t, [(16, 0, 4), (40, 2, 8), (74, 6, 14), (112, 14, 20), (150, 26, 28)])
    # the big blood moon behind the menu: mid-toned so the menu reads on it
    # as it is and on its inversion
    G.dithered_glow(img, 190, 166, 96, (190, 40, 36), 0.5)
    G.stars(img, rng, 50, (0, 0, 320, 90), [(255, 200, 190), (230, 120, 110), (180, 70, 70)], bright=4)
    G.moon(img, 190, 166, 64, (206, 98, 92), (190, 84, 80), (172, 72, 70), (180, 78, 76))
    # searchlights sweeping the sky from the rooftop, well clear of the menu
    for (bx, by, angle, width) in ((46, 176, -1.15, 0.10), (294, 202, -2.05, 0.09)):
        yy, xx = np.mgrid[0:240, 0:320]
        a = np.arctan2(yy - by, xx - bx)
        d = np.sqrt((xx - bx) ** 2 + (yy - by) ** 2)
        beam = (np.abs(a - angle) < width) & (d < 230)
        fade = np.clip(1 - d / 230, 0, 1) * 0.45
        q = (fade > G.bayer(240, 320) * 0.9)
        img[beam & q] = mix((255, 150, 130), (190, 60, 50), 0.4)
    # crows
    for (cx, cy) in ((250, 70), (262, 62), (236, 80), (90, 120)):
        for dx, dy in ((-3, -1), (-2, 0), (-1, 0), (0, 1), (1, 0), (2, 0), (3, -1)):
            img[cy + dy, cx + dx] = (10, 0, 2)
    # the school, black, its windows glowing like eyes
    s = S.BLOOD_SCHEME
    S.rect(img, 0, 212, 320, 240, s["wall_dark"])
    S.building(img, -6, 120, 210, 250, s, rng, floors=2, lit={(0, 2), (0, 7), (1, 4)})
    S.building(img, 200, 326, 214, 250, s, rng, floors=2, lit={(0, 3), (1, 8)})
    S.tower(img, 40, 186, 212, s, clock=True)
    S.rect(img, 120, 222, 200, 240, s["wall"])
    S.rect(img, 120, 222, 200, 223, s["rim"])
    S.fence(img, 226, 240, (10, 0, 4), (60, 10, 16), pitch=10)
    for x in (118, 200):
        S.tree_clump(img, x, 232, 9, s, rng)
    # the guards holding the searchlights, watching from the roofs
    guard_on_roof(img, 36, 186, facing=1)
    guard_on_roof(img, 298, 209, facing=-1)
    return img


GUARD_FIGURE = [
    "...kkkk....",
    "..kkkkkk...",
    ".kkkkkkkk..",
    "...kkrk....",
    "...kkkk....",
    "..kkkkkk...",
    ".kkkkkkkkkL",
    ".kkkkkkk...",
    ".kkkkkkk...",
    "..kkkkkk...",
    "..kkkkkk...",
    "..kk..kk...",
    "..kk..kk...",
    "..kk..kk...",
    ".kkk..kkk..",
]


def guard_on_roof(img, x, feet_y, facing):
    """A small black guard with a red glint for eyes and a lit flashlight."""
    rows = GUARD_FIGURE if facing > 0 else [r[::-1] for r in GUARD_FIGURE]
    top = feet_y - len(rows)
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch == ".":
                continue
            colour = {"k": (8, 0, 3), "r": (255, 40, 40), "L": (255, 220, 190)}[ch]
            img[top + dy, x + dx - 5] = colour


def drips(picture, rng, x0, x1, y_min, y_max):
    """Blood running down from the bottom of the title's letters."""
    picture = picture[:, :, :3]
    out = picture.copy()
    ink = np.array([12, 0, 2], np.uint8)
    body = np.array([176, 12, 24], np.uint8)
    light = np.array([240, 90, 90], np.uint8)
    # letter fill is the near-white colour of the title; find its lowest pixel per column
    fill = (picture[:, :, 0] > 230) & (picture[:, :, 1] > 150)
    last = -100
    for x in range(x0, x1, 2):
        if x - last < 18 or rng.random() > 0.3:
            continue
        ys = np.nonzero(fill[y_min:y_max, x])[0]
        if len(ys) == 0:
            continue
        y = y_min + ys[-1]
        if not fill[y, x - 2:x + 3].all() or fill[y + 1:y + 4, x].any():
            continue
        last = x
        length = int(rng.integers(4, 20))
        for yy in range(y - 2, y + length):
            out[yy, x - 3:x + 4] = ink
            out[yy, x - 2:x + 3] = body
            out[yy, x - 1] = light
        cy = y + length
        for dy in range(-4, 5):
            for dx in range(-4, 5):
                r2 = dx * dx + dy * dy
                if r2 <= 16:
                    out[cy + dy, x + dx] = ink if r2 > 9 else body
        out[cy - 2, x - 1] = light
        out[cy - 1, x - 2] = light
    return out


def death_big():
    rng = np.random.default_rng(13)
    img = G.double(blood_backdrop(rng))
    items = title_items(
        166, "― 厳戒態勢  HIGH ALERT ―",
        ((255, 240, 236), (255, 190, 180)), (12, 0, 2), (220, 20, 30),
        (255, 210, 200), (200, 0, 10))
    layer = G.text_layer((640, 480), items)
    picture = G.over(img, layer)
    return drips(picture, np.random.default_rng(3), 40, 380, 126, 160)
