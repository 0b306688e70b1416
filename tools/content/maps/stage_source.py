"""Reader of the stage sources in tools/content/maps/stages/*.txt.

A source is split into [sections]:

  [stage]    key = value lines: name (the stage name), inherit (take the
             map, legend, anchors and rooms of another source first)
  [legend]   SYMBOL = base / object / top  [^upper]   chip names; "-" for
             none, "*" for the floor of the room around the cell; "^name"
             puts that chip on the top layer of the cell above
  [map]      the grid, one character per tile
  [patch]    c,r = SYMBOL  or  c0..c1,r0..r1 = SYMBOL  (after inherit)
  [anchors]  name = c,r          named tiles used by events and guards
  [rooms]    label = kind c0,r0,c1,r1   rooms for the school map picture
  [events]   TILE | mode | conditions | commands
  [guards]   TILE | facing | frames per tile | route
  [gallery]  every chip of the tileset laid out on the map (chip_gallery.py)

Lines starting with "#" outside [map] are comments.
"""

import os
import re

from . import chip_gallery

HERE = os.path.dirname(os.path.abspath(__file__))
STAGE_DIR = os.path.join(HERE, "stages")
SECTIONS = ("stage", "legend", "map", "patch", "anchors", "rooms", "events", "guards",
            "gallery")


class SourceError(SystemExit):
    pass


def fail(path, line, text):
    raise SourceError("%s:%d: %s" % (os.path.relpath(path), line, text))


class LegendEntry:
    def __init__(self, base, obj, top, upper, where):
        self.base, self.obj, self.top, self.upper = base, obj, top, upper
        self.where = where


class StageSource:
    def __init__(self, name):
        self.name = name
        self.path = os.path.join(STAGE_DIR, name + ".txt")
        self.settings = {}
        self.legend = {}
        self.grid = []
        self.grid_lines = []  # the source line of each row of the grid
        self.patches = []
        self.anchors = {}
        self.rooms = []
        self.events = []
        self.guards = []


def parse_tile(text, anchors, path, line):
    """A tile written c,r or @anchor; returns (c, r)."""
    text = text.strip()
    if text.startswith("@"):
        if text[1:] not in anchors:
            fail(path, line, "unknown anchor %s" % text)
        return anchors[text[1:]]
    m = re.fullmatch(r"(\d+)\s*,\s*(\d+)", text)
    if not m:
        fail(path, line, "bad tile %r (want c,r or @anchor)" % text)
    return int(m.group(1)), int(m.group(2))


def parse_tiles(text, anchors, path, line):
    """c0..c1,r0..r1 ranges or a single tile; returns a list of (c, r)."""
    m = re.fullmatch(r"(\d+)(?:\.\.(\d+))?\s*,\s*(\d+)(?:\.\.(\d+))?", text.strip())
    if not m:
        return [parse_tile(text, anchors, path, line)]
    c0 = int(m.group(1))
    c1 = int(m.group(2) or c0)
    r0 = int(m.group(3))
    r1 = int(m.group(4) or r0)
    return [(c, r) for r in range(r0, r1 + 1) for c in range(c0, c1 + 1)]


_common = {}


def common_legend():
    """The symbols every stage shares, from tools/content/maps/legend.txt."""
    if not _common:
        path = os.path.join(HERE, "legend.txt")
        with open(path, encoding="utf-8") as f:
            for number, text in enumerate(f.read().split("\n"), 1):
                stripped = text.strip()
                if not stripped or (stripped.startswith("#") and not re.match(r"\S\s+=\s", stripped)):
                    continue
                _common.update(parse_legend_line(stripped, path, number))
    return _common


def parse_legend_line(text, path, number):
    m = re.fullmatch(r"(\S)\s+=\s+(.*)", text)
    if not m:
        fail(path, number, "legend line must be 'X = base / object / top'")
    symbol, rest = m.group(1), m.group(2)
    upper = None
    um = re.search(r"\^(\w+)\s*$", rest)
    if um:
        upper = um.group(1)
        rest = rest[: um.start()]
    parts = [p.strip() for p in rest.split("/")]
    while len(parts) < 3:
        parts.append("-")
    if len(parts) > 3:
        fail(path, number, "more than three layers")
    return {symbol: LegendEntry(*parts, upper, (path, number))}


