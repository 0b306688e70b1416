"""Indoor chips: stairs, railings, classroom and staff-room furniture.

Pictures bigger than one chip are drawn whole and cut (see `cut`)."""

import numpy as np

from . import pixel as X
from .pixel import P

S = 32


def cut(img, col, row):
    return img[row * S:(row + 1) * S, col * S:(col + 1) * S].copy()


def stairs(up):
    c = X.canvas(2 * S, 2 * S)
    steps = 8
    for k in range(steps):
        y0 = k * 8
        # k = 0 is the far (north) end at the top of the picture.
        far = 1 - k / (steps - 1)
        if up:
            tone = 0.92 + 0.22 * far  # going up towards the light
        else:
            tone = 1.08 - 0.55 * far  # going down into the dark
        tread = X.shade(X.mix(P.CONCRETE, P.PLASTER, 0.3), tone)
        if up:
            X.rect(c, 0, y0, 2 * S - 1, y0 + 4, tread)
            X.hline(c, 0, 2 * S - 1, y0, X.shade(P.CONCRETE_LIGHT, tone * 1.05))
            X.hline(c, 0, 2 * S - 1, y0 + 1, X.shade(P.LEAF_DARK, tone * 1.3))  # rubber nosing
            X.rect(c, 0, y0 + 5, 2 * S - 1, y0 + 7, X.shade(tread, 0.78))
            X.hline(c, 0, 2 * S - 1, y0 + 7, X.shade(tread, 0.62))
        else:
            X.rect(c, 0, y0, 2 * S - 1, y0 + 7, tread)
            X.hline(c, 0, 2 * S - 1, y0, X.shade(tread, 0.45))  # drop to the next step
            X.hline(c, 0, 2 * S - 1, y0 + 1, X.shade(tread, 0.75))
            X.hline(c, 0, 2 * S - 1, y0 + 6, X.shade(P.LEAF_DARK, tone * 1.3))
            X.hline(c, 0, 2 * S - 1, y0 + 7, X.shade(P.CONCRETE_LIGHT, tone))
    speck = X.periodic_noise(2 * S, 2 * S, 121, blur=0)
    c[speck > 0.8, :3] *= 0.9
    # Side walls (stringers) with a handrail on each.
    for x0, x1, lit in ((0, 3, True), (2 * S - 4, 2 * S - 1, False)):
        X.rect(c, x0, 0, x1, 2 * S - 1, P.SLATE)
        X.vline(c, x0 if lit else x1, 0, 2 * S - 1, P.SLATE_LIGHT if lit else P.SLATE_DARK)
    X.vline(c, 2, 0, 2 * S - 1, P.WOOD_LIGHT)
    X.vline(c, 2 * S - 3, 0, 2 * S - 1, P.WOOD)
    # An arrow painted on the landing end tells up from down.
    ay = 10 if up else 50
    for i in range(5):
        y = ay + (i if up else -i)
        X.hline(c, 32 - i, 31 + i, y, X.shade(P.PLASTER_LIGHT, 0.98))
    return c


def rail_bar_h(c, y):
    X.rect(c, 0, y, S - 1, y + 2, P.STEEL)
    X.hline(c, 0, S - 1, y, P.SILVER)
    X.hline(c, 0, S - 1, y + 2, P.STEEL_DARK)
    X.hline(c, 0, S - 1, y - 1, P.INK)
    X.hline(c, 0, S - 1, y + 3, P.INK)


def railing_h():
    """A guard rail: round handrail, balusters, bottom rail, shadow."""
    c = X.canvas(S, S)
    X.rect(c, 0, 26, S - 1, 27, P.INK, 80)
    for x in range(1, S, 4):
        X.vline(c, x, 11, 23, P.STEEL_LIGHT)
        X.vline(c, x + 1, 11, 23, P.STEEL_DARK)
    X.rect(c, 0, 23, S - 1, 24, P.STEEL)
    X.hline(c, 0, S - 1, 25, P.INK)
    rail_bar_h(c, 8)
    return c


def railing_v():
    c = X.canvas(S, S)
    X.rect(c, 19, 0, 20, S - 1, P.INK, 80)
    X.rect(c, 13, 0, 18, S - 1, P.INK)
    X.rect(c, 14, 0, 17, S - 1, P.STEEL)
    X.vline(c, 14, 0, S - 1, P.SILVER)
    X.vline(c, 17, 0, S - 1, P.STEEL_DARK)
    for y in range(2, S, 4):
        X.hline(c, 15, 16, y, P.STEEL_LIGHT)
    return c


