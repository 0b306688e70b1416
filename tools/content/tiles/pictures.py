"""The small in-play pictures: flashlight cones, map markers, the stamina
gauge, the floor plates and the rooftop sky."""

import math
import os

import numpy as np

from . import chips
from . import pixel as X
from .pixel import P

PICTURE_DIR = os.path.join(chips.ROOT, "game", "GameData", "Picture")

# The cone is stretched to L x sqrt(2) L; its opening is 1.43 rad.
CONE_LENGTH = 128
CONE_WIDTH = 181
CONE_HALF_ANGLE = 1.43 / 2
CONE_PEAK = 142.0
CONE_TINT = (1.0, 0.9, 0.7)


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0, 1)
    return t * t * (3 - 2 * t)


def cone_left():
    """Opens to the left, tip at the middle of the right edge; black outside."""
    w, h = CONE_LENGTH, CONE_WIDTH
    xs, ys = X.grid(h, w)
    dx = w - (xs + 0.5)
    dy = (ys + 0.5) - h / 2
    r = np.hypot(dx, dy)
    ang = np.arctan2(np.abs(dy), dx)
    # The light has to cover what the guard sees: a corner of the heroine's
    # foot box within 90 px of the eye (the cone is drawn 108.5 px long from
    # there) and within the half angle. So it stays bright out to that
    # distance and angle and fades only beyond them.
    angular = smoothstep(CONE_HALF_ANGLE * 1.12, CONE_HALF_ANGLE * 0.86, ang)
    d = r / w
    radial = (1 - 0.45 * d) * smoothstep(1.0, 0.84, d)
    core = np.exp(-(ang / (CONE_HALF_ANGLE * 0.42)) ** 2) * 0.3
    near = smoothstep(0, 5, r)  # no single hot pixel at the tip itself
    edges = (smoothstep(0, 10, np.minimum(ys, h - 1 - ys)) * smoothstep(0, 12, xs))
    level = np.clip((angular * (0.78 + core) * radial) * near * edges / 1.08, 0, 1)
    c = X.canvas(w, h, (0, 0, 0))
    # Towards the rim the light turns a little more orange.
    warm = 1 - 0.25 * (1 - angular)
    c[:, :, 0] = CONE_PEAK * CONE_TINT[0] * level
    c[:, :, 1] = CONE_PEAK * CONE_TINT[1] * level * warm
    c[:, :, 2] = CONE_PEAK * CONE_TINT[2] * level * warm ** 2
    return c


def cone_up():
    # Turning the left-opening cone a quarter turn clockwise puts its tip,
    # on the right edge, at the middle of the bottom edge.
    return np.rot90(cone_left(), k=-1).copy()


def shape_pixels(rows):
    return {(x, y) for y, row in enumerate(rows) for x, ch in enumerate(row) if ch != "."}


def draw_marker(c, cell_x, cell_w, pixels, ox, oy, fill_top, fill_bottom, height):
    """Fill the shape with a vertical gradient and ring it with ink outside;
    whatever leaves the cell is clipped there."""
    cell_h = c.shape[0]

    def inside(x, y):
        return 0 <= x < cell_w and 0 <= y < cell_h

    for (x, y) in pixels:
        for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + a, y + b) not in pixels and inside(ox + x + a, oy + y + b):
                X.put(c, cell_x + ox + x + a, oy + y + b, P.INK)
    for (x, y) in pixels:
        if inside(ox + x, oy + y):
            t = y / max(1, height - 1)
            col = X.mix(fill_top, fill_bottom, t)
            if (x, y - 1) not in pixels:
                col = X.mix(col, P.WHITE, 0.5)
            X.put(c, cell_x + ox + x, oy + y, col)


# The guide arrow is stretched from 11 x 9 to 22 x 31: one of its pixels
# shows 2 wide and 3.4 tall, so the arrow is drawn squat (7 rows).
ARROW_LEFT = [
    "...#.....",
    "..##.....",
    ".########",
    "#########",
    ".########",
    "..##.....",
    "...#.....",
]

ARROW_DOWN = [
    "...###...",
    "...###...",
    "...###...",
    "#########",
    ".#######.",
    "..#####..",
    "...###...",
    "....#....",
]


def arrows(shape, cell_w, cell_h, moves, pulses):
    c = X.canvas(cell_w * 4, cell_h)
    pixels = shape_pixels(shape)
    h = len(shape)
    for f in range(4):
        ox, oy = moves[f]
        glow = pulses[f]
        top = X.shade(P.LAMP_HOT, 1.0)
        bottom = X.mix(P.FIRE_HOT, P.FIRE, 0.5 - 0.5 * glow)
        draw_marker(c, f * cell_w, cell_w, pixels, ox, oy, top, bottom, h)
    return c


