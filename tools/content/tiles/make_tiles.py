"""Draws the school tileset and the small in-play pictures.

    /usr/bin/python3 -m tools.content.tiles.make_tiles

rewrites, from the code in this folder alone (no input files):
  game/GameData/MapChip/dhfiu.png         the 384 x 448 chip sheet
  game/GameData/MapData/AtariData.csv     collision values (from chips.py)
  tools/content/tiles/chips.json          chip table for the map tooling
  tools/content/tiles/chip_catalogue.md   the same, to read
  game/GameData/Picture/*.png             cones, markers, HUD, floor plates, sky
Preview renders for checking by eye: preview.py in this folder.
"""

import argparse
import os

from . import check_tiles
from . import chips
from . import floors
from . import furniture
from . import pictures
from . import pixel as X
from . import rooftop
from . import walls

SHEET_PATH = os.path.join(chips.ROOT, "game", "GameData", "MapChip", "dhfiu.png")


def drawings():
    table = {}
    for module in (floors, walls, furniture, rooftop):
        for index, fn in module.CHIPS.items():
            if index in table:
                raise SystemExit("chip %d is drawn twice" % index)
            table[index] = fn
    defined = set(chips.by_index())
    missing = defined - set(table)
    extra = set(table) - defined
    if missing or extra:
        raise SystemExit("chip table and drawings differ: missing %s, undefined %s"
                         % (sorted(missing), sorted(extra)))
    return table


def build_sheet():
    sheet = X.canvas(chips.COLUMNS * 32, chips.ROWS * 32)
    for index, fn in sorted(drawings().items()):
        chip = fn()
        if chip.shape != (32, 32, 4):
            raise SystemExit("chip %d has shape %s" % (index, chip.shape))
        row, col = divmod(index, chips.COLUMNS)
        sheet[row * 32:(row + 1) * 32, col * 32:(col + 1) * 32] = chip
    return sheet


def main():
    # Nothing to choose, but --help must not rewrite the data.
    argparse.ArgumentParser(description=__doc__,
                            formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    chips.write_tables()
    X.save_png(build_sheet(), SHEET_PATH)
    pictures.write_all()
    check_tiles.main()


if __name__ == "__main__":
    main()
