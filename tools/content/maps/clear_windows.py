"""Measures how much slack a recorded clear leaves: every wait she makes in
play (a line of no keys, 4 frames or more, while the world moves) is made
longer and shorter, a STEP of frames at a time up to CAP, and the run is
replayed up to the next stage change; the window of a wait is the span of
lengths that still pass unseen. Her first move on every stage counts as a
wait of 0 frames there, made longer only. The narrowest window of each
stage is printed: a careful player leaving a little early or late must
still pass.

    /usr/bin/python3 -m tools.content.maps.clear_windows [--replay PATH] [--game DIR]
        [--step N] [--cap N] KEYS

The game folder (default: game/) is copied, without its rankings, to a
scratch folder first. A window printed as ">= W" reached the cap on the
later side: it may be wider.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from .stage_table import STAGES

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
WAIT = re.compile(r"^(\d+) $")
ARROWS = ("Left", "Right", "Up", "Down")
FRAMES = re.compile(r"^(?:wait )?(\d+)(?: |$)")


def frames_of(line):
    m = FRAMES.match(line)
    return int(m.group(1)) if m else 0


def replay(binary, game, lines, work):
    keys = os.path.join(work, "keys.txt")
    trace = os.path.join(work, "trace.jsonl")
    with open(keys, "w") as f:
        f.write("\n".join(lines) + "\n")
    for name in os.listdir(os.path.join(game, "Data")):
        if name.endswith(".dat"):
            os.remove(os.path.join(game, "Data", name))
    subprocess.run([binary, "--dir", game, "--trace", trace, keys],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(trace) as f:
        return [json.loads(line) for line in f]


def starts(lines):
    """The trace index (0-based) of each line's first frame."""
    at, found = 0, []
    for line in lines:
        found.append(at)
        at += frames_of(line)
    return found


def seen_after(trace, first):
    return any(t["player"]["spotted"] for t in trace[first:] if t["scene"] == "Play")


def moving(state):
    return state["scene"] == "Play" and not state["eventHold"] and state["message"] is None


def waits(lines, begin, base):
    """(line index, frames, whether the line is a first move) of every wait
    to shift: the waits written, and a wait of 0 before her first step
    where she sets off without one, each time she comes onto a stage or
    goes on after a game over."""
    found = []
    last_stage, moved, since = None, False, 0
    for i, line in enumerate(lines):
        if frames_of(line) == 0 or begin[i] >= len(base) or not moving(base[begin[i]]):
            continue
        stage = base[begin[i]]["stage"]
        continued = any(t["scene"] == "GameOver" for t in base[since:begin[i]])
        if stage != last_stage or continued:
            last_stage, moved = stage, False
        since = begin[i]
        m = WAIT.match(line)
        if m:
            if int(m.group(1)) >= 4:
                found.append((i, int(m.group(1)), False))
                moved = True  # she waits there already: that wait is shifted
        elif not moved and any(k in line.split() for k in ARROWS):
            found.append((i, 0, True))
            moved = True
    return found


def measure(binary, game, lines, step, cap, work):
    base = replay(binary, game, lines, work)
    begin = starts(lines)
    windows = {}  # stage -> (window, line number, capped)
    for i, n, first in waits(lines, begin, base):
        here = base[begin[i]]
        stage = here["stage"]
        end = begin[i]
        while end < len(base) and base[end]["stage"] == stage and base[end]["scene"] == "Play":
            end += 1
        if base[end - 1]["gameOverCount"] != here["gameOverCount"] or seen_after(base[:end], begin[i]):
            continue  # the wait before a capture on purpose
        last = i
        while last + 1 < len(lines) and begin[last + 1] <= end + 30:
            last += 1
        tail = lines[i:last + 1] if first else lines[i + 1:last + 1]

        def passes(length):
            trace = replay(binary, game, lines[:i] + ["%d " % length] + tail, work)
            return not seen_after(trace, begin[i])

        slack = []
        for sign in ((1,) if first else (1, -1)):
            ok = 0
            for d in range(step, cap + 1, step):
                if n + sign * d < 0 or not passes(n + sign * d):
                    break
                ok = d
            slack.append(ok)
        if first:
            slack.append(0)
        window = slack[0] + slack[1] + 1
        capped = slack[0] == cap  # wider still, perhaps
        old = windows.get(stage)
        if old is None or window < old[0]:
            windows[stage] = (window, i + 1, capped)
        print("line %4d  %-18s %s %4d  later +%d, earlier -%d: window %d"
              % (i + 1, STAGES[stage][1], "move" if first else "wait", n, slack[0],
                 slack[1], window), flush=True)
    return windows


def main(argv):
    binary = os.path.join(ROOT, "build", "nightescape-replay")
    game = os.path.join(ROOT, "game")
    step, cap, keys = 2, 20, None
    i = 0
    while i < len(argv):
        if argv[i] in ("--replay", "--game", "--step", "--cap") and i + 1 < len(argv):
            value = argv[i + 1]
            if argv[i] == "--replay":
                binary = value
            elif argv[i] == "--game":
                game = value
            elif argv[i] == "--step":
                step = int(value)
            else:
                cap = int(value)
            i += 2
            continue
        keys = argv[i]
        i += 1
    if keys is None:
        raise SystemExit(__doc__)
    with open(keys) as f:
        lines = f.read().splitlines()
    work = tempfile.mkdtemp(prefix="clear_windows_")
    try:
        copy = os.path.join(work, "game")
        shutil.copytree(game, copy)
        windows = measure(binary, copy, lines, step, cap, work)
    finally:
        shutil.rmtree(work)
    for stage in sorted(windows, key=lambda s: STAGES[s][1]):
        window, line, capped = windows[stage]
        print("narrowest window on %s: %s%d frames (the wait on line %d)"
              % (STAGES[stage][1], ">= " if capped else "", window, line))


if __name__ == "__main__":
    main(sys.argv[1:])
