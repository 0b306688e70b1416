"""Draws the characters, portraits and full-screen pictures of the game.

From the repository root:  /usr/bin/python3 -m tools.content.screens.make_screens
It rewrites every picture it owns under game/GameData/ (the output is the
same on every run: noise comes from fixed seeds). `--preview DIR` also
writes composed previews (title with menu, game over, text window, ...).
"""

import argparse
import sys

from . import backdrops
from . import cannon
from . import characters
from . import overlays
from . import portraits
from .pixelart import save_png

# (file under game/GameData, maker, size the game expects)
OUTPUTS = [
    ("CharChip/syujinnko_tsumugi.png", characters.tsumugi_sheet, (60, 136)),
    ("CharChip/keibiin.png", characters.guard_sheet, (120, 224)),
    ("Picture/nomal_big.png", backdrops.nomal_big, (640, 480)),
    ("Picture/death_big.png", backdrops.death_big, (640, 480)),
    ("Picture/GameOverv2.png", overlays.game_over, (640, 480)),
    ("Picture/rankin.png", overlays.rank_in, (640, 480)),
    ("Picture/black.png", overlays.black, (640, 480)),
    ("Picture/text_window.png", overlays.text_window, (640, 100)),
    ("Picture/リザルト画面.png", overlays.result_backdrop, (640, 480)),
    ("Picture/bakuhatu_haikei.png", cannon.rooftop_view, (640, 480)),
    ("Picture/bakuhatu_anime.png", cannon.explosion_sheet, (576, 432)),
    ("Picture/bakuhatu_tama.png", cannon.cannonball, (32, 32)),
    ("Picture/tatie1.png", portraits.tsumugi, (220, 250)),
    ("Picture/kokmknb.png", portraits.kokomi, (270, 300)),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--preview", metavar="DIR", help="also write composed previews here")
    parser.add_argument("--only", help="make only the outputs whose path contains this text")
    args = parser.parse_args()
    for rel, make, (w, h) in OUTPUTS:
        if args.only and args.only not in rel:
            continue
        picture = make()
        if picture.shape[1] != w or picture.shape[0] != h:
            sys.exit("%s came out %d x %d, the game expects %d x %d"
                     % (rel, picture.shape[1], picture.shape[0], w, h))
        save_png(picture, rel)
    if args.preview:
        from . import preview
        preview.write_all(args.preview)


if __name__ == "__main__":
    main()
