"""The chip names of the school tileset, read from the tiles' chips.json.

Map sources name chips; the map files want base-14 codes. Names are the
only link to the sheet, so a renamed or removed chip is reported here with
the source line that used it.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
CHIPS_JSON = os.path.join(ROOT, "tools", "content", "tiles", "chips.json")
DIGITS = "0123456789abcd"
SHEET_COLUMNS = 12


class ChipTable:
    def __init__(self, path=CHIPS_JSON):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        self.by_name = {}
        self.by_index = {}
        for chip in data["chips"]:
            self.by_name[chip["name"]] = chip
            self.by_index[chip["index"]] = chip

    def index(self, name, where=""):
        if name not in self.by_name:
            close = [n for n in self.by_name if n.split("_")[0] == name.split("_")[0]]
            raise SystemExit(
                "%s: unknown chip name %r%s"
                % (where, name, (" (similar: %s)" % ", ".join(close)) if close else "")
            )
        return self.by_name[name]["index"]

    def collision(self, index):
        if index == 0:
            return 0
        return self.by_index[index]["collision"]

    def name(self, index):
        return self.by_index[index]["name"] if index else "-"

    def has(self, name):
        return name in self.by_name


def code(index):
    """Base-14 map code of a chip index (0 is written 0)."""
    row, column = divmod(index, SHEET_COLUMNS)
    return (DIGITS[row] if row else "") + DIGITS[column]


def index_of_code(text):
    value = int(text, 14) if text else 0
    return (value // 14) * SHEET_COLUMNS + value % 14
