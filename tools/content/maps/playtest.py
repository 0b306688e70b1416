"""Plays the story through with the replay tool, as a check that the school
can be cleared: walks from door to door by the shortest way, presses Z at
the doors, the note and the cannon, reads every message, and reports each
stage reached, the flags and whether a guard saw her.

    /usr/bin/python3 -m tools.content.maps.playtest [--replay PATH] [--mode Normal|Death|Extra]
        [--debug] [--game DIR] [--out DIR] [--finish KEYS | --resume KEYS STEP]

The replay tool runs the game headless on a key script; every step here
replays the script so far and reads the last trace line, so the walk
follows the real movement. --debug switches debug mode on at the title
(guards cannot catch her): that checks the story flow alone. Without it,
waits are added where the route says so, and a game over fails the run.
--game plays another copy of the game folder (one with its guard files
emptied checks the story flow alone). The script is left in
DIR/playtest_keys.txt (default out/playtest in the checkout).
"""

import argparse
import heapq
import json
import os
import subprocess
import sys

from . import planning_model
from .game_constants import GUARD_MODES
from .stage_table import STAGES

ROOT = planning_model.ROOT
KEYS = {"L": "Left", "R": "Right", "U": "Up", "D": "Down"}
LEG_TILES = 4
WAITS = [0, 15, 30, 45, 60, 90, 120, 150, 180, 240, 300, 360, 420, 480]
GAME_DIR = [os.path.join(ROOT, "game")]
LOOKAHEAD = int(os.environ.get("PLAYTEST_LOOKAHEAD", "30"))  # frames she must stay unseen where a leg ends
MODEL_FRAMES = 40000
# Frames she may set off early or late on a leg and still pass, in the
# model: a careful player's slack. Legs are tried with it first, then
# without, where no choice leaves it.
SLACK = int(os.environ.get("PLAYTEST_SLACK", "8"))
CHOICES = [(wait, run, slack) for slack in (SLACK, 0) for wait in WAITS
           for run in (False, True)]

# The story as a list of steps. ("go", stage, c, r) walks to a tile;
# ("face", d) turns; ("z",) presses Z and reads what opens; ("wait", n)
# stands still n frames; ("expect", stage) checks where she is now.
def door(stage, c, r, facing, target, via=()):
    """Walk to the tile in front of a door (by the waypoints, row first,
    then column, when given), face it, press Z, arrive."""
    legs = [w if w[0] == "until" else ("go", stage) + tuple(w) for w in via]
    return legs + [("go", stage, c, r) + (("direct",) if via else ()), ("face", facing),
                   ("z",), ("expect", target)]


# Along the lockers of 2-2, out of the reach of the guard round the chairs.
ACROSS_2_2 = [(20, 13, "direct"), (2, 13, "direct")]
# The second 1F: from the stairs up the west corridor, through the nurse's
# room and out by its south door; and back.
TO_THE_HALL = [(3, 28), (3, 21, "direct"), (10, 21, "direct"), (10, 33, "direct"),
               (16, 33, "direct")]
FROM_THE_HALL = [(16, 33), (10, 33, "direct"), (10, 21, "direct"), (3, 21, "direct"),
                 (3, 28, "direct")]
# The second 3F from 3-2's back door: through the empty classroom.
THROUGH_EMPTY_ROOM = [(36, 14), (36, 12, "direct"), (40, 12, "direct"), (40, 10, "direct"),
                      (45, 10, "direct"), (45, 5, "direct")]
# The second 3F from the west, where the north corridor's guard still waits
# at the east end: in Extra she outruns his wait into the empty classroom
# and through it to the stairwell; in Death, whose guards see further, she
# waits in the crossing corridor until he has walked by.
PAST_3F_GUARD = {"Extra": THROUGH_EMPTY_ROOM,
                 "Death": [(24, 15), (24, 18, "direct"), ("until", 540)] + THROUGH_EMPTY_ROOM}


# Along the north side of the rooftop to the cannon's west side, and Z on
# it from there; then the landing, the result and the name.
AT_THE_CANNON = [("go", 11, 26, 8), ("go", 11, 26, 9, "direct"), ("face", "R"), ("z",),
                 ("expect_flag", "gameclear"), ("finish", "TSUMUGI")]


