"""Draws the characters, portraits and full-screen pictures of the game.

Run from anywhere:  /usr/bin/python3 tools/content/screens/make_screens.py
It rewrites every picture it owns under game/GameData/ (the output is the
same on every run: noise comes from fixed seeds). `--preview DIR` also
writes composed previews (title with menu, game over, text window, ...).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

import characters  # noqa: E402
from pixelart import save_png  # noqa: E402


def make_characters():
    save_png(characters.tsumugi_sheet(), "CharChip/syujinnko_tsumugi.png")
    save_png(characters.guard_sheet(), "CharChip/keibiin.png")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--preview", metavar="DIR", help="also write composed previews here")
    args = parser.parse_args()
    make_characters()
    if args.preview:
        import preview
        preview.write_all(args.preview)


if __name__ == "__main__":
    main()
