"""Checks the written game data the way the game will read it.

    /usr/bin/python3 -m tools.content.maps.check_data

Reads game/GameData (maps, AtariData.csv, events, guards, flags, messages)
and reports: map rows of unequal width or without their line feed; maps
over 200 x 200; chips without a picture; mapch targets that do not exist,
or whose entry tile is not free floor or stands on an onst event of the
target; flags used but not declared; message lines over 61 bytes or files
over 50 lines; guards starting on a wall, on an entry tile or outside the
map, guards whose routes do not come back to their start or walk into
walls; more than ten guards on a stage. Exits 1 when anything is wrong.
"""

import argparse
import math
import os
import re
import sys

from .chip_table import index_of_code
from .origins import written_origins
from .stage_table import BY_MAP_ID, COMMANDS, MESSAGES, STAGES, event_file

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
DATA = os.path.join(ROOT, "game", "GameData")
ARRIVAL_FRAMES = 180  # how long no guard may see where she arrives or continues
FACE_WIDTH = 12  # pixels along a door's face from which Z opens it
TEST_STAGES = (0, 1)  # beta and betakyousitu, floor 0
MOVES = {"u": (0, -1), "d": (0, 1), "l": (-1, 0), "r": (1, 0), ".": (0, 0)}

problems = []
# Written file:line -> the source line that wrote it (origins.py), so that a
# problem names the line to mend first and the written line after it.
ORIGINS = {}


def problem(where, text):
    source = ORIGINS.get(where)
    if source:
        problems.append("%s: %s (written as %s)" % (source, text, where))
    else:
        problems.append("%s: %s" % (where, text))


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
        where = os.path.relpath(path, ROOT)
        if not data.endswith(b"\n"):
            problem(where, "the last line has no line feed")
        rows = data.split(b"\n")[:-1]
        self.cells = []
        widths = set()
        for number, row in enumerate(rows, 1):
            cells = []
            for cell in row.split(b","):
                parts = cell.split(b"/")
                values = [index_of_code(p.decode().strip()) for p in parts] + [0, 0, 0]
                for v in values[:3]:
                    if v >= 168 or v < 0:
                        problem("%s:%d" % (where, number), "chip %d has no picture" % v)
                cells.append(values[:3])
            widths.add(len(cells))
            self.cells.append(cells)
        if len(widths) > 1:
            problem(where, "rows of different widths %s" % sorted(widths))
        self.height = len(self.cells)
        self.width = len(self.cells[-1]) if self.cells else 0
        if self.width > 200 or self.height > 200:
            problem(where, "map is %d x %d, at most 200 x 200" % (self.width, self.height))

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
    if not data.endswith(b"\n"):
        problem(where, "the file must end with the line feed of its last event")
    lines = data.decode("ascii").split("\n")[1:-1]
    events = []
    for number, line in enumerate(lines, 2):
        fields = line.rstrip("\r").split(",", 4)
        if len(fields) != 5:
            problem("%s:%d" % (where, number), "an event needs five fields")
            continue
        c, r, mode = (int(x) for x in fields[:3])
        conditions = [(x.lstrip("!"), not x.startswith("!")) for x in fields[3].split("&")]
        commands = re.findall(r"(\w+)\(([-\d/]*)\)", fields[4])
        if ",".join("%s(%s)" % cmd for cmd in commands) != fields[4]:
            problem("%s:%d" % (where, number), "commands do not parse: %s" % fields[4])
        events.append(dict(c=c, r=r, mode=mode, conditions=conditions, commands=commands,
                           where="%s:%d" % (where, number)))
    if not events:
        problem(where, "no event: the game needs at least one line after the header")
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
            problem("%s:%d" % (where, number), "guard line does not parse: %r" % line)
            continue
        steps = re.findall(r"([udlr.])(0|[1-9]\d*)", m.group(5))
        if "/".join(a + b for a, b in steps) != m.group(5):
            problem("%s:%d" % (where, number), "route does not parse: %s" % m.group(5))
        guards.append(dict(c=int(m.group(1)), r=int(m.group(2)), facing=m.group(3),
                           speed=int(m.group(4)), steps=steps, where="%s:%d" % (where, number)))
    return guards


