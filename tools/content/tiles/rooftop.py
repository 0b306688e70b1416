"""Rooftop chips: fence, fittings, the water tank, the cannon, edges."""

import numpy as np

from . import floors
from . import pixel as X
from . import walls
from .pixel import P
from .furniture import cut

S = 32


def mesh(c, x0, y0, x1, y1, period=6):
    xs, ys = X.grid(*c.shape[:2])
    inside = (xs >= x0) & (xs <= x1) & (ys >= y0) & (ys <= y1)
    wire = ((xs + ys) % period == 0) | ((xs - ys) % period == 0)
    X.paint(c, inside & wire, P.STEEL_LIGHT, 235)


def fence_front(c, x_from=0, x_to=S - 1):
    """The chain-link fence seen from the front, standing on its chip."""
    X.rect(c, x_from, 29, x_to, 30, P.INK, 60)
    mesh(c, x_from, 5, x_to, 27)
    for y, col in ((3, P.SILVER), (4, P.STEEL), (27, P.STEEL), (28, P.STEEL_DARK)):
        X.hline(c, x_from, x_to, y, col)
    for x in (7, 23):
        if x_from <= x <= x_to:
            X.rect(c, x, 1, x + 1, 29, P.STEEL)
            X.vline(c, x, 1, 29, P.SILVER)
            X.rect(c, x - 1, 1, x + 2, 2, P.STEEL_LIGHT)


def fence_side(c, x0, y_from=0, y_to=S - 1):
    """The fence running up and down the map, seen from above."""
    X.rect(c, x0 + 6, y_from, x0 + 7, y_to, P.INK, 60)
    X.rect(c, x0 + 1, y_from, x0 + 4, y_to, P.STEEL_LIGHT, 120)
    for y in range(y_from, y_to + 1):
        if y % 3 == 0:
            X.hline(c, x0 + 1, x0 + 4, y, P.STEEL_LIGHT, 235)
    X.vline(c, x0, y_from, y_to, P.SILVER)
    X.vline(c, x0 + 5, y_from, y_to, P.STEEL_DARK)
    for y in (7, 23):
        if y_from <= y <= y_to:
            X.rect(c, x0 - 1, y - 1, x0 + 6, y + 2, P.STEEL)
            X.hline(c, x0 - 1, x0 + 6, y - 1, P.SILVER)
            X.hline(c, x0 - 1, x0 + 6, y + 2, P.STEEL_DARK)


def fence_h():
    c = X.canvas(S, S)
    fence_front(c)
    return c


def fence_w():
    c = X.canvas(S, S)
    fence_side(c, 4)
    return c


def fence_e():
    c = X.canvas(S, S)
    fence_side(c, 22)
    return c


def fence_corner(corner):
    c = X.canvas(S, S)
    west = corner.endswith("w")
    north = corner.startswith("n")
    x0 = 4 if west else 22
    if north:
        fence_side(c, x0, 27, S - 1)
    else:
        fence_side(c, x0, 0, 27)
    if west:
        fence_front(c, x0, S - 1)
    else:
        fence_front(c, 0, x0 + 5)
    X.rect(c, x0, 1, x0 + 5, 29, P.STEEL)
    X.vline(c, x0, 1, 29, P.SILVER)
    X.vline(c, x0 + 5, 1, 29, P.STEEL_DARK)
    X.rect(c, x0 - 1, 0, x0 + 6, 2, P.STEEL_LIGHT)
    return c


def roof_facade():
    c = X.canvas(S, S)
    xs, ys = X.grid(S, S)
    body = np.zeros((S, S, 3), np.float32)
    t = np.clip((ys - 7) / 24, 0, 1)[:, :, None]
    body[:] = np.array(P.SLATE_DARK) * (1 - t) + np.array(P.NIGHT) * t
    c[:, :, :3] = body
    c[:, :, 3] = np.clip(255 * (1 - np.clip((ys - 22) / 10, 0, 1)), 0, 255)
    X.rect(c, 0, 0, S - 1, 5, P.CONCRETE)
    X.hline(c, 0, S - 1, 0, P.CONCRETE_LIGHT)
    X.hline(c, 0, S - 1, 5, X.shade(P.CONCRETE, 0.75))
    X.hline(c, 0, S - 1, 6, P.INK)
    for x0 in (3, 19):
        X.rect(c, x0, 11, x0 + 9, 17, P.NIGHT)
        X.hline(c, x0, x0 + 9, 11, P.SHADOW)
    X.rect(c, 20, 12, 28, 17, X.mix(P.NIGHT_BLUE, P.MOON, 0.25))
    return c


