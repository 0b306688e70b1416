"""Walking sprite sheets of Tsumugi and the guards.

Both sheets hold 3 x 4 cells: rows face Down, Left, Right, Up; columns are
the walk poses (one foot forward, standing, the other foot forward). Each
facing is one standing template (fills only: the silhouette outline is
added afterwards) and the walk poses swap in other leg and arm rows, so the
three poses of a facing can never drift apart.

Tsumugi's cells are 20 x 34 and drawn doubled (40 x 68). The guard's cells
are 40 x 56 but drawn at 40 x 68, so the guard is drawn on the same 20 x 34
grid of doubled pixels and then squeezed to 56 rows; the game's stretch
brings the proportions back.
"""

import numpy as np

from .. import palette as P
from .pixelart import from_template, mirror, outline, shade, upscale

# ---------------------------------------------------------------- Tsumugi
# The play scene draws her at about half brightness, where the shared navy
# and hair colours fall to the ink of her outline: her sprite uses lifted
# shades of them so the uniform and the hair keep their shapes at night.
HAIR_DARK = (40, 34, 56)
HAIR = (70, 60, 92)
HAIR_SHEEN = (126, 128, 186)
NAVY = (50, 62, 122)
NAVY_LIGHT = (84, 100, 168)
SKIRT = shade(NAVY, 0.8)
SKIRT_LIGHT = NAVY_LIGHT
SOCK = (226, 228, 238)
EYE = (44, 36, 70)
BLUSH = (240, 160, 164)

TSUMUGI_KEY = {
    "k": P.INK,
    "H": HAIR_DARK,
    "h": HAIR,
    "l": HAIR_SHEEN,
    "s": P.SKIN,
    "S": P.SKIN_SHADE,
    "e": P.INK,
    "i": EYE,
    "w": P.WHITE,
    "p": BLUSH,
    "m": (196, 118, 112),
    "N": NAVY,
    "n": NAVY_LIGHT,
    "W": P.WHITE,
    "R": P.RIBBON,
    "r": P.RIBBON_DARK,
    "K": SKIRT,
    "j": SKIRT_LIGHT,
    "g": SOCK,
    "B": P.WOOD_DARK,
    "b": P.WOOD,
}

# Facing the viewer. Ponytail tip swings out behind her right shoulder.
TSU_DOWN = [
    "....................",  # 0
    ".........hh.........",
    "........rRRr........",
    "......HhhhhhhH......",
    ".....HhhlllhhhH.....",
    "....HhhlhhhhhhhHh...",  # 5
    "....HhlhhhhhhhhHhh..",
    "....HhhhhhhhhhhHhh..",
    "....HhhhhhhhhhhHHh..",
    "....HhHshHhhsHhHHh..",
    "....HHssssHsssHHhh..",  # 10
    "....HseesssseesHHh..",
    "....HsiwssssiwsHHh..",
    "....HHpssssssspHHh..",
    "....HhssssmsssHHHh..",
    ".....HHSsssssHHHh...",  # 15
    "........SssS....h...",
    "....nNWNNssNNWNn....",
    "...nNNWWRRRRWWNNn...",
    "...nNNNWrRRrWNNNn...",
    "...nNNNNNRRNNNNNn...",  # 20
    "...nNNNNNrrNNNNNn...",
    "...sjKKKKKKKKKKjs...",
    "...SKjKKjKKjKKjKS...",
    "....KjKKjKKjKKjK....",
    "....KjKKjKKjKKjK....",  # 25
    "....jKKjKKKKjKKj....",
    "......ss....ss......",
    "......ss....ss......",
    "......gg....gg......",
    ".....bBB....BBb.....",  # 30
    ".....BBB....BBB.....",
    "....................",
    "....................",
]

