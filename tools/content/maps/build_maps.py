"""Builds the school: every stage's map, events and guards, the flag
declarations, the message files and the school map picture.

    /usr/bin/python3 -m tools.content.maps.build_maps

Sources: tools/content/maps/stages/*.txt (one per stage), legend.txt (the
symbols shared by all maps), flags.txt, messages/*.txt (UTF-8; written out
as Shift-JIS with CR LF). The chip names come from the tiles' chips.json.

Then the school is checked in two steps. The sources' own rules
(source_checks.py: tall things on floors that stop sight, guards the
roster holds, routes that come back) are checked while building. After
writing, nightescape-check reads and plays what was written on the game's
own code; each of its findings in a written line names the source line
that wrote it first. The checker is build/nightescape-check of this
checkout unless --game-check names another; --no-game-check skips it
(the files are then written unchecked). Exits 1 on any problem.
"""

import argparse
import os
import re
import subprocess
import sys

from . import school_map
from .chip_table import ChipTable
from .map_compiler import compile_grid
from .origins import written_origins
from .source_checks import check_entries, check_stage
from .stage_source import read_stage
from .stage_table import MESSAGES, STAGES, event_file
from .story_files import (FLAG_HEADER, EVENT_HEADER, event_lines, flags_in_events,
                         guard_lines, read_flag_source, read_message_source)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
GAME = os.path.join(ROOT, "game")
GAME_DATA = os.path.join(GAME, "GameData")
GAME_CHECK = os.path.join(ROOT, "build", "nightescape-check")
FINDING = re.compile(r"(.+?):(\d+):(\d+): (.*)")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(data, str):
        data = data.encode("ascii")
    with open(path, "wb") as f:
        f.write(data)


def build():
    chips = ChipTable()
    cache = {}
    sources = {name: read_stage(name, cache) for _, name, *_ in STAGES}
    compiled = {}
    problems = []
    written_maps = {}
    all_event_lines = []
    written_events = {}
    for number, name, map_stem, guard_stem, floor, map_id in STAGES:
        src = sources[name]
        if map_stem in written_maps:
            owner = written_maps[map_stem]
            if src.settings.get("inherit") != owner or src.patches:
                raise SystemExit("%s shares the map %s with %s: it must inherit it unchanged"
                                 % (name, map_stem, owner))
            compiled[name] = compiled[owner]
            # The map is the owner's, checked with it.
            problems += check_stage(src, None, chips)
        else:
            compiled[name] = compile_grid(src, chips)
            problems += check_stage(src, compiled[name], chips)
            written_maps[map_stem] = name
            write(os.path.join(GAME_DATA, "MapData", map_stem + ".csv"),
                  "".join(compiled[name].csv_lines()))
        lines = event_lines(src, sources)
        all_event_lines += lines
        written_events[number] = (os.path.join("game", "GameData", "EventData", event_file(name)),
                                  lines)
        write(os.path.join(GAME_DATA, "EventData", event_file(name)), EVENT_HEADER + "".join(lines))
        if guard_stem:
            write(os.path.join(GAME_DATA, "EnemyData", guard_stem + ".txt"),
                  "".join(guard_lines(src)))
        elif src.guards:
            raise SystemExit("%s has no guard file, yet its source lists guards" % name)

    flags = read_flag_source()
    declared = {name for name, _ in flags}
    missing = flags_in_events(all_event_lines) - declared
    if missing:
        raise SystemExit("flags used but not declared in flags.txt: %s" % ", ".join(sorted(missing)))
    text = FLAG_HEADER + "".join("%s,%s\n" % (name, description) for name, description in flags)
    write(os.path.join(GAME_DATA, "EventData", "_FlagDeclaration.csv"), text.encode("utf-8"))

    for _, folder, stem in MESSAGES:
        write(os.path.join(GAME_DATA, folder, stem + ".txt"), read_message_source(stem))

    school_map.render(sources, compiled, chips, os.path.join(GAME_DATA, "Picture", "school_map.png"))
    print("built %d stages, %d map files, %d events" % (len(STAGES), len(written_maps),
                                                        len(all_event_lines)))
    problems += check_entries(written_events, written_origins())
    for text in problems:
        print(text)
    return problems


def named_at_source(line, origins):
    """A checker finding in a written line, led by the source line that
    wrote it; any other line as it came."""
    m = FINDING.fullmatch(line)
    if not m:
        return line
    # The checker names files from the game folder, in the platform's own form.
    written = os.path.join("game", m.group(1).replace("\\", "/"))
    source = origins.get("%s:%s" % (written, m.group(2)))
    if not source:
        return "%s:%s:%s: %s" % (written, m.group(2), m.group(3), m.group(4))
    return "%s: %s (written as %s:%s:%s)" % (source, m.group(4), written, m.group(2), m.group(3))


def game_check(checker):
    """Runs nightescape-check on the written game folder; True when it
    finds no error."""
    done = subprocess.run([checker, GAME], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, errors="replace")
    origins = written_origins()
    for line in done.stdout.splitlines():
        print(named_at_source(line, origins))
    return done.returncode == 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game-check", default=GAME_CHECK, metavar="PATH",
                        help="the checker to run on what was written "
                             "(default: build/nightescape-check of this checkout)")
    parser.add_argument("--no-game-check", action="store_true",
                        help="write the files without running the checker on them")
    args = parser.parse_args(argv)
    # Before writing: a missing checker must not leave unchecked files behind
    # looking as if they had passed.
    if not args.no_game_check and not os.access(args.game_check, os.X_OK):
        print("build_maps: no checker at %s: build it (cmake --build build --target "
              "nightescape-check), name it with --game-check PATH, or skip it with "
              "--no-game-check" % args.game_check, file=sys.stderr)
        return 1
    problems = build()
    checked = args.no_game_check or game_check(args.game_check)
    return 1 if problems or not checked else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
