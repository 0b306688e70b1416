"""The rooftop finale: the view over the town, the cannon, the ball, the blast.

The ball is set at screen (160, 282) as a 30 x 30 square and flies up and
to the right (3.44, -2.53 pixels a frame) to burst near (442, 109); the
three blasts are centred near (397, 59), (467, 129) and (622, 231). So the
muzzle sits at (175, 297), and the sky of the blasts is kept free of the
moon. Pictures are painted on the 320 x 240 grid and doubled.
"""

import math

import numpy as np
from PIL import Image, ImageDraw

from .. import palette as P
from . import painting as G
from . import school as S
from .pixelart import mix, outline, ring_around, shade

MUZZLE = (87.5, 148.5)            # logical pixels, centre of the ball at the start
AXIS = (0.806, -0.592)            # the flight direction


def smooth_noise(h, w, cells, rng):
    grid = rng.random((cells + 1, cells + 1)).astype(np.float32)
    img = Image.fromarray((grid * 255).astype(np.uint8)).resize((w, h), Image.BICUBIC)
    return np.asarray(img).astype(float) / 255.0


def town(img, rng):
    h, w = img.shape[:2]
    # mountains
    for x in range(w):
        hgt = int(14 + 8 * math.sin(x / 37.0 + 1) + 4 * math.sin(x / 11.0))
        S.rect(img, x, 136 - hgt, x + 1, 140, shade(P.NIGHT_BLUE, 0.62))
    # city blocks, far (dim) then near (bigger, brighter windows)
    for layer, (y_base, hmin, hmax, wall, lamp, dens) in enumerate((
            (150, 6, 18, shade(P.NIGHT_BLUE, 0.5), shade(P.LAMP, 0.7), 0.25),
            (160, 8, 28, shade(P.DEEP, 0.55), P.LAMP, 0.3))):
        x = int(rng.integers(-8, 0))
        while x < w:
            bw = int(rng.integers(6, 16))
            bh = int(rng.integers(hmin, hmax))
            S.rect(img, x, y_base - bh, x + bw, 170, wall)
            S.rect(img, x, y_base - bh, x + bw, y_base - bh + 1, mix(wall, P.SLATE, 0.35))
            for wy in range(y_base - bh + 2, y_base + 8, 3):
                for wx in range(x + 1, x + bw - 1, 2):
                    if rng.random() < dens and 0 <= wx < w and 0 <= wy < h:
                        img[wy, wx] = lamp if rng.random() < 0.8 else P.MOON
            if bh > hmax - 6 and 0 <= x + bw // 2 < w:
                img[y_base - bh - 1, x + bw // 2] = (255, 60, 60)   # aviation light
            x += bw + int(rng.integers(0, 3))
    # a radio tower at the right
    for y in range(96, 150):
        half = (y - 96) // 12
        for xx in (272 - half, 272 + half):
            img[y, xx] = shade(P.DEEP, 0.6)
        if y % 6 == 0:
            S.rect(img, 272 - half, y, 273 + half, y + 1, shade(P.DEEP, 0.6))
    img[95, 272] = (255, 70, 70)
    # streets: strings of lamps in the valley
    for (y0, slope) in ((164, 0.05), (168, -0.04)):
        for x in range(0, w, 3):
            y = int(y0 + slope * (x - 160))
            if 0 <= y < h:
                img[y, x] = P.LAMP_HOT if x % 9 == 0 else P.LAMP


def cannon(img):
    """Kokomi's cannon: a steel barrel with brass bands on a wooden carriage."""
    h, w = img.shape[:2]
    yy, xx = np.mgrid[0:h, 0:w].astype(float)
    ax, ay = AXIS
    mx, my = MUZZLE
    u = (xx - mx) * ax + (yy - my) * ay          # along the barrel, 0 at the muzzle
    v = -(xx - mx) * ay + (yy - my) * ax         # across it (negative: upper side)
    length = 36.0
    # carriage first (behind the barrel)
    d = ImageDraw.Draw(Image.fromarray(img))
    pil = Image.fromarray(img)
    d = ImageDraw.Draw(pil)
    d.polygon([(42, 180), (54, 160), (78, 164), (96, 186), (94, 196), (44, 196)], fill=P.INK)
    d.polygon([(44, 180), (55, 162), (77, 166), (94, 186), (92, 194), (46, 194)], fill=P.WOOD_DARK)
    d.polygon([(47, 179), (57, 164), (75, 168), (90, 185), (88, 190), (49, 190)], fill=P.WOOD)
    d.line([(49, 186), (89, 186)], fill=P.WOOD_DARK)
    d.line([(54, 174), (80, 174)], fill=P.WOOD_MID)
    img[:] = np.asarray(pil)
    r = 9.0 + np.clip(-u / length, 0, 1) * 2.5   # thicker at the breech
    body = (u <= 0) & (u >= -length) & (np.abs(v) <= r)
    t = (v / r + 1) / 2                          # 0 upper edge, 1 lower edge
    col = G.dither_ramp(np.clip(1 - t, 0, 1), [P.INK, P.STEEL_DARK, P.STEEL, P.STEEL_LIGHT, P.STEEL])
    img[body] = col[body]
    # muzzle ring and brass bands
    for (u0, u1, rr) in ((-3.5, 0.0, 10.5), (-17.0, -14.0, 10.6), (-33.0, -30.0, 12.0)):
        band = (u <= u1) & (u >= u0) & (np.abs(v) <= rr)
        colb = G.dither_ramp(np.clip(1 - (v / rr + 1) / 2, 0, 1), [shade(P.BRASS, 0.5), P.BRASS, P.BRASS_LIGHT])
        img[band] = colb[band]
    # hazard stripes near the breech, Kokomi's warning
    stripe = (u <= -21.0) & (u >= -26.5) & (np.abs(v) <= 10.4)
    hz = ((np.floor(u * 0.9 + v * 0.9)) % 2 == 0)
    img[stripe & hz] = P.FIRE_HOT
    img[stripe & ~hz] = P.INK
    # breech knob and a lit fuse
    bx, by = mx - ax * (length + 2), my - ay * (length + 2)
    knob = (xx - bx) ** 2 + (yy - by) ** 2 <= 25
    img[knob] = P.STEEL_DARK
    # outline of the barrel
    a = body | knob
    img[ring_around(a)] = P.INK
    # the bore, seen a little from the side
    bore = (u <= 0.5) & (u >= -1.5) & (np.abs(v) <= 7.5)
    img[bore] = shade(P.INK, 0.6)
    # wheels
    pil = Image.fromarray(img)
    d = ImageDraw.Draw(pil)
    for (wx, wy) in ((54, 194), (84, 196)):
        d.ellipse([wx - 12, wy - 12, wx + 12, wy + 12], fill=P.WOOD_DARK, outline=P.INK)
        d.ellipse([wx - 10, wy - 10, wx + 10, wy + 10], outline=P.WOOD_LIGHT)
        for k in range(6):
            an = k * math.pi / 3 + 0.3
            d.line([(wx, wy), (wx + 9 * math.cos(an), wy + 9 * math.sin(an))], fill=P.WOOD_MID)
        d.ellipse([wx - 2, wy - 2, wx + 2, wy + 2], fill=P.BRASS, outline=P.INK)
    # the fuse, a spark at its end
    d.line([(bx - 2, by - 3), (bx - 5, by - 8), (bx - 4, by - 12)], fill=P.INK)
    d.point([(bx - 4, by - 13)], fill=P.LAMP_HOT)
    for dx, dy in ((-1, 0), (1, 0), (0, -1), (-2, -2), (2, -2)):
        d.point([(bx - 4 + dx, by - 13 + dy)], fill=P.FIRE_HOT)
    # a star sticker on the carriage
    d.polygon([(70, 176), (71, 178), (73, 178), (71, 179), (72, 181), (70, 180), (68, 181), (69, 179),
               (67, 178), (69, 178)], fill=P.LAMP)
    img[:] = np.asarray(pil)


def rooftop_view():
    rng = np.random.default_rng(31)
    img = G.canvas()
    t = G.vertical_t(240, 320, 0, 150)
    img[:] = G.dither_ramp(t, [shade(P.NIGHT, 0.6), P.NIGHT, shade(P.NIGHT_BLUE, 0.9), P.NIGHT_BLUE,
                               (70, 62, 112), (104, 80, 120)])
    G.dithered_glow(img, 48, 40, 60, shade(P.MOON, 0.6), 0.45)
    G.stars(img, rng, 120, (0, 0, 320, 120), [P.MOON_PALE, P.MOON, shade(P.MOON, 0.7), P.LAMP_HOT], bright=10)
    G.moon(img, 48, 40, 15, P.MOON_PALE, P.MOON, shade(P.MOON, 0.78), shade(P.MOON, 0.86))
    town(img, rng)
    # the rooftop: chain-link fence along the edge, concrete floor in front
    S.rect(img, 0, 170, 320, 240, shade(P.CONCRETE, 0.3))
    S.fence(img, 150, 178, shade(P.LEAF_DARK, 0.6), shade(P.LEAF, 0.55), pitch=22,
            mesh=shade(P.LEAF_DARK, 0.5))
    S.rect(img, 0, 178, 320, 181, shade(P.CONCRETE, 0.5))
    floor_t = G.vertical_t(240, 320, 181, 240)
    floor = G.dither_ramp(floor_t, [shade(P.CONCRETE, 0.34), shade(P.CONCRETE, 0.42), shade(P.CONCRETE, 0.5)])
    img[181:] = floor[181:]
    for y in (192, 208, 228):
        S.rect(img, 0, y, 320, y + 1, shade(P.CONCRETE, 0.28))
    for x in range(-40, 360, 34):
        for y0, y1, k in ((181, 192, 0.2), (192, 208, 0.28), (208, 228, 0.4), (228, 240, 0.55)):
            xx = int(160 + (x - 160) * (1 + k))
            S.rect(img, xx, y0, xx + 1, y1, shade(P.CONCRETE, 0.28))
    # moonlight on the rail
    S.rect(img, 0, 150, 320, 151, shade(P.LEAF_LIGHT, 0.7))
    cannon(img)
    return G.double(img)


def cannonball():
    """32 x 32: the iron ball with Tsumugi inside, her ponytail streaming out.

    Kokomi's cannon launches Tsumugi herself, so the black ponytail with its
    red tie trails from the hatch, away from the flight (down and left).
    """
    n = 16
    yy, xx = np.mgrid[0:n, 0:n].astype(float)
    cx, cy, r = 9.0, 6.5, 5.8
    d = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2)
    out = np.zeros((n, n, 4), np.uint8)

    def put(x, y, c):
        out[y, x, :3] = c
        out[y, x, 3] = 255

    # the ponytail first, behind the ball, with a moonlit sheen
    sheen = (98, 100, 150)
    tail = [(5, 11, P.HAIR), (4, 12, P.HAIR), (3, 13, P.HAIR_DARK), (2, 14, P.HAIR_DARK), (1, 15, P.HAIR_DARK),
            (4, 11, sheen), (3, 12, sheen), (2, 13, sheen), (1, 14, P.HAIR), (0, 15, P.HAIR),
            (5, 12, P.HAIR_DARK), (4, 13, P.HAIR_DARK), (3, 14, P.HAIR_DARK), (6, 12, P.HAIR_DARK)]
    for x, y, c in tail:
        put(x, y, c)
    ball = d <= r
    light = np.clip(0.55 + (-(xx - cx) * 0.55 - (yy - cy) * 0.7) / r * 0.5, 0, 1)
    col = G.dither_ramp(light, [P.INK, P.SHADOW, P.STEEL_DARK, P.STEEL, P.STEEL_LIGHT])
    out[ball, :3] = col[ball]
    out[ball, 3] = 255
    # the hatch she rides in, brass-rimmed, and the red tie of her hair
    for x, y in ((5, 8), (6, 8), (7, 9), (7, 10), (4, 9)):
        put(x, y, P.BRASS)
    put(5, 9, P.INK)
    put(6, 9, P.INK)
    put(6, 10, P.RIBBON)
    put(5, 10, P.RIBBON)
    put(6, 11, P.RIBBON_DARK)
    out = outline(out)
    put(7, 3, P.WHITE)
    put(8, 3, P.STEEL_LIGHT)
    return np.repeat(np.repeat(out, 2, 0), 2, 1)