# Facing left: profile-ish 3/4 view, ponytail trailing to the right.
TSU_LEFT = [
    "....................",  # 0
    "...........hh.......",
    "..........rRRr......",
    "......HhhhhrRrHh....",
    ".....HhllhhhhhHhhh..",
    "....HhlhhhhhhhhHhhh.",  # 5
    "....HlhhhhhhhhhhHhh.",
    "....HhhhhhhhhhhhHHh.",
    "...HHhhhhhhhhhhhHHh.",
    "...HhHhhhhhhhhhhHHh.",
    "...HsHshhhhhhhhhHHh.",  # 10
    "...ssesShhhhhhhHHhh.",
    "..sssiwsShhhhhHHhh..",
    "...spsssShhhhHHhh...",
    "...smsssShhhHHhh....",
    "....SSSSShHHHhh.....",  # 15
    "......SSS.....hh....",
    ".....WNNNWWn...h....",
    "....RrNNnNWWn.......",
    "....rNNNnNNWn.......",
    ".....NNNnNNNn.......",  # 20
    ".....NNNnNNNn.......",
    ".....KKKsKKKj.......",
    ".....KjKKKjKKj......",
    ".....jKKKjKKjK......",
    ".....KKKjKKjKK......",  # 25
    ".....jKKKKjKKj......",
    ".......ss.ss........",
    ".......ss.ss........",
    ".......gg.gg........",
    "......bBBbBB........",  # 30
    "......BBBBBB........",
    "....................",
    "....................",
]

# Seen from behind: the long ponytail hangs down her back.
TSU_UP = [
    "....................",  # 0
    ".........hh.........",
    "........rRRr........",
    "......HhhrRhhH......",
    ".....HhhlhhlhhH.....",
    "....HhhlhhhhlhhH....",  # 5
    "....HhlhhhhhhlhH....",
    "....HhhhhhhhhhhH....",
    "....HhhhhhhhhhhH....",
    "....HhhhhhhhhhhH....",
    "....HHhhhhhhhhHH....",  # 10
    "....SHHhhlhhhHHS....",
    ".....HHhhlhhhHH.....",
    "......HHhlhhHH......",
    ".......HhlhhH.......",
    ".......HhhhhH.......",  # 15
    "....nNWHhhhHWNn.....",
    "...nNNWHhlhhHWNNn...",
    "...nNNWWHhhHWWNNn...",
    "...nNWWWHhhHWWWNn...",
    "...nNNNNNHhHNNNNn...",  # 20
    "...nNNNNNHHNNNNNn...",
    "...sjKKKKKKKKKKjs...",
    "...SKjKKjKKjKKjKS...",
    "....KjKKjKKjKKjK....",
    "....KjKKjKKjKKjK....",  # 25
    "....jKKjKKKKjKKj....",
    "......SS....SS......",
    "......ss....ss......",
    "......gg....gg......",
    ".....BBB....BBB.....",  # 30
    ".....BBB....BBB.....",
    "....................",
    "....................",
]

# Leg rows 27..31 for the walk poses; standing rows come from the template.
TSU_LEGS_FRONT = {
    0: [
        "......ss....ss......",
        "......ss....gg......",
        "......gg...bBB......",
        ".....bBB...BBB......",
        ".....BBB............",
    ],
    2: [
        "......ss....ss......",
        "......gg....ss......",
        "......BBb...gg......",
        "......BBB...BBb.....",
        "............BBB.....",
    ],
}
TSU_LEGS_BACK = {
    0: [
        "......SS....SS......",
        "......ss....gg......",
        "......gg....BBB.....",
        ".....BBB....BBB.....",
        ".....BBB............",
    ],
    2: [
        "......SS....SS......",
        "......gg....ss......",
        ".....BBB....gg......",
        ".....BBB....BBB.....",
        "............BBB.....",
    ],
}
TSU_LEGS_SIDE = {
    0: [
        "......sS..SS........",
        ".....sS....SS.......",
        ".....gg.....gg......",
        "...bBB......BBB.....",
        "...BBB......BBB.....",
    ],
    2: [
        "......SS..ss........",
        ".....SS....ss.......",
        ".....gg.....gg......",
        "...bBB......BBB.....",
        "...BBB......BBB.....",
    ],
}
# Side arm rows 17..22: swung forward, hanging, swung back.
TSU_ARMS_SIDE = {
    0: [
        ".....WNNNWWn...h....",
        "....RrNnNNWWn.......",
        "....rNnNNNNWn.......",
        "....nnNNNNNNn.......",
        "....ssNNNNNNn.......",
        ".....KKKKKKKj.......",
    ],
    2: [
        ".....WNNNWWn...h....",
        "....RrNNNnWWn.......",
        "....rNNNNNnWn.......",
        ".....NNNNNNnn.......",
        ".....NNNNNNNss......",
        ".....KKKKKKKj.......",
    ],
}


