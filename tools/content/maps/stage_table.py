"""The stages, the message files and the event commands, read from the
game's own tables in src/ so that the tools and the game cannot disagree
about them."""

import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
STAGE_SOURCE = os.path.join(ROOT, "src", "stage", "stage_map", "stage_table.cpp")
STAGE_HEADER = os.path.join(ROOT, "src", "stage", "stage_map", "stage_table.h")
MESSAGE_SOURCE = os.path.join(ROOT, "src", "messages", "message_table.cpp")
MESSAGE_HEADER = os.path.join(ROOT, "src", "messages", "message_table.h")
COMMAND_SOURCE = os.path.join(ROOT, "src", "events", "event_data", "command_table.cpp")
COMMAND_HEADER = os.path.join(ROOT, "src", "events", "event_data", "command_table.h")

_PATH = r'"GameData\\\\(\w+)\\\\(\w+)\.(?:csv|txt)"'
_STAGE_ROW = re.compile(r'\{\s*"(\w+)",\s*' + _PATH + r',\s*' + _PATH + r',\s*(?:' + _PATH
                        + r'|nullptr),\s*(\d+),\s*(\d+)\s*\}')
_MESSAGE = re.compile(_PATH)


def _table_body(path, name):
    """The text between the braces of `name[...] = { ... };` in a C++ file."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    start = re.search(re.escape(name) + r"\[[^\]]*\]\s*=\s*\{", text)
    if not start:
        raise SystemExit("%s: no table %s" % (path, name))
    end = text.index("};", start.end())
    return text[start.end():end]


def _constant(path, name):
    with open(path, encoding="utf-8") as f:
        found = re.search(r"constexpr int " + name + r" = (\d+);", f.read())
    if not found:
        raise SystemExit("%s: no constant %s" % (path, name))
    return int(found.group(1))


def _read_stages():
    rows = []
    for number, m in enumerate(_STAGE_ROW.finditer(_table_body(STAGE_SOURCE, "StageTable"))):
        name, map_dir, map_stem, event_dir, event_stem, guard_dir, guard_stem, floor, map_id = m.groups()
        rows.append((number, name, map_stem, guard_stem, int(floor), int(map_id), event_stem + ".csv"))
    count = _constant(STAGE_HEADER, "stageCount")
    if len(rows) != count:
        raise SystemExit("%s: read %d stage rows, the game has %d" % (STAGE_SOURCE, len(rows), count))
    return rows


def _read_messages():
    body = _table_body(MESSAGE_SOURCE, "messageFiles")
    # the first entry is nullptr: message numbers start at 1
    files = [(number, folder, stem) for number, (folder, stem) in enumerate(_MESSAGE.findall(body), 1)]
    count = _constant(MESSAGE_HEADER, "messageFileCount")
    if len(files) != count:
        raise SystemExit("%s: read %d message files, the game has %d" % (MESSAGE_SOURCE, len(files), count))
    return files


def _read_commands():
    """The command words in kind order; the flag command has no word."""
    rows = re.findall(r'\{\s*CommandKind::(\w+),\s*(?:"(\w+)"|nullptr)\s*,',
                      _table_body(COMMAND_SOURCE, "commandTable"))
    with open(COMMAND_HEADER, encoding="utf-8") as f:
        kinds = re.findall(r"^\s+(\w+) = \d+,", f.read(), re.M)
    if [kind for kind, _ in rows] != kinds:
        raise SystemExit("%s: the command table does not list the kinds %s in order"
                         % (COMMAND_SOURCE, ", ".join(kinds)))
    return tuple(word for _, word in rows if word)


_ROWS = _read_stages()

# number, name, map file stem, guard file stem (None: no guard file), floor, map id
STAGES = [row[:6] for row in _ROWS]

BY_NAME = {s[1]: s for s in STAGES}
BY_MAP_ID = {s[5]: s for s in STAGES}
_EVENT_FILES = {row[1]: row[6] for row in _ROWS}


def event_file(name):
    return _EVENT_FILES[name]


# Message numbers and their files (relative to game/GameData).
MESSAGES = _read_messages()

# The words of the event commands; any other word is a flag command.
COMMANDS = _read_commands()
