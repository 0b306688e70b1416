"""Floor chips: every texture repeats with a period dividing 32, so equal
chips side by side join without a seam; variants only change the inside."""

import numpy as np

from . import pixel as X
from .pixel import P

S = 32


def wood():
    base = X.mix(P.WOOD_LIGHT, P.WOOD_MID, 0.35)
    c = X.canvas(S, S, base)
    # Grain runs along the boards; blurred mostly along x so it streaks.
    grain = X.quantize(X.periodic_noise(S, S, 11, axis_blur=(5, 0)), 2)
    X.texture(c, grain, 0.07)
    # Four narrow boards per chip, each a slightly different tone; only two
    # of them end inside the chip, so the floor reads as long boards.
    tones = [1.03, 0.97, 1.06, 0.99]
    joints = {1: 21, 3: 6}
    gap = X.mix(base, P.WOOD_DARK, 0.55)
    for k in range(4):
        y0 = k * 8
        c[y0:y0 + 7, :, :3] *= tones[k]
        X.hline(c, 0, S - 1, y0 + 7, gap)
        if k in joints:
            X.vline(c, joints[k], y0, y0 + 6, gap)
    return c


def wood_b():
    c = wood()
    # A knot and a nail pair; the edges stay those of the plain boards.
    X.paint(c, X.ellipse_mask(c, 14, 11.5, 3, 1.5), P.WOOD)
    X.put(c, 14, 11, P.WOOD_DARK)
    X.put(c, 13, 11, P.WOOD_DARK)
    X.hline(c, 10, 12, 13, X.shade(P.WOOD, 1.1))
    X.put(c, 5, 27, P.WOOD_DARK)
    X.put(c, 29, 19, P.WOOD_DARK)
    return c