def guide_arrows():
    # Bobbing towards the left edge of the map and back.
    return arrows(ARROW_LEFT, 11, 9, [(2, 1), (1, 1), (2, 1), (3, 1)], [0.6, 1.0, 0.6, 0.2])


def floor_arrows():
    return arrows(ARROW_DOWN, 11, 11, [(1, 0), (1, 1), (1, 2), (1, 1)], [0.3, 0.7, 1.0, 0.7])


def sparkle():
    """Four cells of a twinkle on black: it is added onto the map."""
    cw, ch = 11, 9
    c = X.canvas(cw * 4, ch, (0, 0, 0))
    hot = np.array(P.LAMP_HOT, np.float32)
    gold = np.array(P.BRASS_LIGHT, np.float32)
    frames = [(1, 0, 0.55), (2, 1, 0.8), (4, 1, 1.0), (3, 2, 0.75)]
    for f, (arm, diag, power) in enumerate(frames):
        cx, cy = f * cw + 5, 4
        glow = np.zeros((ch, cw), np.float32)
        xs, ys = X.grid(ch, cw)
        glow += np.clip(1 - np.hypot(xs - 5, ys - 4) / (2.2 + arm * 0.6), 0, 1) * 0.35
        for k in range(1, arm + 1):
            fade = 1 - (k - 1) / (arm + 1)
            for x, y in ((5 + k, 4), (5 - k, 4), (5, 4 + k), (5, 4 - k)):
                if 0 <= x < cw and 0 <= y < ch:
                    glow[y, x] = max(glow[y, x], 0.95 * fade)
        for k in range(1, diag + 1):
            for x, y in ((5 + k, 4 + k), (5 - k, 4 - k), (5 + k, 4 - k), (5 - k, 4 + k)):
                glow[y, x] = max(glow[y, x], 0.5 / k)
        glow[4, 5] = 1.0
        glow *= power
        col = gold[None, None, :] + (hot - gold)[None, None, :] * np.clip(glow, 0, 1)[:, :, None]
        c[:, f * cw:(f + 1) * cw, :3] = col * glow[:, :, None]
        _ = cx, cy
    return c