def ac_unit():
    c = X.canvas(S, S)
    X.rect(c, 4, 27, 31, 29, P.INK, 80)
    X.rect(c, 2, 7, 29, 12, P.PLASTER_LIGHT)
    X.rect(c, 2, 13, 29, 26, P.PLASTER)
    X.hline(c, 2, 29, 13, P.CONCRETE)
    X.disc(c, 10.5, 19.5, 6.5, P.SLATE_DARK)
    X.disc(c, 10.5, 19.5, 5.5, P.SHADOW)
    for d in range(-5, 6):
        X.put(c, 10 + d, 19 + d // 2, P.STEEL)
        X.put(c, 10 - d // 2, 19 + d, P.STEEL)
    X.disc(c, 10.5, 19.5, 1.5, P.STEEL_LIGHT)
    for y in range(15, 25, 2):
        X.hline(c, 20, 27, y, P.CONCRETE)
    X.rect(c, 4, 26, 7, 27, P.STEEL_DARK)
    X.rect(c, 24, 26, 27, 27, P.STEEL_DARK)
    X.outline(c)
    return c


def bench():
    c = X.canvas(S, S)
    X.rect(c, 3, 24, 31, 26, P.INK, 80)
    for x in (4, 26):
        X.rect(c, x, 17, x + 1, 24, P.STEEL_DARK)
    for i, y in enumerate((8, 12, 16)):
        X.rect(c, 1, y, 30, y + 2, P.WOOD_MID if i % 2 else P.WOOD_LIGHT)
        X.hline(c, 1, 30, y + 2, P.WOOD_DARK)
    X.outline(c)
    return c


def pipe_h():
    c = X.canvas(S, S)
    X.rect(c, 0, 21, S - 1, 22, P.INK, 70)
    for x in (6, 22):
        X.rect(c, x, 18, x + 4, 23, P.CONCRETE_LIGHT)
        X.hline(c, x, x + 4, 23, P.CONCRETE)
    X.rect(c, 0, 13, S - 1, 19, P.STEEL)
    X.hline(c, 0, S - 1, 14, P.SILVER)
    X.hline(c, 0, S - 1, 13, P.STEEL_LIGHT)
    X.hline(c, 0, S - 1, 18, P.STEEL_DARK)
    X.hline(c, 0, S - 1, 19, P.INK)
    X.hline(c, 0, S - 1, 12, P.INK)
    for x in (3, 19):
        X.vline(c, x, 13, 19, P.STEEL_DARK)
    return c


def vent():
    c = X.canvas(S, S)
    X.paint(c, X.ellipse_mask(c, 18, 27, 10, 2.5), P.INK, 80)
    X.rect(c, 9, 21, 22, 26, P.CONCRETE_LIGHT)
    X.rect(c, 12, 12, 19, 21, P.STEEL)
    X.vline(c, 12, 12, 21, P.STEEL_LIGHT)
    for y in (14, 17):
        X.hline(c, 13, 19, y, P.STEEL_DARK)
    X.paint(c, X.ellipse_mask(c, 15.5, 9, 9, 4), P.STEEL_LIGHT)
    X.paint(c, X.ellipse_mask(c, 15.5, 8, 7, 2.5), P.SILVER)
    X.outline(c)
    return c


def water_tank():
    """The tank is drawn 64 x 96; the lower two rows stand on baked concrete."""
    c = X.canvas(2 * S, 3 * S)
    xs, ys = X.grid(3 * S, 2 * S)
    # Shadow cast towards the lower right.
    X.paint(c, X.ellipse_mask(c, 36, 89, 28, 5), P.INK, 90)
    # Steel stand and its cross braces.
    for x in (8, 29, 50):
        X.rect(c, x, 68, x + 3, 88, P.STEEL_DARK)
        X.vline(c, x, 68, 88, P.STEEL)
    for i in range(0, 42):
        X.put(c, 10 + i, 70 + i * 16 // 42, P.STEEL_DARK)
        X.put(c, 52 - i, 70 + i * 16 // 42, P.STEEL_DARK)
    X.rect(c, 5, 86, 57, 89, P.CONCRETE_LIGHT)
    X.hline(c, 5, 57, 89, P.CONCRETE)
    # The cylinder, lit from the upper left.
    body = (xs >= 6) & (xs <= 57) & (ys >= 18) & (ys <= 68)
    u = (xs - 31.5) / 26.0
    light = np.clip(0.78 + 0.35 * np.cos((u + 0.35) * 1.4), 0.6, 1.15)
    tank = X.mix(P.STEEL_LIGHT, P.SILVER, 0.5)
    for k in range(3):
        c[body, k] = tank[k] * light[body]
    c[body, 3] = 255
    for y in (34, 50):
        m = body & (ys == y)
        c[m, :3] *= 0.8
        m = body & (ys == y + 1)
        c[m, :3] *= 1.1
    bottom = X.ellipse_mask(c, 31.5, 68, 26, 6) & (ys > 68)
    X.paint(c, bottom, P.STEEL)
    lid = X.ellipse_mask(c, 31.5, 18, 26, 9)
    X.paint(c, lid, X.shade(P.SILVER, 1.05))
    X.paint(c, X.ellipse_mask(c, 31.5, 19, 22, 6.5) & ~X.ellipse_mask(c, 31.5, 18.5, 20, 5.5),
            P.STEEL_LIGHT)
    X.rect(c, 24, 13, 37, 19, P.STEEL)
    X.hline(c, 24, 37, 13, P.WHITE)
    X.hline(c, 24, 37, 19, P.STEEL_DARK)
    # Ladder up the front.
    for x in (42, 48):
        X.vline(c, x, 20, 86, P.STEEL_DARK)
    for y in range(24, 86, 5):
        X.hline(c, 42, 48, y, P.STEEL_DARK)
    X.outline(c)
    return c


def water_tank_chip(col, row):
    tank = cut(_tank, col, row)
    if row == 0:
        return tank
    ground = floors.concrete()
    X.over(ground, tank)
    return ground


def cannon():
    """The rooftop cannon, 96 x 96, aimed over the fence at the town."""
    c = X.canvas(3 * S, 3 * S)
    xs, ys = X.grid(3 * S, 3 * S)
    X.paint(c, X.ellipse_mask(c, 46, 88, 40, 6), P.INK, 90)
    # Trail of the carriage, resting on the roof behind the wheels.
    for t in np.linspace(0, 1, 60):
        x = 8 + t * 40
        y = 86 - t * 22
        X.rect(c, int(x) - 4, int(y) - 4, int(x) + 4, int(y) + 4, P.WOOD)
    for t in np.linspace(0, 1, 60):
        x = 8 + t * 40
        y = 82 - t * 22
        X.put(c, int(x), int(y), P.WOOD_LIGHT)
    X.rect(c, 4, 82, 10, 90, P.WOOD_DARK)
    # Barrel from breech to muzzle.
    bx, by, mx, my = 34.0, 66.0, 82.0, 14.0
    dx, dy = mx - bx, my - by
    length = np.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    along = (xs - bx) * ux + (ys - by) * uy
    across = -(xs - bx) * uy + (ys - by) * ux
    t = along / length
    radius = 12 - 4 * np.clip(t, 0, 1) + np.where(t > 0.9, 2.5, 0)
    barrel = (t >= 0) & (t <= 1) & (np.abs(across) <= radius)
    tone = 0.75 + 0.45 * np.clip(-across / np.maximum(radius, 1), -1, 1)
    metal = P.STEEL
    for k in range(3):
        c[barrel, k] = np.clip(metal[k] * tone[barrel], 0, 255)
    c[barrel, 3] = 255
    for rt in (0.08, 0.38, 0.66, 0.92):
        ring = barrel & (np.abs(t - rt) < 0.022)
        X.paint(c, ring, P.BRASS_LIGHT if rt != 0.92 else P.BRASS)
    cascabel = (xs - (bx - 9 * ux)) ** 2 + (ys - (by - 9 * uy)) ** 2 <= 30
    X.paint(c, cascabel, P.STEEL_DARK)
    X.paint(c, (xs - (bx - 13 * ux)) ** 2 + (ys - (by - 13 * uy)) ** 2 <= 8, P.STEEL)
    muzzle = (xs - (mx + ux)) ** 2 + (ys - (my + uy)) ** 2 <= 22
    X.paint(c, muzzle, P.INK)
    # The wheel seen from the side, in front of the barrel's root.
    r = np.hypot(xs - 46, ys - 70)
    ang = np.arctan2(ys - 70, xs - 46)
    X.paint(c, r <= 18, P.STEEL_DARK)
    X.paint(c, r <= 16, P.WOOD_DARK)
    X.paint(c, r <= 13, (0, 0, 0), 0)
    spokes = (r <= 13) & (np.abs(np.sin(ang * 4)) < 0.28)
    X.paint(c, spokes, P.WOOD_MID)
    X.paint(c, (r <= 17) & (r > 16) & (ang < -0.8) & (ang > -2.6), P.STEEL_LIGHT)
    X.paint(c, r <= 5, P.BRASS)
    X.paint(c, r <= 2.5, P.BRASS_LIGHT)
    # A pennant on a pole lashed to the trail, so the cannon's top-left
    # cell shows something and the cannon reads from afar.
    X.rect(c, 11, 8, 12, 84, P.WOOD_DARK)
    X.vline(c, 11, 8, 84, P.WOOD_MID)
    X.rect(c, 10, 6, 13, 7, P.BRASS_LIGHT)
    for y in range(9, 24):
        reach = int(round(16 * (1 - abs(y - 16) / 7.5)))
        if reach > 0:
            X.hline(c, 13, 12 + reach, y, P.RIBBON if y < 16 else P.RIBBON_DARK)
    X.hline(c, 13, 21, 15, P.WHITE)
    X.hline(c, 13, 21, 16, P.WHITE)
    # A neat stack of cannonballs beside it.
    for cx, cy in ((74, 86), (84, 86), (79, 79)):
        X.disc(c, cx, cy, 4.6, P.SHADOW)
        X.disc(c, cx - 1.2, cy - 1.2, 1.6, P.STEEL)
    X.outline(c)
    return c


def curb(side):
    c = floors.concrete()
    lip = P.CONCRETE_LIGHT
    if side == "n":
        X.rect(c, 0, 0, S - 1, 4, lip)
        X.hline(c, 0, S - 1, 0, P.PLASTER_LIGHT)
        X.hline(c, 0, S - 1, 5, X.shade(P.CONCRETE, 0.65))
    elif side == "s":
        X.rect(c, 0, S - 5, S - 1, S - 1, lip)
        X.hline(c, 0, S - 1, S - 5, P.PLASTER_LIGHT)
        X.hline(c, 0, S - 1, S - 1, X.shade(P.CONCRETE, 0.65))
    elif side == "w":
        X.rect(c, 0, 0, 4, S - 1, lip)
        X.vline(c, 0, 0, S - 1, P.PLASTER_LIGHT)
        X.vline(c, 5, 0, S - 1, X.shade(P.CONCRETE, 0.65))
    else:
        X.rect(c, S - 5, 0, S - 1, S - 1, lip)
        X.vline(c, S - 5, 0, S - 1, P.PLASTER_LIGHT)
        X.vline(c, S - 1, 0, S - 1, X.shade(P.CONCRETE, 0.65))
    return c


def void():
    c = X.canvas(S, S, P.INK)
    xs, ys = X.grid(S, S)
    X.paint(c, ((xs + 2 * ys) % 8 == 0) & (ys % 2 == 0), P.SHADOW)
    return c


def barrier():
    # It sits under wall tops that must block, so it looks like the inside
    # of a wall slab: anything left uncovered still reads as wall.
    return walls.wall_top(walls.N | walls.E | walls.SOUTH | walls.W)


def crate():
    c = X.canvas(S, S)
    X.rect(c, 4, 28, 31, 30, P.INK, 80)
    col = P.BRASS
    X.rect(c, 3, 14, 28, 27, col)
    X.rect(c, 3, 9, 28, 13, X.shade(col, 1.15))
    for x in range(6, 27, 5):
        X.rect(c, x, 17, x + 2, 21, X.shade(col, 0.6))
    X.hline(c, 3, 28, 14, X.shade(col, 0.8))
    X.rect(c, 6, 3, 25, 8, P.NAVY_LIGHT)
    X.rect(c, 6, 8, 25, 12, P.NAVY)
    X.hline(c, 6, 25, 3, X.shade(P.NAVY_LIGHT, 1.3))
    for x in range(8, 24, 5):
        X.rect(c, x, 9, x + 2, 11, P.INK)
    X.outline(c)
    return c


_tank = water_tank()
_cannon = cannon()

CHIPS = {
    120: fence_h, 121: fence_w, 122: fence_e,
    123: lambda: fence_corner("nw"), 124: lambda: fence_corner("ne"),
    125: lambda: fence_corner("sw"), 126: lambda: fence_corner("se"),
    127: roof_facade, 128: ac_unit, 129: bench, 130: pipe_h, 131: vent,
    132: lambda: water_tank_chip(0, 0), 133: lambda: water_tank_chip(1, 0),
    134: lambda: water_tank_chip(0, 1), 135: lambda: water_tank_chip(1, 1),
    136: lambda: water_tank_chip(0, 2), 137: lambda: water_tank_chip(1, 2),
    138: lambda: cut(_cannon, 0, 0), 139: lambda: cut(_cannon, 1, 0),
    140: lambda: cut(_cannon, 2, 0), 141: lambda: cut(_cannon, 0, 1),
    142: lambda: cut(_cannon, 1, 1), 143: lambda: cut(_cannon, 2, 1),
    144: lambda: cut(_cannon, 0, 2), 145: lambda: cut(_cannon, 1, 2),
    146: lambda: cut(_cannon, 2, 2),
    147: barrier, 148: void,
    149: lambda: curb("n"), 150: lambda: curb("s"), 151: lambda: curb("w"),
    152: lambda: curb("e"), 153: crate,
}
