"""Renders stages with the real chip sheet, for looking at the maps.

    /usr/bin/python3 -m tools.content.maps.preview [stage ...] [--out DIR]

Writes DIR/<stage>.png (default /tmp/stage_previews) from the written map
files: base, object and top layers, the event tiles outlined in yellow,
the guards' start tiles in red and their routes as lines.
"""

import argparse
import os
import sys

from PIL import Image, ImageDraw

from . import planning_model
from .stage_table import STAGES, event_file

SHEET = os.path.join(planning_model.DATA, "MapChip", "dhfiu.png")


def chip_images():
    sheet = Image.open(SHEET).convert("RGBA")
    return [sheet.crop(((i % 12) * 32, (i // 12) * 32, (i % 12) * 32 + 32, (i // 12) * 32 + 32))
            for i in range(168)]


def render(number, chips, atari, out):
    _, name, map_stem, guard_stem, _, _ = STAGES[number]
    m = planning_model.Map(os.path.join(planning_model.DATA, "MapData", map_stem + ".csv"), atari)
    image = Image.new("RGBA", (m.width * 32, m.height * 32), (0, 0, 0, 255))
    for layer in range(3):
        for r in range(m.height):
            for c in range(m.width):
                index = m.cell(c, r)[layer]
                if index:
                    image.alpha_composite(chips[index], (c * 32, r * 32))
    draw = ImageDraw.Draw(image)
    for e in planning_model.read_events(os.path.join(planning_model.DATA, "EventData", event_file(name))):
        draw.rectangle([e["c"] * 32, e["r"] * 32, e["c"] * 32 + 31, e["r"] * 32 + 31],
                       outline=(255, 230, 0, 255), width=2)
    if guard_stem:
        path = os.path.join(planning_model.DATA, "EnemyData", guard_stem + ".txt")
        for g in planning_model.read_guards(path):
            c, r = g["c"], g["r"]
            points = [(c * 32 + 16, r * 32 + 16)]
            for letter, count in g["steps"]:
                dc, dr = planning_model.MOVES[letter]
                if count != "0":
                    c, r = c + dc * int(count), r + dr * int(count)
                    points.append((c * 32 + 16, r * 32 + 16))
            draw.line(points, fill=(255, 60, 60, 255), width=2)
            draw.rectangle([g["c"] * 32 + 4, g["r"] * 32 + 4, g["c"] * 32 + 27, g["r"] * 32 + 27],
                           outline=(255, 60, 60, 255), width=3)
    image.convert("RGB").save(os.path.join(out, name + ".png"))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("stages", nargs="*", metavar="stage")
    parser.add_argument("--out", default="/tmp/stage_previews", metavar="DIR")
    args = parser.parse_args(argv)
    out, argv = args.out, args.stages
    os.makedirs(out, exist_ok=True)
    chips = chip_images()
    atari = planning_model.read_atari()
    atari += [0] * (256 - len(atari))
    names = argv or [s[1] for s in STAGES]
    for number, name, *_ in STAGES:
        if name in names:
            render(number, chips, atari, out)
    print("previews in", out)


if __name__ == "__main__":
    main(sys.argv[1:])
