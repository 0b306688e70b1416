"""Builds the school: every stage's map, events and guards, the flag
declarations, the message files and the school map picture.

    /usr/bin/python3 -m tools.content.maps.build_maps

Sources: tools/content/maps/stages/*.txt (one per stage), legend.txt (the
symbols shared by all maps), flags.txt, messages/*.txt (UTF-8; written out
as Shift-JIS with CR LF). The chip names come from the tiles' chips.json.
After writing, the data checks of check_data.py run over the written files.
"""

import argparse
import os
import sys

from . import check_data
from . import school_map
from .chip_table import ChipTable
from .map_compiler import compile_grid
from .stage_source import read_stage
from .stage_table import MESSAGES, STAGES, event_file
from .story_files import (FLAG_HEADER, EVENT_HEADER, event_lines, flags_in_events,
                         guard_lines, read_flag_source, read_message_source)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
GAME_DATA = os.path.join(ROOT, "game", "GameData")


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
    written_maps = {}
    all_event_lines = []
    for number, name, map_stem, guard_stem, floor, map_id in STAGES:
        src = sources[name]
        if map_stem in written_maps:
            owner = written_maps[map_stem]
            if src.settings.get("inherit") != owner or src.patches:
                raise SystemExit("%s shares the map %s with %s: it must inherit it unchanged"
                                 % (name, map_stem, owner))
            compiled[name] = compiled[owner]
        else:
            compiled[name] = compile_grid(src, chips)
            written_maps[map_stem] = name
            write(os.path.join(GAME_DATA, "MapData", map_stem + ".csv"),
                  "".join(compiled[name].csv_lines()))
        lines = event_lines(src, sources)
        all_event_lines += lines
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


if __name__ == "__main__":
    # Nothing to choose, but --help must not rewrite the data.
    argparse.ArgumentParser(description=__doc__,
                            formatter_class=argparse.RawDescriptionHelpFormatter).parse_args()
    build()
    sys.exit(check_data.main())
