"""Where each written line of the game's data comes from in the sources.

A problem found in game/GameData/EnemyData/stagef1_enemy.txt:2 is mended in
the stage source that wrote it: written_origins() maps every written
"file:line" (relative to the repository root) that comes from one source
line to that source's "file:line", for the map rows, events, guards, flag
declarations and messages.
"""

import os

from .stage_source import SourceError, read_stage
from .stage_table import MESSAGES, STAGES, event_file
from .story_files import HERE as STORY_HERE

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
DATA = os.path.join("game", "GameData")


def _rel(path):
    return os.path.relpath(path, ROOT)


def _source_lines(path, kept):
    """Line numbers of a flag or message source that write a line: those
    whose text passes kept, as the reader of story_files.py skips them."""
    with open(path, encoding="utf-8") as f:
        return [number for number, text in enumerate(f.read().split("\n"), 1) if kept(text)]


def _flag_line(text):
    return bool(text.strip()) and not text.strip().startswith("#")


def _message_line(text):
    return bool(text.rstrip("\r")) and not text.startswith("#")


def _stage_origins(origins, sources):
    written_maps = set()
    for _, name, map_stem, guard_stem, _, _ in STAGES:
        src = sources[name]
        if map_stem not in written_maps and not src.settings.get("inherit"):
            written_maps.add(map_stem)
            written = os.path.join(DATA, "MapData", map_stem + ".csv")
            for row, number in enumerate(src.grid_lines, 1):
                origins["%s:%d" % (written, row)] = "%s:%d" % (_rel(src.path), number)
        written = os.path.join(DATA, "EventData", event_file(name))
        line = 2  # after the header
        for tiles, _, _, _, number in src.events:
            for _ in tiles:
                origins["%s:%d" % (written, line)] = "%s:%d" % (_rel(src.path), number)
                line += 1
        if guard_stem:
            written = os.path.join(DATA, "EnemyData", guard_stem + ".txt")
            for line, guard in enumerate(src.guards, 1):
                origins["%s:%d" % (written, line)] = "%s:%d" % (_rel(src.path), guard[4])


def written_origins():
    """{written file:line: source file:line}; empty where a source does not
    read (build_maps names that fault itself)."""
    origins = {}
    try:
        cache = {}
        sources = {name: read_stage(name, cache) for _, name, *_ in STAGES}
        _stage_origins(origins, sources)
        flag_source = os.path.join(STORY_HERE, "flags.txt")
        written = os.path.join(DATA, "EventData", "_FlagDeclaration.csv")
        for line, number in enumerate(_source_lines(flag_source, _flag_line), 2):
            origins["%s:%d" % (written, line)] = "%s:%d" % (_rel(flag_source), number)
        for _, folder, stem in MESSAGES:
            source = os.path.join(STORY_HERE, "messages", stem + ".txt")
            written = os.path.join(DATA, folder, stem + ".txt")
            for line, number in enumerate(_source_lines(source, _message_line), 1):
                origins["%s:%d" % (written, line)] = "%s:%d" % (_rel(source), number)
    except (SourceError, OSError, UnicodeDecodeError):
        return {}
    return origins
