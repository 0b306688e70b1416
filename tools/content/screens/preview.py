"""Composed previews of how the game shows the pictures (not game data)."""

import os

import numpy as np
from PIL import Image, ImageDraw, ImageFont, ImageOps

from .pixelart import GAMEDATA
from . import painting as G


def load(rel):
    return Image.open(os.path.join(GAMEDATA, rel)).convert("RGBA")


def bright(img, level):
    a = np.asarray(img).astype(float)
    a[:, :, :3] *= level / 255.0
    return Image.fromarray(a.astype(np.uint8))


def title(backdrop, cursor=1):
    scr = Image.new("RGBA", (640, 480), (0, 0, 0, 255))
    scr.alpha_composite(backdrop.resize((640, 481), Image.NEAREST).crop((0, 0, 640, 480)))
    d = ImageDraw.Draw(scr)
    f = ImageFont.truetype(G.MINCHO, 30)
    for i, (t, y) in enumerate((("Start", 260), ("Ranking", 300), ("BGMConfig", 340), ("Exit", 380)), 1):
        if i == cursor:
            d.text((250, y), t, font=f, fill=(255, 255, 255))
        else:
            d.text((300, y), t, font=f, fill=(200, 200, 200))
    return scr


def inverted(img):
    r, g, b, a = img.split()
    rgb = ImageOps.invert(Image.merge("RGB", (r, g, b)))
    out = rgb.convert("RGBA")
    out.putalpha(a)
    return out


def write_all(out):
    os.makedirs(out, exist_ok=True)
    title(load("Picture/nomal_big.png")).save(os.path.join(out, "title_normal.png"))
    death = load("Picture/death_big.png")
    title(death, 2).save(os.path.join(out, "title_death.png"))
    title(inverted(death), 3).save(os.path.join(out, "title_extra.png"))
    write_extra(out)


def dark_scene():
    """A stand-in for the world at night: floor tiles at play brightness."""
    scr = Image.new("RGBA", (640, 480), (0, 0, 0, 255))
    d = ImageDraw.Draw(scr)
    for x in range(0, 640, 32):
        for y in range(0, 480, 32):
            d.rectangle([x, y, x + 31, y + 31], fill=(138, 90, 56), outline=(92, 58, 40))
    t = load("CharChip/syujinnko_tsumugi.png").crop((20, 0, 40, 34)).resize((40, 68), Image.NEAREST)
    scr.alpha_composite(t, (300, 204))
    g = load("CharChip/keibiin.png").crop((40, 56, 80, 112)).resize((40, 68), Image.NEAREST)
    scr.alpha_composite(g, (380, 200))
    return bright(scr, 130)


def with_window(scene, portrait, rect, lines):
    scr = scene.copy()
    if portrait is not None:
        p = load(portrait).resize((rect[2] - rect[0], rect[3] - rect[1]), Image.NEAREST)
        # the rectangle may reach past the right edge of the screen
        p = p.crop((0, 0, min(p.size[0], 640 - rect[0]), p.size[1]))
        scr.alpha_composite(p, (rect[0], rect[1]))
    scr.alpha_composite(load("Picture/text_window.png"), (0, 380))
    d = ImageDraw.Draw(scr)
    f = ImageFont.truetype(G.GOTHIC, 20)
    for line, y in zip(lines, (390, 419, 448)):
        d.text((10, y), line, font=f, fill=(255, 255, 255))
    return scr