# In Extra the guard round 2-2's chairs leaves the lockers free for about
# 15 frames in every 72, and the rooftop's machine room guard comes round
# every 96: she sets off in the middle of each gap.
ACROSS_2_2_START = {"Extra": [("until", 78)]}
ROOFTOP_START = {"Extra": [("until", 40)]}


# The short way through the story: 1F, 2F, the staff room, the second 2F
# (through classroom 2-2, past the sentry), the second 3F and the rooftop.
def short_story(mode):
    return (
        [("go", 8, 16, 41), ("read",)]
        + door(8, 1, 30, "L", 9)
        + door(9, 38, 14, "U", 6)
        + door(6, 5, 10, "L", 7)
        + door(7, 12, 13, "D", 14)
        + door(14, 28, 14, "U", 3)
        + door(3, 2, 14, "D", 14, ACROSS_2_2_START.get(mode, []) + ACROSS_2_2)
        + door(14, 1, 15, "L", 15)
        + door(15, 46, 4, "U", 11, PAST_3F_GUARD[mode])
        + ROOFTOP_START.get(mode, [])
        + AT_THE_CANNON)

# Every stage the story reaches: up to 3F and back before the note, after
# it through both 2F classrooms, down to the second 1F's front door, both
# 3F classrooms and the roof of the stair house.
STORY = (
    [("go", 8, 16, 41), ("read",)]
    + door(8, 1, 30, "L", 9)
    + door(9, 1, 15, "L", 10)
    + door(10, 1, 15, "L", 9)
    + door(9, 38, 14, "U", 6)
    + door(6, 5, 10, "L", 7)
    + door(7, 12, 13, "D", 14)
    + door(14, 28, 14, "U", 3)
    + door(3, 2, 14, "D", 14, ACROSS_2_2)
    + door(14, 4, 14, "U", 2)
    + [("face", "D"), ("z",), ("expect", 14)]
    + door(14, 1, 30, "L", 13)
    + [("go", 13) + tuple(w) for w in TO_THE_HALL]
    + [("go", 13, 16, 41, "direct"), ("face", "D"), ("z",)]
    + door(13, 1, 30, "L", 14, FROM_THE_HALL)
    + door(14, 1, 15, "L", 15)
    + door(15, 4, 14, "U", 4)
    + door(4, 20, 14, "D", 15)
    + door(15, 19, 14, "U", 5)
    + door(5, 20, 14, "D", 15)
    + door(15, 46, 4, "U", 11, THROUGH_EMPTY_ROOM)
    + [("go", 11, 9, 5), ("go", 11, 10, 4), ("expect", 12)]
    + [("go", 12, 4, 4), ("face", "U"), ("z",)]
    + [("go", 12, 7, 7), ("expect", 11)]
    + AT_THE_CANNON)

# Death is caught once on 2F, walking into the south corridor's guard, and
# goes on from the checkpoint at the foot of the stairs.
DEATH_STORY = short_story("Death")[:6] + [("caught", "Right", 180)] + short_story("Death")[6:]
STORIES = {"Normal": STORY, "Death": DEATH_STORY, "Extra": short_story("Extra")}


