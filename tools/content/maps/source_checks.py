"""The rules of our own stage sources that the game's files cannot carry,
checked on the sources and named at the source line to mend.

Everything the game makes of the written files (walls, entries, routes
walked on the map, sight, Z faces, flags, messages) is nightescape-check's,
which plays them on the game's own code; these are the school's own
intentions, which a written file no longer shows:

- a thing the legend calls tall hides her: the floor under it must stop
  sight, since the object layer never does (the compiler swaps in the
  floor's "_under" chip; a chip named as it is, "=name", skips that);
- a stage lists at most as many guards as the game's roster holds, since
  the game quietly drops the rest;
- a guard's route is a beat: it comes back to where it starts, and its
  frames per tile divide a tile's 32 pixels, so that he stays on the tiles
  the route was drawn on.
"""

import os

from .map_compiler import TALL_OBJECTS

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


def check_stage(src, compiled, chips):
    """Problems of one stage source, each "source:line: what"."""
    problems = []
    if compiled is not None:
        check_tall(src, compiled, chips, problems)
    check_guards(src, problems)
    return problems
