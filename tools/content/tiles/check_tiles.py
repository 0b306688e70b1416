"""Checks the committed tileset outputs against what the game relies on.

    /usr/bin/python3 -m tools.content.tiles.check_tiles

make_tiles.py runs it after drawing; exits non-zero with the list of faults.
"""

import json
import os
import sys

import numpy as np
from PIL import Image

from . import chips

PIC = os.path.join(chips.ROOT, "game", "GameData", "Picture")
SHEET = os.path.join(chips.ROOT, "game", "GameData", "MapChip", "dhfiu.png")

SIZES = {
    "light.png": (128, 181), "light_y.png": (181, 128),
    "yajirusi.png": (44, 9), "hikari.png": (44, 9), "yajirusi_d.png": (44, 11),
    "stamina_frame.png": (101, 33), "stamina_bar.png": (93, 17),
    "1F.png": (64, 32), "2F.png": (64, 32), "3F.png": (64, 32), "R.png": (64, 32),
    "enkei(kari).png": (660, 500),
}


def read_atari(path):
    """Collision values as the game's reader takes them: a token counts only
    when a comma or line feed follows it."""
    values, token = [], b""
    for byte in open(path, "rb").read():
        if byte == 255:
            break
        if byte in (ord(","), 10):
            text = token.strip()
            values.append(int(text) if text else 0)
            token = b""
        else:
            token += bytes([byte])
    return values


def rgba(path):
    return np.asarray(Image.open(path).convert("RGBA")).astype(int)


def check():
    faults = []
    values = read_atari(chips.ATARI_PATH)
    if values != chips.collision_values():
        faults.append("AtariData.csv holds %d values that differ from chips.py" % len(values))
    sheet = Image.open(SHEET)
    if sheet.size != (384, 448) or sheet.mode != "RGBA":
        faults.append("sheet is %s %s, wants 384 x 448 RGBA" % (sheet.size, sheet.mode))
    a = rgba(SHEET)
    table = chips.by_index()
    for index in range(chips.COUNT):
        r, c = divmod(index, chips.COLUMNS)
        cell = a[r * 32:(r + 1) * 32, c * 32:(c + 1) * 32]
        if index not in table:
            if cell[:, :, 3].any():
                faults.append("chip %d is not defined but has pixels" % index)
            continue
        _, name, _, layer, _ = table[index]
        alpha = cell[:, :, 3]
        if layer == "base" and name != "roof_facade_s" and alpha.min() < 255:
            faults.append("base chip %d %s has transparent pixels" % (index, name))
        if name.startswith("floor") and len(np.unique(cell[:, :, :3].reshape(-1, 3), axis=0)) < 4:
            faults.append("floor chip %d %s is nearly flat" % (index, name))
    for name, size in SIZES.items():
        path = os.path.join(PIC, name)
        if not os.path.exists(path):
            faults.append("missing picture %s" % name)
            continue
        if Image.open(path).size != size:
            faults.append("%s is %s, wants %s" % (name, Image.open(path).size, size))
    for name in ("light.png", "light_y.png", "hikari.png"):
        p = rgba(os.path.join(PIC, name))
        if p[:, :, 3].min() < 255:
            faults.append("%s must be opaque (it is added, black means no light)" % name)
    for name in ("light.png", "light_y.png"):
        p = rgba(os.path.join(PIC, name))[:, :, :3]
        peak = p.max(axis=(0, 1))
        if peak.max() > 140 or peak.min() < 60:
            faults.append("%s peak %s outside the moderate range" % (name, list(peak)))
        border = np.concatenate([p[0], p[-1], p[:, 0]]) if name == "light.png" else \
            np.concatenate([p[0], p[:, 0], p[:, -1]])
        if border.max() > 8:
            faults.append("%s is not black along its far edges" % name)
    doc = json.load(open(chips.JSON_PATH))
    if len(doc["chips"]) != len(chips.CHIPS):
        faults.append("chips.json is out of date")
    for chip in doc["chips"]:
        v = int(chip["code"], 14)
        if (v // 14) * 12 + v % 14 != chip["index"]:
            faults.append("code %s does not decode to %d" % (chip["code"], chip["index"]))
    return faults


def main():
    faults = check()
    for f in faults:
        print("tiles: " + f)
    if faults:
        sys.exit(1)
    print("tiles: outputs check out")


if __name__ == "__main__":
    main()
