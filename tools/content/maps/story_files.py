"""Event, guard, flag and message files written from the sources."""

import os
import re

from .game_constants import DIRECTIONS
from .stage_table import BY_NAME, COMMANDS

HERE = os.path.dirname(os.path.abspath(__file__))
EVENT_HEADER = "column,row,mode,conditions,commands\n"
FLAG_HEADER = "name,description\n"
TRIGGER_FLAGS = ("onst", "zonst", "zfacest")
BUILTIN_COMMANDS = COMMANDS


def split_commands(text):
    parts, depth, token = [], 0, ""
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if ch == "," and depth == 0:
            parts.append(token.strip())
            token = ""
        else:
            token += ch
    if token.strip():
        parts.append(token.strip())
    return parts


def target(text, sources, where):
    """STAGE@ANCHOR -> column/row/map id."""
    stage, _, anchor = text.partition("@")
    stage = stage.strip()
    if stage not in BY_NAME:
        raise SystemExit("%s: unknown stage %r" % (where, stage))
    src = sources[stage]
    if anchor not in src.anchors:
        raise SystemExit("%s: stage %s has no anchor %r" % (where, stage, anchor))
    c, r = src.anchors[anchor]
    return "%d/%d/%d" % (c, r, BY_NAME[stage][5])


def expand_command(command, sources, where):
    m = re.fullmatch(r"(\w+)\((.*)\)", command)
    if not m:
        raise SystemExit("%s: bad command %r" % (where, command))
    word, args = m.group(1), m.group(2).strip()
    if word in ("DOOR", "STAIRS"):
        parts = [a.strip() for a in args.split(",")]
        out = ["sound(%d)" % (1 if word == "DOOR" else 0), "fadeout()",
               "mapch(%s)" % target(parts[0], sources, where)]
        if len(parts) > 1:
            out.append("playermove(%d)" % DIRECTIONS[parts[1]])
        out.append("fadein(10)")
        return out
    if word == "mapch" and "@" in args:
        return ["mapch(%s)" % target(args, sources, where)]
    if not re.fullmatch(r"(-?\d+(/-?\d+)*)?", args):
        raise SystemExit("%s: bad arguments in %r" % (where, command))
    return [command]


def event_lines(src, sources):
    lines = []
    for tiles, mode, conditions, commands, number in src.events:
        where = "%s:%d" % (os.path.relpath(src.path), number)
        expanded = []
        for command in split_commands(commands):
            expanded += expand_command(command, sources, where)
        for c, r in tiles:
            lines.append("%d,%d,%s,%s,%s\n" % (c, r, mode, conditions, ",".join(expanded)))
    if not lines:
        raise SystemExit("%s: a stage needs at least one event" % src.path)
    return lines


def guard_lines(src):
    lines = []
    for (c, r), facing, speed, route, number in src.guards:
        lines.append("%d,%d,%s,%s,%s\n" % (c, r, facing, speed, route))
    return lines


def flags_in_events(lines):
    """Flag names that event lines test or set."""
    used = set()
    for line in lines:
        fields = line.rstrip("\n").split(",", 4)
        for cond in fields[3].split("&"):
            used.add(cond.lstrip("!"))
        for command in split_commands(fields[4]):
            word = command.split("(")[0]
            if word not in BUILTIN_COMMANDS:
                used.add(word)
    return used


def read_flag_source():
    flags = []
    with open(os.path.join(HERE, "flags.txt"), encoding="utf-8") as f:
        for text in f:
            text = text.strip()
            if not text or text.startswith("#"):
                continue
            name, _, description = text.partition(",")
            flags.append((name.strip(), description.strip()))
    return flags


def read_message_source(stem):
    """Message source lines: two code characters, then the text (UTF-8)."""
    path = os.path.join(HERE, "messages", stem + ".txt")
    lines = []
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f.read().split("\n"), 1):
            text = text.rstrip("\r")
            if not text or text.startswith("#"):
                continue
            if len(text) < 2:
                raise SystemExit("%s:%d: a line needs its two code letters" % (path, number))
            # The game lets a message open on two or three rows and leaves
            # the rows above its first line empty; ours open on one.
            if not lines and text[1] not in "an":
                raise SystemExit("%s:%d: a message opens with an 'a' or 'n' line, not %r"
                                 % (path, number, text[1]))
            body = text[2:].lstrip(" ") if text[2:3] == " " else text[2:]
            encoded = body.encode("cp932")
            if len(encoded) > 61:
                raise SystemExit("%s:%d: %d bytes of text, at most 61"
                                 % (path, number, len(encoded)))
            lines.append(text[:2].encode("ascii") + encoded)
    if len(lines) > 50:
        raise SystemExit("%s: %d lines, at most 50" % (path, len(lines)))
    return b"".join(line + b"\r\n" for line in lines)