def explosion_frame(k, rng):
    """One 72 x 72 (logical) frame: 0-1 flash, 2-6 fireball, 7-11 smoke."""
    n = 72
    yy, xx = np.mgrid[0:n, 0:n].astype(float)
    c = (n - 1) / 2.0
    dx, dy = xx - c, yy - c
    ang = np.arctan2(dy, dx)
    dist = np.sqrt(dx ** 2 + dy ** 2)
    out = np.zeros((n, n, 4), np.uint8)
    noise = smooth_noise(n, n, 6, np.random.default_rng(100 + k))
    wob = sum(np.sin(m * ang + ph) * a for m, ph, a in ((3, k * 0.7, 0.10), (5, 1.3 + k, 0.07), (8, 2.1, 0.05)))
    bayer = G.bayer(n, n)

    def put(mask, colour):
        out[mask, :3] = colour
        out[mask, 3] = 255

    if k <= 1:
        # the flash: a white core, a ring of shock and a few sharp streaks
        core = 7 + k * 7
        streak = (np.abs(np.sin(ang * 2 + 0.5)) < 0.06 + 0.02 * k) & (dist < core * 3.2 - k * 6)
        streak |= (np.abs(np.sin(ang * 3 + 1.9)) < 0.04) & (dist < core * 2.0)
        put(streak, P.FIRE_HOT)
        if k == 1:
            ring = (np.abs(dist - core * 1.9 * (1 + wob * 0.5)) < 1.6) & (bayer < 0.8)
            put(ring, P.FIRE)
        put(dist < core * (1 + wob) + 2, P.FIRE_HOT)
        put(dist < core * (1 + wob), P.LAMP_HOT)
        put(dist < core * 0.6, P.WHITE)
        return out
    if k <= 6:
        R = [0, 0, 16, 22, 27, 30, 32][k]
        rr = R * (1 + wob + (noise - 0.5) * 0.25)
        t = dist / rr
        heat = t + (noise - 0.5) * 0.4 + (k - 2) * 0.05
        ramp = [P.WHITE, P.LAMP_HOT, P.FIRE_HOT, P.FIRE, (226, 86, 34), P.RIBBON, P.RIBBON_DARK, (70, 30, 36)]
        idx = np.clip(heat * (len(ramp) - 1) + (bayer - 0.5) * 0.9, 0, len(ramp) - 1).astype(int)
        inside = t < 1
        for i, colour in enumerate(ramp):
            put(inside & (idx == i), colour)
        # sparks flying out
        srng = np.random.default_rng(7 + k)
        for _ in range(14):
            a = srng.random() * 2 * math.pi
            d = R * (1.05 + srng.random() * 0.4)
            x, y = int(c + d * math.cos(a)), int(c + d * math.sin(a))
            if 0 <= x < n and 0 <= y < n:
                out[y, x] = P.FIRE_HOT + (255,)
        return out
    # smoke: cooling embers inside, then grey puffs thinning out
    s = k - 7                                     # 0..4
    R = 32 + s * 2
    rr = R * (1 + wob * 1.4 + (noise - 0.5) * 0.45)
    t = dist / rr
    cover = 1.0 - s * 0.2                          # how much of the puff is left
    keep = (noise * 0.7 + bayer * 0.6) < cover + 0.15
    smoke = [shade(P.CONCRETE, 0.75), shade(P.SLATE, 0.85), shade(P.SLATE_DARK, 0.9), shade(P.DEEP, 0.9)]
    sidx = np.clip((t + (noise - 0.5) * 0.5) * len(smoke), 0, len(smoke) - 1).astype(int)
    inside = (t < 1) & keep
    for i, colour in enumerate(smoke):
        put(inside & (sidx == i), colour)
    if s <= 2:
        ember = inside & (t < 0.55 - s * 0.15) & (noise > 0.45)
        put(ember, P.FIRE if s < 2 else (190, 70, 40))
        put(ember & (noise > 0.65), P.FIRE_HOT)
    # a rim of shading on the smoke's lower side
    low = inside & (dy > 0) & (t > 0.75)
    put(low, shade(P.DEEP, 0.7))
    return out


def explosion_sheet():
    rng = np.random.default_rng(5)
    sheet = np.zeros((432, 576, 4), np.uint8)
    for k in range(12):
        f = np.repeat(np.repeat(explosion_frame(k, rng), 2, 0), 2, 1)
        r, cidx = divmod(k, 4)
        sheet[r * 144:(r + 1) * 144, cidx * 144:(cidx + 1) * 144] = f
    return sheet
