"""The school building, trees and fences of the backdrops (320 x 240 grid)."""

import numpy as np

from .. import palette as P
from .pixelart import shade


def rect(img, x0, y0, x1, y1, colour):
    """Fill x0..x1-1, y0..y1-1, clipped."""
    h, w = img.shape[:2]
    x0, x1 = max(0, x0), min(w, x1)
    y0, y1 = max(0, y0), min(h, y1)
    if x0 < x1 and y0 < y1:
        img[y0:y1, x0:x1] = colour


NIGHT_SCHEME = {
    "wall": shade(P.SLATE_DARK, 0.62),
    "wall_dark": shade(P.SLATE_DARK, 0.45),
    "rim": shade(P.SLATE_LIGHT, 0.8),
    "ledge": shade(P.SLATE, 0.6),
    "glass": shade(P.NIGHT_BLUE, 0.8),
    "glass_shine": shade(P.SLATE, 0.75),
    "lit": P.LAMP,
    "lit_hot": P.LAMP_HOT,
    "frame": shade(P.SHADOW, 0.8),
    "clock": P.MOON,
    "tree": shade(P.LEAF_DARK, 0.45),
    "tree_light": shade(P.LEAF_DARK, 0.7),
    "exit": (90, 230, 130),
}

BLOOD_SCHEME = {
    "wall": (34, 8, 14),
    "wall_dark": (22, 4, 10),
    "rim": (150, 40, 44),
    "ledge": (58, 14, 22),
    "glass": (16, 2, 6),
    "glass_shine": (90, 20, 28),
    "lit": (255, 70, 60),
    "lit_hot": (255, 190, 150),
    "frame": (10, 0, 4),
    "clock": (255, 120, 100),
    "tree": (14, 2, 6),
    "tree_light": (40, 8, 14),
    "exit": (255, 60, 60),
}

DAWN_SCHEME = {
    "wall": (150, 140, 170),
    "wall_dark": (128, 118, 150),
    "rim": (252, 220, 190),
    "ledge": (172, 160, 186),
    "glass": (186, 196, 226),
    "glass_shine": (236, 226, 232),
    "lit": (250, 226, 180),
    "lit_hot": (255, 244, 220),
    "frame": (112, 102, 134),
    "clock": (250, 246, 236),
    "tree": (120, 140, 130),
    "tree_light": (150, 170, 150),
    "exit": (120, 200, 140),
}


