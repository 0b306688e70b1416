"""Rebuilds content from its sources in a scratch copy of the tools and
compares every file written with the one committed, byte for byte.

    /usr/bin/python3 -m tools.content.rebuild [PART ...] [--keep] [--game-check PATH]

PARTs, in the order they run: tiles, screens, maps, icon, sound (default:
tiles screens maps icon; sound takes minutes, see scripts/compare-sound.sh).
The tools run on a copy so that the working tree is never written; a file
that comes out different means the committed data is stale or a tool lost
its determinism, and a committed file that no tool writes is a leftover. Exits 0 when all match, 1 on a difference, 77 when
/usr/bin/python3 or the machine lacks what the tools need (PIL, numpy, the
fonts they draw with, oggenc for sound). The maps part runs the game's
checker on what it wrote: build/nightescape-check of this checkout unless
--game-check names it (the scratch copy has no build of its own).
"""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SKIP = 77
GAME_CHECK = os.path.join(ROOT, "build", "nightescape-check")

MODULES = {
    "tiles": "tools.content.tiles.make_tiles",
    "screens": "tools.content.screens.make_screens",
    "maps": "tools.content.maps.build_maps",
    "icon": "tools.content.icon.make_icon",
    "sound": "tools.content.sound.make_sounds",
}
DEFAULT = ["tiles", "screens", "maps", "icon"]

# What the tools read besides their own folder: the game's tables and
# constants in src/ (the single home of the stage, message and command
# lists, the facings and the guards' sight), and the committed data, so that
# a part run alone finds what the others write.
INPUTS = ["tools/__init__.py", "game/GameData", "packaging/icons",
          "src/stage/stage_map/stage_table.cpp", "src/stage/stage_map/stage_table.h",
          "src/messages/message_table.cpp", "src/messages/message_table.h",
          "src/events/event_data/command_table.cpp",
          "src/events/event_data/command_table.h",
          "src/stage/stage_map/direction.h", "src/guards/guard_roster/guard_record.h",
          "src/guards/sight.cpp", "src/guards/patrol.cpp"]
# Where the tools write; only what they write is compared.
OUTPUTS = ["game/GameData", "packaging/icons", "tools/content"]
# Folders whose every committed file some tool writes, once the parts that
# write there have all run: (folder, parts, subfolders left out).
OWNED = [("game/GameData", {"tiles", "screens", "maps"}, ["Sound"]),
         ("game/GameData/Sound", {"sound"}, []),
         ("packaging/icons", {"icon"}, [])]


def missing_prerequisites(parts):
    try:
        import numpy  # noqa: F401
        import PIL  # noqa: F401
    except ImportError as e:
        return "%s has no %s (Debian: python3-pil, python3-numpy)" % (sys.executable, e.name)
    fonts = []
    if "screens" in parts:
        from .screens import overlays, painting
        fonts += [overlays.SERIF_BOLD, overlays.SANS_BOLD_ITALIC, painting.MINCHO, painting.GOTHIC]
    if "maps" in parts:
        from .maps import school_map
        fonts.append(school_map.FONT)
    for font in fonts:
        if not os.path.exists(font):
            return "the font %s is missing (Debian: fonts-urw-base35, fonts-ipafont)" % font
    if "sound" in parts and not (shutil.which("oggenc") and shutil.which("oggdec")):
        return "oggenc and oggdec are missing (Debian: vorbis-tools)"
    return None


def copy_sources(scratch):
    shutil.copytree(os.path.join(ROOT, "tools", "content"), os.path.join(scratch, "tools", "content"),
                    ignore=shutil.ignore_patterns("__pycache__", "out", "*.pyc"))
    for rel in INPUTS:
        source, target = os.path.join(ROOT, rel), os.path.join(scratch, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if os.path.isdir(source):
            shutil.copytree(source, target)
        else:
            shutil.copy2(source, target)


def snapshot(scratch):
    """Modification stamps of every file under the output folders."""
    stamps = {}
    for top in OUTPUTS:
        for folder, _, files in os.walk(os.path.join(scratch, top)):
            for name in files:
                path = os.path.join(folder, name)
                stamps[os.path.relpath(path, scratch)] = os.stat(path).st_mtime_ns
    return stamps


def run(scratch, part, options=()):
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    start = time.monotonic()
    done = subprocess.run([sys.executable, "-m", MODULES[part]] + list(options), cwd=scratch,
                          env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print("%-8s %5.1f s" % (part, time.monotonic() - start))
    if done.returncode != 0:
        print(done.stdout)
        print("%s: the tool failed (exit %d)" % (MODULES[part], done.returncode))
        return False
    return True


def committed_files(parts):
    files = set()
    for top, owners, left_out in OWNED:
        if not owners <= set(parts):
            continue
        for folder, dirs, names in os.walk(os.path.join(ROOT, top)):
            if folder == os.path.join(ROOT, top):
                dirs[:] = [d for d in dirs if d not in left_out]
            files |= {os.path.relpath(os.path.join(folder, n), ROOT) for n in names}
    return files


def compare(scratch, written, parts):
    different, new = [], []
    orphans = sorted(committed_files(parts) - written)
    for rel in sorted(written):
        committed = os.path.join(ROOT, rel)
        if not os.path.exists(committed):
            new.append(rel)
        elif not filecmp.cmp(committed, os.path.join(scratch, rel), shallow=False):
            different.append(rel)
    for rel in different:
        print("differs from the committed file: %s" % rel)
    for rel in new:
        print("written, but not committed: %s" % rel)
    for rel in orphans:
        print("committed, but no tool writes it: %s" % rel)
    print("%d files written, %d differ, %d not committed, %d committed that no tool writes"
          % (len(written), len(different), len(new), len(orphans)))
    return not different and not new and not orphans


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("parts", nargs="*", metavar="PART", help=" ".join(MODULES))
    parser.add_argument("--keep", action="store_true", help="keep the scratch copy")
    parser.add_argument("--game-check", default=GAME_CHECK, metavar="PATH",
                        help="the nightescape-check the maps part runs "
                             "(default: build/nightescape-check of this checkout)")
    args = parser.parse_args(argv)
    keep = args.keep
    parts = args.parts or DEFAULT
    unknown = [p for p in parts if p not in MODULES]
    if unknown:
        parser.error("unknown part %s" % ", ".join(unknown))
    parts = [p for p in MODULES if p in parts]
    why = missing_prerequisites(parts)
    if why:
        print("skipped: %s" % why)
        return SKIP
    scratch = tempfile.mkdtemp(prefix="nightescape-rebuild-")
    try:
        copy_sources(scratch)
        written = set()
        for part in parts:
            before = snapshot(scratch)
            options = ["--game-check", os.path.abspath(args.game_check)] if part == "maps" else []
            if not run(scratch, part, options):
                return 1
            after = snapshot(scratch)
            written |= {rel for rel, stamp in after.items() if before.get(rel) != stamp}
        return 0 if compare(scratch, written, parts) else 1
    finally:
        if keep:
            print("kept %s" % scratch)
        else:
            shutil.rmtree(scratch)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
