"""Portrait busts shown above the text window.

Painted at half size on the doubled-pixel grid with flat shapes, ink
outlines and hand-placed eyes, then doubled. Tsumugi (220 x 250) is drawn
at 200,150-420,400 and Kokomi (270 x 300) at 380,100-650,400; the text
window covers their lowest 20 pixels and Kokomi's right 10 pixels are off
the screen, so nothing that matters is placed there.
"""

import numpy as np
from PIL import Image, ImageDraw

from .. import palette as P
from .pixelart import from_template, mirror, outline, shade

HAIR_SHEEN = (98, 100, 150)
HAIR_MID = (66, 58, 86)
BLUSH = (246, 168, 168)
NAVY_DARK = shade(P.NAVY, 0.7)
SKIN_DEEP = shade(P.SKIN_SHADE, 0.88)

TSU_EYE = [
    "....kkkkkkk...",
    "..kkkkkkkkkkk.",
    ".kkkIIIIIIkkkk",
    "kk.IIIIIIIIk..",
    "..WIIwwwIIIIk.",
    "..IIwwwwIIIIW.",
    "..IIIwwIPPIII.",
    "..IIIIIPPPPII.",
    "..IIIIPPPPIII.",
    "..IjIIIPPIIjI.",
    "..IjjjjjjjjjI.",
    "...IjjjwwjjI..",
    "....IjjjjjI...",
    ".....IIIII....",
]
TSU_EYE_KEY = {"k": P.INK, "I": (58, 40, 72), "j": (132, 84, 110), "w": P.WHITE, "P": (24, 16, 34),
               "W": (236, 232, 240)}

KOKO_EYE = [
    "...kkkkkkkk...",
    ".kkkkkkkkkkkk.",
    "kkkIIIIIIIIkkk",
    "..IIwwwIIIIIk.",
    "..IwwwwIPPIII.",
    "..IIwwIPPPPII.",
    "..IIIIPPPPIII.",
    "..IjIIIPPIIjI.",
    "..IjjjjjjjjjI.",
    "...IjjjwwjjI..",
    "....IIIIIII...",
]
KOKO_EYE_KEY = {"k": P.INK, "I": (30, 96, 118), "j": (96, 196, 200), "w": P.WHITE, "P": (16, 40, 56)}


def _stamp(img, tmpl, key, x, y, flip=False):
    t = from_template(tmpl, key)
    if flip:
        t = mirror(t)
    h, w = t.shape[:2]
    m = t[:, :, 3] > 0
    img[y:y + h, x:x + w][m] = t[m]