def building(img, x0, x1, top, base, s, rng, floors=3, lit=(), window_w=7, pitch=11):
    """One wing: wall, ledges between floors, window rows, parapet and rail."""
    rect(img, x0, top, x1, base, s["wall"])
    rect(img, x0, top, x1, top + 1, s["rim"])
    rect(img, x0, top + 1, x1, top + 3, s["ledge"])
    floor_h = (base - top - 4) // floors
    n = (x1 - x0 - 4) // pitch
    off = x0 + (x1 - x0 - n * pitch) // 2 + 2
    for f in range(floors):
        fy = top + 4 + f * floor_h
        rect(img, x0, fy + floor_h - 1, x1, fy + floor_h, s["ledge"])
        for i in range(n):
            wx = off + i * pitch
            wy0, wy1 = fy + 3, fy + floor_h - 3
            rect(img, wx - 1, wy0 - 1, wx + window_w + 1, wy1 + 1, s["frame"])
            if (f, i) in lit:
                rect(img, wx, wy0, wx + window_w, wy1, s["lit"])
                rect(img, wx + 1, wy0 + 1, wx + window_w - 1, wy0 + 3, s["lit_hot"])
            else:
                rect(img, wx, wy0, wx + window_w, wy1, s["glass"])
                # a diagonal glint of moonlight
                k = int(rng.integers(0, window_w))
                for d in range(3):
                    yy = wy0 + d
                    xx = wx + k - d
                    if wx <= xx < wx + window_w and yy < wy1 and 0 <= xx < img.shape[1] and yy < img.shape[0]:
                        img[yy, xx] = s["glass_shine"]
            rect(img, wx + window_w // 2, wy0, wx + window_w // 2 + 1, wy1, s["frame"])
    # rooftop rail
    for x in range(x0, x1, 4):
        rect(img, x, top - 4, x + 1, top, s["ledge"])
    rect(img, x0, top - 5, x1, top - 4, s["ledge"])


def tower(img, cx, top, base, s, clock=True):
    """Stairwell tower with a clock face."""
    w = 13
    rect(img, cx - w, top, cx + w, base, s["wall"])
    rect(img, cx - w, top, cx + w, top + 1, s["rim"])
    rect(img, cx - w, top + 1, cx + w, top + 3, s["ledge"])
    rect(img, cx - w - 2, top - 2, cx + w + 2, top, s["ledge"])
    if clock:
        yy, xx = np.mgrid[0:img.shape[0], 0:img.shape[1]]
        d = np.sqrt((xx - cx + 0.5) ** 2 + (yy - (top + 11)) ** 2)
        img[d <= 7] = s["frame"]
        img[d <= 6] = s["clock"]
        rect(img, cx, top + 6, cx + 1, top + 12, s["frame"])
        rect(img, cx, top + 11, cx + 4, top + 12, s["frame"])


def water_tank(img, x, top, s):
    rect(img, x, top, x + 18, top + 10, s["wall_dark"])
    rect(img, x, top, x + 18, top + 1, s["rim"])
    for lx in (x + 2, x + 15):
        rect(img, lx, top + 10, lx + 1, top + 16, s["wall_dark"])


def school(img, s, rng, cx=160, base=150, lit=None, height=48, floors=3):
    """The whole school: two wings, the tower between them, a tank."""
    lit = lit if lit is not None else {(1, 2), (2, 6), (0, 9)}
    left = (cx - 130, cx - 12)
    right = (cx + 12, cx + 120)
    top = base - height
    building(img, left[0], left[1], top, base, s, rng, floors=floors, lit={k for k in lit if k[1] < 10})
    building(img, right[0], right[1], top + 4, base, s, rng, floors=floors,
             lit={(f, i - 11) for f, i in lit if i > 10})
    tower(img, cx, top - 18, base, s)
    water_tank(img, right[1] - 30, top - 14 + 4, s)
    # entrance with the green exit lamp
    rect(img, cx - 7, base - 12, cx + 7, base, s["frame"])
    rect(img, cx - 6, base - 11, cx + 6, base, s["glass"])
    rect(img, cx - 2, base - 15, cx + 2, base - 13, s["exit"])


def tree_clump(img, cx, base, r, s, rng):
    """A round dark tree made of overlapping discs, lit on its top right."""
    h, w = img.shape[:2]
    yy, xx = np.mgrid[0:h, 0:w]
    rect(img, cx - 1, base - r, cx + 2, base, shade(s["tree"], 0.8))
    blobs = [(0, -r * 1.4, r), (-r * 0.7, -r * 1.0, r * 0.75), (r * 0.7, -r * 1.05, r * 0.8), (0, -r * 2.1, r * 0.7)]
    for ox, oy, rr in blobs:
        m = (xx - (cx + ox)) ** 2 + (yy - (base + oy)) ** 2 <= rr * rr
        img[m] = s["tree"]
    for ox, oy, rr in blobs:
        m = ((xx - (cx + ox + rr * 0.3)) ** 2 + (yy - (base + oy - rr * 0.3)) ** 2 <= (rr * 0.55) ** 2)
        m &= (xx - (cx + ox)) ** 2 + (yy - (base + oy)) ** 2 <= rr * rr
        m &= ((xx + yy) % 2 == 0) | (((xx - (cx + ox + rr * 0.3)) ** 2 + (yy - (base + oy - rr * 0.3)) ** 2) <= (rr * 0.35) ** 2)
        img[m] = s["tree_light"]


def fence(img, y_top, y_bottom, post, rail, pitch=12, mesh=None):
    """A railing across the whole width: posts, two rails, optional mesh."""
    w = img.shape[1]
    if mesh is not None:
        for y in range(y_top + 2, y_bottom):
            for x in range(0, w):
                if (x + y) % 5 == 0 or (x - y) % 5 == 0:
                    img[y, x] = mesh
    rect(img, 0, y_top, w, y_top + 2, rail)
    rect(img, 0, (y_top + y_bottom) // 2, w, (y_top + y_bottom) // 2 + 1, rail)
    for x in range(pitch // 2, w, pitch):
        rect(img, x, y_top, x + 2, y_bottom, post)
