"""Wall chips: wall tops (autotiled by the neighbours they join), wall faces
with windows and boards, and the doors set into walls."""

import numpy as np

from . import pixel as X
from .pixel import P

S = 32
N, E, SOUTH, W = 1, 2, 4, 8

TOP = P.SLATE
TOP_RIM = P.SLATE_LIGHT
TOP_SHADE = P.SLATE_DARK


def wall_top(mask):
    c = X.canvas(S, S, TOP)
    X.texture(c, X.quantize(X.periodic_noise(S, S, 71, blur=2), 2), 0.06)
    xs, ys = X.grid(S, S)
    # A faint inner seam along the wall's run, so long walls read as a slab.
    if mask & (E | W):
        X.hline(c, 0 if mask & W else 4, S - 1 if mask & E else S - 5, 15,
                X.shade(TOP, 0.9))
    if mask & (N | SOUTH):
        X.vline(c, 15, 0 if mask & N else 4, S - 1 if mask & SOUTH else S - 5,
                X.shade(TOP, 0.9))
    # Open sides get an ink edge and a rim: lit on the north and west, shaded
    # on the south and east (light comes from the upper left).
    if not mask & N:
        X.hline(c, 0, S - 1, 1, TOP_RIM)
        X.hline(c, 0, S - 1, 0, P.INK)
    if not mask & W:
        X.vline(c, 1, 0, S - 1, TOP_RIM)
        X.vline(c, 0, 0, S - 1, P.INK)
    if not mask & SOUTH:
        X.hline(c, 0, S - 1, S - 2, TOP_SHADE)
        X.hline(c, 0, S - 1, S - 1, P.INK)
    if not mask & E:
        X.vline(c, S - 2, 0, S - 1, TOP_SHADE)
        X.vline(c, S - 1, 0, S - 1, P.INK)
    # Re-draw the corner pixels so rims do not cross the ink edges.
    for x, y, open_a, open_b in ((0, 0, N, W), (S - 1, 0, N, E),
                                 (0, S - 1, SOUTH, W), (S - 1, S - 1, SOUTH, E)):
        if not mask & open_a or not mask & open_b:
            X.put(c, x, y, P.INK)
    return c


def face(lower=P.SLATE_LIGHT):
    """The lit face of a wall: plaster, a wooden rail, a panel, skirting."""
    c = X.canvas(S, S, P.PLASTER)
    X.texture(c, X.quantize(X.periodic_noise(S, S, 81, axis_blur=(0, 3)), 2), 0.04)
    xs, ys = X.grid(S, S)
    # Plaster gets a little lighter towards the floor (light bounces up).
    X.darken(c, 0.94 + ys / S * 0.08)
    X.hline(c, 0, S - 1, 0, P.SHADOW)
    X.hline(c, 0, S - 1, 1, X.shade(P.PLASTER, 0.78))
    X.hline(c, 0, S - 1, 19, P.WOOD_LIGHT)
    X.hline(c, 0, S - 1, 20, P.WOOD)
    X.rect(c, 0, 21, S - 1, 27, lower)
    X.hline(c, 0, S - 1, 21, X.shade(lower, 0.8))
    for x in (7, 23):
        X.vline(c, x, 22, 27, X.shade(lower, 0.88))
        X.vline(c, x + 1, 22, 27, X.shade(lower, 1.08))
    X.rect(c, 0, 28, S - 1, S - 1, P.WOOD_DARK)
    X.hline(c, 0, S - 1, 28, P.WOOD)
    X.hline(c, 0, S - 1, S - 1, P.INK)
    return c


def face_end(side):
    c = face()
    f = np.ones((S, S), np.float32)
    for i, d in enumerate((0.55, 0.7, 0.84, 0.93)):
        f[:, i if side == "l" else S - 1 - i] = d
    X.darken(c, f)
    X.vline(c, 0 if side == "l" else S - 1, 0, S - 1, P.SHADOW)
    return c


