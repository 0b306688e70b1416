"""The school map picture (GameData\\Picture\\school_map.png), drawn from the
compiled first-version floors and the rooftop, so it always matches them.

Four panels (1F, 2F, 3F, 屋上) in a 2 x 2 layout; every tile is a small
square coloured by what it is (wall, floor, furniture, door or stairs,
room kind from the [rooms] of the source), room names are printed over
their rooms, and a legend runs along the bottom.
"""

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
PANELS = [("stagef1p", "1F"), ("stagef2p", "2F"), ("stagef3p", "3F"), ("okuzyou", "屋上")]
SIZE = (640, 480)
LEGEND_HEIGHT = 30

BACKGROUND = (16, 22, 48)
WALL = (70, 74, 100)
FLOOR = (150, 150, 156)
FURNITURE = (112, 128, 140)
DOOR = (232, 198, 104)
STAIRS = (206, 46, 58)
ROOM_COLOURS = {
    "classroom": (170, 118, 74),
    "staff": (92, 116, 134),
    "special": (62, 106, 86),
    "guard": (142, 24, 40),
    "hall": (186, 186, 190),
    "stairs": (206, 46, 58),
    "outdoor": (38, 84, 52),
    "machine": (74, 86, 96),
    "cannon": (255, 150, 40),
}
START = (255, 246, 210)
LEGEND = [("スタート", START), ("通路", FLOOR), ("壁", WALL), ("家具", FURNITURE), ("ドア", DOOR),
          ("階段", STAIRS), ("教室", ROOM_COLOURS["classroom"]),
          ("職員室", ROOM_COLOURS["staff"]), ("特別教室", ROOM_COLOURS["special"])]


def tile_colour(compiled, chips, c, r, doors):
    if (c, r) in doors:
        return DOOR
    base, obj = compiled.base[r][c], compiled.obj[r][c]
    name = chips.name(base)
    if name.startswith("stairs"):
        return STAIRS
    if name.startswith("door"):
        return DOOR
    if name == "void":
        return BACKGROUND
    if chips.collision(base) == 1:
        if name.startswith(("locker", "shoebox", "shelf", "cabinet", "tank")):
            return FURNITURE
        return WALL
    if obj and chips.collision(obj):
        return FURNITURE
    return FLOOR


def shade(colour, amount):
    return tuple(max(0, min(255, int(v * amount))) for v in colour)


def door_tiles(src):
    """Event tiles that lead somewhere: shown as doors."""
    tiles = set()
    for event_tiles, _, _, commands, _ in src.events:
        if any(word in commands for word in ("DOOR", "STAIRS", "mapch", "okuzyouevent")):
            tiles.update(event_tiles)
    return tiles


def render(sources, compiled, chips, path):
    image = Image.new("RGB", SIZE, BACKGROUND)
    draw = ImageDraw.Draw(image)
    title_font = ImageFont.truetype(FONT, 18)
    label_font = ImageFont.truetype(FONT, 10)
    panel_w, panel_h = SIZE[0] // 2, (SIZE[1] - LEGEND_HEIGHT) // 2
    for i, (stage, title) in enumerate(PANELS):
        m, src = compiled[stage], sources[stage]
        px, py = (i % 2) * panel_w, (i // 2) * panel_h
        scale = max(1, min((panel_w - 12) // m.width, (panel_h - 28) // m.height))
        ox = px + (panel_w - m.width * scale) // 2
        oy = py + 24 + (panel_h - 24 - m.height * scale) // 2
        doors = door_tiles(src)
        for r in range(m.height):
            for c in range(m.width):
                colour = tile_colour(m, chips, c, r, doors)
                draw.rectangle([ox + c * scale, oy + r * scale,
                                ox + (c + 1) * scale - 1, oy + (r + 1) * scale - 1], fill=colour)
        for label, kind, c0, r0, c1, r1 in src.rooms:
            colour = ROOM_COLOURS.get(kind, FURNITURE)
            for r in range(r0, r1 + 1):
                for c in range(c0, c1 + 1):
                    here = tile_colour(m, chips, c, r, doors)
                    if here in (FLOOR, WALL, FURNITURE):
                        tint = colour if here == FLOOR else shade(colour, 0.6)
                        draw.rectangle([ox + c * scale, oy + r * scale,
                                        ox + (c + 1) * scale - 1, oy + (r + 1) * scale - 1],
                                       fill=tint)
        for label, kind, c0, r0, c1, r1 in src.rooms:
            if kind == "stairs" and c1 - c0 < 2:
                continue
            cx = ox + (c0 + c1 + 1) * scale / 2
            cy = oy + (r0 + r1 + 1) * scale / 2
            start = src.anchors.get("start") if stage == "stagef1p" else None
            if start and c0 <= start[0] <= c1 and r0 <= start[1] <= r1:
                cy = oy + (r0 + 1.5) * scale  # keep the start mark clear
            w = draw.textlength(label, font=label_font)
            draw.text((cx - w / 2 + 1, cy - 5 + 1), label, font=label_font, fill=(0, 0, 0))
            draw.text((cx - w / 2, cy - 5), label, font=label_font, fill=(248, 248, 250))
        draw.text((px + 8, py + 3), title, font=title_font, fill=(255, 226, 150))
        if stage == "stagef1p" and "start" in src.anchors:
            c, r = src.anchors["start"]
            draw.ellipse([ox + c * scale - 3, oy + r * scale - 3,
                          ox + (c + 1) * scale + 2, oy + (r + 1) * scale + 2], fill=START,
                         outline=(20, 18, 30))
    ly = SIZE[1] - LEGEND_HEIGHT + 8
    x = 10
    for name, colour in LEGEND:
        draw.rectangle([x, ly + 2, x + 11, ly + 13], fill=colour, outline=(20, 18, 30))
        draw.text((x + 15, ly + 1), name, font=label_font, fill=(232, 240, 255))
        x += 15 + int(draw.textlength(name, font=label_font)) + 12
    draw.text((SIZE[0] - 150, ly + 1), "右Shiftで閉じる", font=label_font, fill=(232, 240, 255))
    image.save(path)