def _with_rows(template, first_row, rows):
    out = list(template)
    for i, r in enumerate(rows):
        out[first_row + i] = r
    return out


def _patch(rows, changes):
    """Set single template characters: changes are (row, column, char)."""
    out = [list(r) for r in rows]
    for r, c, ch in changes:
        out[r][c] = ch
    return ["".join(r) for r in out]


# Front and back walk poses swing the hands: one rises, the other falls.
TSU_SWING = {
    0: [(21, 3, "s"), (22, 3, "S"), (23, 3, "."), (22, 16, "n"), (23, 16, "s"), (24, 16, "S")],
    2: [(21, 16, "s"), (22, 16, "S"), (23, 16, "."), (22, 3, "n"), (23, 3, "s"), (24, 3, "S")],
}


def _bob(rows, neck_row):
    """Walking poses carry the upper body one pixel lower: drop one row."""
    return [rows[0].replace(rows[0], "." * len(rows[0]))] + rows[:neck_row] + rows[neck_row + 1:]


def _tsumugi_frames():
    """{(facing_row, column): rgba 20 x 34} for the heroine."""
    frames = {}
    faces = {0: (TSU_DOWN, TSU_LEGS_FRONT), 1: (TSU_LEFT, TSU_LEGS_SIDE), 3: (TSU_UP, TSU_LEGS_BACK)}
    for row, (base, legs) in faces.items():
        for col in range(3):
            rows = base if col == 1 else _with_rows(base, 27, legs[col])
            if row == 1 and col != 1:
                rows = _with_rows(rows, 17, TSU_ARMS_SIDE[col])
            if row in (0, 3) and col != 1:
                rows = _patch(rows, TSU_SWING[col])
            if col != 1:
                rows = _bob(rows, 16)
            frames[(row, col)] = outline(from_template(rows, TSUMUGI_KEY))
    for col in range(3):
        frames[(2, col)] = mirror(frames[(1, col)])
    return frames


def tsumugi_sheet():
    sheet = np.zeros((34 * 4, 20 * 3, 4), np.uint8)
    for (row, col), img in _tsumugi_frames().items():
        sheet[row * 34:(row + 1) * 34, col * 20:(col + 1) * 20] = img
    return sheet


# ----------------------------------------------------------------- Guards
GUARD_KEY = {
    "k": P.INK,
    "C": shade(P.NAVY, 0.85),
    "c": P.NAVY_LIGHT,
    "Y": P.BRASS,
    "y": P.BRASS_LIGHT,
    "V": (28, 28, 40),
    "h": (70, 52, 40),
    "s": P.SKIN,
    "S": P.SKIN_SHADE,
    "e": P.INK,
    "m": (150, 104, 90),
    "U": (44, 58, 104),
    "u": (70, 90, 142),
    "D": (28, 34, 66),
    "w": (176, 196, 226),
    "T": (30, 34, 58),
    "t": (50, 56, 88),
    "z": (46, 40, 46),
    "F": P.STEEL_DARK,
    "f": P.STEEL_LIGHT,
    "L": P.LAMP_HOT,
    "l": P.LAMP,
}

