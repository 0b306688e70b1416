"""Lays every chip of the tileset out in a stage source's [gallery]: the
test stage beta shows each chip once, on the base layer as it is (no floor
variant, no autotiling), grouped by collision value so that a map maker can
walk past them and see what stops her and what hides her.

  [gallery]
  at = c,r        the first cell; chip rows follow every second row
  per_row = n     chips per row

The cells the gallery fills must be floor in the [map]; the rows between
stay as the map has them, for walking along.
"""

from .chip_table import ChipTable

# Private-use characters stand for the chips in the grid, one per chip.
FIRST_SYMBOL = 0xE000


def place(src, lines, fail, legend_entry):
    settings = {}
    for number, text in lines:
        key, _, value = text.partition("=")
        settings[key.strip()] = (value.strip(), number)
    if "at" not in settings or "per_row" not in settings:
        fail(src.path, lines[0][0] if lines else 0, "[gallery] needs at = c,r and per_row = n")
    (at, number) = settings["at"]
    c0, _, r0 = at.partition(",")
    c0, r0 = int(c0), int(r0)
    per_row = int(settings["per_row"][0])
    chips = ChipTable()
    ordered = sorted(chips.by_index.values(), key=lambda chip: (chip["collision"], chip["index"]))
    row = r0
    column = 0
    band = None
    for chip in ordered:
        if band is not None and (chip["collision"] != band or column == per_row):
            row += 2
            column = 0
        band = chip["collision"]
        c = c0 + column
        if row >= len(src.grid) or c >= len(src.grid[row]) or src.grid[row][c] not in ".,":
            fail(src.path, number, "gallery cell %d,%d for chip %s is not floor in the map"
                 % (c, row, chip["name"]))
        symbol = chr(FIRST_SYMBOL + chip["index"])
        src.legend[symbol] = legend_entry("=" + chip["name"], "-", "-", None, (src.path, number))
        src.grid[row][c] = symbol
        column += 1