def railing_post():
    c = X.canvas(S, S)
    X.rect(c, 19, 25, 23, 28, P.INK, 90)
    X.rect(c, 12, 12, 19, 26, P.STEEL)
    X.vline(c, 12, 12, 26, P.STEEL_LIGHT)
    X.vline(c, 19, 12, 26, P.STEEL_DARK)
    X.rect(c, 10, 6, 21, 12, P.STEEL_LIGHT)
    X.hline(c, 10, 21, 6, P.SILVER)
    X.hline(c, 10, 21, 12, P.STEEL_DARK)
    X.outline(c)
    return c


def desk_top(c, x0, y0, x1, y1):
    X.rect(c, x0, y0, x1, y1, P.WOOD_PALE)
    grain = X.periodic_noise(S, S, 131, axis_blur=(3, 0))
    m = np.zeros((S, S), bool)
    m[y0 + 1:y1, x0 + 1:x1] = grain[y0 + 1:y1, x0 + 1:x1] > 0.45
    X.paint(c, m, X.shade(P.WOOD_LIGHT, 1.04))
    X.hline(c, x0, x1, y0, X.shade(P.WOOD_PALE, 1.08))
    X.frame(c, x0 - 1, y0 - 1, x1 + 1, y1 + 2, P.INK)
    X.hline(c, x0, x1, y1 + 1, P.WOOD)


def student_desk(c, top):
    # Drop shadow first, then legs, then the top over them.
    X.rect(c, 5, top + 24, 29, top + 26, P.INK, 70)
    for x in (4, 26):
        X.rect(c, x, top + 14, x + 1, top + 25, P.STEEL)
        X.vline(c, x, top + 14, top + 25, P.STEEL_LIGHT)
    X.rect(c, 6, top + 15, 25, top + 17, P.SHADOW)  # the book shelf under the top
    desk_top(c, 3, top, 28, top + 12)


def desk():
    c = X.canvas(S, S)
    student_desk(c, 4)
    return c