# Facing the viewer; the flashlight in his right hand points at us.
GUARD_DOWN = [
    "....................",  # 0
    "......CCCCCCCC......",
    ".....CccccccccC.....",
    "....CcccccYcccccC...",
    "....CccccYyYccccC...",
    "....CCCCCCCCCCCCC...",  # 5
    "...VVVVVVVVVVVVVVV..",
    ".....hSSSSSSSSSh....",
    ".....hsessssesh.....",
    ".....ssssSSsssss....",
    ".....SsssssssssS....",  # 10
    "......ShhmmmhhS.....",
    ".......SSSSSSS......",
    "...uUUUUwwwwUUUUu...",
    "..uUUUUUwDDwUUUUUu..",
    "..UuUUUUUDDUUUUYUU..",  # 15
    "..UUuUUYUDDUUUUUUU..",
    "..UUsUUUUDDUUUUUUU..",
    "..UFfFUUUUUUUUUUsU..",
    "..FLlLFUUUUUUUUUsU..",
    "..FlLlFUUUUUUUUU....",  # 20
    "...FFF.UUUUUUUU.....",
    "....kkkkkkYYkkkkk...",
    ".....TTTTTTTTTTT....",
    ".....TtTTTT.TTtT....",
    ".....TtTTT...TtT....",  # 25
    ".....TtTT.....TT....",
    ".....TtTT....TtT....",
    ".....TTTT....TTT....",
    ".....zzzz....zzzz...",
    "....zzzzz....zzzzz..",  # 30
    "....................",
    "....................",
    "....................",
]

# Facing left: arm out in front with the flashlight, lens at the far left.
GUARD_LEFT = [
    "....................",  # 0
    ".......CCCCCCC......",
    "......CcccccccC.....",
    ".....CcYccccccC.....",
    ".....CYyYcccccCC....",
    ".....CCCCCCCCCCC....",  # 5
    "..VVVVVVVCCCCCC.....",
    "....SSSSShhhhhh.....",
    "....seSsshhhhhh.....",
    "...ssssssShhhh......",
    "....ssssssSsSh......",  # 10
    "....hmhssSSSSh......",
    ".....SSSSSSS........",
    "......wwwUUUUu......",
    ".....UwDUUUUUUu.....",
    ".....UUDUuUUUUU.....",  # 15
    ".....UDUuUUUUUU.....",
    "LFFFFsuuUUUUUUU.....",
    "lfFFFsuuUUUUUUU.....",
    ".....UUUUUUUUUU.....",
    ".....UUUUUUUUUU.....",  # 20
    "......UUUUUUUUU.....",
    "......kkkkkkkkk.....",
    "......TTTTTTTTT.....",
    "......TTtTTTTTT.....",
    "......TTtTTTTT......",  # 25
    "......TTtT.TTT......",
    "......TTtT.TTT......",
    "......TTTT.TTT......",
    ".....zzzzzzzzz......",
    "....zzzzzzzzzz......",  # 30
    "....................",
    "....................",
    "....................",
]

# Seen from behind: the beam goes ahead of him, his right arm bent forward.
GUARD_UP = [
    "....................",  # 0
    "......CCCCCCCC......",
    ".....CccccccccC.....",
    "....CccccccccccC....",
    "....CccccccccccC....",
    "....CCCCCCCCCCCC....",  # 5
    "....CCCCCCCCCCCC....",
    ".....hhhhhhhhhh.....",
    ".....hhhhhhhhhh.....",
    ".....Shhhhhhhhh.....",
    "......hhhhhhhhS.....",  # 10
    ".......SSSSSS.......",
    ".......SSSSSS.......",
    "...uUUUUUUUUUUUu..l.",
    "..uUUUUUUUUUUUUUuFL.",
    "..UuUUUUuUUUUUUUFF..",  # 15
    "..UUuUUUuUUUUUUUU...",
    "..UUUUUUuUUUUUUUU...",
    "..UUUUUUuUUUUUUU....",
    "..UsUUUUuUUUUUUU....",
    "..UsUUUUuUUUUUUU....",  # 20
    "...UUUUUUUUUUUU.....",
    "....kkkkkkkkkkkk....",
    ".....TTTTTTTTTTT....",
    ".....TtTTTT.TTtT....",
    ".....TtTTT...TtT....",  # 25
    ".....TtTT.....TT....",
    ".....TtTT....TtT....",
    ".....TTTT....TTT....",
    ".....zzzz....zzzz...",
    "....zzzzz....zzzzz..",  # 30
    "....................",
    "....................",
    "....................",
]

