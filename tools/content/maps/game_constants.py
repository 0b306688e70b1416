"""The facings and the guards' sight (its cone, and by game mode its length
and their pace), read from the game's own code in src/ as stage_table
reads its tables, so that what the tools write and
plan cannot drift from what the game plays. A source whose form has
changed so that the reading no longer holds stops the tools, naming it."""

import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
DIRECTION_HEADER = os.path.join(ROOT, "src", "stage", "stage_map", "direction.h")
GUARD_RECORD_HEADER = os.path.join(ROOT, "src", "guards", "guard_roster", "guard_record.h")
SIGHT_SOURCE = os.path.join(ROOT, "src", "guards", "sight.cpp")
PATROL_SOURCE = os.path.join(ROOT, "src", "guards", "patrol.cpp")


def _text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def _fail(path, what):
    raise SystemExit("%s: %s: the tools read it from there (tools/content/maps/game_constants.py)"
                     % (os.path.relpath(path, ROOT), what))


def _function_body(path, text, signature):
    """The text of a function from its signature to the brace closing it."""
    start = text.find(signature)
    if start < 0:
        _fail(path, "no %s" % signature)
    end = text.find("\n}\n", start)
    return text[start:end]


def _struct_body(path, text, opening):
    """The text of a struct from its opening line to the brace closing it."""
    start = text.find(opening)
    if start < 0:
        _fail(path, "no %s" % opening.rstrip(" {"))
    end = text.find("\n};\n", start)
    return text[start:end]


def _read_directions():
    """Facing letter of the guard file -> the number playermove takes."""
    text = _text(DIRECTION_HEADER)
    enum = re.search(r"enum class Direction \{([^}]*)\};", text)
    if not enum:
        _fail(DIRECTION_HEADER, "no enum class Direction")
    members = [re.fullmatch(r"(\w+) = (\d+)", m.strip())
               for m in enum.group(1).split(",") if m.strip()]
    if len(members) != 4 or not all(members):
        _fail(DIRECTION_HEADER, "Direction does not number its four facings one by one")
    numbers = {m.group(1): int(m.group(2)) for m in members}
    by_number = _function_body(DIRECTION_HEADER, text, "directionOfNumber(int number)")
    if "return static_cast<Direction>(number);" not in by_number:
        _fail(DIRECTION_HEADER, "directionOfNumber no longer takes Direction's own numbers")
    by_letter = _function_body(DIRECTION_HEADER, text, "directionOfLetter(int letter)")
    letters = re.findall(r"case '([A-Z])':\s*return Direction::(\w+);", by_letter)
    if sorted(name for _, name in letters) != sorted(numbers):
        _fail(DIRECTION_HEADER, "directionOfLetter does not give a letter to each facing")
    return {letter: numbers[name] for letter, name in letters}


def _read_cone_half_angle():
    """Half the angle of a guard's cone, in radians, as his sight tests it."""
    record = _struct_body(GUARD_RECORD_HEADER, _text(GUARD_RECORD_HEADER), "struct GuardRecord {")
    angle = re.search(r"\n  double sightAngle = std::numbers::pi / (\d+(?:\.\d+)?);", record)
    if not angle:
        _fail(GUARD_RECORD_HEADER, "GuardRecord gives no sightAngle of std::numbers::pi / N")
    if not re.search(r"theta <= guard\.sightAngle / 2 &&", _text(SIGHT_SOURCE)):
        _fail(SIGHT_SOURCE, "canSee no longer tests theta <= guard.sightAngle / 2")
    return math.pi / float(angle.group(1)) / 2


def _read_guard_modes():
    """Mode -> (frames per tile, None for the guard file's own; sight length)."""
    record = _struct_body(GUARD_RECORD_HEADER, _text(GUARD_RECORD_HEADER), "struct GuardRecord {")
    normal = re.search(r"\n  double sightLength = (\d+(?:\.\d+)?);", record)
    if not normal:
        _fail(GUARD_RECORD_HEADER, "GuardRecord gives no sightLength")
    modes = {"Normal": (None, float(normal.group(1)))}
    settings = _function_body(PATROL_SOURCE, _text(PATROL_SOURCE),
                              "void applyModeSettings(GuardRecord& guard, GameMode mode)")
    for mode, block in re.findall(r"\bmode == GameMode::(\w+)\) \{([^}]*)\}", settings):
        fpt = re.search(r"guard\.framesPerTile = (\d+);", block)
        sight = re.search(r"guard\.sightLength = (\d+(?:\.\d+)?);", block)
        if not fpt or not sight:
            _fail(PATROL_SOURCE, "applyModeSettings sets no framesPerTile and sightLength in %s" % mode)
        modes[mode] = (int(fpt.group(1)), float(sight.group(1)))
    if sorted(modes) != ["Death", "Extra", "Normal"]:
        _fail(PATROL_SOURCE, "applyModeSettings does not set the guards of Death and Extra")
    return modes


# The letters U, D, L, R of guard files and stage sources -> playermove's numbers.
DIRECTIONS = _read_directions()

# A corner of her box farther off the guard's facing than this is out of his cone.
CONE_HALF_ANGLE = _read_cone_half_angle()

# "Normal", "Death", "Extra" -> (the guards' frames per tile, None where the
# guard file's own; their sight length in pixels).
GUARD_MODES = _read_guard_modes()