def desk_note():
    c = desk()
    # The folded note, a little askew, pale enough to catch the eye.
    for dy in range(6):
        X.hline(c, 10 + dy // 3, 20 + dy // 3, 7 + dy, P.WHITE)
    X.hline(c, 10, 20, 7, P.PAPER)
    for dy in (2, 4):
        X.hline(c, 12 + dy // 3, 18 + dy // 3, 7 + dy, P.SLATE_LIGHT)
    X.hline(c, 11, 21, 13, P.SLATE_LIGHT)
    X.put(c, 19, 8, P.RIBBON)
    return c


def chair_at(c, top):
    X.rect(c, 9, top + 15, 24, top + 16, P.INK, 70)
    for x in (9, 22):
        X.vline(c, x, top + 6, top + 15, P.STEEL)
    X.rect(c, 9, top, 22, top + 5, P.WOOD_LIGHT)  # seat, seen over the back
    X.hline(c, 9, 22, top, P.WOOD_PALE)
    X.frame(c, 8, top - 1, 23, top + 6, P.INK)
    # The backrest faces us: the chair is turned towards the blackboard.
    X.rect(c, 7, top + 4, 24, top + 9, P.WOOD_MID)
    X.hline(c, 7, 24, top + 4, P.WOOD_LIGHT)
    X.frame(c, 6, top + 3, 25, top + 10, P.INK)
    for x in (8, 23):
        X.vline(c, x, top + 10, top + 14, P.STEEL_LIGHT)


def chair():
    c = X.canvas(S, S)
    chair_at(c, 10)
    return c


def desk_chair():
    c = X.canvas(S, S)
    student_desk(c, 1)
    chair_at(c, 17)
    return c


def steel_desk(width, items):
    """A teacher's or staff desk, `width` pixels wide, with things on top."""
    c = X.canvas(width, S)
    X.rect(c, 3, 29, width - 2, 30, P.INK, 80)
    top = X.mix(P.STEEL_LIGHT, P.SILVER, 0.3)
    X.rect(c, 2, 3, width - 3, 15, top)
    X.hline(c, 2, width - 3, 3, P.SILVER)
    X.rect(c, 5, 5, width - 6, 13, X.mix(P.BOARD_LIGHT, P.STEEL_LIGHT, 0.45))  # desk mat
    X.rect(c, 2, 16, width - 3, 28, P.STEEL)
    X.hline(c, 2, width - 3, 16, P.STEEL_DARK)
    for x0 in range(4, width - 12, 16):
        X.bevel(c, x0, 18, x0 + 12, 27, P.STEEL_LIGHT, P.STEEL_DARK)
        X.hline(c, x0 + 4, x0 + 8, 21, P.SILVER)
    X.frame(c, 1, 2, width - 2, 29, P.INK)
    for fn in items:
        fn(c)
    return c


def book(c, x, y, color):
    X.rect(c, x, y, x + 7, y + 5, color)
    X.hline(c, x, x + 7, y, X.shade(color, 1.3))
    X.vline(c, x + 7, y, y + 5, P.PAPER)
    X.frame(c, x - 1, y - 1, x + 8, y + 6, P.INK)


def papers(c, x, y):
    X.rect(c, x + 1, y + 1, x + 9, y + 7, P.SLATE_LIGHT)
    X.rect(c, x, y, x + 8, y + 6, P.WHITE)
    for yy in (y + 2, y + 4):
        X.hline(c, x + 1, x + 6, yy, P.SLATE)


def mug(c, x, y):
    X.rect(c, x, y, x + 3, y + 4, P.RIBBON)
    X.hline(c, x, x + 3, y, P.INK)
    X.put(c, x + 4, y + 2, P.RIBBON)


def teacher_desk():
    return steel_desk(2 * S, [lambda c: book(c, 9, 6, P.NAVY_LIGHT),
                              lambda c: papers(c, 38, 6),
                              lambda c: mug(c, 53, 6)])


def staff_desk(note_x=None):
    def files(c):
        for i, col in enumerate((P.RIBBON, P.NAVY_LIGHT, P.LEAF, P.BRASS)):
            X.rect(c, 44 + i * 3, 4, 46 + i * 3, 12, col)
            X.hline(c, 44 + i * 3, 46 + i * 3, 4, X.shade(col, 1.3))
        X.frame(c, 43, 3, 56, 13, P.INK)
    items = [lambda c: papers(c, 8, 6), lambda c: papers(c, 20, 7),
             files, lambda c: mug(c, 36, 8)]
    if note_x is not None:
        items.append(lambda c: note_at(c, note_x))
    return steel_desk(2 * S, items)


def staff_desk_pc():
    def pc(c):
        X.rect(c, 13, 11, 18, 13, P.STEEL_DARK)
        X.rect(c, 7, 0, 24, 11, P.INK)
        X.rect(c, 9, 1, 22, 9, P.NIGHT_BLUE)
        X.hline(c, 10, 18, 3, P.MOON)
        X.hline(c, 10, 15, 5, X.mix(P.NIGHT_BLUE, P.MOON, 0.5))
        X.hline(c, 10, 20, 7, X.mix(P.NIGHT_BLUE, P.MOON, 0.5))
        X.rect(c, 6, 12, 19, 14, P.PLASTER)
        X.hline(c, 7, 18, 13, P.CONCRETE)
    return steel_desk(S, [pc])


def note_at(c, x):
    """The note: whiter than the papers, folded, with a red seal."""
    for dy in range(6):
        X.hline(c, x + dy // 3, x + 11 + dy // 3, 6 + dy, P.WHITE)
    X.hline(c, x, x + 11, 6, P.PAPER)
    X.hline(c, x + 1, x + 12, 12, P.SLATE_LIGHT)
    X.hline(c, x + 2, x + 8, 8, P.SLATE_LIGHT)
    X.hline(c, x + 2, x + 9, 10, P.SLATE_LIGHT)
    X.put(c, x + 10, 7, P.RIBBON)


def staff_desk_note():
    return steel_desk(S, [lambda c: papers(c, 4, 5), lambda c: note_at(c, 15)])


def lectern():
    c = X.canvas(S, S)
    X.rect(c, 9, 27, 24, 29, P.INK, 80)
    X.rect(c, 8, 25, 23, 28, P.WOOD_DARK)
    X.rect(c, 12, 13, 19, 25, P.WOOD)
    X.vline(c, 12, 13, 25, P.WOOD_MID)
    X.rect(c, 6, 5, 25, 12, P.WOOD_MID)
    X.hline(c, 6, 25, 5, P.WOOD_LIGHT)
    X.hline(c, 6, 25, 12, P.WOOD_DARK)
    X.frame(c, 5, 4, 26, 13, P.INK)
    X.rect(c, 10, 7, 18, 10, P.PAPER)
    return c


def trash_bin():
    c = X.canvas(S, S)
    X.rect(c, 12, 27, 23, 28, P.INK, 80)
    body = P.NAVY_LIGHT
    X.rect(c, 10, 12, 21, 26, body)
    X.vline(c, 11, 13, 25, X.shade(body, 1.35))
    X.vline(c, 20, 13, 25, X.shade(body, 0.75))
    X.paint(c, X.ellipse_mask(c, 15.5, 11, 6.5, 2.8), P.STEEL_LIGHT)
    X.paint(c, X.ellipse_mask(c, 15.5, 11, 5, 1.8), P.SHADOW)
    X.rect(c, 13, 9, 16, 10, P.PAPER)
    X.outline(c)
    return c


def plant():
    """A potted dracaena two chips tall: the pot below, leaves reaching up."""
    c = X.canvas(S, 2 * S)
    X.paint(c, X.ellipse_mask(c, 17, 61, 9, 2), P.INK, 80)
    pot = X.mix(P.WOOD_MID, P.RIBBON, 0.25)
    X.rect(c, 10, 48, 21, 60, pot)
    X.rect(c, 9, 45, 22, 48, X.shade(pot, 1.2))
    X.hline(c, 9, 22, 45, X.shade(pot, 1.4))
    X.vline(c, 11, 49, 59, X.shade(pot, 1.25))
    X.vline(c, 20, 49, 59, X.shade(pot, 0.75))
    X.rect(c, 10, 44, 21, 44, P.WOOD_DARK)
    rng = np.random.RandomState(141)
    leaves = []
    for i in range(13):
        ang = -np.pi / 2 + rng.uniform(-1.15, 1.15)
        length = rng.uniform(16, 36) * (1.0 - 0.35 * abs(ang + np.pi / 2))
        leaves.append((ang, length, rng.uniform(4, 10)))
    # Back leaves darkest, front leaves lit.
    for order, (ang, length, droop) in enumerate(sorted(leaves, key=lambda l: -l[1])):
        tone = [P.LEAF_DARK, P.LEAF, P.LEAF_LIGHT][min(2, order * 3 // len(leaves))]
        for t in np.linspace(0, 1, 40):
            x = 15.5 + np.cos(ang) * length * t
            y = 44 + np.sin(ang) * length * t + droop * t * t
            half = 1.6 * np.sin(np.pi * min(1.0, t * 1.15 + 0.05))
            for dx in np.arange(-half, half + 0.01, 0.5):
                X.put(c, int(round(x + dx)), int(round(y)), tone)
            X.put(c, int(round(x - half)), int(round(y)), X.shade(tone, 1.2))
    X.outline(c)
    return c


def tall_case(top, body_fn):
    """Furniture two chips tall: the picture starts at `top` in the upper chip."""
    c = X.canvas(S, 2 * S)
    body_fn(c, top)
    return c


def locker_body(c, top):
    body = X.mix(P.STEEL_LIGHT, P.MOON, 0.2)
    X.rect(c, 0, top, S - 1, 2 * S - 1, body)
    X.rect(c, 0, top, S - 1, top + 3, P.SILVER)
    X.hline(c, 0, S - 1, top + 3, P.STEEL)
    for x0 in (0, 16):
        X.bevel(c, x0 + 1, top + 5, x0 + 14, 2 * S - 5, X.shade(body, 1.1), P.STEEL)
        for y in (top + 8, top + 10, top + 12):
            X.hline(c, x0 + 4, x0 + 11, y, P.STEEL_DARK)
        X.rect(c, x0 + 4, top + 16, x0 + 10, top + 18, P.PAPER)
        X.rect(c, x0 + 11, top + 27, x0 + 12, top + 31, P.STEEL_DARK)
        X.put(c, x0 + 11, top + 27, P.SILVER)
    X.rect(c, 0, 2 * S - 4, S - 1, 2 * S - 1, P.STEEL_DARK)
    X.vline(c, 0, top, 2 * S - 1, P.INK)
    X.hline(c, 0, S - 1, top - 1, P.INK)


def shoebox_body(c, top):
    X.rect(c, 0, top, S - 1, 2 * S - 1, P.WOOD_MID)
    X.rect(c, 0, top, S - 1, top + 2, P.WOOD_LIGHT)
    X.hline(c, 0, S - 1, top - 1, P.INK)
    shoe_cols = [P.WHITE, P.PLASTER_LIGHT]
    y = top + 4
    row = 0
    while y + 9 < 2 * S - 3:
        for x0 in (2, 17):
            X.rect(c, x0, y, x0 + 12, y + 8, P.SHADOW)
            X.hline(c, x0, x0 + 12, y, P.INK)
            if (row + x0) % 3 != 1:
                X.rect(c, x0 + 2, y + 5, x0 + 10, y + 7, shoe_cols[(row + x0) % 2])
                X.hline(c, x0 + 2, x0 + 10, y + 7, P.RIBBON if x0 == 2 else P.NAVY_LIGHT)
        y += 10
        row += 1
    X.vline(c, 0, top, 2 * S - 1, P.WOOD_DARK)
    X.vline(c, 15, top + 3, 2 * S - 1, P.WOOD)
    X.rect(c, 0, 2 * S - 3, S - 1, 2 * S - 1, P.WOOD_DARK)


def shelf_body(c, top):
    X.rect(c, 0, top, S - 1, 2 * S - 1, P.WOOD)
    X.rect(c, 0, top, S - 1, top + 2, P.WOOD_LIGHT)
    X.hline(c, 0, S - 1, top - 1, P.INK)
    colors = [P.RIBBON, P.NAVY_LIGHT, P.LEAF, P.BRASS, P.BOARD_LIGHT, P.PAPER,
              P.RIBBON_DARK, P.STEEL_LIGHT]
    rng = np.random.RandomState(151)
    y = top + 4
    while y + 11 < 2 * S - 2:
        X.rect(c, 2, y, S - 3, y + 10, P.SHADOW)
        x = 2
        while x < S - 4:
            w = int(rng.randint(2, 5))
            h = int(rng.randint(7, 11))
            col = colors[rng.randint(len(colors))]
            X.rect(c, x, y + 11 - h, min(S - 3, x + w - 1), y + 10, col)
            X.vline(c, x, y + 11 - h, y + 10, X.shade(col, 1.25))
            x += w + (1 if rng.rand() < 0.3 else 0)
        X.hline(c, 1, S - 2, y + 11, P.WOOD_LIGHT)
        y += 13
    X.vline(c, 0, top, 2 * S - 1, P.WOOD_DARK)
    X.vline(c, S - 1, top, 2 * S - 1, P.WOOD_DARK)


def cabinet_body(c, top):
    body = X.mix(P.STEEL_LIGHT, P.LEAF_LIGHT, 0.15)
    X.rect(c, 0, top, S - 1, 2 * S - 1, body)
    X.rect(c, 0, top, S - 1, top + 2, P.SILVER)
    X.hline(c, 0, S - 1, top - 1, P.INK)
    y = top + 4
    while y + 10 < 2 * S - 2:
        X.bevel(c, 2, y, S - 3, y + 9, X.shade(body, 1.1), P.STEEL_DARK)
        X.rect(c, 11, y + 2, 20, y + 3, P.PAPER)
        X.rect(c, 12, y + 5, 19, y + 6, P.SILVER)
        X.hline(c, 12, 19, y + 7, P.STEEL_DARK)
        y += 11
    X.vline(c, 0, top, 2 * S - 1, P.STEEL_DARK)
    X.vline(c, S - 1, top, 2 * S - 1, P.STEEL_DARK)
    X.rect(c, 0, 2 * S - 2, S - 1, 2 * S - 1, P.STEEL_DARK)


def office_chair():
    c = X.canvas(S, S)
    X.paint(c, X.ellipse_mask(c, 16, 27, 10, 2.5), P.INK, 70)
    for x0, x1 in ((7, 15), (16, 24)):
        X.hline(c, x0, x1, 26, P.STEEL_DARK)
    X.vline(c, 15, 20, 26, P.STEEL)
    X.vline(c, 16, 20, 26, P.STEEL_DARK)
    for x in (6, 25, 11, 20):
        X.rect(c, x, 26, x + 1, 27, P.INK)
    X.rect(c, 9, 13, 22, 19, P.NAVY_LIGHT)
    X.hline(c, 9, 22, 13, X.shade(P.NAVY_LIGHT, 1.3))
    X.rect(c, 8, 3, 23, 11, P.NAVY)
    X.hline(c, 9, 22, 4, P.NAVY_LIGHT)
    X.vline(c, 9, 4, 10, P.NAVY_LIGHT)
    X.outline(c)
    return c


def copier():
    c = X.canvas(S, S)
    X.rect(c, 4, 29, 30, 30, P.INK, 80)
    X.rect(c, 3, 3, 28, 11, P.PLASTER_LIGHT)
    X.rect(c, 5, 4, 19, 9, P.STEEL_DARK)
    X.hline(c, 5, 19, 4, P.STEEL)
    X.rect(c, 21, 5, 27, 9, P.SLATE)
    X.put(c, 22, 6, P.LEAF_LIGHT)
    X.put(c, 25, 6, P.FIRE_HOT)
    X.rect(c, 3, 12, 28, 28, P.PLASTER)
    X.hline(c, 3, 28, 12, P.CONCRETE)
    for y in (17, 22):
        X.hline(c, 5, 26, y, P.CONCRETE)
        X.hline(c, 13, 18, y + 2, P.STEEL_DARK)
    X.rect(c, 3, 27, 28, 28, P.SLATE)
    X.outline(c)
    return c


def extinguisher():
    c = X.canvas(S, S)
    X.paint(c, X.ellipse_mask(c, 17, 28, 6, 1.5), P.INK, 80)
    X.rect(c, 12, 11, 19, 27, P.RIBBON)
    X.vline(c, 13, 12, 26, X.shade(P.RIBBON, 1.4))
    X.vline(c, 19, 12, 26, P.RIBBON_DARK)
    X.rect(c, 13, 7, 18, 10, P.INK)
    X.hline(c, 14, 17, 7, P.STEEL_LIGHT)
    X.vline(c, 20, 9, 20, P.INK)
    X.rect(c, 13, 17, 18, 20, P.PAPER)
    X.rect(c, 12, 26, 19, 27, P.INK)
    X.outline(c)
    return c


_stairs_up = stairs(True)
_stairs_down = stairs(False)
_teacher = teacher_desk()
_staff = staff_desk()
_staff_note_l = staff_desk(note_x=12)
_staff_note_r = staff_desk(note_x=36)
_plant = plant()
_locker = tall_case(12, locker_body)
_shoebox = tall_case(14, shoebox_body)
_shelf = tall_case(8, shelf_body)
_cabinet = tall_case(14, cabinet_body)

CHIPS = {
    84: lambda: cut(_stairs_up, 0, 0), 85: lambda: cut(_stairs_up, 1, 0),
    86: lambda: cut(_stairs_up, 0, 1), 87: lambda: cut(_stairs_up, 1, 1),
    88: lambda: cut(_stairs_down, 0, 0), 89: lambda: cut(_stairs_down, 1, 0),
    90: lambda: cut(_stairs_down, 0, 1), 91: lambda: cut(_stairs_down, 1, 1),
    92: railing_h, 93: railing_v, 94: railing_post,
    96: desk, 97: desk_note, 98: chair, 99: desk_chair,
    100: lambda: cut(_teacher, 0, 0), 101: lambda: cut(_teacher, 1, 0),
    102: lectern, 103: trash_bin,
    104: lambda: cut(_plant, 0, 1), 105: lambda: cut(_plant, 0, 0),
    106: lambda: cut(_locker, 0, 0), 107: lambda: cut(_locker, 0, 1),
    108: lambda: cut(_shoebox, 0, 0), 109: lambda: cut(_shoebox, 0, 1),
    110: lambda: cut(_shelf, 0, 0), 111: lambda: cut(_shelf, 0, 1),
    112: lambda: cut(_cabinet, 0, 0), 113: lambda: cut(_cabinet, 0, 1),
    114: lambda: cut(_staff, 0, 0), 115: lambda: cut(_staff, 1, 0),
    116: staff_desk_pc, 154: staff_desk_note,
    155: lambda: cut(_staff_note_l, 0, 0), 156: lambda: cut(_staff_note_r, 1, 0), 117: office_chair, 118: copier, 119: extinguisher,
}
