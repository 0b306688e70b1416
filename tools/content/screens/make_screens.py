"""Draws the characters, portraits and full-screen pictures of the game.

Run from anywhere:  /usr/bin/python3 tools/content/screens/make_screens.py
It rewrites every picture it owns under game/GameData/ (the output is the
same on every run: noise comes from fixed seeds). `--preview DIR` also
writes composed previews (title with menu, game over, text window, ...).
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))

import backdrops  # noqa: E402
import cannon  # noqa: E402
import characters  # noqa: E402
import overlays  # noqa: E402
from pixelart import save_png  # noqa: E402

OUTPUTS = [
    ("CharChip/syujinnko_tsumugi.png", characters.tsumugi_sheet),
    ("CharChip/keibiin.png", characters.guard_sheet),
    ("Picture/nomal_big.png", backdrops.nomal_big),
    ("Picture/death_big.png", backdrops.death_big),
    ("Picture/GameOverv2.png", overlays.game_over),
    ("Picture/rankin.png", overlays.rank_in),
    ("Picture/black.png", overlays.black),
    ("Picture/text_window.png", overlays.text_window),
    ("Picture/リザルト画面.png", overlays.result_backdrop),
    ("Picture/bakuhatu_haikei.png", cannon.rooftop_view),
    ("Picture/bakuhatu_anime.png", cannon.explosion_sheet),
    ("Picture/bakuhatu_tama.png", cannon.cannonball),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--preview", metavar="DIR", help="also write composed previews here")
    parser.add_argument("--only", help="make only the outputs whose path contains this text")
    args = parser.parse_args()
    for rel, make in OUTPUTS:
        if args.only and args.only not in rel:
            continue
        save_png(make(), rel)
    if args.preview:
        import preview
        preview.write_all(args.preview)


if __name__ == "__main__":
    main()