def read_stage(name, cache=None):
    cache = {} if cache is None else cache
    if name in cache:
        return cache[name]
    src = StageSource(name)
    if not os.path.exists(src.path):
        raise SourceError("no stage source %s" % src.path)
    section = None
    with open(src.path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    raw = {s: [] for s in SECTIONS}
    for number, text in enumerate(lines, 1):
        m = re.fullmatch(r"\[(\w+)\]\s*", text)
        if m:
            section = m.group(1)
            if section not in SECTIONS:
                fail(src.path, number, "unknown section [%s]" % section)
            continue
        if section == "map":
            if text.strip():
                raw["map"].append((number, text.rstrip("\r")))
            continue
        stripped = text.strip()
        legend_line = section == "legend" and re.match(r"\S\s+=\s", stripped)
        if not stripped or (stripped.startswith("#") and not legend_line):
            continue
        if section is None:
            fail(src.path, number, "text before the first [section]")
        raw[section].append((number, stripped))

    for number, text in raw["stage"]:
        key, _, value = text.partition("=")
        src.settings[key.strip()] = value.strip()

    parent = None
    src.legend.update(common_legend())
    if "inherit" in src.settings:
        parent = read_stage(src.settings["inherit"], cache)
        src.legend.update(parent.legend)
        src.grid = [list(row) for row in parent.grid]
        src.grid_lines = list(parent.grid_lines)
        src.anchors.update(parent.anchors)
        src.rooms = list(parent.rooms)
    src.parent = parent

    for number, text in raw["legend"]:
        src.legend.update(parse_legend_line(text, src.path, number))

    if raw["map"]:
        if parent is not None:
            fail(src.path, raw["map"][0][0], "a stage that inherits a map has no [map]")
        # Rows are padded with void: editors drop trailing spaces.
        width = max(len(text) for _, text in raw["map"])
        for number, text in raw["map"]:
            src.grid.append(list(text.ljust(width)))
            src.grid_lines.append(number)

    if raw["gallery"]:
        chip_gallery.place(src, raw["gallery"], fail, LegendEntry)

    for number, text in raw["patch"]:
        where, _, symbol = text.rpartition("=")
        symbol = symbol.strip()
        for c, r in parse_tiles(where, src.anchors, src.path, number):
            src.patches.append((c, r, symbol, number))
            src.grid[r][c] = symbol

    for number, text in raw["anchors"]:
        key, _, value = text.partition("=")
        src.anchors[key.strip()] = parse_tile(value, src.anchors, src.path, number)

    for number, text in raw["rooms"]:
        m = re.fullmatch(r"(.+?)\s*=\s*(\w+)\s+(\d+),(\d+),(\d+),(\d+)", text)
        if not m:
            fail(src.path, number, "room line must be 'label = kind c0,r0,c1,r1'")
        src.rooms.append((m.group(1), m.group(2)) + tuple(int(m.group(i)) for i in range(3, 7)))

    for number, text in raw["events"]:
        parts = [p.strip() for p in text.split("|")]
        if len(parts) != 4:
            fail(src.path, number, "event line must be 'tile | mode | conditions | commands'")
        tiles = parse_tiles(parts[0], src.anchors, src.path, number)
        src.events.append((tiles, parts[1], parts[2], parts[3], number))

    for number, text in raw["guards"]:
        parts = [p.strip() for p in text.split("|")]
        if len(parts) != 4:
            fail(src.path, number, "guard line must be 'tile | facing | speed | route'")
        tile = parse_tile(parts[0], src.anchors, src.path, number)
        src.guards.append((tile, parts[1], parts[2], parts[3], number))

    cache[name] = src
    return src