def glass(c, x0, y0, x1, y1, seed=0):
    """Moonlit glass: blue night with a pale diagonal reflection."""
    xs, ys = X.grid(S, S)
    inside = (xs >= x0) & (xs <= x1) & (ys >= y0) & (ys <= y1)
    t = np.clip((ys - y0) / max(1, y1 - y0), 0, 1)
    pane = np.zeros((S, S, 3), np.float32)
    top = np.array(X.mix(P.NIGHT_BLUE, P.MOON, 0.55), np.float32)
    bottom = np.array(X.mix(P.NIGHT_BLUE, P.MOON, 0.2), np.float32)
    pane[:] = top * (1 - t[:, :, None]) + bottom * t[:, :, None]
    c[inside, :3] = pane[inside]
    c[inside, 3] = 255
    streak = inside & (np.abs((xs - x0) - (ys - y0) * 1.0 - 3 - seed) < 1.5)
    X.glaze(c, streak, P.MOON_PALE, 0.7)
    streak2 = inside & (np.abs((xs - x0) - (ys - y0) * 1.0 - 8 - seed) < 0.6)
    X.glaze(c, streak2, P.MOON_PALE, 0.45)


def window(left_frame=True, right_frame=True):
    c = face()
    x0 = 4 if left_frame else 0
    x1 = 27 if right_frame else S - 1
    X.rect(c, x0, 2, x1, 18, P.STEEL_LIGHT)
    glass(c, x0 + 2 if left_frame else 0, 4, x1 - 2 if right_frame else S - 1, 16,
          seed=0 if left_frame else 6)
    X.vline(c, 15, 3, 17, P.STEEL_LIGHT)
    X.vline(c, 16, 3, 17, P.STEEL)
    X.hline(c, x0, x1, 2, P.SILVER)
    X.hline(c, x0, x1, 17, P.STEEL)
    # Sill catching the moonlight.
    X.hline(c, max(0, x0 - 1), min(S - 1, x1 + 1), 18, P.PLASTER_LIGHT)
    if left_frame:
        X.vline(c, x0, 2, 17, P.SILVER)
    if right_frame:
        X.vline(c, x1, 2, 17, P.STEEL)
    return c


def clock():
    c = face()
    X.disc(c, 15.5, 9.5, 7.5, P.INK)
    X.disc(c, 15.5, 9.5, 6.5, P.PLASTER_LIGHT)
    X.put(c, 15, 4, P.INK)
    X.put(c, 21, 9, P.INK)
    X.put(c, 15, 15, P.INK)
    X.put(c, 10, 9, P.INK)
    X.vline(c, 15, 6, 9, P.INK)
    X.hline(c, 16, 19, 10, P.INK)
    X.put(c, 13, 12, P.RIBBON)
    X.put(c, 14, 11, P.RIBBON)
    return c


