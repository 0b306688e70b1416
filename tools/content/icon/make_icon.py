"""Paints the desktop icon from Tsumugi's portrait under the night sky.

From the repository root:  /usr/bin/python3 -m tools.content.icon.make_icon
It reads game/GameData/Picture/tatie1.png and rewrites
packaging/icons/hicolor/<N>x<N>/apps/<id>.png for every size a desktop
asks for (the output is the same on every run). `--preview FILE` also
writes every size side by side, enlarged, on a light and a dark panel.
"""

import argparse
import os

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
PORTRAIT = os.path.join(ROOT, "game", "GameData", "Picture", "tatie1.png")
ICONS = os.path.join(ROOT, "packaging", "icons", "hicolor")
ICON_NAME = "org.nightescape.nightescape.png"
SIZES = [16, 24, 32, 48, 64, 128, 256]

SKY_TOP = (10, 14, 44)
SKY_LOW = (40, 52, 104)
MOON = (246, 242, 212)
MOON_SHADE = (214, 208, 170)
STAR = (236, 236, 255)
RIM = (6, 8, 24)

# The bust in portrait pixels: the whole head and the collar for the large
# sizes, the face alone below 48 px, where hair and collar would leave the
# face a few grey pixels.
BUST_BOX = (6, 0, 216, 250)
FACE_BOX = (44, 28, 184, 168)
STARS = [(40, 46, 3), (78, 22, 2), (120, 58, 2), (28, 110, 2), (150, 30, 3)]


def sky(size):
    """A rounded square fading from deep night at the top to the horizon."""
    canvas = Image.new("RGBA", (size, size))
    pixels = canvas.load()
    for y in range(size):
        t = y / (size - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(SKY_TOP, SKY_LOW))
        for x in range(size):
            pixels[x, y] = colour + (255,)
    mask = Image.new("L", (size, size), 0)
    radius = size * 0.18
    ImageDraw.Draw(mask).rounded_rectangle(
        (0, 0, size - 1, size - 1), radius=radius, fill=255
    )
    canvas.putalpha(mask)
    return canvas, mask


def moon_and_stars(canvas, with_stars):
    size = canvas.width
    draw = ImageDraw.Draw(canvas)
    scale = size / 256
    cx, cy, r = 196 * scale, 58 * scale, 34 * scale
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=MOON)
    for dx, dy, cr in ((-12, -8, 7), (10, 9, 9), (-4, 16, 5)):
        x, y, c = cx + dx * scale, cy + dy * scale, cr * scale
        draw.ellipse((x - c, y - c, x + c, y + c), fill=MOON_SHADE)
    if with_stars:
        for x, y, s in STARS:
            x, y, s = x * scale, y * scale, s * scale
            draw.polygon(
                [(x, y - 2 * s), (x + s / 2, y), (x, y + 2 * s), (x - s / 2, y)],
                fill=STAR,
            )
            draw.polygon(
                [(x - 2 * s, y), (x, y - s / 2), (x + 2 * s, y), (x, y + s / 2)],
                fill=STAR,
            )


def paint(size, portrait):
    """One size, painted four times larger and scaled down once."""
    big = size * 4
    canvas, mask = sky(big)
    small = size < 48
    moon_and_stars(canvas, with_stars=not small)
    box = FACE_BOX if small else BUST_BOX
    bust = portrait.crop(box)
    height = round(big * (0.86 if small else 0.84))
    width = round(bust.width * height / bust.height)
    # Nearest keeps the portrait's pixel art crisp at the painting size; the
    # one scale down below does the smoothing.
    bust = bust.resize((width, height), Image.NEAREST)
    layer = Image.new("RGBA", (big, big))
    layer.paste(bust, ((big - width) // 2, big - height), bust)
    canvas = Image.alpha_composite(canvas, layer)
    # The bust is cut off by the rounded corners like the sky is.
    alpha = Image.composite(canvas.split()[3], mask, mask)
    canvas.putalpha(alpha)
    rim = ImageDraw.Draw(canvas)
    width_px = max(1, big // 64)
    rim.rounded_rectangle(
        (0, 0, big - 1, big - 1), radius=big * 0.18, outline=RIM + (255,),
        width=width_px,
    )
    return canvas.resize((size, size), Image.LANCZOS)


def save(image, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    image.save(path, optimize=True)


def preview(icons, path):
    cell = 272
    sheet = Image.new("RGBA", (cell * len(icons), cell * 2), (236, 236, 236, 255))
    ImageDraw.Draw(sheet).rectangle(
        (0, cell, sheet.width, sheet.height), fill=(40, 40, 40, 255)
    )
    for i, icon in enumerate(icons):
        shown = icon.resize((256, 256), Image.NEAREST)
        for row in range(2):
            sheet.alpha_composite(shown, (i * cell + 8, row * cell + 8))
    sheet.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="FILE")
    args = parser.parse_args()
    portrait = Image.open(PORTRAIT).convert("RGBA")
    icons = []
    for size in SIZES:
        icon = paint(size, portrait)
        save(icon, os.path.join(ICONS, f"{size}x{size}", "apps", ICON_NAME))
        icons.append(icon)
    if args.preview:
        preview(icons, args.preview)


if __name__ == "__main__":
    main()
