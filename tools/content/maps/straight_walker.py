"""How often the obvious way works: on each floor of the story's short way
a walker stands where she arrives for a wait of 0 to 599 frames, then
walks the shortest way to where the floor is left, at her walking pace,
never stopping. Counted over the 600 waits, per mode, on the quick model
of the guards in planning_model.py (routes played with nothing in their
way, sight as the game's). A floor that plays as a curve is passed less
often in Death than in Normal and less again in Extra.

    /usr/bin/python3 -m tools.content.maps.straight_walker
"""

import heapq
import os

from . import planning_model
from .game_constants import GUARD_MODES
from .stage_table import STAGES

WAITS = 600
MODES = tuple((mode,) + GUARD_MODES[mode] for mode in ("Normal", "Death", "Extra"))

# (stage, where she arrives, the tile from which the floor is left)
LEGS = [
    (8, (15, 36), (1, 30)),     # 1F: the start to the stairs up
    (9, (1, 30), (38, 14)),     # 2F: the stairs to the staff room door
    (6, (12, 13), (5, 10)),     # the staff room: the door to the note
    (7, (5, 10), (12, 13)),     # the staff room after the note
    (14, (38, 14), (28, 14)),   # the second 2F: to 2-2's back door
    (3, (20, 14), (2, 14)),     # 2-2: across to its front door
    (14, (19, 14), (1, 15)),    # the second 2F: to the stairs up
    (15, (1, 15), (46, 4)),     # the second 3F: to the rooftop door
    (11, (5, 7), (26, 9)),      # the rooftop: to the cannon
]


def shortest(stage_map, start, goal):
    best, came, queue = {start: 0}, {}, [(0, start)]
    while queue:
        d, here = heapq.heappop(queue)
        if here == goal:
            break
        for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nxt = (here[0] + dc, here[1] + dr)
            if stage_map.free(*nxt) and d + 1 < best.get(nxt, 1 << 30):
                best[nxt], came[nxt] = d + 1, here
                heapq.heappush(queue, (d + 1, nxt))
    tiles = [goal]
    while tiles[-1] != start:
        tiles.append(came[tiles[-1]])
    return tiles[::-1]


def boxes(tiles):
    """Her foot box frame by frame, 3 pixels a frame along the tiles."""
    x, y = tiles[0][0] * 32, tiles[0][1] * 32
    out = []
    for c, r in tiles[1:]:
        tx, ty = c * 32, r * 32
        while (x, y) != (tx, ty):
            x += max(-3, min(3, tx - x))
            y += max(-3, min(3, ty - y))
            out.append((x, y))
    return out


def seen(stage_map, guards_at, sight, x, y):
    for gx, gy, facing in guards_at:
        if abs(gx - x) <= 200 and abs(gy - y) <= 200 and planning_model.can_see(
                stage_map, gx, gy, facing, x, y, sight):
            return True
    return False


def passed(stage, start, goal, fpt, sight):
    atari = planning_model.read_atari()
    atari += [0] * (256 - len(atari))
    stage_map = planning_model.Map(os.path.join(planning_model.DATA, "MapData", STAGES[stage][2] + ".csv"),
                               atari)
    stem = STAGES[stage][3]
    guards = planning_model.read_guards(os.path.join(planning_model.DATA, "EnemyData", stem + ".txt"))
    walk = boxes(shortest(stage_map, start, goal))
    frames = WAITS + len(walk) + 1
    paths = [planning_model.guard_path(g, frames, fpt or g["speed"]) for g in guards]
    at = [[p[k] for p in paths] for k in range(frames)]
    sx, sy = start[0] * 32, start[1] * 32
    standing_seen = WAITS
    for k in range(WAITS):
        if seen(stage_map, at[k], sight, sx, sy):
            standing_seen = k
            break
    count = 0
    for wait in range(min(WAITS, standing_seen)):
        if not any(seen(stage_map, at[wait + i], sight, x, y) for i, (x, y) in enumerate(walk)):
            count += 1
    return count


def main():
    print("%-18s %-22s %7s %7s %7s" % ("stage", "from -> to", "Normal", "Death", "Extra"))
    for stage, start, goal in LEGS:
        shares = ["%5.1f %%" % (100.0 * passed(stage, start, goal, fpt, sight) / WAITS)
                  for _, fpt, sight in MODES]
        print("%-18s %-22s %s" % (STAGES[stage][1], "%s -> %s" % (start, goal), " ".join(shares)),
              flush=True)


if __name__ == "__main__":
    main()