def check_guard(guard, stage_map, entries, where):
    c, r = guard["c"], guard["r"]
    if not stage_map.free(c, r):
        problem(where, "guard starts on a blocked tile (%d,%d)" % (c, r))
    if (c, r) in entries:
        problem(where, "guard starts on an entry tile (%d,%d)" % (c, r))
    if guard["speed"] not in (1, 2, 4, 8, 16, 32):
        problem(where, "speed %d does not divide 32" % guard["speed"])
    codes = 0
    for letter, count in guard["steps"]:
        n = int(count)
        dc, dr = MOVES[letter]
        if n == 0:
            codes += letter != "."
            continue
        codes += n
        for _ in range(n if letter != "." else 0):
            c, r = c + dc, r + dr
            if not stage_map.free(c, r):
                problem(where, "route walks into a blocked tile (%d,%d)" % (c, r))
                return
    if codes == 0:
        problem(where, "empty route")
    if (c, r) != (guard["c"], guard["r"]):
        problem(where, "route ends at (%d,%d), not back at its start" % (c, r))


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
        if math.acos(max(-1.0, min(1.0, (dx * fx + dy * fy) / d))) > math.pi / 4.4 or d > sight:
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


def check_arrivals(number, stage_guards, stage_map, entries):
    """A guard must not see an entry tile or a checkpoint in the first
    frames after a load: whoever comes through a door, or continues after
    a game over, needs a moment to look around."""
    for mode, frames_per_tile, sight in (("Normal", None, 90.0), ("Death", 8, 120.0),
                                         ("Extra", 4, 96.0)):
        for g in stage_guards:
            if not g["steps"]:
                continue
            path = guard_path(g, ARRIVAL_FRAMES, frames_per_tile or g["speed"])
            for c, r in sorted(entries):
                if any(can_see(stage_map, x, y, f, c * 32, r * 32, sight) for x, y, f in path):
                    problem(g["where"], "sees the arrival tile (%d,%d) of stage %d within %d "
                            "frames of arriving in %s mode" % (c, r, number, ARRIVAL_FRAMES, mode))


PROBES = {"L": (26, 15, -1, 0), "R": (4, 15, 1, 0), "U": (15, 26, 0, -1), "D": (15, 4, 0, 1)}


