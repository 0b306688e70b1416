"""The content tools as a modder meets them, in a scratch copy of the
tools (the checkout is never written):

- every tool answers --help on stdout with status 0 and refuses an option
  it does not know with status 2, and neither writes anything;
- a fault planted in a stage source is reported at the source line the
  modder edits, with the written line beside it.

Exits 77 where the tools cannot run (as tools.content.rebuild does).
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                 "..", "..")))
from tools.content import rebuild  # noqa: E402

TOOLS = ["tools.content.tiles.make_tiles", "tools.content.screens.make_screens",
         "tools.content.sound.make_sounds", "tools.content.maps.build_maps",
         "tools.content.maps.check_data", "tools.content.maps.playtest",
         "tools.content.maps.preview", "tools.content.tiles.preview",
         "tools.content.icon.make_icon", "tools.content.rebuild"]
GUARD_SOURCE = "tools/content/maps/stages/kyousitu1.txt"
GUARD_LINE = 37  # its only guard, written as line 1 of its guard file
GUARD_FILE = "game/GameData/EnemyData/kyousitu1_enemy.txt"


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


def check_source_named(scratch, failures):
    path = os.path.join(scratch, GUARD_SOURCE)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    # Tile 0,0 is the wall in the corner of the room.
    lines[GUARD_LINE - 1] = "0,0 | D | 8 | d1/u1"
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    done = run(scratch, "tools.content.maps.build_maps")
    expected = ("%s:%d: guard starts on a blocked tile (0,0) (written as %s:1)"
                % (GUARD_SOURCE, GUARD_LINE, GUARD_FILE))
    if done.returncode != 1 or expected not in done.stdout.split("\n"):
        failures.append("build_maps on a guard in a wall: status %d, no line %r in:\n%s"
                        % (done.returncode, expected, done.stdout + done.stderr))


def main():
    why = rebuild.missing_prerequisites(["maps"])
    if why:
        print("skipped: %s" % why)
        return rebuild.SKIP
    scratch = rebuild.tempfile.mkdtemp(prefix="nightescape-tools-")
    failures = []
    try:
        rebuild.copy_sources(scratch)
        check_options(scratch, failures)
        check_source_named(scratch, failures)
    finally:
        rebuild.shutil.rmtree(scratch)
    for failure in failures:
        print("FAIL: %s" % failure)
    if not failures:
        print("%d tools answer --help and refuse unknown options; a planted fault names its source"
              % len(TOOLS))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
