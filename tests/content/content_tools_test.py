"""The content tools as a modder meets them, in a scratch copy of the
tools (the checkout is never written):

- every tool answers --help on stdout with status 0 and refuses an option
  it does not know with status 2, and neither writes anything;
- build_maps fails on a fault that nightescape-check finds in what it
  wrote (a guard in a wall, a guard who sees where she arrives) or that
  its own source checks find (a route that does not close, an onst event
  where she arrives), naming the source line the modder edits
  with the written line beside it; with --no-game-check the checker's
  faults pass, and without a checker it writes nothing and says so;
- a game source the tools read a fact from (the facings, the guards'
  sight), rewritten in a form the reading does not know, stops build_maps
  before it writes, naming that source.

    /usr/bin/python3 tests/content/content_tools_test.py [--game-check PATH]

Exits 77 where the tools cannot run (as tools.content.rebuild does).
"""

import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                 "..", "..")))
from tools.content import rebuild  # noqa: E402

TOOLS = ["tools.content.tiles.make_tiles", "tools.content.screens.make_screens",
         "tools.content.sound.make_sounds", "tools.content.maps.build_maps",
         "tools.content.maps.playtest",
         "tools.content.maps.preview", "tools.content.tiles.preview",
         "tools.content.icon.make_icon", "tools.content.rebuild"]
GUARD_SOURCE = "tools/content/maps/stages/kyousitu1.txt"
GUARD_LINE = 37  # its first guard, written as line 1 of its guard file
EVENT_LINE = 31  # its first event, the front door
GUARD_FILE = "game/GameData/EnemyData/kyousitu1_enemy.txt"
MESSAGE_SOURCE = "tools/content/maps/messages/FirstShokuinsitu.txt"
ARRIVAL_SOURCE = "tools/content/maps/stages/stagef2p.txt:66"  # the door into it
# (the line of kyousitu1 planted, its text, build_maps' options, its status,
# a line it must print)
PLANTED = [
    # Tile 0,0 is the wall in the corner of the room.
    (GUARD_LINE, "0,0 | D | 8 | d1/u1", [], 1,
     "%s:%d: error: guard starts on a blocking tile at (0, 0) (written as %s:1:1)"
     % (GUARD_SOURCE, GUARD_LINE, GUARD_FILE)),
    # Standing over the front door: whoever comes in is seen at once.
    (GUARD_LINE, "3,12 | D | 8 | .8", [], 1,
     "%s: error: Normal: guard 1 (GameData/EnemyData/kyousitu1_enemy.txt:1) sees her on the "
     "arrival tile kyousitu1 (2, 14) at frame 1; she needs 180 frames unseen (written as "
     "game/GameData/EventData/stagef2p_event.csv:6:35)" % ARRIVAL_SOURCE),
    # The source's own rule, checked with or without the game's checker.
    (GUARD_LINE, "21,3 | D | 8 | d6/.4/u5/.4", ["--no-game-check"], 1,
     "%s:%d: route ends at (21,4), not back at its start (21,3)" % (GUARD_SOURCE, GUARD_LINE)),
    (EVENT_LINE, "2,14 | 0 | onst | DOOR(stagef2p@k1_front, D)", ["--no-game-check"], 1,
     "%s: entry tile (2,14) of kyousitu1 has an onst event (%s:%d), which fires as she "
     "arrives" % (ARRIVAL_SOURCE, GUARD_SOURCE, EVENT_LINE)),
    # Only the game's checker knows the wall: skipped, the fault is written.
    (GUARD_LINE, "0,0 | D | 8 | d1/u1", ["--no-game-check"], 0, "built 16 stages, 15 map files, 189 events"),
]

# (a game source the tools read, a line of it, that line in a form the
# reading does not know)
CHANGED_FORMS = [
    ("src/stage/stage_map/direction.h", "enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };",
     "enum class Direction { Left, Right, Up, Down };"),
    ("src/stage/stage_map/direction.h", "constexpr std::optional<Direction> directionOfLetter(int letter) {",
     "constexpr std::optional<Direction> directionOfLetter(char letter) {"),
    ("src/stage/stage_map/direction.h", "  return static_cast<Direction>(number);",
     "  return Direction{number};"),
    ("src/guards/guard_roster/guard_record.h", "  double sightAngle = std::numbers::pi / 2.2;",
     "  double sightAngle = std::numbers::pi * 0.45;"),
    ("src/guards/sight.cpp", "theta <= guard.sightAngle / 2 &&", "2 * theta <= guard.sightAngle &&"),
    ("src/guards/guard_roster/guard_record.h", "  double sightLength = 90.0;",
     "  double sightLength = normalSight;"),
    ("src/guards/patrol.cpp", "    guard.sightLength = 120;", "    guard.sightLength = deathSight;"),
    ("src/guards/patrol.cpp", "  } else if (mode == GameMode::Extra) {",
     "  } else if (mode == GameMode::Extra && !debug) {"),
]


