"""The planning tools' quick picture of the written school: the map,
event and guard files as the tools read them, the guards' routes played
with nothing in their way and their sight. playtest, preview and
straight_walker plan with it; it checks nothing. What the game makes of
the files is nightescape-check's word, on the game's own code, and
build_maps runs it after every build.
"""

import math
import os
import re

from .chip_table import index_of_code
from .game_constants import CONE_HALF_ANGLE

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
DATA = os.path.join(ROOT, "game", "GameData")
MOVES = {"u": (0, -1), "d": (0, 1), "l": (-1, 0), "r": (1, 0), ".": (0, 0)}


def read_atari():
    with open(os.path.join(DATA, "MapData", "AtariData.csv"), "rb") as f:
        tokens = re.split(rb"[,\n]", f.read())
    # the last token, not followed by a separator, is dropped like the game does
    return [int(t.strip() or b"0") for t in tokens[:-1]]


class Map:
    def __init__(self, path, atari):
        self.path = path
        self.atari = atari
        with open(path, "rb") as f:
            data = f.read()
        rows = data.split(b"\n")[:-1]
        self.cells = []
        for row in rows:
            cells = []
            for cell in row.split(b","):
                parts = cell.split(b"/")
                values = [index_of_code(p.decode().strip()) for p in parts] + [0, 0, 0]
                cells.append(values[:3])
            self.cells.append(cells)
        self.height = len(self.cells)
        self.width = len(self.cells[-1]) if self.cells else 0

    def cell(self, c, r):
        if 0 <= r < self.height and 0 <= c < len(self.cells[r]):
            return self.cells[r][c]
        return [0, 0, 0]

    def blocks_move(self, c, r):
        base, obj, _ = self.cell(c, r)
        return self.atari[base] != 0 or (obj != 0 and self.atari[obj] != 0)

    def free(self, c, r):
        return 0 <= c < self.width and 0 <= r < self.height and not self.blocks_move(c, r)


def read_events(path):
    with open(path, "rb") as f:
        data = f.read()
    where = os.path.relpath(path, ROOT)
    lines = data.decode("ascii").split("\n")[1:-1]
    events = []
    for number, line in enumerate(lines, 2):
        fields = line.rstrip("\r").split(",", 4)
        if len(fields) != 5:
            continue
        c, r, mode = (int(x) for x in fields[:3])
        conditions = [(x.lstrip("!"), not x.startswith("!")) for x in fields[3].split("&")]
        commands = re.findall(r"(\w+)\(([-\d/]*)\)", fields[4])
        events.append(dict(c=c, r=r, mode=mode, conditions=conditions, commands=commands,
                           where="%s:%d" % (where, number)))
    return events


def read_guards(path):
    guards = []
    with open(path, "rb") as f:
        text = f.read().decode("ascii")
    where = os.path.relpath(path, ROOT)
    for number, line in enumerate(text.split("\n"), 1):
        line = line.rstrip("\r")
        if not line:
            continue
        m = re.fullmatch(r"(\d+),(\d+),([UDLR]),(\d+),(.+)", line)
        if not m:
            continue
        steps = re.findall(r"([udlr.])(0|[1-9]\d*)", m.group(5))
        guards.append(dict(c=int(m.group(1)), r=int(m.group(2)), facing=m.group(3),
                           speed=int(m.group(4)), steps=steps, where="%s:%d" % (where, number)))
    return guards


def blocks_sight(stage_map, c, r):
    return stage_map.atari[stage_map.cell(c, r)[0]] == 1


def can_see(stage_map, gx, gy, facing, px, py, sight):
    """The guards' sight test: a corner of her box in the cone, no wall between."""
    ex, ey = gx + 15.0, gy + 15.0
    fx, fy = {"L": (-1, 0), "R": (1, 0), "U": (0, -1), "D": (0, 1)}[facing]
    ex, ey = ex + fx, ey + fy
    for cx, cy in ((px, py), (px, py + 31), (px + 31, py), (px + 31, py + 31)):
        dx, dy = cx - ex, cy - ey
        d = math.hypot(dx, dy)
        if d == 0:
            continue
        if math.acos(max(-1.0, min(1.0, (dx * fx + dy * fy) / d))) > CONE_HALF_ANGLE or d > sight:
            continue
        phi = math.atan2(dy, dx)
        vx, vy = 5.5 * math.cos(phi), 5.5 * math.sin(phi)
        sx, sy = ex - 2.75, ey - 2.75
        hidden = False
        if d > 2.4748737:
            n = 0
            while True:
                qx, qy = sx + n * vx + 4.5, sy + n * vy + 4.5
                for ax, ay in ((sx + n * vx, sy + n * vy), (qx, qy)):
                    tc, tr = int(ax / 32), int(ay / 32)
                    if 0 <= tc < stage_map.width and 0 <= tr < stage_map.height:
                        if blocks_sight(stage_map, tc, tr):
                            hidden = True
                if hidden or not d > math.hypot(qx - ex, qy - ey):
                    break
                n += 1
        if not hidden:
            return True
    return False


def guard_path(guard, frames, frames_per_tile):
    """Foot box and facing of a guard over its first frames, nothing in its way."""
    codes = []
    for letter, count in guard["steps"]:
        n = int(count)
        if n == 0:
            if letter != ".":
                codes.append(("face", letter))
        else:
            codes += [("walk" if letter != "." else "stand", letter)] * n
    x, y, facing = guard["c"] * 32, guard["r"] * 32, guard["facing"]
    cursor, ticks = 0, 1
    step = 32 // frames_per_tile
    out = []
    for _ in range(frames):
        kind, letter = codes[cursor]
        if ticks >= frames_per_tile:
            ticks = 0
            cursor = (cursor + 1) % len(codes)
        if kind != "stand":
            facing = {"u": "U", "d": "D", "l": "L", "r": "R"}[letter]
        if kind == "walk":
            dx, dy = {"U": (0, -1), "D": (0, 1), "L": (-1, 0), "R": (1, 0)}[facing]
            x, y = x + dx * step, y + dy * step
        ticks += 1
        out.append((x, y, facing))
    return out
