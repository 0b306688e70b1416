"""The rules of our own school that the game does not hold, checked on
what the sources say and named at the source line to mend.

Everything the game makes of the written files (walls, entries, routes
walked on the map, sight, Z faces, flags, messages) is nightescape-check's,
which plays them on the game's own code; these are our intentions, which
the game's files cannot say (what the legend means by tall) or which the
game and its checker let pass:

- a thing the legend calls tall hides her: the floor under it must stop
  sight, since the object layer never does (the compiler swaps in the
  floor's "_under" chip; a chip named as it is, "=name", skips that);
- a stage lists at most as many guards as the game's roster holds, since
  the game quietly drops the rest;
- a guard's route is a beat: it comes back to where it starts, and its
  frames per tile divide a tile's 32 pixels, so that he stays on the tiles
  the route was drawn on;
- she arrives through a map change to be let go: an `onst` event on the
  tile she arrives on would fire before she has taken a step.
"""

import os
import re

from .map_compiler import TALL_OBJECTS
from .stage_table import BY_MAP_ID, STAGES

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
GUARD_ROSTER = 10  # guardCount of the game's guard record
SIGHT_STOPPING = 1  # the collision value of chips that stop sight
SPEEDS = ("1", "2", "4", "8", "16", "32")
MOVES = {"u": (0, -1), "d": (0, 1), "l": (-1, 0), "r": (1, 0), ".": (0, 0)}


def _where(src, number):
    return "%s:%d" % (os.path.relpath(src.path, ROOT), number)


def check_tall(src, compiled, chips, problems):
    tall = {chips.by_name[name]["index"] for name in TALL_OBJECTS}
    for r, row in enumerate(compiled.obj):
        for c, obj in enumerate(row):
            if obj in tall and chips.collision(compiled.base[r][c]) != SIGHT_STOPPING:
                problems.append("%s: %s at column %d stands on a floor that does not stop sight"
                                % (_where(src, src.grid_lines[r]), chips.name(obj), c))


def check_guards(src, problems):
    if len(src.guards) > GUARD_ROSTER:
        problems.append("%s: %d guards, the game keeps the first %d"
                        % (_where(src, src.guards[GUARD_ROSTER][4]), len(src.guards),
                           GUARD_ROSTER))
    for (c, r), _, speed, route, number in src.guards:
        where = _where(src, number)
        if speed not in SPEEDS:
            problems.append("%s: %s frames per tile do not divide 32" % (where, speed))
        x, y, walked = c, r, 0
        for step in route.split("/"):
            letter, count = step[:1], step[1:]
            if letter not in MOVES or not count.isdigit():
                continue  # nightescape-check names a step the game cannot read
            dc, dr = MOVES[letter]
            x, y = x + dc * int(count), y + dr * int(count)
            walked += int(count) or letter != "."
        if not walked:
            problems.append("%s: empty route" % where)
        elif (x, y) != (c, r):
            problems.append("%s: route ends at (%d,%d), not back at its start (%d,%d)"
                            % (where, x, y, c, r))


def check_entries(written_events, origins):
    """written_events: {stage number: (written file, its event lines)}."""
    def events(number):
        written, lines = written_events[number]
        for line_number, line in enumerate(lines, 2):  # after the header
            fields = line.rstrip("\r\n").split(",", 4)
            where = "%s:%d" % (written, line_number)
            yield (int(fields[0]), int(fields[1])), fields[3].split("&"), fields[4], \
                origins.get(where, where)

    problems = []
    for number in written_events:
        for _, _, commands, where in events(number):
            for args in re.findall(r"\bmapch\(([-\d/]*)\)", commands):
                c, r, map_id = (int(a) for a in args.split("/"))
                target = BY_MAP_ID[map_id][0]
                for tile, conditions, _, other in events(target):
                    if tile == (c, r) and "onst" in conditions:
                        problems.append("%s: entry tile (%d,%d) of %s has an onst event (%s), "
                                        "which fires as she arrives"
                                        % (where, c, r, STAGES[target][1], other))
    # One source line may write several events (one per tile or flag case).
    return list(dict.fromkeys(problems))


def check_stage(src, compiled, chips):
    """Problems of one stage source, each "source:line: what"."""
    problems = []
    if compiled is not None:
        check_tall(src, compiled, chips, problems)
    check_guards(src, problems)
    return problems