def corridor():
    base = X.mix(P.CONCRETE_LIGHT, P.SLATE_LIGHT, 0.35)
    c = X.canvas(S, S, base)
    speck = X.periodic_noise(S, S, 21, blur=0)
    X.paint(c, speck > 0.82, X.shade(base, 0.86))
    X.paint(c, speck < -0.88, X.shade(base, 1.08))
    # 16 x 16 tiles in a faint two-tone checker with grout lines.
    xs, ys = X.grid(S, S)
    checker = ((xs // 16 + ys // 16) % 2) == 1
    c[checker, :3] *= 0.95
    for g in (0, 16):
        X.hline(c, 0, S - 1, g, X.shade(base, 1.06))
        X.vline(c, g, 0, S - 1, X.shade(base, 1.06))
    for g in (15, 31):
        X.hline(c, 0, S - 1, g, X.shade(base, 0.72))
        X.vline(c, g, 0, S - 1, X.shade(base, 0.72))
    return c


def corridor_b():
    c = corridor()
    # A scuff left by years of indoor shoes.
    m = X.ellipse_mask(c, 21, 9, 6, 2.2)
    X.glaze(c, m, P.SLATE, 0.25)
    X.hline(c, 17, 24, 9, X.shade(P.SLATE_LIGHT, 0.9))
    X.hline(c, 6, 9, 24, X.shade(P.SLATE_LIGHT, 0.95))
    return c


# The staff-room carpet is a warm grey-green: at night brightness the
# palette's blue-grey carpet had the same tone as the wall tops around it,
# and the navy chairs and uniforms sank into it.
CARPET = (104, 118, 100)
CARPET_LIGHT = (134, 146, 124)


def carpet():
    c = X.canvas(S, S, CARPET_LIGHT)
    xs, ys = X.grid(S, S)
    weave = ((xs + ys) % 4 < 2) ^ ((xs - ys) % 4 < 2)
    c[weave, :3] *= 0.9
    dots = ((xs % 4) == 0) & ((ys % 4) == 2)
    X.paint(c, dots, X.shade(CARPET_LIGHT, 1.1))
    X.texture(c, X.quantize(X.periodic_noise(S, S, 31, blur=2), 2), 0.05)
    return c


def carpet_b():
    c = carpet()
    for x, y in ((6, 5), (22, 9), (13, 20), (27, 26), (3, 28)):
        X.put(c, x, y, X.shade(CARPET_LIGHT, 1.25))
        X.put(c, x + 1, y, X.shade(CARPET, 0.9))
    return c


def landing():
    base = X.mix(P.CONCRETE, P.PLASTER, 0.35)
    c = X.canvas(S, S, base)
    X.texture(c, X.quantize(X.periodic_noise(S, S, 41, blur=1), 3), 0.06)
    xs, ys = X.grid(S, S)
    studs = ((xs % 8) == 3) & ((ys % 8) == 3)
    X.paint(c, studs, X.shade(base, 1.12))
    below = ((xs % 8) == 3) & ((ys % 8) == 4)
    X.paint(c, below, X.shade(base, 0.8))
    return c


def concrete():
    c = X.canvas(S, S, P.CONCRETE)
    X.texture(c, X.quantize(X.periodic_noise(S, S, 51, blur=3), 2), 0.07)
    speck = X.periodic_noise(S, S, 52, blur=0)
    X.paint(c, speck > 0.85, X.shade(P.CONCRETE, 0.82))
    X.paint(c, speck < -0.9, X.shade(P.CONCRETE_LIGHT, 1.02))
    # Expansion joint around each 32-pixel slab.
    X.hline(c, 0, S - 1, S - 1, X.shade(P.CONCRETE, 0.78))
    X.vline(c, S - 1, 0, S - 1, X.shade(P.CONCRETE, 0.78))
    return c


def concrete_b():
    c = concrete()
    crack = [(5, 7), (6, 8), (7, 8), (8, 9), (9, 10), (10, 10), (11, 11), (12, 12),
             (13, 12), (14, 13), (15, 14), (15, 15), (16, 16), (17, 16), (18, 17),
             (19, 18), (12, 13), (11, 14), (10, 15)]
    for x, y in crack:
        X.put(c, x, y, X.shade(P.CONCRETE, 0.72))
        X.put(c, x, y + 1, X.shade(P.CONCRETE, 1.06))
    return c


def concrete_drain():
    c = concrete()
    X.rect(c, 9, 9, 22, 22, X.shade(P.CONCRETE, 0.75))
    X.rect(c, 10, 10, 21, 21, P.STEEL_DARK)
    for x in range(11, 21, 2):
        X.vline(c, x, 11, 20, P.INK)
    X.hline(c, 10, 21, 10, P.STEEL)
    X.hline(c, 9, 22, 23, X.shade(P.CONCRETE_LIGHT, 1.0))
    return c


def entrance():
    base = X.mix(P.PLASTER, P.CONCRETE, 0.5)
    c = X.canvas(S, S, base)
    X.texture(c, X.quantize(X.periodic_noise(S, S, 61, blur=1), 3), 0.06)
    # Large stone tiles in a running bond (rows offset by half a tile).
    for y0, off in ((0, 0), (16, 8)):
        X.hline(c, 0, S - 1, y0 + 15, X.shade(base, 0.7))
        X.hline(c, 0, S - 1, y0, X.shade(base, 1.06))
        for x in (off + 15, off + 31):
            X.vline(c, x % S, y0, y0 + 15, X.shade(base, 0.7))
            X.vline(c, (x + 1) % S, y0 + 1, y0 + 14, X.shade(base, 1.06))
    return c


def shadowed(base, sides):
    """A floor under walls: darker towards the wall side(s)."""
    c = base()
    xs, ys = X.grid(S, S)
    f = np.ones((S, S), np.float32)
    depth = [0.5, 0.62, 0.74, 0.85, 0.93]
    for i, d in enumerate(depth):
        if "n" in sides:
            f[ys == i] = np.minimum(f[ys == i], d)
        if "w" in sides:
            f[xs == i] = np.minimum(f[xs == i], d)
    X.darken(c, f)
    return c


def moonlit(base):
    """Moonlight through a window above, with the window's cross bars."""
    c = base()
    xs, ys = X.grid(S, S)
    # A slanted pane shape: the light falls a little towards the right.
    left = 3 + ys * 0.18
    right = 27 + ys * 0.18
    inside = (xs >= left) & (xs <= right) & (ys >= 1) & (ys <= 29)
    bars = (np.abs(xs - (15 + ys * 0.18)) < 1.0) | (np.abs(ys - 14) < 1.0)
    light = inside & ~bars
    X.glaze(c, light, P.MOON_PALE, 0.38)
    edge = inside & ~light
    X.glaze(c, edge, P.MOON, 0.12)
    return c


def edge(base, side):
    c = base()
    stripe = P.SLATE
    if side == "n":
        X.rect(c, 0, 0, S - 1, 3, stripe)
        X.hline(c, 0, S - 1, 4, X.shade(P.SLATE_LIGHT, 1.05))
        X.hline(c, 0, S - 1, 0, P.SLATE_DARK)
    else:
        X.rect(c, 0, S - 4, S - 1, S - 1, stripe)
        X.hline(c, 0, S - 1, S - 5, X.shade(P.SLATE_LIGHT, 1.05))
        X.hline(c, 0, S - 1, S - 1, P.SLATE_DARK)
    return c


def mat(x0, x1, cut_left, cut_right):
    c = X.canvas(S, S)
    dark = P.LEAF_DARK
    X.rect(c, x0, 8, x1, 25, dark)
    xs, ys = X.grid(S, S)
    ribs = (ys % 3 == 0) & (xs >= x0) & (xs <= x1) & (ys >= 9) & (ys <= 24)
    X.paint(c, ribs, X.shade(P.LEAF, 0.9))
    X.hline(c, x0, x1, 8, P.LEAF)
    X.hline(c, x0, x1, 25, X.shade(dark, 0.7))
    if not cut_left:
        X.vline(c, x0, 8, 25, P.LEAF)
    if not cut_right:
        X.vline(c, x1, 8, 25, X.shade(dark, 0.7))
    return c


def flower_bed():
    """Dark soil with leaves and flowers; the same at every edge, so a bed
    of any shape tiles without seams."""
    c = X.canvas(S, S)
    soil = X.shade(P.WOOD_DARK, 0.8)
    X.rect(c, 0, 0, S - 1, S - 1, soil)
    X.texture(c, X.periodic_noise(S, S, 163), 0.18)
    blooms = ((5, 6, P.RIBBON), (17, 4, P.BRASS_LIGHT), (27, 11, P.PAPER),
              (10, 17, P.BRASS_LIGHT), (22, 21, P.RIBBON), (4, 27, P.PAPER),
              (15, 28, P.RIBBON), (28, 27, P.BRASS_LIGHT))
    for x, y, color in blooms:
        for dx, dy in ((-2, 1), (2, 1), (0, 2), (-1, -1), (1, -1)):
            X.put(c, (x + dx) % S, (y + dy) % S, P.LEAF)
        X.put(c, x, y + 1, P.LEAF_DARK)
        for dx, dy in ((0, 0), (-1, 0), (1, 0), (0, -1)):
            X.put(c, (x + dx) % S, (y + dy) % S, color)
        X.put(c, x, y, X.shade(color, 1.2))
    return c


CHIPS = {
    1: wood, 2: wood_b, 3: corridor, 4: corridor_b, 5: carpet, 6: carpet_b,
    7: landing, 8: concrete, 9: concrete_b, 10: concrete_drain, 11: entrance,
    12: lambda: shadowed(wood, "n"), 13: lambda: shadowed(wood, "w"),
    14: lambda: shadowed(wood, "nw"),
    15: lambda: shadowed(corridor, "n"), 16: lambda: shadowed(corridor, "w"),
    17: lambda: shadowed(corridor, "nw"),
    18: lambda: shadowed(carpet, "n"), 19: lambda: shadowed(carpet, "w"),
    20: lambda: shadowed(carpet, "nw"),
    21: lambda: shadowed(concrete, "n"), 22: lambda: shadowed(concrete, "w"),
    23: lambda: shadowed(concrete, "nw"),
    24: lambda: moonlit(wood), 25: lambda: moonlit(corridor),
    26: lambda: moonlit(carpet),
    27: lambda: shadowed(landing, "n"), 28: lambda: shadowed(entrance, "n"),
    29: lambda: edge(corridor, "n"), 30: lambda: edge(corridor, "s"),
    31: lambda: mat(3, 31, False, True), 32: lambda: mat(0, 28, True, False),
    33: lambda: mat(6, 25, False, False),
    157: wood, 158: corridor, 159: carpet, 160: concrete, 161: landing,
    162: entrance, 163: flower_bed,
}