def box_free(stage_map, x, y):
    if x < 0 or y < 0:
        return False
    return all(stage_map.free(cx // 32, cy // 32)
               for cx, cy in ((x, y), (x + 31, y), (x, y + 31), (x + 31, y + 31)))


def face_positions(stage_map, c, r):
    """Where she can stand to open a Z event on (c, r): {(facing, across): set of along}."""
    found = {}
    for facing, (ox, oy, dx, dy) in PROBES.items():
        tx, ty = c - dx, r - dy  # the tile her probe point must lie on
        for y in range(ty * 32 - oy, ty * 32 - oy + 32):
            for x in range(tx * 32 - ox, tx * 32 - ox + 32):
                if box_free(stage_map, x, y):
                    along, across = (x, y) if dy else (y, x)
                    found.setdefault((facing, across), set()).add(along)
    return found


def widest_run(values):
    best = run = 0
    last = None
    for v in sorted(values):
        run = run + 1 if last is not None and v == last + 1 else 1
        best = max(best, run)
        last = v
    return best


def check_faces(stage_events, stage_map):
    """Every Z event opens from a stretch of its face, not from one pixel."""
    groups = {}
    for e in stage_events:
        if any(f == "zfacest" and v for f, v in e["conditions"]):
            key = (tuple(e["conditions"]), tuple(e["commands"]))
            groups.setdefault(key, []).append(e)
    for group in groups.values():
        union = {}
        for e in group:
            for key, along in face_positions(stage_map, e["c"], e["r"]).items():
                union.setdefault(key, set()).update(along)
        width = max((widest_run(v) for v in union.values()), default=0)
        if width < FACE_WIDTH:
            problem(group[0]["where"], "Z opens this event from %d px along its face, at least "
                    "%d wanted" % (width, FACE_WIDTH))


def checkpoint_tiles(e, stage_map):
    """Where a continue may put her after this event's script: a flag command
    that no map change follows leaves the checkpoint on her own tile."""
    last = None
    for word, _ in e["commands"]:
        if word == "mapch":
            last = "mapch"
        elif word not in COMMANDS + ("NazoNflg", "NazoDflg", "gameclear"):
            last = "flag"
    if last != "flag":
        return set()
    c, r = e["c"], e["r"]
    return {(c + dc, r + dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1)
            if stage_map.free(c + dc, r + dr)}


def check_messages():
    for number, folder, stem in MESSAGES:
        path = os.path.join(DATA, folder, stem + ".txt")
        where = os.path.relpath(path, ROOT)
        if not os.path.exists(path):
            problem(where, "missing message %d" % number)
            continue
        with open(path, "rb") as f:
            data = f.read()
        if not data.endswith(b"\r\n"):
            problem(where, "the last line must end with CR LF")
        lines = data.split(b"\r\n")[:-1]
        if len(lines) > 50:
            problem(where, "%d lines, at most 50" % len(lines))
        for i, line in enumerate(lines, 1):
            if b"\n" in line:
                problem("%s:%d" % (where, i), "a lone line feed")
            if len(line) < 2:
                problem("%s:%d" % (where, i), "no code letters")
            if len(line) - 2 > 61:
                problem("%s:%d" % (where, i), "%d bytes of text, at most 61" % (len(line) - 2))
            try:
                line.decode("cp932")
            except UnicodeDecodeError:
                problem("%s:%d" % (where, i), "not Shift-JIS")
        if lines and lines[0][1:2] not in (b"a", b"n"):
            problem(where, "a message starts with an 'a' or 'n' line")


def read_flags():
    path = os.path.join(DATA, "EventData", "_FlagDeclaration.csv")
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")[1:]
    flags = set()
    for line in lines:
        if b"," in line:
            name = line.split(b",")[0].decode("ascii")
            if "!" in name or "&" in name or not 1 <= len(name) <= 19:
                problem(os.path.relpath(path, ROOT), "bad flag name %r" % name)
            flags.add(name)
    return flags


def main():
    del problems[:]
    ORIGINS.clear()
    if os.path.normpath(DATA) == os.path.join(ROOT, "game", "GameData"):
        ORIGINS.update(written_origins())
    atari = read_atari()
    atari += [0] * (256 - len(atari))
    maps, events, guards = {}, {}, {}
    for number, name, map_stem, guard_stem, floor, map_id in STAGES:
        maps[number] = Map(os.path.join(DATA, "MapData", map_stem + ".csv"), atari)
        events[number] = read_events(os.path.join(DATA, "EventData", event_file(name)))
        guards[number] = read_guards(os.path.join(DATA, "EnemyData", guard_stem + ".txt")) \
            if guard_stem else []
    flags = read_flags()
    for required in ("onst", "zonst", "zfacest", "Dflg", "gameclear", "houdaiflg", "noteflg",
                     "NazoNflg", "NazoDflg"):
        if required not in flags:
            problem("_FlagDeclaration.csv", "%s is not declared" % required)

    entries = {number: {(15, 36)} if number == 8 else set() for number in maps}
    mapch = []
    for number, stage_events in events.items():
        for e in stage_events:
            for flag, _ in e["conditions"]:
                if flag not in flags:
                    problem(e["where"], "flag %s is not declared" % flag)
            for word, args in e["commands"]:
                values = [int(a) for a in args.split("/")] if args else [0]
                if word == "mapch":
                    if len(values) < 3 or values[2] not in BY_MAP_ID:
                        problem(e["where"], "mapch needs column/row/map id 0-15")
                        continue
                    target = BY_MAP_ID[values[2]][0]
                    entries[target].add((values[0], values[1]))
                    mapch.append((e, target, values[0], values[1]))
                elif word == "text" and not 0 <= values[0] <= 14:
                    problem(e["where"], "no message %d" % values[0])
                elif word == "okuzyouevent" and number not in (11,) + TEST_STAGES:
                    # The test classroom fires it too, to show every command.
                    problem(e["where"], "the cannon sequence plays only on okuzyou")
                elif word not in COMMANDS:
                    if word not in flags:
                        problem(e["where"], "flag %s is not declared" % word)
            if not 0 <= e["c"] < maps[number].width or not 0 <= e["r"] < maps[number].height:
                problem(e["where"], "event tile outside the map")
    for number, stage_events in events.items():
        check_faces(stage_events, maps[number])
        for e in stage_events:
            entries[number] |= checkpoint_tiles(e, maps[number])
    for e, target, c, r in mapch:
        if not maps[target].free(c, r):
            problem(e["where"], "entry tile (%d,%d) of stage %d is not free floor" % (c, r, target))
        for other in events[target]:
            if (other["c"], other["r"]) == (c, r) and any(
                    f == "onst" and v for f, v in other["conditions"]):
                problem(e["where"], "entry tile (%d,%d) of stage %d has an onst event (%s)"
                        % (c, r, target, other["where"]))
    if not maps[8].free(15, 36):
        problem("stagef1p", "the start tile (15,36) is not free floor")
    for number, stage_guards in guards.items():
        if len(stage_guards) > 10:
            problem(STAGES[number][1], "%d guards, at most 10" % len(stage_guards))
        for g in stage_guards:
            check_guard(g, maps[number], entries[number], g["where"])
        check_arrivals(number, stage_guards, maps[number], entries[number])
    check_messages()
    for text in problems:
        print(text)
    print("check_data: %d stages, %d problems" % (len(STAGES), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    argparse.ArgumentParser(description=__doc__,
                            formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    sys.exit(main())