FONT_SMALL = {  # 3 x 5
    "S": ["###", "#..", "###", "..#", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "M": ["#...#", "##.##", "#.#.#", "#...#", "#...#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
}

FONT_BIG = {  # 5 x 7
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
}


def text(c, x, y, s, font, color, scale=1, gap=1):
    for ch in s:
        glyph = font[ch]
        for gy, row in enumerate(glyph):
            for gx, bit in enumerate(row):
                if bit == "#":
                    X.rect(c, x + gx * scale, y + gy * scale,
                           x + gx * scale + scale - 1, y + gy * scale + scale - 1, color)
        x += (len(glyph[0]) + gap) * scale
    return x


def text_width(s, font, scale=1, gap=1):
    return sum((len(font[ch][0]) + gap) * scale for ch in s) - gap * scale


def plate(w, h, fill, radius=2):
    """A rounded plate with an ink rim, a lit top edge and a shaded bottom."""
    c = X.canvas(w, h, fill)
    xs, ys = X.grid(h, w)
    corner = np.zeros((h, w), bool)
    for cx, cy in ((radius, radius), (w - 1 - radius, radius),
                   (radius, h - 1 - radius), (w - 1 - radius, h - 1 - radius)):
        out = ((xs < radius) | (xs > w - 1 - radius)) & ((ys < radius) | (ys > h - 1 - radius))
        far = (xs - cx) ** 2 + (ys - cy) ** 2 > radius ** 2 + 0.5
        near_corner = (np.abs(xs - cx) <= radius) & (np.abs(ys - cy) <= radius)
        corner |= out & far & near_corner
    X.frame(c, 0, 0, w - 1, h - 1, P.INK)
    X.hline(c, 1, w - 2, 1, X.shade(fill, 1.6))
    X.vline(c, 1, 1, h - 2, X.shade(fill, 1.35))
    X.hline(c, 1, w - 2, h - 2, X.shade(fill, 0.6))
    X.vline(c, w - 2, 1, h - 2, X.shade(fill, 0.7))
    c[corner, 3] = 0
    X.outline(c)
    return c


def shoe_icon(c, x, y):
    """A running shoe seen from the side, toe to the right, with speed lines."""
    shoe = [".rrr......",
            ".rwrr.....",
            ".rrwrr....",
            "rrrrwrrr..",
            "rrrrrrrrrr",
            "dddddddddd",
            "wwwwwwwwww"]
    colours = {"r": P.RIBBON, "d": P.RIBBON_DARK, "w": P.WHITE}
    for dy, row in enumerate(shoe):
        for dx, ch in enumerate(row):
            if ch in colours:
                X.put(c, x + dx, y + dy, colours[ch])
    X.hline(c, x - 4, x - 2, y + 2, P.MOON)
    X.hline(c, x - 5, x - 2, y + 4, P.MOON)


def stamina_frame():
    w, h = 101, 33
    c = plate(w, h, P.NAVY_LIGHT)
    X.rect(c, 2, 2, w - 3, 10, X.shade(P.NAVY_LIGHT, 1.12))
    shoe_icon(c, 9, 2)
    text(c, 25, 5, "STAMINA", FONT_SMALL, P.INK)
    text(c, 24, 4, "STAMINA", FONT_SMALL, P.WHITE)
    # The trough the bar is drawn into: (4, 12) to (96, 28) inclusive.
    X.frame(c, 3, 11, 97, 29, P.INK)
    X.rect(c, 4, 12, 96, 28, P.NIGHT)
    X.hline(c, 4, 96, 12, P.INK)
    X.hline(c, 4, 96, 28, P.DEEP)
    for x in range(4 + 23, 96, 23):
        X.vline(c, x, 13, 27, P.SHADOW)
    X.hline(c, 3, 97, 30, X.shade(P.NAVY_LIGHT, 1.5))
    return c


def stamina_bar():
    w, h = 93, 17
    c = X.canvas(w, h)
    green = (110, 214, 96)
    yellow = (250, 226, 96)
    xs, ys = X.grid(h, w)
    t = xs / (w - 1)
    for k in range(3):
        c[:, :, k] = green[k] + (yellow[k] - green[k]) * t
    c[:, :, 3] = 255
    shading = np.ones((h, w), np.float32)
    shading[0] = 1.35
    shading[1:4] = 1.18
    shading[h - 5:h - 2] = 0.82
    shading[h - 2:] = 0.66
    shading[:, ::6] *= 0.9
    X.darken(c, shading)
    c[:, :, :3] = np.minimum(c[:, :, :3], 255)
    X.vline(c, 0, 0, h - 1, X.shade(green, 0.6))
    X.vline(c, w - 1, 0, h - 1, X.shade(yellow, 0.7))
    return c


FLOOR_ACCENT = {"1F": P.LEAF_LIGHT, "2F": P.MOON, "3F": P.BRASS_LIGHT, "RF": P.RIBBON}


def floor_plate(label):
    w, h = 64, 32
    c = X.canvas(w, h)
    body = plate(w - 2, h - 4, P.NAVY)
    X.over(c, body, 1, 2)
    accent = FLOOR_ACCENT[label]
    X.rect(c, 4, 6, 7, 25, accent)
    X.vline(c, 4, 6, 25, X.shade(accent, 1.2))
    X.vline(c, 7, 6, 25, X.shade(accent, 0.7))
    tw = text_width(label, FONT_BIG, 2, 1)
    x = 8 + (w - 8 - tw) // 2
    text(c, x + 1, 10, label, FONT_BIG, P.INK, 2, 1)
    text(c, x, 9, label, FONT_BIG, P.WHITE, 2, 1)
    return c


def sky():
    w, h = 660, 500
    rng = np.random.RandomState(171)
    xs, ys = X.grid(h, w)
    c = X.canvas(w, h)
    top, mid = np.array(P.NIGHT, np.float32), np.array(P.NIGHT_BLUE, np.float32)
    glow = np.array(X.mix(P.NIGHT_BLUE, P.FIRE, 0.5), np.float32)
    t = np.clip(ys / 380, 0, 1)[:, :, None]
    col = top * (1 - t) + mid * t
    g = np.clip((ys - 330) / 170, 0, 1)[:, :, None] ** 1.6
    col = col * (1 - g) + glow * g
    # Ordered dither into bands keeps the gradient looking drawn.
    bayer = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16 - 0.5
    d = bayer[(ys % 4).astype(int), (xs % 4).astype(int)][:, :, None]
    col = np.floor(col / 6 + 0.5 + d) * 6
    c[:, :, :3] = col
    c[:, :, 3] = 255
    # Stars, thinning towards the glowing horizon.
    for _ in range(420):
        x, y = rng.randint(0, w), int(rng.triangular(0, 0, 420))
        b = rng.uniform(0.35, 1.0) * (1 - y / 500)
        star = np.array(X.mix(P.MOON, P.WHITE, rng.rand()), np.float32)
        c[y, x, :3] = np.maximum(c[y, x, :3], star * b)
    for _ in range(14):
        x, y = rng.randint(10, w - 10), rng.randint(10, 300)
        for k, a in ((1, 0.55), (2, 0.25)):
            for px, py in ((x + k, y), (x - k, y), (x, y + k), (x, y - k)):
                c[py, px, :3] = np.maximum(c[py, px, :3], np.array(P.MOON) * a)
        c[y, x, :3] = P.WHITE
    # Moon with a soft halo and a few maria.
    mx, my, mr = 520, 92, 30
    r = np.hypot(xs - mx, ys - my)
    halo = np.clip(1 - (r - mr) / 120, 0, 1) ** 2 * 0.35
    X.glaze(c, halo, P.MOON, 1.0)
    X.paint(c, r <= mr, P.MOON_PALE)
    for cx, cy, cr in ((510, 84, 8), (530, 100, 6), (517, 104, 4), (532, 80, 3)):
        X.paint(c, np.hypot(xs - cx, ys - cy) <= cr, X.mix(P.MOON_PALE, P.SLATE_LIGHT, 0.22))
    rim = (r <= mr) & (xs - mx + ys - my > mr * 0.8)
    X.glaze(c, rim, P.MOON, 0.6)
    # Long thin clouds: lumpy bands whose upper edges catch the moon.
    lumps = X.periodic_noise(w, h, 172, axis_blur=(14, 5))
    for cy, cx0, length, thick, a in ((130, 390, 250, 12, 0.5), (156, 470, 170, 8, 0.36),
                                      (62, 30, 230, 9, 0.28), (238, 160, 310, 11, 0.24),
                                      (300, 470, 160, 7, 0.18)):
        u = (xs - cx0) / length
        profile = np.clip(np.sin(np.clip(u, 0, 1) * np.pi), 0, 1) ** 0.6
        dist = np.abs(ys - cy - 6 * np.sin(u * 5)) / thick
        density = np.clip(profile * (1.1 - dist) + lumps * 0.35, 0, 1)
        density = np.where((u > 0) & (u < 1), density, 0)
        cloud = np.floor(density * 3) / 3
        X.glaze(c, cloud, X.mix(P.SLATE, P.NIGHT_BLUE, 0.3), a)
        lit = (cloud > 0) & (np.roll(cloud, 2, axis=0) == 0)
        near_moon = np.clip(1 - np.hypot(xs - 520, ys - 92) / 260, 0, 1)
        X.glaze(c, lit * near_moon, P.MOON, 0.3)
    # The distant town: hills, then rows of buildings with lit windows.
    hill = 448 + 10 * np.sin(xs / 70.0) + 6 * np.sin(xs / 23.0 + 1)
    X.paint(c, ys > hill, X.mix(P.NIGHT, P.NIGHT_BLUE, 0.5))
    x = 0
    while x < w:
        bw = int(rng.randint(14, 42))
        bh = int(rng.randint(18, 62))
        base = 500
        top_y = base - bh - (12 if rng.rand() < 0.15 else 0)
        shade_col = X.mix(P.NIGHT, P.SHADOW, rng.rand() * 0.6)
        X.rect(c, x, top_y, x + bw - 1, h - 1, shade_col)
        X.hline(c, x, x + bw - 1, top_y, X.shade(shade_col, 1.3))
        for wy in range(top_y + 4, h - 2, 6):
            for wx in range(x + 3, x + bw - 3, 5):
                if rng.rand() < 0.28:
                    lit = P.LAMP if rng.rand() < 0.75 else P.MOON
                    X.rect(c, wx, wy, wx + 1, wy + 1, X.shade(lit, rng.uniform(0.6, 1.0)))
        if rng.rand() < 0.2:
            X.put(c, x + bw // 2, top_y - 3, P.RIBBON)  # aircraft warning light
            X.vline(c, x + bw // 2, top_y - 2, top_y - 1, shade_col)
        x += bw + int(rng.randint(0, 6))
    return c


def write_all():
    out = PICTURE_DIR
    X.save_png(cone_left(), os.path.join(out, "light.png"), rgb=True)
    X.save_png(cone_up(), os.path.join(out, "light_y.png"), rgb=True)
    X.save_png(guide_arrows(), os.path.join(out, "yajirusi.png"))
    X.save_png(sparkle(), os.path.join(out, "hikari.png"), rgb=True)
    X.save_png(floor_arrows(), os.path.join(out, "yajirusi_d.png"))
    X.save_png(stamina_frame(), os.path.join(out, "stamina_frame.png"))
    X.save_png(stamina_bar(), os.path.join(out, "stamina_bar.png"))
    for label, name in (("1F", "1F"), ("2F", "2F"), ("3F", "3F"), ("RF", "R")):
        X.save_png(floor_plate(label), os.path.join(out, name + ".png"))
    X.save_png(sky(), os.path.join(out, "enkei(kari).png"), rgb=True)
    _ = math
