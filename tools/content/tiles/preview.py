"""Preview renders for checking the tileset by eye (writes into /tmp/tiles).

    /usr/bin/python3 -m tools.content.tiles.preview

    /usr/bin/python3 -m tools.content.tiles.preview game/GameData/MapData/okuzyou.csv ...

sheet2x.png: the chip sheet enlarged twice on a grid with chip indices;
scene_*.png: small rooms built from the chips, drawn as the game draws them
(base, object, cones added, top; everything darkened to 130/255 except the
rooftop sky), each beside its undarkened version; screen_classroom.png: one
640 x 480 frame with the HUD. Map files given as arguments are drawn whole,
darkened, into map_<name>.png.
"""

import argparse
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

from . import chips

OUT = "/tmp/tiles"
PIC = os.path.join(chips.ROOT, "game", "GameData", "Picture")
SHEET = os.path.join(chips.ROOT, "game", "GameData", "MapChip", "dhfiu.png")
NAMES = {name: index for index, name, _, _, _ in chips.CHIPS}
NAMES["-"] = 0


def load(path):
    return np.asarray(Image.open(path).convert("RGBA"), np.float32)


def sheet_preview():
    img = Image.open(SHEET).convert("RGBA")
    bg = Image.new("RGBA", img.size, (60, 60, 60, 255))
    checker = Image.new("RGBA", img.size, (90, 90, 90, 255))
    mask = Image.new("L", img.size, 0)
    d = ImageDraw.Draw(mask)
    for y in range(0, img.size[1], 8):
        for x in range(0, img.size[0], 8):
            if (x // 8 + y // 8) % 2:
                d.rectangle([x, y, x + 7, y + 7], fill=255)
    bg.paste(checker, (0, 0), mask)
    bg.alpha_composite(img)
    big = bg.resize((img.size[0] * 2, img.size[1] * 2), Image.NEAREST)
    d = ImageDraw.Draw(big)
    for i in range(chips.COUNT):
        r, c = divmod(i, chips.COLUMNS)
        d.rectangle([c * 64, r * 64, c * 64 + 63, r * 64 + 63], outline=(255, 0, 255))
        d.text((c * 64 + 2, r * 64 + 1), str(i), fill=(255, 255, 0))
    big.save(os.path.join(OUT, "sheet2x.png"))


def chip_images():
    sheet = load(SHEET)
    return [sheet[(i // 12) * 32:(i // 12 + 1) * 32, (i % 12) * 32:(i % 12 + 1) * 32]
            for i in range(chips.COUNT)]


def over(dst, src, x, y):
    h, w = src.shape[:2]
    H, W = dst.shape[:2]
    x0, y0, x1, y1 = max(0, x), max(0, y), min(W, x + w), min(H, y + h)
    if x1 <= x0 or y1 <= y0:
        return
    s = src[y0 - y:y1 - y, x0 - x:x1 - x]
    a = s[:, :, 3:4] / 255
    dst[y0:y1, x0:x1, :3] = dst[y0:y1, x0:x1, :3] * (1 - a) + s[:, :, :3] * a


def add(dst, src, x, y, amount):
    h, w = src.shape[:2]
    H, W = dst.shape[:2]
    x0, y0, x1, y1 = max(0, x), max(0, y), min(W, x + w), min(H, y + h)
    s = src[y0 - y:y1 - y, x0 - x:x1 - x, :3]
    dst[y0:y1, x0:x1, :3] = np.minimum(255, dst[y0:y1, x0:x1, :3] + s * amount / 255)


def stretch(img, w, h):
    flip_x, flip_y = w < 0, h < 0
    im = Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), "RGBA")
    im = im.resize((abs(w), abs(h)), Image.BILINEAR)
    a = np.asarray(im, np.float32)
    if flip_x:
        a = a[:, ::-1]
    if flip_y:
        a = a[::-1]
    return a


def parse(rows):
    layers = []
    for line in rows:
        cells = []
        for cell in line.split():
            parts = (cell.split("/") + ["-", "-"])[:3]
            cells.append([NAMES[p] for p in parts])
        layers.append(cells)
    return layers


def figure(w=40, h=68, body=(206, 46, 58)):
    """A stand-in character: a dark-haired figure, just to judge depth."""
    f = np.zeros((h, w, 4), np.float32)
    f[10:34, 12:28] = (250, 216, 190, 255)
    f[4:20, 10:30] = (40, 34, 52, 255)
    f[34:60, 9:31] = body + (255,)
    f[60:68, 12:18] = (30, 26, 40, 255)
    f[60:68, 22:28] = (30, 26, 40, 255)
    return f


def render(rows, cones=(), figures=(), sky=False, bright=130):
    grid = parse(rows)
    h, w = len(grid), max(len(r) for r in grid)
    W, H = w * 32, h * 32
    img = np.zeros((H, W, 4), np.float32)
    img[:, :, 3] = 255
    chips_img = chip_images()
    k = bright / 255
    if sky:
        s = load(os.path.join(PIC, "enkei(kari).png"))
        over(img, stretch(s, W + 20, H + 20), -10, -10)
    dark = img.copy()
    dark[:, :, :3] = img[:, :, :3]

    def draw_layer(layer, target, factor):
        for r, row in enumerate(grid):
            for c, cell in enumerate(row):
                if cell[layer]:
                    chip = chips_img[cell[layer]].copy()
                    chip[:, :, :3] *= factor
                    over(target, chip, c * 32, r * 32)

    for target, factor in ((img, 1.0), (dark, k)):
        draw_layer(0, target, factor)
        draw_layer(1, target, factor)
    light = load(os.path.join(PIC, "light.png"))
    light_y = load(os.path.join(PIC, "light_y.png"))
    for gx, gy, facing, length in cones:
        cx, cy = gx + 14, gy + 14 + 36
        L, s = length, 2 ** 0.5
        if facing == "left":
            x1, y1, x2, y2, pic = cx - L, cy - L / s, cx, cy - L / s + s * L, light
        elif facing == "right":
            x1, y1, x2, y2, pic = cx + L, cy + L / s, cx, cy + L / s - s * L, light
        elif facing == "up":
            x1, y1, x2, y2, pic = cx - L / s, cy - L, cx - L / s + s * L, cy, light_y
        else:
            x1, y1, x2, y2, pic = cx + L / s, cy + L, cx + L / s - s * L, cy, light_y
        x1, y1, x2, y2 = int(x1), int(y1), int(x2), int(y2)
        st = stretch(pic, x2 - x1, y2 - y1)
        add(dark, st, min(x1, x2), min(y1, y2), 250)
    for target, factor in ((img, 1.0), (dark, k)):
        for fx, fy, body in sorted(figures, key=lambda f: f[1]):
            f = figure(body=body)
            f[:, :, :3] *= factor
            over(target, f, fx, fy)
        draw_layer(2, target, factor)
    return np.concatenate([img, np.zeros((H, 8, 4), np.float32), dark], axis=1)


def save(arr, name, scale=1):
    im = Image.fromarray(np.clip(arr[:, :, :3], 0, 255).astype(np.uint8), "RGB")
    if scale != 1:
        im = im.resize((im.size[0] * scale, im.size[1] * scale), Image.NEAREST)
    im.save(os.path.join(OUT, name))


CLASSROOM = [
    "wall_top_es wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_sw",
    "wall_top_ns wall_face_end_l wall_face_window_l wall_face_window_r blackboard_l blackboard_m blackboard_m blackboard_r wall_face_clock wall_face_window wall_face bulletin_board wall_face_end_r wall_top_ns",
    "wall_top_ns floor_wood_shadow_nw floor_wood_shadow_n floor_wood_shadow_n floor_wood_shadow_n floor_wood_shadow_n/teacher_desk_l floor_wood_shadow_n/teacher_desk_r floor_wood_shadow_n floor_wood_shadow_n floor_wood_shadow_n floor_wood_shadow_n floor_wood_shadow_n floor_wood_shadow_n wall_top_ns",
    "wall_top_ns floor_wood_shadow_w/plant_top floor_wood_moon floor_wood floor_wood floor_wood floor_wood floor_wood/lectern floor_wood floor_wood_moon floor_wood floor_wood floor_wood wall_top_ns",
    "wall_top_ns floor_wood_shadow_w/plant_pot floor_wood_moon/desk floor_wood floor_wood/desk floor_wood floor_wood/desk_note floor_wood floor_wood/desk floor_wood_moon floor_wood/desk floor_wood floor_wood wall_top_ns",
    "wall_top_ns floor_wood_shadow_w floor_wood/chair floor_wood_b floor_wood/chair floor_wood floor_wood/chair floor_wood floor_wood/chair floor_wood floor_wood/chair floor_wood floor_wood/trash_bin wall_top_ns",
    "wall_top_ns floor_wood_shadow_w floor_wood/desk_chair floor_wood floor_wood/desk_chair floor_wood floor_wood/desk_chair floor_wood floor_wood/desk_chair floor_wood floor_wood/desk_chair floor_wood floor_wood wall_top_ns",
    "wall_top_ns floor_wood_shadow_w floor_wood floor_wood floor_wood floor_wood floor_wood floor_wood_b floor_wood floor_wood floor_wood floor_wood/locker_upper floor_wood/locker_upper wall_top_ns",
    "wall_top_ns floor_wood_shadow_w floor_wood floor_wood floor_wood floor_wood floor_wood floor_wood floor_wood floor_wood floor_wood locker_lower locker_lower wall_top_ns",
    "wall_top_ne wall_top_ew door_top_l door_top_r wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_nw",
]

CORRIDOR = [
    "wall_top_es wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_sw",
    "wall_top_ns wall_face_end_l wall_face_window_l wall_face_window_r wall_face wall_face_exit_sign wall_face_end_r wall_top_nes stairs_up_top_l stairs_up_top_r wall_top_nsw wall_face_notice wall_face_end_r wall_top_ns",
    "wall_top_ns floor_corridor_shadow_nw/shoebox_upper floor_corridor_moon floor_corridor_moon floor_corridor_shadow_n floor_corridor_shadow_n/fire_extinguisher floor_corridor_shadow_n wall_top_ns stairs_up_bottom_l stairs_up_bottom_r wall_top_ns floor_corridor_shadow_n floor_corridor_shadow_n wall_top_ns",
    "wall_top_ns shoebox_lower floor_corridor floor_corridor_b floor_corridor floor_corridor floor_corridor floor_landing_shadow_n/railing_post floor_landing floor_landing floor_landing/railing_post floor_corridor floor_corridor wall_top_ns",
    "wall_top_ns floor_corridor_shadow_w/mat_l floor_corridor/mat_r floor_corridor floor_corridor floor_corridor floor_corridor floor_landing floor_landing floor_landing floor_landing floor_corridor floor_corridor wall_top_ns",
    "wall_top_ns floor_corridor_shadow_w corridor_edge_s corridor_edge_s corridor_edge_s corridor_edge_s corridor_edge_s corridor_edge_s corridor_edge_s corridor_edge_s corridor_edge_s corridor_edge_s corridor_edge_s wall_top_ns",
    "wall_top_nes wall_top_ew wall_top_ew door_class_l door_class_r wall_top_ew wall_top_window_h wall_top_ew wall_top_ew door_staff_l door_staff_r wall_top_ew wall_top_ew wall_top_nsw",
    "wall_top_ns wall_face_window wall_face door_class_l door_class_r wall_face wall_face_alarm wall_face door_steel door_staff_l door_staff_r door_glass_l door_glass_r wall_top_ns",
    "wall_top_ne wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_nw",
]

STAFF = [
    "wall_top_es wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_sw",
    "wall_top_ns floor_carpet/cabinet_upper floor_carpet/shelf_upper floor_carpet/shelf_upper wall_face_window_l wall_face_window_r wall_face_clock wall_face/copier wall_face_notice wall_face_end_r wall_top_ns",
    "wall_top_ns cabinet_lower shelf_lower shelf_lower floor_carpet_shadow_n floor_carpet_shadow_n floor_carpet_shadow_n floor_carpet_shadow_n/copier floor_carpet_shadow_n floor_carpet_shadow_n wall_top_ns",
    "wall_top_ns floor_carpet_shadow_w floor_carpet/office_chair floor_carpet floor_carpet_moon/office_chair floor_carpet_moon floor_carpet floor_carpet/office_chair floor_carpet floor_carpet_b wall_top_ns",
    "wall_top_ns floor_carpet_shadow_w floor_carpet/staff_desk_l floor_carpet/staff_desk_r floor_carpet_moon/staff_desk_pc floor_carpet/staff_desk_note floor_carpet floor_carpet/staff_desk_l floor_carpet/staff_desk_r floor_carpet wall_top_ns",
    "wall_top_ns floor_carpet_shadow_w floor_carpet/staff_desk_l floor_carpet/staff_desk_r floor_carpet/staff_desk_pc floor_carpet/staff_desk_pc floor_carpet floor_carpet/staff_desk_l floor_carpet/staff_desk_r floor_carpet wall_top_ns",
    "wall_top_ns floor_carpet_shadow_w floor_carpet/office_chair floor_carpet_b floor_carpet/office_chair floor_carpet floor_carpet floor_carpet/office_chair floor_carpet floor_carpet/plant_top wall_top_ns",
    "wall_top_ns floor_carpet_shadow_w floor_carpet floor_carpet floor_carpet floor_carpet floor_carpet floor_carpet floor_carpet floor_carpet/plant_pot wall_top_ns",
    "wall_top_ne wall_top_ew wall_top_ew wall_top_ew door_top_l door_top_r wall_top_ew wall_top_ew wall_top_ew wall_top_ew wall_top_nw",
]

ROOF = [
    "- - - - - - - - - - - - -",
    "- fence_nw fence_h fence_h fence_h fence_h fence_h fence_h fence_h fence_h fence_h fence_ne -",
    "- floor_concrete/fence_w floor_concrete floor_concrete/tank_top_l floor_concrete/tank_top_r floor_concrete floor_concrete_b floor_concrete/cannon_top_l floor_concrete/cannon_top_m floor_concrete/cannon_top_r floor_concrete floor_concrete/fence_e -",
    "- floor_concrete/fence_w floor_concrete tank_mid_l tank_mid_r floor_concrete floor_concrete floor_concrete/cannon_mid_l floor_concrete/cannon_mid_m floor_concrete/cannon_mid_r floor_concrete_drain floor_concrete/fence_e -",
    "- floor_concrete/fence_w floor_concrete/vent tank_bottom_l tank_bottom_r floor_concrete floor_concrete floor_concrete/cannon_bottom_l floor_concrete/cannon_bottom_m floor_concrete/cannon_bottom_r floor_concrete floor_concrete/fence_e -",
    "- floor_concrete/fence_w floor_concrete floor_concrete floor_concrete_b floor_concrete/crate floor_concrete floor_concrete floor_concrete floor_concrete floor_concrete/ac_unit floor_concrete/fence_e -",
    "- floor_concrete/fence_w floor_concrete/bench floor_concrete floor_concrete/pipe_h floor_concrete/pipe_h floor_concrete floor_concrete wall_top_es wall_top_ew wall_top_sw floor_concrete/fence_e -",
    "- floor_concrete/fence_w floor_concrete floor_concrete floor_concrete floor_concrete floor_concrete floor_concrete wall_face_outdoor door_steel wall_face_outdoor floor_concrete/fence_e -",
    "- floor_concrete/fence_sw floor_concrete/fence_h floor_concrete/fence_h floor_concrete/fence_h floor_concrete/fence_h floor_concrete/fence_h floor_concrete/fence_h floor_concrete/fence_h floor_concrete/fence_h floor_concrete/fence_h floor_concrete/fence_se -",
    "- roof_facade_s roof_facade_s roof_facade_s roof_facade_s roof_facade_s roof_facade_s roof_facade_s roof_facade_s roof_facade_s roof_facade_s roof_facade_s -",
    "- - - - - - - - - - - - -",
]


def screen_with_hud(scene, floor_picture, fatigue_share=0.3):
    """One 640 x 480 frame: the darkened scene, markers, the HUD at full light."""
    h, w = scene.shape[:2]
    half = (w - 8) // 2
    frame = np.zeros((480, 640, 4), np.float32)
    frame[:, :, 3] = 255
    over(frame, scene[:, half + 8:], 0, 0)
    guide = load(os.path.join(PIC, "yajirusi.png"))[:, 11:22]
    over(frame, stretch(guide, 22, 31) * np.array([130 / 255] * 3 + [1]), 2, 300)
    sparkle = load(os.path.join(PIC, "hikari.png"))[:, 22:33]
    add(frame, stretch(sparkle, 31, 31), 160, 130, 200)
    over(frame, stretch(load(os.path.join(PIC, "stamina_frame.png")), 101, 33), 0, 0)
    bar_right = int(97 - fatigue_share * 95)
    over(frame, stretch(load(os.path.join(PIC, "stamina_bar.png")), bar_right - 4, 17), 4, 12)
    over(frame, load(os.path.join(PIC, floor_picture)), 576, 0)
    return frame


def read_map(path):
    """The three layers of a map file, read as the game reads them."""
    layers = [dict(), dict(), dict()]
    col = row = layer = 0
    token = b""
    width = 0
    data = open(path, "rb").read()
    for byte in data:
        if byte == 255:
            break
        ch = bytes([byte])
        if ch not in (b",", b"\n", b"/"):
            token += ch
            continue
        text = token.decode("ascii", "replace").strip().lower()
        digits = ""
        for t in text:
            if t in "0123456789abcd":
                digits += t
            else:
                break
        v = int(digits, 14) if digits else 0
        layers[layer][(col, row)] = (v // 14) * 12 + v % 14
        token = b""
        if ch == b",":
            col, layer = col + 1, 0
        elif ch == b"/":
            layer = min(2, layer + 1)
        else:
            width, col, row, layer = col, 0, row + 1, 0
    return layers, width + 1, row


def render_map(path):
    layers, w, h = read_map(path)
    chips_img = chip_images()
    img = np.zeros((h * 32, w * 32, 4), np.float32)
    img[:, :, 3] = 255
    name = os.path.splitext(os.path.basename(path))[0]
    if name in ("okuzyou", "afterokuzyou"):
        over(img, stretch(load(os.path.join(PIC, "enkei(kari).png")), w * 32, h * 32), 0, 0)
    for layer in range(3):
        for (c, r), index in layers[layer].items():
            if index and index < chips.COUNT:
                chip = chips_img[index].copy()
                chip[:, :, :3] *= 130 / 255
                over(img, chip, c * 32, r * 32)
    save(img, "map_%s.png" % name)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("maps", nargs="*", metavar="MAP.csv")
    args = parser.parse_args()
    os.makedirs(OUT, exist_ok=True)
    if args.maps:
        for path in args.maps:
            render_map(path)
        return
    sheet_preview()
    red, navy = (206, 46, 58), (36, 44, 86)
    classroom = render(CLASSROOM, cones=[(300, 110, "left", 130)],
                       figures=[(116, 150, red), (300, 110, navy)])
    save(classroom, "scene_classroom.png")
    save(screen_with_hud(classroom, "2F.png"), "screen_classroom.png")
    save(render(CORRIDOR, cones=[(150, 60, "down", 120), (330, 100, "right", 120)],
                figures=[(150, 60, navy), (330, 100, navy), (260, 150, red)]),
         "scene_corridor.png")
    save(render(STAFF, cones=[(200, 170, "up", 138)],
                figures=[(200, 170, navy), (80, 220, red)]), "scene_staff.png")
    save(render(ROOF, cones=[(100, 120, "right", 110)], sky=True,
                figures=[(100, 120, navy), (170, 190, red)]), "scene_roof.png")


if __name__ == "__main__":
    main()
