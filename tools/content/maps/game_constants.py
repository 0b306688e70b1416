"""The facings and the guards' sight cone, read from the game's own code in
src/ as stage_table reads its tables, so that what the tools write and
plan cannot drift from what the game plays. A source whose form has
changed so that the reading no longer holds stops the tools, naming it."""

import math
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
DIRECTION_HEADER = os.path.join(ROOT, "src", "stage", "stage_map", "direction.h")
GUARD_FILE_SOURCE = os.path.join(ROOT, "src", "guards", "guard_roster", "guard_file.cpp")
SIGHT_SOURCE = os.path.join(ROOT, "src", "guards", "sight.cpp")
SOURCES = [DIRECTION_HEADER, GUARD_FILE_SOURCE, SIGHT_SOURCE]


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
    reset = _function_body(GUARD_FILE_SOURCE, _text(GUARD_FILE_SOURCE), "void resetGuard(")
    angle = re.search(r"guard\.sightAngle = std::numbers::pi / (\d+(?:\.\d+)?);", reset)
    if not angle:
        _fail(GUARD_FILE_SOURCE, "resetGuard sets no sightAngle of std::numbers::pi / N")
    if not re.search(r"theta <= guard\.sightAngle / 2 &&", _text(SIGHT_SOURCE)):
        _fail(SIGHT_SOURCE, "canSee no longer tests theta <= guard.sightAngle / 2")
    return math.pi / float(angle.group(1)) / 2


# The letters U, D, L, R of guard files and stage sources -> playermove's numbers.
DIRECTIONS = _read_directions()

# A corner of her box farther off the guard's facing than this is out of his cone.
CONE_HALF_ANGLE = _read_cone_half_angle()