# Leg rows 23..30 for the two stride poses.
GUARD_LEGS_FRONT = {
    0: [
        ".....TTTTTTTTTTT....",
        ".....TtTTTT.TTtT....",
        ".....TtTTT...TtT....",
        ".....TtTT....TTT....",
        ".....TtTT....zzzz...",
        ".....TTTT...zzzzz...",
        ".....zzzz...........",
        "....zzzzz...........",
    ],
    2: [
        ".....TTTTTTTTTTT....",
        ".....TtTTTT.TTtT....",
        ".....TtTTT...TtT....",
        ".....TTTT....TtT....",
        ".....zzzz....TtT....",
        "....zzzzz....TTT....",
        ".............zzzz...",
        ".............zzzzz..",
    ],
}
GUARD_LEGS_SIDE = {
    0: [
        "......TTTTTTTTT.....",
        ".....TTtTTTTTTT.....",
        ".....TTtT..TTTT.....",
        "....TTtT....TTTT....",
        "....TTtT.....TTT....",
        "...TTTT......TTT....",
        "..zzzzz.....zzzzz...",
        "..zzzzz.....zzzzz...",
    ],
    2: [
        "......TTTTTTTTT.....",
        "......TTTTTTtTT.....",
        ".....TTTT..TTtT.....",
        "....TTTT....TTtT....",
        "....TTT.....TTtT....",
        "...TTTT......TTTT...",
        "..zzzzz......zzzzz..",
        "..zzzzz......zzzzz..",
    ],
}


def _guard_frames():
    frames = {}
    faces = {0: (GUARD_DOWN, GUARD_LEGS_FRONT), 1: (GUARD_LEFT, GUARD_LEGS_SIDE), 3: (GUARD_UP, GUARD_LEGS_FRONT)}
    for row, (base, legs) in faces.items():
        for col in range(3):
            rows = base if col == 1 else _bob(_with_rows(base, 23, legs[col]), 16)
            frames[(row, col)] = outline(from_template(rows, GUARD_KEY))
    for col in range(3):
        frames[(2, col)] = mirror(frames[(1, col)])
    return frames


def squeeze_for_stretch(logical, rows, drawn):
    """Rows of a cell that the game will stretch from `rows` to `drawn`.

    The guard is drawn on a grid of doubled pixels (2 x `drawn` rows) but
    stored in `rows` rows; the game repeats some stored rows to fill
    `drawn`. Each stored row is chosen so that the stretched picture shows
    every row of the doubled grid; where a repeated pair of screen rows
    falls across two grid rows, the row with more detail of its own gets
    the larger share, so eyes and belt buckles never thin out.
    """
    n = logical.shape[0]

    def detail(r):
        # dark pixels of its own (eyes, ink lines), not the silhouette edge
        own = logical[r].astype(int)
        up = logical[max(r - 1, 0)].astype(int)
        down = logical[min(r + 1, n - 1)].astype(int)
        dark = (own[:, 3] > 0) & (own[:, :3].sum(axis=1) < 180)
        opaque = np.nonzero(own[:, 3])[0]
        if len(opaque):
            dark[opaque[0]] = dark[opaque[-1]] = False
        unique = np.any(own != up, axis=1) & np.any(own != down, axis=1)
        return int(np.sum(dark & unique))

    groups = [[] for _ in range(rows)]
    for y in range(drawn):
        groups[y * rows // drawn].append(y)
    out = np.zeros((rows,) + logical.shape[1:], logical.dtype)
    for i, ys in enumerate(groups):
        a = ys[0] // 2
        b = ys[-1] // 2
        out[i] = logical[a] if a == b or detail(a) >= detail(b) else logical[b]
    return out


def guard_sheet():
    sheet = np.zeros((56 * 4, 40 * 3, 4), np.uint8)
    for (row, col), img in _guard_frames().items():
        cell = upscale(squeeze_for_stretch(img, 56, 68), 2, 1)
        sheet[row * 56:(row + 1) * 56, col * 40:(col + 1) * 40] = cell
    return sheet