def _dither_fill(draw_img, mask, a, b, density):
    """Checker-mix colour b into a masked area (0..1 of the pixels)."""
    h, w = mask.shape
    bay = np.tile(np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16.0,
                  (h // 4 + 1, w // 4 + 1))[:h, :w]
    draw_img[mask & (bay < density)] = b + (255,)


def _mask(size, shapes):
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    for kind, pts in shapes:
        getattr(d, kind)(pts, fill=255)
    return np.asarray(m) > 0


def _layer(img, size, shapes, colour):
    m = _mask(size, shapes)
    img[m] = colour + (255,)
    return m


def tsumugi():
    W, H = 110, 125
    size = (W, H)
    img = np.zeros((H, W, 4), np.uint8)
    # ponytail behind everything, sweeping out to her left (our right)
    _layer(img, size, [("polygon", [(70, 12), (84, 10), (96, 20), (103, 40), (104, 62), (100, 84),
                                           (94, 100), (96, 80), (93, 58), (86, 36), (76, 24)])], P.HAIR_DARK)
    _layer(img, size, [("polygon", [(84, 16), (95, 28), (99, 48), (98, 66), (95, 52), (90, 34)])], HAIR_MID)
    # back hair mass
    _layer(img, size, [("ellipse", [26, 10, 84, 70])], P.HAIR_DARK)
    # shoulders and uniform
    body = [("polygon", [(4, 125), (8, 100), (18, 90), (40, 82), (70, 82), (92, 90), (102, 100), (106, 125)])]
    _layer(img, size, body, P.NAVY)
    _layer(img, size, [("polygon", [(10, 100), (20, 91), (40, 84), (44, 88), (22, 96), (12, 108)]),
                       ("polygon", [(100, 100), (90, 91), (70, 84), (66, 88), (88, 96), (98, 108)])], P.NAVY_LIGHT)
    # sailor collar lapels: white stripes meeting at the chest
    for off, col in ((0, P.WHITE), (3, P.NAVY), (5, P.WHITE)):
        _layer(img, size, [("line", [(24 + off, 88 + off // 2), (55, 118 - off)]),
                           ("line", [(86 - off, 88 + off // 2), (55, 118 - off)])], col)
    # neck and the V
    _layer(img, size, [("polygon", [(46, 66), (64, 66), (64, 84), (55, 98), (46, 84)])], P.SKIN)
    _layer(img, size, [("polygon", [(46, 66), (64, 66), (64, 76), (55, 80), (46, 76)])], SKIN_DEEP)
    _layer(img, size, [("polygon", [(48, 86), (62, 86), (55, 100)])], P.NAVY)
    # the red ribbon bow
    _layer(img, size, [("polygon", [(55, 98), (40, 92), (38, 104), (50, 104)]),
                       ("polygon", [(55, 98), (70, 92), (72, 104), (60, 104)]),
                       ("polygon", [(52, 100), (46, 120), (52, 118), (55, 106), (58, 118), (64, 120), (58, 100)])],
           P.RIBBON)
    _layer(img, size, [("polygon", [(42, 100), (50, 103), (39, 104)]), ("polygon", [(68, 100), (60, 103), (71, 104)]),
                       ("line", [(55, 106), (51, 117)])], P.RIBBON_DARK)
    _layer(img, size, [("rectangle", [52, 97, 58, 104])], P.RIBBON)
    _layer(img, size, [("rectangle", [53, 98, 56, 99])], shade(P.RIBBON, 1.3))
    # face
    face = _layer(img, size, [("polygon", [(33, 36), (77, 36), (78, 50), (74, 62), (64, 71), (55, 74), (46, 71),
                                           (36, 62), (32, 50)])], P.SKIN)
    # hair shadow on the forehead and the side of the face
    _layer(img, size, [("polygon", [(33, 36), (77, 36), (77, 46), (33, 46)])], P.SKIN_SHADE)
    # blush
    bl = _mask(size, [("ellipse", [36, 57, 46, 62]), ("ellipse", [64, 57, 74, 62])])
    _dither_fill(img, bl & face, None, BLUSH, 0.55)
    # eyes, brows, nose, mouth
    _stamp(img, TSU_EYE, TSU_EYE_KEY, 35, 44)
    _stamp(img, TSU_EYE, TSU_EYE_KEY, 61, 44, flip=True)
    _layer(img, size, [("line", [(38, 40), (46, 38)]), ("line", [(64, 38), (72, 40)])], HAIR_MID)
    img[61, 56] = SKIN_DEEP + (255,)
    _layer(img, size, [("line", [(51, 66), (53, 67), (57, 67), (59, 66)])], P.RIBBON_DARK)
    img[67, 54:57] = (226, 120, 120, 255)
    # side locks framing the face
    _layer(img, size, [("polygon", [(27, 30), (35, 34), (36, 58), (34, 76), (30, 84), (29, 66), (26, 48)]),
                       ("polygon", [(83, 30), (75, 34), (74, 58), (76, 76), (80, 84), (81, 66), (84, 48)])],
           P.HAIR_DARK)
    # bangs: pointed locks over the forehead
    bangs = [(26, 26), (30, 44), (34, 38), (38, 48), (43, 39), (48, 46), (52, 38), (56, 44), (61, 37),
             (66, 47), (70, 39), (74, 46), (78, 38), (84, 44), (84, 24), (70, 12), (40, 12)]
    _layer(img, size, [("polygon", bangs)], P.HAIR_DARK)
    # crown with the sheen of black hair
    _layer(img, size, [("ellipse", [25, 5, 85, 46])], P.HAIR_DARK)
    _layer(img, size, [("polygon", [(34, 30), (40, 20), (54, 14), (68, 16), (78, 26), (70, 22), (60, 19),
                                    (50, 20), (40, 27)])], HAIR_MID)
    for pts in ([(38, 27), (42, 21), (47, 19), (44, 23)], [(50, 19), (56, 17), (60, 18), (55, 21)],
                [(63, 18), (69, 19), (73, 23), (67, 21)]):
        _layer(img, size, [("polygon", pts)], HAIR_SHEEN)
    for x0, y0 in ((40, 34), (50, 33), (62, 33), (72, 34)):
        _layer(img, size, [("line", [(x0, y0), (x0 + 1, y0 + 6)])], HAIR_MID)
    # moonlight on the right edge of the hair, shadow where it meets the face
    _layer(img, size, [("polygon", [(80, 16), (85, 26), (86, 40), (84, 50), (83, 38), (81, 26)])], HAIR_MID)
    _layer(img, size, [("line", [(82, 22), (84, 30)])], HAIR_SHEEN)
    _layer(img, size, [("polygon", [(36, 46), (38, 48), (37, 60), (36, 58)]),
                       ("polygon", [(74, 46), (72, 48), (73, 60), (74, 58)])], P.SKIN_SHADE)
    # folds of the blouse under the arms
    _layer(img, size, [("polygon", [(8, 112), (16, 104), (20, 118), (12, 125), (6, 125)]),
                       ("polygon", [(102, 112), (94, 104), (90, 118), (98, 125), (104, 125)])], NAVY_DARK)
    # hair tie on the ponytail
    _layer(img, size, [("ellipse", [72, 6, 84, 16])], P.RIBBON)
    _layer(img, size, [("ellipse", [74, 7, 79, 10])], shade(P.RIBBON, 1.35))
    img[...] = outline(img)
    # ink line under the chin
    _layer(img, size, [("line", [(40, 67), (46, 71), (55, 74), (64, 71), (70, 67)])], P.INK)
    return np.repeat(np.repeat(img, 2, 0), 2, 1)


SILVER_SHADE = (166, 168, 194)
SILVER_DEEP = (128, 128, 160)
COAT = (240, 242, 246)
COAT_SHADE = (196, 202, 216)
COAT_DEEP = (158, 166, 186)
LENS = (70, 170, 180)
LENS_LIGHT = (150, 224, 226)
KOKOMI_DROP = 8


def kokomi():
    W, H = 135, 150
    size = (W, H)
    img = np.zeros((H, W, 4), np.uint8)
    # back hair: a short bob
    _layer(img, size, [("ellipse", [22, 18, 102, 96]), ("polygon", [(24, 60), (100, 60), (104, 100), (92, 104),
                                                                     (30, 104), (20, 100)])], SILVER_SHADE)
    # lab coat over the shoulders, the uniform showing at the neck
    coat = [("polygon", [(2, 150), (6, 124), (16, 112), (40, 104), (84, 104), (108, 112), (120, 124),
                         (126, 150)])]
    _layer(img, size, coat, COAT)
    _layer(img, size, [("polygon", [(6, 130), (14, 116), (30, 108), (26, 118), (14, 134), (10, 150), (4, 150)]),
                       ("polygon", [(120, 130), (112, 116), (98, 108), (102, 118), (112, 134), (116, 150),
                                    (124, 150)])], COAT_SHADE)
    # the coat's lapels open on the sailor collar
    _layer(img, size, [("polygon", [(42, 104), (82, 104), (74, 150), (50, 150)])], P.NAVY)
    for off, col in ((0, P.WHITE), (3, P.NAVY), (5, P.WHITE)):
        _layer(img, size, [("line", [(44 + off, 106), (62, 140 - off)]), ("line", [(80 - off, 106), (62, 140 - off)])],
               col)
    _layer(img, size, [("polygon", [(38, 104), (50, 108), (60, 150), (42, 150), (36, 120)]),
                       ("polygon", [(86, 104), (74, 108), (66, 150), (84, 150), (90, 120)])], COAT)
    _layer(img, size, [("line", [(50, 108), (60, 150)]), ("line", [(74, 108), (66, 150)])], COAT_DEEP)
    # breast pocket with pens
    _layer(img, size, [("rectangle", [90, 128, 104, 140])], COAT_SHADE)
    _layer(img, size, [("rectangle", [92, 122, 93, 130])], P.RIBBON)
    _layer(img, size, [("rectangle", [96, 120, 97, 130])], (70, 150, 210))
    _layer(img, size, [("rectangle", [100, 123, 101, 130])], P.BRASS)
    # neck and ribbon
    _layer(img, size, [("polygon", [(52, 90), (72, 90), (72, 106), (62, 116), (52, 106)])], P.SKIN)
    _layer(img, size, [("polygon", [(52, 90), (72, 90), (72, 100), (62, 104), (52, 100)])], SKIN_DEEP)
    _layer(img, size, [("polygon", [(62, 116), (50, 110), (48, 122), (58, 121)]),
                       ("polygon", [(62, 116), (74, 110), (76, 122), (66, 121)]),
                       ("polygon", [(60, 118), (56, 134), (62, 128), (68, 134), (64, 118)])], P.RIBBON)
    _layer(img, size, [("rectangle", [59, 115, 65, 121])], P.RIBBON_DARK)
    _layer(img, size, [("rectangle", [60, 116, 63, 117])], shade(P.RIBBON, 1.3))
    # face, a little round: she is the smaller one
    face = _layer(img, size, [("polygon", [(36, 50), (88, 50), (89, 66), (85, 80), (74, 92), (62, 97), (50, 92),
                                           (39, 80), (35, 66)])], P.SKIN)
    _layer(img, size, [("polygon", [(36, 50), (88, 50), (88, 60), (36, 60)])], P.SKIN_SHADE)
    bl = _mask(size, [("ellipse", [38, 76, 50, 82]), ("ellipse", [74, 76, 86, 82])])
    _dither_fill(img, bl & face, None, BLUSH, 0.55)
    # smug eyes behind round glasses
    _stamp(img, KOKO_EYE, KOKO_EYE_KEY, 39, 63)
    _stamp(img, KOKO_EYE, KOKO_EYE_KEY, 71, 63, flip=True)
    _layer(img, size, [("line", [(41, 58), (49, 55), (52, 56)]), ("line", [(73, 58), (80, 58), (84, 60)])],
           SILVER_DEEP)
    for cx in (46, 78):
        ring = _mask(size, [("ellipse", [cx - 13, 55, cx + 13, 81])]) & ~_mask(size, [("ellipse", [cx - 11, 57, cx + 11, 79])])
        img[ring] = P.STEEL_DARK + (255,)
        glare = _mask(size, [("line", [(cx + 3, 59), (cx + 9, 65)])])
        img[glare] = P.WHITE + (255,)
        img[_mask(size, [("line", [(cx + 6, 59), (cx + 9, 62)])])] = LENS_LIGHT + (255,)
    _layer(img, size, [("line", [(59, 66), (65, 66)])], P.STEEL_DARK)
    img[79, 62] = SKIN_DEEP + (255,)
    # a mischievous grin with one fang
    _layer(img, size, [("polygon", [(55, 85), (69, 85), (66, 90), (62, 91), (58, 90)])], P.RIBBON_DARK)
    _layer(img, size, [("polygon", [(58, 89), (66, 89), (62, 91)])], (236, 120, 130))
    img[86, 58] = P.WHITE + (255,)
    img[87, 58] = P.WHITE + (255,)
    img[86, 57] = P.WHITE + (255,)
    _layer(img, size, [("line", [(53, 84), (55, 85)]), ("line", [(69, 85), (71, 83)])], P.INK)
    # bob ends curling in, choppy bangs
    _layer(img, size, [("polygon", [(26, 44), (36, 52), (38, 76), (34, 96), (40, 104), (28, 102), (22, 88),
                                    (22, 64)]),
                       ("polygon", [(98, 44), (88, 52), (86, 76), (90, 96), (84, 104), (96, 102), (102, 88),
                                    (102, 64)])], P.SILVER)
    _layer(img, size, [("polygon", [(26, 70), (30, 96), (26, 96), (23, 80)]),
                       ("polygon", [(98, 70), (94, 96), (98, 96), (101, 80)])], SILVER_SHADE)
    bangs = [(24, 40), (30, 58), (36, 50), (40, 60), (46, 50), (52, 58), (58, 48), (64, 56), (69, 47),
             (75, 57), (80, 49), (86, 58), (92, 50), (100, 56), (100, 34), (62, 22)]
    _layer(img, size, [("polygon", bangs)], P.SILVER)
    _layer(img, size, [("ellipse", [24, 14, 100, 62])], P.SILVER)
    _layer(img, size, [("polygon", [(34, 46), (42, 38), (52, 36), (46, 44), (40, 52)]),
                       ("polygon", [(84, 38), (92, 44), (94, 54), (88, 48)])], SILVER_SHADE)
    for x0 in (44, 56, 70, 82):
        _layer(img, size, [("line", [(x0, 44), (x0 + 2, 52)])], SILVER_SHADE)
    _layer(img, size, [("polygon", [(50, 40), (62, 36), (76, 38), (68, 40), (60, 39)])], P.WHITE)
    # an ahoge, a stubborn strand on top
    _layer(img, size, [("polygon", [(60, 18), (58, 10), (62, 4), (70, 2), (64, 6), (62, 11), (64, 18)])], P.SILVER)
    # goggles pushed up on her head: strap and two brass-rimmed lenses
    _layer(img, size, [("polygon", [(23, 36), (36, 27), (62, 23), (88, 27), (101, 36), (101, 42), (88, 33),
                                    (62, 29), (36, 33), (23, 42)])], (60, 56, 70))
    for cx in (47, 77):
        _layer(img, size, [("ellipse", [cx - 12, 14, cx + 12, 36])], P.BRASS)
        _layer(img, size, [("ellipse", [cx - 9, 17, cx + 9, 33])], LENS)
        _layer(img, size, [("ellipse", [cx - 6, 19, cx + 2, 26])], LENS_LIGHT)
        _layer(img, size, [("ellipse", [cx - 4, 20, cx - 1, 23])], P.WHITE)
        _layer(img, size, [("arc", [cx - 12, 14, cx + 12, 36], 200, 330)] if False else
               [("line", [(cx - 8, 16), (cx + 2, 15)])], P.BRASS_LIGHT)
    _layer(img, size, [("rectangle", [58, 22, 66, 28])], P.BRASS)
    _layer(img, size, [("rectangle", [60, 23, 64, 24])], P.BRASS_LIGHT)
    img[...] = outline(img)
    _layer(img, size, [("line", [(42, 86), (50, 92), (62, 97), (74, 92), (82, 86)])], P.INK)
    # she is the smaller of the two: sit her lower in her frame, so her head
    # comes level with Tsumugi's although her frame starts higher
    img = np.concatenate([np.zeros((KOKOMI_DROP, W, 4), np.uint8), img[:H - KOKOMI_DROP]])
    return np.repeat(np.repeat(img, 2, 0), 2, 1)