def sheets():
    out = Image.new("RGBA", (60 * 4 + 20 + 120 * 4, 68 * 4 * 4 // 1), (90, 110, 90, 255))
    t = load("CharChip/syujinnko_tsumugi.png").resize((240, 544), Image.NEAREST)
    out.alpha_composite(t, (0, 0))
    g = load("CharChip/keibiin.png")
    for r in range(4):
        row = g.crop((0, r * 56, 120, r * 56 + 56)).resize((480, 272), Image.NEAREST)
        out.alpha_composite(row, (260, r * 272))
    return out


def write_extra(out):
    scene = dark_scene()
    scene.save(os.path.join(out, "world.png"))
    go = scene.copy()
    go.alpha_composite(bright(load("Picture/GameOverv2.png"), 130))
    go.save(os.path.join(out, "gameover_dim.png"))
    black = Image.new("RGBA", (640, 480), (0, 0, 0, 255))
    black.alpha_composite(bright(load("Picture/GameOverv2.png"), 130))
    black.save(os.path.join(out, "gameover_scene.png"))
    full = scene.copy()
    full.alpha_composite(load("Picture/GameOverv2.png"))
    full.save(os.path.join(out, "gameover_full.png"))
    res = load("Picture/リザルト画面.png")
    r = res.copy()
    d = ImageDraw.Draw(r)
    f16 = ImageFont.truetype(G.GOTHIC, 16)
    d.text((280, 0), "-リザルト-", font=f16, fill=(0, 0, 0))
    d.text((100, 120), "GameOver回数:0回", font=f16, fill=(0, 0, 0))
    d.text((100, 140), "ノーコンボーナス！: - 30 (秒)", font=f16, fill=(0, 0, 0))
    d.text((100, 170), "ClearTime 0 h 4 min 31 sec!", font=ImageFont.truetype(G.GOTHIC, 30), fill=(0, 0, 0))
    d.text((45, 300), "Congratulations!", font=ImageFont.truetype(G.GOTHIC, 64), fill=(0, 0, 0))
    d.text((100, 450), "※ノーコンティニューでクリア！タイトルでDキーを押してみよう※", font=f16, fill=(0, 0, 0))
    r.save(os.path.join(out, "result.png"))
    rk = res.copy()
    rk.alpha_composite(load("Picture/rankin.png"))
    rk.save(os.path.join(out, "rankin.png"))
    sheets().save(os.path.join(out, "sheets4x.png"))
    finale(out)
    scene = dark_scene()
    with_window(scene, "Picture/tatie1.png", (200, 150, 420, 400),
                ["ツムギ「……よし、誰もいない。", "　今のうちに職員室まで行かなくちゃ。」"]).save(
        os.path.join(out, "window_tsumugi.png"))
    with_window(Image.new("RGBA", (640, 480), (0, 0, 0, 255)), "Picture/kokmknb.png", (380, 100, 650, 400),
                ["ココミ「ふっふっふ、よくぞここまで来たね！", "　屋上の大砲はワタシの自信作だよ。",
                 "　さあ、乗った乗った！」"]).save(os.path.join(out, "window_kokomi.png"))


def finale(out):
    """Frames of the cannon shot: the ball on its way, then the blasts."""
    bg = load("Picture/bakuhatu_haikei.png")
    ball = load("Picture/bakuhatu_tama.png")
    anim = load("Picture/bakuhatu_anime.png")
    cells = [anim.crop(((i % 4) * 144, (i // 4) * 144, (i % 4) * 144 + 144, (i // 4) * 144 + 144))
             for i in range(12)]
    fly = bg.copy()
    x, y, vx, vy = 160.0, 282.0, 31 / 9, -38 / 15
    for f in range(1, 83):
        x += vx
        y += vy + 0.0102 * f
        if f % 12 == 1 or f == 82:
            s = 30 - f // 5
            fly.alpha_composite(ball.resize((s, s), Image.NEAREST), (int(x), int(y)))
    fly.save(os.path.join(out, "finale_flight.png"))
    boom = Image.new("RGBA", (650, 480))
    boom.alpha_composite(bg, (5, 0))
    for cell, (ox, oy) in ((cells[3], (-47, -52)), (cells[8], (108, 50)), (cells[1], (-117, -122))):
        px, py = int(x + ox), int(y + oy)
        layer = Image.new("RGBA", (650, 480))
        layer.paste(cell, (px, py))
        boom = Image.alpha_composite(boom, layer)
    boom.crop((0, 0, 640, 480)).save(os.path.join(out, "finale_blast.png"))
    strip = Image.new("RGBA", (144 * 6, 144 * 2), (16, 22, 48, 255))
    for i, cell in enumerate(cells):
        strip.alpha_composite(cell, ((i % 6) * 144, (i // 6) * 144))
    strip.save(os.path.join(out, "explosion_cells.png"))