def notice():
    c = face()
    for x0, y0, x1, y1, col, pin in ((4, 4, 13, 15, P.PAPER, P.RIBBON),
                                    (16, 3, 27, 11, P.WHITE, P.NAVY_LIGHT),
                                    (17, 12, 25, 17, X.mix(P.PAPER, P.LEAF_LIGHT, 0.4), P.BRASS)):
        X.rect(c, x0 + 1, y0 + 1, x1 + 1, y1 + 1, X.shade(P.PLASTER, 0.75))
        X.rect(c, x0, y0, x1, y1, col)
        for y in range(y0 + 3, y1 - 1, 2):
            X.hline(c, x0 + 2, x1 - 2 - (y % 3), y, P.SLATE)
        X.put(c, (x0 + x1) // 2, y0, pin)
    return c


def blackboard(part):
    c = face()
    left = 3 if part == "l" else 0
    right = 28 if part == "r" else S - 1
    X.rect(c, left, 2, right, 23, P.WOOD)
    bl = left + 2 if part == "l" else 0
    br = right - 2 if part == "r" else S - 1
    X.rect(c, bl, 4, br, 21, P.BOARD)
    smudge = X.quantize(X.periodic_noise(S, S, 91, blur=3), 2)
    xs, ys = X.grid(S, S)
    board = (xs >= bl) & (xs <= br) & (ys >= 4) & (ys <= 21)
    X.glaze(c, board & (smudge > 0.3), P.BOARD_LIGHT, 0.8)
    X.hline(c, left, right, 2, P.WOOD_LIGHT)
    chalk = X.mix(P.BOARD_LIGHT, P.PLASTER_LIGHT, 0.75)
    if part == "l":
        # The date and duty names written in the corner.
        for y in (7, 10, 13):
            X.hline(c, 8, 10 + (y % 4), y, chalk)
        X.vline(c, 13, 6, 14, chalk)
    elif part == "m":
        for y, x0, x1 in ((7, 3, 22), (10, 6, 27), (13, 3, 17), (16, 8, 25)):
            xs_line = [x for x in range(x0, x1) if (x * 7 + y) % 5 != 0]
            for x in xs_line:
                X.put(c, x, y, chalk)
    else:
        X.disc(c, 12, 11, 4, chalk)
        X.disc(c, 12, 11, 3, P.BOARD)
        X.hline(c, 4, 20, 17, chalk)
    # Chalk tray with sticks and an eraser.
    X.rect(c, left, 22, right, 24, P.WOOD_LIGHT)
    X.hline(c, left, right, 24, P.WOOD_DARK)
    if part == "m":
        X.hline(c, 6, 9, 22, P.WHITE)
        X.hline(c, 12, 14, 22, P.RIBBON)
        X.hline(c, 16, 18, 22, P.BRASS_LIGHT)
    if part == "r":
        X.rect(c, 16, 21, 22, 22, P.NAVY_LIGHT)
        X.hline(c, 16, 22, 21, P.SILVER)
    return c


def bulletin():
    c = face()
    X.rect(c, 3, 3, 28, 18, P.WOOD)
    X.rect(c, 4, 4, 27, 17, P.WOOD_LIGHT)
    X.texture(c, np.where(X.periodic_noise(S, S, 95, blur=0) > 0.6, -0.12, 0), 1.0)
    X.rect(c, 6, 6, 13, 14, P.WHITE)
    X.rect(c, 16, 5, 25, 11, P.PAPER)
    X.rect(c, 17, 13, 22, 16, X.mix(P.PAPER, P.RIBBON, 0.35))
    for y in (8, 10, 12):
        X.hline(c, 7, 12, y, P.SLATE)
    X.hline(c, 17, 24, 7, P.RIBBON)
    X.hline(c, 17, 23, 9, P.SLATE)
    X.put(c, 9, 6, P.RIBBON)
    X.put(c, 20, 5, P.NAVY_LIGHT)
    return c


def exit_sign():
    c = face()
    xs, ys = X.grid(S, S)
    glow = np.clip(1 - np.hypot(xs - 15.5, (ys - 8) * 1.4) / 16, 0, 1)
    X.glaze(c, glow, P.LEAF_LIGHT, 0.35)
    X.rect(c, 6, 4, 25, 12, P.LEAF)
    X.frame(c, 6, 4, 25, 12, P.INK)
    X.rect(c, 7, 5, 24, 11, X.shade(P.LEAF_LIGHT, 1.15))
    # A small running figure heading for a door.
    man = ["..#.....",
           ".###....",
           "#.#.#...",
           "..##....",
           ".#..#..."]
    for dy, row in enumerate(man):
        for dx, ch in enumerate(row):
            if ch == "#":
                X.put(c, 9 + dx, 6 + dy, P.WHITE)
    X.rect(c, 18, 6, 22, 10, P.WHITE)
    X.rect(c, 19, 7, 21, 10, P.LEAF)
    return c


def alarm():
    c = face()
    X.rect(c, 10, 6, 21, 17, P.RIBBON_DARK)
    X.rect(c, 10, 6, 20, 16, P.RIBBON)
    X.disc(c, 15.5, 11, 3.5, P.RIBBON_DARK)
    X.disc(c, 15.5, 11, 2.5, P.PLASTER_LIGHT)
    X.put(c, 14, 10, P.WHITE)
    X.hline(c, 11, 19, 7, X.shade(P.RIBBON, 1.25))
    X.put(c, 15, 4, P.FIRE_HOT)
    X.put(c, 16, 4, P.FIRE_HOT)
    X.hline(c, 14, 17, 5, P.RIBBON_DARK)
    return c


def outdoor_face():
    c = X.canvas(S, S, P.CONCRETE)
    X.texture(c, X.quantize(X.periodic_noise(S, S, 101, blur=2), 2), 0.06)
    xs, ys = X.grid(S, S)
    X.darken(c, 0.9 + ys / S * 0.12)
    X.hline(c, 0, S - 1, 0, P.SHADOW)
    X.hline(c, 0, S - 1, 1, X.shade(P.CONCRETE, 0.8))
    X.hline(c, 0, S - 1, 15, X.shade(P.CONCRETE, 0.82))
    X.hline(c, 0, S - 1, 16, X.shade(P.CONCRETE_LIGHT, 1.0))
    for x in (7, 23):
        for y in (7, 23):
            X.put(c, x, y, X.shade(P.CONCRETE, 0.65))
    # Rain streak under a tie hole.
    for y in range(8, 14):
        X.put(c, 7, y, X.shade(P.CONCRETE, 0.88))
    X.rect(c, 0, 28, S - 1, S - 1, X.shade(P.CONCRETE, 0.72))
    X.hline(c, 0, S - 1, S - 1, P.INK)
    return c


def top_window(horizontal):
    c = wall_top((E | W) if horizontal else (N | SOUTH))
    if horizontal:
        X.rect(c, 0, 11, S - 1, 20, P.STEEL_LIGHT)
        glass(c, 0, 13, S - 1, 18, seed=2)
        X.vline(c, 15, 11, 20, P.STEEL)
        X.hline(c, 0, S - 1, 11, P.SILVER)
        X.hline(c, 0, S - 1, 20, P.STEEL_DARK)
    else:
        X.rect(c, 11, 0, 20, S - 1, P.STEEL_LIGHT)
        g = X.canvas(S, S)
        glass(g, 0, 13, S - 1, 18, seed=2)
        g = np.transpose(g, (1, 0, 2)).copy()
        m = g[:, :, 3] > 0
        c[m] = g[m]
        X.hline(c, 11, 20, 15, P.STEEL)
        X.vline(c, 11, 0, S - 1, P.SILVER)
        X.vline(c, 20, 0, S - 1, P.STEEL_DARK)
    return c


def sliding_door(side):
    """A classroom sliding door: wood leaf with a glass pane, set in a face."""
    c = face()
    X.rect(c, 0, 0, S - 1, 1, P.WOOD_DARK)
    x0, x1 = (2, S - 1) if side == "l" else (0, S - 3)
    X.rect(c, x0, 2, x1, S - 1, P.WOOD_MID)
    X.frame(c, x0, 2, x1, S - 1, P.WOOD_DARK)
    X.vline(c, x0 + 1, 3, S - 2, P.WOOD_LIGHT)
    X.texture(c, np.where(X.periodic_noise(S, S, 111, axis_blur=(0, 4)) > 0.5, -0.06, 0), 1)
    gx0, gx1 = x0 + 4, x1 - 4
    X.rect(c, gx0 - 1, 4, gx1 + 1, 15, P.WOOD_DARK)
    glass(c, gx0, 5, gx1, 14, seed=1 if side == "l" else 4)
    X.hline(c, gx0, gx1, 17, P.WOOD_DARK)
    X.hline(c, gx0, gx1, 18, P.WOOD_LIGHT)
    # Finger recess on the side where the two leaves meet.
    hx = x1 - 3 if side == "l" else x0 + 2
    X.rect(c, hx, 19, hx + 1, 23, P.INK)
    X.vline(c, hx + 1, 20, 23, P.STEEL)
    X.hline(c, 0, S - 1, S - 1, P.STEEL_DARK)
    return c


def staff_door(side):
    c = face()
    X.rect(c, 0, 0, S - 1, 1, P.WOOD_DARK)
    x0, x1 = (2, S - 1) if side == "l" else (0, S - 3)
    X.rect(c, x0, 2, x1, S - 1, P.WOOD)
    X.frame(c, x0, 2, x1, S - 1, P.WOOD_DARK)
    X.rect(c, x0 + 3, 12, x1 - 3, 28, X.shade(P.WOOD, 0.88))
    X.bevel(c, x0 + 3, 12, x1 - 3, 28, P.WOOD_MID, P.WOOD_DARK)
    if side == "l":
        # Name plate: three little dark characters on white.
        X.rect(c, 6, 4, 26, 10, P.WHITE)
        X.frame(c, 6, 4, 26, 10, P.WOOD_DARK)
        for gx in (9, 15, 21):
            X.hline(c, gx - 1, gx + 2, 5, P.INK)
            X.vline(c, gx, 5, 9, P.INK)
            X.hline(c, gx - 1, gx + 2, 7, P.INK)
            X.put(c, gx + 2, 9, P.INK)
        X.rect(c, x1 - 5, 17, x1 - 4, 19, P.BRASS_LIGHT)
    else:
        X.rect(c, x0 + 3, 4, x1 - 3, 9, X.shade(P.WOOD, 0.88))
        X.rect(c, x0 + 3, 17, x0 + 4, 19, P.BRASS_LIGHT)
    return c


def steel_door():
    c = face()
    X.rect(c, 2, 0, 29, S - 1, P.STEEL_DARK)
    X.rect(c, 4, 2, 27, S - 1, P.STEEL)
    X.vline(c, 4, 2, S - 1, P.STEEL_LIGHT)
    X.hline(c, 4, 27, 2, P.STEEL_LIGHT)
    X.rect(c, 9, 5, 22, 10, P.STEEL_DARK)
    glass(c, 10, 6, 21, 9, seed=3)
    X.rect(c, 21, 16, 24, 17, P.BRASS_LIGHT)
    X.put(c, 21, 18, P.BRASS)
    for y in (24, 26, 28):
        X.hline(c, 8, 23, y, P.STEEL_DARK)
    return c


def glass_door(side):
    c = face()
    x0, x1 = (2, S - 1) if side == "l" else (0, S - 3)
    X.rect(c, x0, 0, x1, S - 1, P.STEEL_LIGHT)
    glass(c, x0 + 2, 2, x1 - 2, 27, seed=5 if side == "l" else 0)
    X.hline(c, x0, x1, 15, P.SILVER)
    X.hline(c, x0, x1, 16, P.STEEL)
    bx = x1 - 4 if side == "l" else x0 + 3
    X.rect(c, bx, 10, bx + 1, 21, P.SILVER)
    X.hline(c, x0, x1, S - 1, P.STEEL_DARK)
    X.vline(c, x0, 0, S - 1, P.SILVER)
    X.vline(c, x1, 0, S - 1, P.STEEL)
    return c


def door_from_above(part):
    """A door set in a wall, seen from above: the leaf shows in the wall top."""
    horizontal = part in ("l", "r")
    if horizontal:
        c = wall_top(E | W)
        x0 = 3 if part == "l" else 0
        x1 = S - 1 if part == "l" else 28
        X.rect(c, x0, 10, x1, 21, P.STEEL_DARK)
        X.rect(c, x0, 13, x1, 18, P.WOOD_MID)
        X.hline(c, x0, x1, 13, P.WOOD_LIGHT)
        X.hline(c, x0, x1, 18, P.WOOD_DARK)
        X.hline(c, x0, x1, 11, P.STEEL)
        X.hline(c, x0, x1, 20, P.STEEL)
        X.vline(c, x0, 10, 21, P.INK) if part == "l" else X.vline(c, x1, 10, 21, P.INK)
        hx = 27 if part == "l" else 3
        X.rect(c, hx, 14, hx + 1, 17, P.INK)
    else:
        c = wall_top(N | SOUTH)
        y0 = 3 if part == "n" else 0
        y1 = S - 1 if part == "n" else 28
        X.rect(c, 10, y0, 21, y1, P.STEEL_DARK)
        X.rect(c, 13, y0, 18, y1, P.WOOD_MID)
        X.vline(c, 13, y0, y1, P.WOOD_LIGHT)
        X.vline(c, 18, y0, y1, P.WOOD_DARK)
        X.vline(c, 11, y0, y1, P.STEEL)
        X.vline(c, 20, y0, y1, P.STEEL)
        X.hline(c, 10, 21, y0, P.INK) if part == "n" else X.hline(c, 10, 21, y1, P.INK)
        hy = 27 if part == "n" else 3
        X.rect(c, 14, hy, 17, hy + 1, P.INK)
    return c


CHIPS = {36 + m: (lambda m=m: wall_top(m)) for m in range(16)}
CHIPS.update({
    52: face, 53: lambda: face_end("l"), 54: lambda: face_end("r"),
    55: window, 56: lambda: window(True, False), 57: lambda: window(False, True),
    58: clock, 59: notice,
    60: lambda: blackboard("l"), 61: lambda: blackboard("m"), 62: lambda: blackboard("r"),
    63: bulletin, 64: exit_sign, 65: alarm, 66: outdoor_face,
    67: lambda: top_window(True), 68: lambda: top_window(False),
    72: lambda: sliding_door("l"), 73: lambda: sliding_door("r"),
    74: lambda: staff_door("l"), 75: lambda: staff_door("r"),
    76: steel_door, 77: lambda: glass_door("l"), 78: lambda: glass_door("r"),
    79: lambda: door_from_above("l"), 80: lambda: door_from_above("r"),
    81: lambda: door_from_above("n"), 82: lambda: door_from_above("s"),
})