def exact_moves(dist, fast, run):
    """Holds that move her exactly dist pixels from standing: a frame of
    Left Control moves 3 pixels, the next ones and the first one after it
    `fast`, plain frames 3. None when no mix of them gives dist."""
    if run:
        for walk in range(1, 8):
            rest = dist - 3 * walk
            if rest >= fast and rest % fast == 0:
                return [(rest // fast, ("LCtrl",)), (walk, ())]
    if dist % 3 == 0:
        return [(dist // 3, ())]
    for runs in (1, 2, 3):
        rest = dist - fast * runs
        if rest >= 3 and rest % 3 == 0:
            return [(runs, ("LCtrl",)), (rest // 3, ())]
    return None

class GuardModel:
    """The guards of a stage as their routes move them, nothing in their way."""

    def __init__(self, stage, mode):
        guard_stem = STAGES[stage][3]
        self.guards = planning_model.read_guards(
            os.path.join(planning_model.DATA, "EnemyData", guard_stem + ".txt")) if guard_stem else []
        self.fpt, self.sight = GUARD_MODES[mode]
        self.paths = [planning_model.guard_path(g, MODEL_FRAMES, self.fpt or g["speed"])
                      for g in self.guards]

    def at(self, k):
        """Where every guard stands after k frames of the stage."""
        if k == 0:
            return [(g["c"] * 32, g["r"] * 32, g["facing"]) for g in self.guards]
        return [path[min(k, MODEL_FRAMES) - 1] for path in self.paths]


class Session:
    def __init__(self, replay, out, mode, debug, keys=None):
        self.replay = replay
        self.debug = debug
        self.mode = mode
        self.run_speed = 9 if mode == "Extra" else 5
        self.models = {}
        self.k = None
        self.out = out
        self.lines = []
        self.state = None
        self.maps = {}
        self.frames = 0
        os.makedirs(out, exist_ok=True)
        if keys:  # carry on from a script already played
            with open(keys) as f:
                self.lines = f.read().splitlines()
            self.frames = sum(int(line.split()[0]) for line in self.lines
                              if line and line[0].isdigit())
            self.run()
            return
        self.hold(30)
        if debug:
            self.hold(1, "LShift")
            self.hold(1, "LShift", "F12")
            self.hold(2)
        if mode == "Death":
            self.tap("D")
        elif mode == "Extra":
            self.tap("E")
        self.tap("Z")  # Start
        self.run()
        while self.state["scene"] == "Opening":
            self.tap("Z")
            self.run()
        self.hold(2)
        self.run()

    def hold(self, frames, *keys):
        if frames > 0:
            self.lines.append("%d %s" % (frames, " ".join(keys)))
            self.frames += frames

    def tap(self, key):
        self.hold(1, key)
        self.hold(1)

    def run(self, since=None):
        """Replays the script; with since, fails when she was seen after that frame."""
        script = os.path.join(self.out, "playtest_keys.txt")
        trace = os.path.join(self.out, "playtest_trace.json")
        with open(script, "w") as f:
            f.write("\n".join(self.lines) + "\n")
        subprocess.run([self.replay, "--dir", GAME_DIR[0], "--trace", trace,
                        script], check=True, capture_output=True)
        with open(trace) as f:
            lines = f.read().splitlines()
        self.state = json.loads(lines[-1])
        self.calibrate(lines)
        self.seen = None
        if not self.debug:
            first = self.state["frame"] - len(lines) + 1
            for line in lines[max(0, (since or 0) - first):]:
                st = json.loads(line)
                if st["scene"] == "GameOver" or st["player"]["spotted"]:
                    self.seen = st
                    break
        return self.state

    def calibrate(self, lines):
        """Finds how many frames the guards of this stage have moved, so that
        their routes can be played ahead here without the game."""
        stage = self.state["stage"]
        moved = 0
        for line in reversed(lines):
            st = json.loads(line)
            if st["stage"] != stage or st["scene"] not in ("Play", "SchoolMap"):
                break
            if st["scene"] == "Play" and st["runningEvent"] == -1 and not st["paused"]:
                moved += 1
        self.k = None
        model = self.guard_model(stage)
        actual = [(g["x"], g["y"]) for g in self.state["guards"]]
        for k in sorted(range(max(0, moved - 4), moved + 5), key=lambda k: abs(k - moved)):
            if [(x, y) for x, y, _ in model.at(k)] == actual:
                self.k = k
                return

    def guard_model(self, stage):
        if stage not in self.models:
            self.models[stage] = GuardModel(stage, self.mode)
        return self.models[stage]

    def safe(self, stage, k, boxes):
        """True when no guard sees her at the given boxes, one per frame from k + 1."""
        model = self.guard_model(stage)
        m = self.stage_map(stage)
        for i, (x, y) in enumerate(boxes, 1):
            for gx, gy, facing in model.at(k + i):
                if abs(gx - x) > 200 or abs(gy - y) > 200:
                    continue
                if planning_model.can_see(m, gx, gy, facing, x, y, model.sight + 8):
                    return False
        return True

    def snapshot(self):
        return (list(self.lines), self.frames, self.state, self.k)

    def restore(self, snap):
        self.lines, self.frames, self.state, self.k = list(snap[0]), snap[1], snap[2], snap[3]

    def stage_map(self, number):
        if number not in self.maps:
            atari = planning_model.read_atari()
            atari += [0] * (256 - len(atari))
            path = os.path.join(planning_model.DATA, "MapData", STAGES[number][2] + ".csv")
            self.maps[number] = planning_model.Map(path, atari)
        return self.maps[number]

    def position(self):
        p = self.state["player"]
        return p["x"], p["y"]

    def read_messages(self):
        for _ in range(400):
            s = self.run()
            if s["runningEvent"] == -1 and s["scene"] == "Play":
                return
            if s["scene"] != "Play":
                return
            self.tap("Z")
        raise SystemExit("a message does not close")

    def path(self, stage, goal):
        m = self.stage_map(stage)
        x, y = self.position()
        start = ((x + 15) // 32, (y + 15) // 32)

        def cost(c, r):
            near = sum(not m.free(c + dc, r + dr) for dc in (-1, 0, 1) for dr in (-1, 0, 1))
            return 1 + 3 * near

        best = {start: 0}
        came = {}
        queue = [(0, start)]
        while queue:
            d, here = heapq.heappop(queue)
            if here == goal:
                break
            if d > best[here]:
                continue
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nxt = (here[0] + dc, here[1] + dr)
                if not m.free(*nxt):
                    continue
                nd = d + cost(*nxt)
                if nd < best.get(nxt, 1 << 30):
                    best[nxt] = nd
                    came[nxt] = here
                    heapq.heappush(queue, (nd, nxt))
        if goal not in best:
            raise SystemExit("no way from %s to %s on stage %d" % (start, goal, stage))
        tiles = [goal]
        while tiles[-1] != start:
            tiles.append(came[tiles[-1]])
        return tiles[::-1]

    def go(self, stage, c, r, how="shortest"):
        if self.state["stage"] != stage:
            raise SystemExit("expected stage %d, on %d" % (stage, self.state["stage"]))
        if how == "direct":  # along the row, then the column
            x, y = self.position()
            c0, r0 = (x + 15) // 32, (y + 15) // 32
            sx = 1 if c > c0 else -1
            sy = 1 if r > r0 else -1
            tiles = [(cc, r0) for cc in range(c0, c + sx, sx)]
            tiles += [(c, rr) for rr in range(r0 + sy, r + sy, sy)] if r != r0 else []
        else:
            tiles = self.path(stage, (c, r))
        # straight runs of the path, cut into short legs so that waits fit between
        legs = []
        for a, b in zip(tiles, tiles[1:]):
            d = (b[0] - a[0], b[1] - a[1])
            if legs and legs[-1][0] == d and legs[-1][2] < LEG_TILES:
                legs[-1][1] = b
                legs[-1][2] += 1
            else:
                legs.append([d, b, 1])
        tries = [0] * len(legs)
        saves = []
        i = 0
        while i < len(legs):
            save = self.snapshot()
            done = False
            seen_in_game = []
            while tries[i] < len(CHOICES) and not done:
                wait, run, slack = CHOICES[tries[i]]
                tries[i] += 1
                self.restore(save)
                if not self.debug and self.k is not None and not self.predicted_safe(
                        stage, legs[i], wait, run, slack):
                    continue
                self.hold(wait)
                if self.leg(legs[i], save[1], run):
                    done = True
                elif self.seen:
                    seen_in_game.append((wait, run, self.seen["frame"], self.position()))
            if done:
                saves.append(save)
                i += 1
                if self.state["runningEvent"] != -1:
                    return
                continue
            if os.environ.get("PLAYTEST_DEBUG"):
                print("  leg %d of %d %s failed every choice (k %s, at %s; seen in the game: %s)"
                      % (i, len(legs), legs[i], self.k, self.position(), seen_in_game),
                      flush=True)
            if i == 0:
                seen = self.seen or {"frame": "-", "player": "every choice looked unsafe"}
                raise SystemExit("no safe way on stage %d towards %d,%d (seen at frame %s, %s)"
                                 % (stage, c, r, seen["frame"], seen["player"]))
            tries[i] = 0
            i -= 1
            self.restore(saves.pop())
        self.hold(1)
        self.run()

    def predicted_safe(self, stage, leg, wait, run, slack=0):
        """Plays the leg ahead against the guards' routes: her box frame by
        frame, set off up to slack frames early or late."""
        (dc, dr), (tc, tr), _ = leg
        x, y = self.position()
        boxes = [(x, y)] * wait
        speed = 3
        target = tc * 32 if dc else tr * 32
        for frame in range(400):
            here = x if dc else y
            if abs(target - here) <= 1:
                break
            step = min(speed, abs(target - here)) * (1 if target > here else -1)
            if dc:
                x += step
            else:
                y += step
            boxes.append((x, y))
            if run and self.state["player"]["fatigue"] < 200:
                speed = self.run_speed
        boxes += [(x, y)] * LOOKAHEAD
        shifts = [0] + [s * d for d in range(slack, 0, -2) for s in (1, -1)
                        if self.k + s * d >= 0]
        return all(self.safe(stage, self.k + d, boxes) for d in shifts)

    def leg(self, leg, since, run):
        """Walks (or runs) one leg; false when she was seen on the way."""
        (dc, dr), (tc, tr), _ = leg
        for attempt in range(6):
            fast = self.run_speed
            speed = fast if run and attempt == 0 and self.state["player"]["fatigue"] < 200 else 3
            x, y = self.position()
            if dc:
                dist = tc * 32 - x
                key = "Right" if dist > 0 else "Left"
            else:
                dist = tr * 32 - y
                key = "Down" if dist > 0 else "Up"
            if dist == 0:
                return True
            if attempt >= 3:
                self.hold(10)  # something in the way: let it pass
            moves = exact_moves(abs(dist), fast, speed != 3)
            if moves is None and attempt >= 1:
                # A few pixels short: into the wall ahead she creeps flush;
                # in the open, past the mark and back by whole steps.
                back = {"Left": "Right", "Right": "Left", "Up": "Down", "Down": "Up"}[key]
                overs = [n for n in (12, 24, 36) if exact_moves(abs(dist) + n, fast, False)]
                if self.blocked_ahead(key):
                    moves = [(abs(dist) + 1, ())]
                elif overs:
                    moves = exact_moves(abs(dist) + overs[0], fast, False)
                    moves.append((overs[0] // 3, ("back",)))
            if moves is None:
                if abs(dist) < 2:
                    return True  # no whole steps close the last pixel
                moves = [(int(abs(dist) / 3 + 0.5), ())]
            for frames, extra in moves:
                if extra == ("back",):
                    self.hold(frames, back)
                else:
                    self.hold(frames, key, *extra)
            self.hold(1)  # the trace shows where she stands a frame late
            self.run(since)
            if self.seen:
                return False
            if self.state["runningEvent"] != -1:
                return True
        return True

    def blocked_ahead(self, key):
        """True when the tile just past her box in that direction is solid."""
        x, y = self.position()
        m = self.stage_map(self.state["stage"])
        dx, dy = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}[key]
        ahead = [(x + (32 if dx > 0 else -1 if dx < 0 else 0), y + (32 if dy > 0 else -1 if dy < 0 else 0))]
        ahead.append((ahead[0][0] + (31 if dy else 0), ahead[0][1] + (31 if dx else 0)))
        return any(not m.free(px // 32, py // 32) for px, py in ahead)

    def step(self, action):
        kind = action[0]
        if kind == "go":
            # a message met on the way is read, and the walk goes on
            for _ in range(4):
                self.go(*action[1:])
                if self.state["runningEvent"] == -1 or self.state["stage"] != action[1]:
                    break
                self.read_messages()
                self.hold(2)
                self.run()
                if self.state["stage"] != action[1]:
                    break  # the event was a way to another stage
        elif kind == "face":
            self.hold(1, KEYS[action[1]])
            self.hold(1)
            self.run()
        elif kind == "z":
            self.tap("Z")
            self.read_messages()
            self.hold(2)
            self.run()
        elif kind == "read":
            self.read_messages()
        elif kind == "wait":
            self.hold(action[1])
            self.run()
        elif kind == "until":  # stand until the guards have moved that many frames
            if self.k is not None and self.k < action[1]:
                self.hold(action[1] - self.k)
                self.run()
        elif kind == "expect":
            if self.state["stage"] != action[1]:
                raise SystemExit("expected stage %d after %s, on %d"
                                 % (action[1], self.last, self.state["stage"]))
        elif kind == "expect_flag":
            for _ in range(30):
                if self.state["scene"] == "Result" or action[1] in self.state["flags"]:
                    return
                self.hold(10)
                self.run()
            raise SystemExit("flag %s never set" % action[1])
        elif kind == "finish":
            self.finish(action[1])
        elif kind == "caught":
            self.caught(action[1], action[2])
        self.last = action

    def until(self, scene, most=100):
        """Stands still, ten frames at a time, until that scene shows."""
        for _ in range(most):
            if self.state["scene"] == scene:
                return
            self.hold(10)
            self.run()
        raise SystemExit("scene %s never came (on %s)" % (scene, self.state["scene"]))

    def caught(self, key, frames):
        """Walks into a guard's way on purpose, then continues after the game over."""
        self.hold(frames, key)
        self.run()
        self.until("GameOver", 200)
        for _ in range(100):
            if self.state["scene"] == "Play":
                break
            self.hold(10, "Z")
            self.run()
        self.hold(2)
        self.run()

    def finish(self, name):
        """From the clear to the title: the result, the name entry, the ranking."""
        self.until("Result")
        self.hold(220)  # the result takes no key before its count is done
        self.tap("Z")
        self.run()
        self.until("NameEntry")
        self.hold(2)
        self.lines.append("type " + name)
        self.hold(2)
        self.lines.append("type \\r")
        self.hold(2)
        self.run()
        self.until("Ranking")
        self.hold(30)
        self.tap("Z")
        self.run()
        self.until("Title")
        self.hold(30)
        self.run()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--replay", metavar="PATH",
                        default=os.path.join(ROOT, "build", "nightescape-replay"),
                        help="the replay tool (default: build/nightescape-replay of this checkout)")
    parser.add_argument("--out", metavar="DIR", default=os.path.join(ROOT, "out", "playtest"))
    parser.add_argument("--mode", choices=sorted(STORIES), default="Normal")
    parser.add_argument("--debug", action="store_true")
    parser.add_argument("--game", metavar="DIR")
    story_from = parser.add_mutually_exclusive_group()
    story_from.add_argument("--finish", metavar="KEYS")
    story_from.add_argument("--resume", nargs=2, metavar=("KEYS", "STEP"))
    args = parser.parse_args(argv)
    if not os.access(args.replay, os.X_OK):
        parser.error("no replay tool at %s: build it (cmake --build build --target "
                     "nightescape-replay) or name it with --replay" % args.replay)
    if args.game:
        GAME_DIR[0] = args.game
        planning_model.DATA = os.path.join(args.game, "GameData")
    replay, out, mode, debug, keys, start = args.replay, args.out, args.mode, args.debug, None, 0
    if args.finish:
        keys, start = args.finish, -1
    elif args.resume:  # a script played up to that story step
        keys = args.resume[0]
        try:
            start = int(args.resume[1])
        except ValueError:
            parser.error("--resume needs a step number, not %r" % args.resume[1])
    session = Session(replay, out, mode, debug, keys)
    story = STORIES[mode]
    if keys and start == -1:
        start = len(story) - 1
    for number, action in enumerate(story[start:], start):
        session.step(action)
        with open(os.path.join(out, "step_%03d.txt" % number), "w") as f:
            f.write("\n".join(session.lines) + "\n")  # --resume it NUMBER + 1
        s = session.state
        print("%-28s stage %2d at %4d,%4d  frame %5d  guards %s  flags %s"
              % (" ".join(str(a) for a in action), s["stage"], s["player"]["x"],
                 s["player"]["y"], s["frame"], "?" if session.k is None else "ok",
                 ",".join(s["flags"])), flush=True)
    print("cleared: scene %s after %d frames" % (session.state["scene"], session.frames))


if __name__ == "__main__":
    main(sys.argv[1:])