def run(scratch, *args):
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    return subprocess.run([sys.executable, "-m"] + list(args), cwd=scratch, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def check_options(scratch, failures):
    before = rebuild.snapshot(scratch)
    for tool in TOOLS:
        done = run(scratch, tool, "--help")
        if done.returncode != 0 or not done.stdout.startswith("usage: "):
            failures.append("%s --help: status %d, %r" % (tool, done.returncode,
                                                           (done.stdout + done.stderr)[:200]))
        done = run(scratch, tool, "--no-such-option")
        if done.returncode != 2:
            failures.append("%s --no-such-option: status %d, not 2" % (tool, done.returncode))
    if rebuild.snapshot(scratch) != before:
        failures.append("--help or a refused option wrote files")


def check_planted_faults(scratch, checker, failures):
    path = os.path.join(scratch, GUARD_SOURCE)
    with open(path, encoding="utf-8") as f:
        original = f.read()
    for line, planted, options, status, expected in PLANTED:
        lines = original.split("\n")
        lines[line - 1] = planted
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        done = run(scratch, "tools.content.maps.build_maps", "--game-check", checker, *options)
        if done.returncode != status or expected not in done.stdout.split("\n"):
            failures.append("build_maps %s on the line %r: status %d (%d wanted), no line %r "
                            "in:\n%s" % (" ".join(options), planted, done.returncode, status,
                                         expected, done.stdout + done.stderr))
    with open(path, "w", encoding="utf-8") as f:
        f.write(original)


def check_message_opening(scratch, failures):
    path = os.path.join(scratch, MESSAGE_SOURCE)
    with open(path, encoding="utf-8") as f:
        original = f.read()
    # Its first line, "ba ...", made a two-row opening.
    with open(path, "w", encoding="utf-8") as f:
        f.write(original.replace("\nba ", "\nbb ", 1))
    done = run(scratch, "tools.content.maps.build_maps", "--no-game-check")
    expected = "%s:2: a message opens with an 'a' or 'n' line, not 'b'" % MESSAGE_SOURCE
    if done.returncode != 1 or not done.stderr.strip().endswith(expected):
        failures.append("build_maps on a message opening on two rows: status %d, %r"
                        % (done.returncode, done.stdout + done.stderr))
    with open(path, "w", encoding="utf-8") as f:
        f.write(original)


def check_changed_game_sources(scratch, failures):
    before = rebuild.snapshot(scratch)
    for source, line, changed in CHANGED_FORMS:
        path = os.path.join(scratch, source)
        with open(path, encoding="utf-8") as f:
            original = f.read()
        if line not in original:
            failures.append("%s holds no line %r to change" % (source, line))
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(original.replace(line, changed, 1))
        done = run(scratch, "tools.content.maps.build_maps", "--no-game-check")
        if done.returncode == 0 or not done.stderr.startswith(source + ": "):
            failures.append("build_maps on %s with %r: status %d, %r"
                            % (source, changed, done.returncode, done.stdout + done.stderr))
        with open(path, "w", encoding="utf-8") as f:
            f.write(original)
    if rebuild.snapshot(scratch) != before:
        failures.append("build_maps on a changed game source wrote files")


def check_missing_checker(scratch, failures):
    before = rebuild.snapshot(scratch)
    missing = os.path.join(scratch, "build", "nightescape-check")
    done = run(scratch, "tools.content.maps.build_maps", "--game-check", missing)
    if done.returncode == 0 or missing not in done.stderr or "--no-game-check" not in done.stderr:
        failures.append("build_maps without a checker: status %d, %r"
                        % (done.returncode, done.stdout + done.stderr))
    if rebuild.snapshot(scratch) != before:
        failures.append("build_maps without a checker wrote files")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game-check", default=rebuild.GAME_CHECK, metavar="PATH",
                        help="the built nightescape-check (default: build/ of this checkout)")
    checker = os.path.abspath(parser.parse_args().game_check)
    why = rebuild.missing_prerequisites(["maps"])
    if why:
        print("skipped: %s" % why)
        return rebuild.SKIP
    if not os.access(checker, os.X_OK):
        print("no checker at %s: build nightescape-check or name it with --game-check" % checker)
        return 1
    scratch = rebuild.tempfile.mkdtemp(prefix="nightescape-tools-")
    failures = []
    try:
        rebuild.copy_sources(scratch)
        check_options(scratch, failures)
        check_missing_checker(scratch, failures)
        check_planted_faults(scratch, checker, failures)
        check_message_opening(scratch, failures)
        check_changed_game_sources(scratch, failures)
    finally:
        rebuild.shutil.rmtree(scratch)
    for failure in failures:
        print("FAIL: %s" % failure)
    if not failures:
        print("%d tools answer --help and refuse unknown options; planted faults name their source"
              % len(TOOLS))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
