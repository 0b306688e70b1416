"""The chip table of the school tileset `dhfiu.png`.

Run `/usr/bin/python3 -m tools.content.tiles.chips` to rewrite
game/GameData/MapData/AtariData.csv, tools/content/tiles/chips.json and
tools/content/tiles/chip_catalogue.md from this table alone (the pictures
are drawn by make_tiles.py, which also calls this).

Chip index = sheet row * 12 + sheet column; index 0 stays empty. The map
files write a chip as a base-14 code: high digit the sheet row (0-9, a-d),
low digit the column (0-9, a, b). Indices are stable: new chips only take
free slots.

Collision values:
  0  free floor (also every top-layer chip: that layer never blocks)
  1  wall: stops walking and the guards' sight (on the base layer);
     on the object layer it stops walking only
  2  low furniture: on the object layer it stops walking but not sight;
     on the base layer it stops the direction probes but not sight

Layers say where a chip is meant to go: base (floors, walls, wall faces,
sight-blocking tall furniture that fills its cell), object (furniture with
transparent pixels over a floor chip), top (wall tops and the upper parts
of tall things, drawn over the characters). A wall top placed on the top
layer does not block; put `barrier` (or the same wall top) on the base
layer of that cell when it must be solid.
"""

import json
import os

COLUMNS = 12
ROWS = 14
COUNT = COLUMNS * ROWS
DIGITS = "0123456789abcd"

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ATARI_PATH = os.path.join(ROOT, "game", "GameData", "MapData", "AtariData.csv")
JSON_PATH = os.path.join(HERE, "chips.json")
CATALOGUE_PATH = os.path.join(HERE, "chip_catalogue.md")

# Wall-top autotile: bit set = the wall goes on towards that neighbour.
WALL_N, WALL_E, WALL_S, WALL_W = 1, 2, 4, 8
WALL_TOP_FIRST = 36


def wall_top_name(mask):
    sides = "".join(
        letter
        for bit, letter in ((WALL_N, "n"), (WALL_E, "e"), (WALL_S, "s"), (WALL_W, "w"))
        if mask & bit
    )
    return "wall_top_" + (sides or "post")


# (index, name, collision, layer, note)
CHIPS = [
    # Row 0: floors that tile seamlessly.
    (1, "floor_wood", 0, "base", "classroom floorboards"),
    (2, "floor_wood_b", 0, "base", "floorboards, knotted variant"),
    (3, "floor_corridor", 0, "base", "corridor vinyl tiles"),
    (4, "floor_corridor_b", 0, "base", "corridor tiles, worn variant"),
    (5, "floor_carpet", 0, "base", "staff-room carpet"),
    (6, "floor_carpet_b", 0, "base", "carpet, flecked variant"),
    (7, "floor_landing", 0, "base", "stair landing, non-slip stone"),
    (8, "floor_concrete", 0, "base", "rooftop concrete"),
    (9, "floor_concrete_b", 0, "base", "concrete, cracked variant"),
    (10, "floor_concrete_drain", 0, "base", "concrete with a drain grate"),
    (11, "floor_entrance", 0, "base", "entrance hall stone tiles"),
    # Row 1: floors with the dark edge under a wall (north and/or west).
    (12, "floor_wood_shadow_n", 0, "base", "wall above"),
    (13, "floor_wood_shadow_w", 0, "base", "wall to the left"),
    (14, "floor_wood_shadow_nw", 0, "base", "walls above and left"),
    (15, "floor_corridor_shadow_n", 0, "base", ""),
    (16, "floor_corridor_shadow_w", 0, "base", ""),
    (17, "floor_corridor_shadow_nw", 0, "base", ""),
    (18, "floor_carpet_shadow_n", 0, "base", ""),
    (19, "floor_carpet_shadow_w", 0, "base", ""),
    (20, "floor_carpet_shadow_nw", 0, "base", ""),
    (21, "floor_concrete_shadow_n", 0, "base", ""),
    (22, "floor_concrete_shadow_w", 0, "base", ""),
    (23, "floor_concrete_shadow_nw", 0, "base", ""),
    # Row 2: moonlit patches, edges, mats.
    (24, "floor_wood_moon", 0, "base", "moonlight from a window above"),
    (25, "floor_corridor_moon", 0, "base", "moonlight from a window above"),
    (26, "floor_carpet_moon", 0, "base", "moonlight from a window above"),
    (27, "floor_landing_shadow_n", 0, "base", "landing under a wall"),
    (28, "floor_entrance_shadow_n", 0, "base", "entrance tiles under a wall"),
    (29, "corridor_edge_n", 0, "base", "corridor floor with its border stripe at the top"),
    (30, "corridor_edge_s", 0, "base", "corridor floor with its border stripe at the bottom"),
    (31, "mat_l", 0, "object", "door mat, left half"),
    (32, "mat_r", 0, "object", "door mat, right half"),
    (33, "mat", 0, "object", "small door mat"),
    # Rows 3-4 start: wall tops, autotiled by the neighbours they join.
] + [
    (WALL_TOP_FIRST + mask, wall_top_name(mask), 1, "top",
     "wall top joining " + (wall_top_name(mask)[9:].upper() if mask else "nothing"))
    for mask in range(16)
] + [
    # Row 4 rest: wall faces (the lit vertical side of a wall, seen from the south).
    (52, "wall_face", 1, "base", "plaster wall with skirting board"),
    (53, "wall_face_end_l", 1, "base", "face meeting a wall on its left"),
    (54, "wall_face_end_r", 1, "base", "face meeting a wall on its right"),
    (55, "wall_face_window", 1, "base", "single moonlit window"),
    (56, "wall_face_window_l", 1, "base", "wide window, left half"),
    (57, "wall_face_window_r", 1, "base", "wide window, right half"),
    (58, "wall_face_clock", 1, "base", "wall clock"),
    (59, "wall_face_notice", 1, "base", "pinned notices"),
    # Row 5: boards and special faces.
    (60, "blackboard_l", 1, "base", "blackboard on a wall face, left"),
    (61, "blackboard_m", 1, "base", "blackboard, middle (repeatable)"),
    (62, "blackboard_r", 1, "base", "blackboard, right"),
    (63, "bulletin_board", 1, "base", "cork board on a wall face"),
    (64, "wall_face_exit_sign", 1, "base", "green emergency exit sign"),
    (65, "wall_face_alarm", 1, "base", "red fire alarm box"),
    (66, "wall_face_outdoor", 1, "base", "concrete outer wall (rooftop stair house)"),
    (67, "wall_top_window_h", 1, "top", "wall top with a window pane, horizontal wall"),
    (68, "wall_top_window_v", 1, "top", "wall top with a window pane, vertical wall"),
    # Row 6: doors (solid; the door events face them).
    (72, "door_class_l", 1, "base", "classroom sliding door in a wall face, left"),
    (73, "door_class_r", 1, "base", "classroom sliding door in a wall face, right"),
    (74, "door_staff_l", 1, "base", "staff-room door, left leaf with name plate"),
    (75, "door_staff_r", 1, "base", "staff-room door, right leaf"),
    (76, "door_steel", 1, "base", "steel door (rooftop, stair house)"),
    (77, "door_glass_l", 1, "base", "entrance glass door, left"),
    (78, "door_glass_r", 1, "base", "entrance glass door, right"),
    (79, "door_top_l", 1, "base", "sliding door seen from above in a horizontal wall, left"),
    (80, "door_top_r", 1, "base", "sliding door seen from above in a horizontal wall, right"),
    (81, "door_side_n", 1, "base", "door in a vertical wall, upper half"),
    (82, "door_side_s", 1, "base", "door in a vertical wall, lower half"),
    # Row 7: stairs (2 wide; top row at the far end) and railings.
    (84, "stairs_up_top_l", 0, "base", "stairs going up (north), top row left"),
    (85, "stairs_up_top_r", 0, "base", "stairs going up, top row right"),
    (86, "stairs_up_bottom_l", 0, "base", "stairs going up, bottom row left (repeatable)"),
    (87, "stairs_up_bottom_r", 0, "base", "stairs going up, bottom row right (repeatable)"),
    (88, "stairs_down_top_l", 0, "base", "stairs going down (north), top row left"),
    (89, "stairs_down_top_r", 0, "base", "stairs going down, top row right"),
    (90, "stairs_down_bottom_l", 0, "base", "stairs going down, bottom row left (repeatable)"),
    (91, "stairs_down_bottom_r", 0, "base", "stairs going down, bottom row right (repeatable)"),
    (92, "railing_h", 1, "object", "handrail running left-right"),
    (93, "railing_v", 1, "object", "handrail running up-down"),
    (94, "railing_post", 1, "object", "handrail corner post"),
    # Row 8: classroom furniture.
    (96, "desk", 2, "object", "student desk"),
    (97, "desk_note", 2, "object", "student desk with the note lying on it"),
    (98, "chair", 2, "object", "student chair"),
    (99, "desk_chair", 2, "object", "student desk with its chair"),
    (100, "teacher_desk_l", 2, "object", "teacher's desk, left"),
    (101, "teacher_desk_r", 2, "object", "teacher's desk, right"),
    (102, "lectern", 2, "object", "lectern"),
    (103, "trash_bin", 2, "object", "waste bin"),
    (104, "plant_pot", 2, "object", "potted plant, pot and lower leaves"),
    (105, "plant_top", 0, "top", "potted plant, upper leaves (cell above the pot)"),
    (106, "locker_upper", 0, "top", "locker, upper part (cell above the lower part)"),
    (107, "locker_lower", 1, "base", "locker, lower part, fills its cell"),
    # Row 9: tall cases and staff-room furniture.
    (108, "shoebox_upper", 0, "top", "shoe boxes, upper part"),
    (109, "shoebox_lower", 1, "base", "shoe boxes, lower part, fills its cell"),
    (110, "shelf_upper", 0, "top", "bookshelf, upper part"),
    (111, "shelf_lower", 1, "base", "bookshelf, lower part, fills its cell"),
    (112, "cabinet_upper", 0, "top", "steel filing cabinet, upper part"),
    (113, "cabinet_lower", 1, "base", "steel filing cabinet, lower part, fills its cell"),
    (114, "staff_desk_l", 2, "object", "staff desk, left"),
    (115, "staff_desk_r", 2, "object", "staff desk, right"),
    (116, "staff_desk_pc", 2, "object", "staff desk with a computer"),
    (117, "office_chair", 2, "object", "office chair"),
    (118, "copier", 1, "object", "copy machine"),
    (119, "fire_extinguisher", 2, "object", "fire extinguisher"),
    # Row 10: rooftop fence and fittings.
    (120, "fence_h", 1, "object", "rooftop fence running left-right"),
    (121, "fence_w", 1, "object", "rooftop fence along the left edge"),
    (122, "fence_e", 1, "object", "rooftop fence along the right edge"),
    (123, "fence_nw", 1, "object", "fence corner, top left"),
    (124, "fence_ne", 1, "object", "fence corner, top right"),
    (125, "fence_sw", 1, "object", "fence corner, bottom left"),
    (126, "fence_se", 1, "object", "fence corner, bottom right"),
    (127, "roof_facade_s", 1, "base", "roof edge seen from above: parapet lip and the facade falling away"),
    (128, "ac_unit", 1, "object", "air-conditioner outdoor unit"),
    (129, "bench", 2, "object", "bench"),
    (130, "pipe_h", 2, "object", "low pipe running left-right"),
    (131, "vent", 1, "object", "exhaust vent"),
    # Row 11: water tank (2 x 3) and the cannon's upper rows (3 x 3).
    (132, "tank_top_l", 0, "top", "water tank, top row left"),
    (133, "tank_top_r", 0, "top", "water tank, top row right"),
    (134, "tank_mid_l", 1, "base", "water tank, middle row left (concrete behind)"),
    (135, "tank_mid_r", 1, "base", "water tank, middle row right (concrete behind)"),
    (136, "tank_bottom_l", 1, "base", "water tank, bottom row left (concrete behind)"),
    (137, "tank_bottom_r", 1, "base", "water tank, bottom row right (concrete behind)"),
    (138, "cannon_top_l", 0, "top", "cannon, top row left"),
    (139, "cannon_top_m", 0, "top", "cannon, top row middle (muzzle)"),
    (140, "cannon_top_r", 0, "top", "cannon, top row right"),
    (141, "cannon_mid_l", 1, "object", "cannon, middle row left"),
    (142, "cannon_mid_m", 1, "object", "cannon, middle row middle"),
    (143, "cannon_mid_r", 1, "object", "cannon, middle row right"),
    # Row 12: cannon bottom row, helpers, rooftop edges.
    (144, "cannon_bottom_l", 1, "object", "cannon, bottom row left (wheel)"),
    (145, "cannon_bottom_m", 1, "object", "cannon, bottom row middle (carriage)"),
    (146, "cannon_bottom_r", 1, "object", "cannon, bottom row right (wheel)"),
    (147, "barrier", 1, "base", "solid wall filler: the inside of a wall slab, no edges"),
    (148, "void", 1, "base", "dark solid fill outside the building"),
    (149, "floor_concrete_curb_n", 0, "base", "concrete with a raised curb at the top"),
    (150, "floor_concrete_curb_s", 0, "base", "concrete with a raised curb at the bottom"),
    (151, "floor_concrete_curb_w", 0, "base", "concrete with a raised curb at the left"),
    (152, "floor_concrete_curb_e", 0, "base", "concrete with a raised curb at the right"),
    (153, "crate", 1, "object", "stack of crates"),
    (154, "staff_desk_note", 2, "object", "single staff desk with the note lying on it"),
    (155, "staff_desk_l_note", 2, "object", "staff desk, left, with the note lying on it"),
    # Row 13: later additions.
    (156, "staff_desk_r_note", 2, "object", "staff desk, right, with the note lying on it"),
    # Floors under tall things (crates, the cannon, the copier): they look
    # like the floor around, and stop sight as the thing on them would.
    (157, "floor_wood_under", 1, "base", "classroom floor under a tall thing: stops sight"),
    (158, "floor_corridor_under", 1, "base", "corridor floor under a tall thing: stops sight"),
    (159, "floor_carpet_under", 1, "base", "carpet under a tall thing: stops sight"),
    (160, "floor_concrete_under", 1, "base", "concrete under a tall thing: stops sight"),
    (161, "floor_landing_under", 1, "base", "landing under a tall thing: stops sight"),
    (162, "floor_entrance_under", 1, "base", "entrance tiles under a tall thing: stops sight"),
    (163, "flower_bed", 0, "object", "soft soil with flowers, repeatable: the forecourt's bed"),
]

# Multi-chip pictures: chip indices row by row, top row first.
GROUPS = {
    "blackboard": [[60, 61, 62]],
    "window_wide": [[56, 57]],
    "door_class": [[72, 73]],
    "door_staff": [[74, 75]],
    "door_glass": [[77, 78]],
    "door_top": [[79, 80]],
    "door_side": [[81], [82]],
    "stairs_up": [[84, 85], [86, 87]],
    "stairs_down": [[88, 89], [90, 91]],
    "teacher_desk": [[100, 101]],
    "staff_desk": [[114, 115]],
    "staff_desk_note_left": [[155, 115]],
    "staff_desk_note_right": [[114, 156]],
    "mat_wide": [[31, 32]],
    "plant": [[105], [104]],
    "locker": [[106], [107]],
    "shoebox": [[108], [109]],
    "shelf": [[110], [111]],
    "cabinet": [[112], [113]],
    "water_tank": [[132, 133], [134, 135], [136, 137]],
    "cannon": [[138, 139, 140], [141, 142, 143], [144, 145, 146]],
}


def code(index):
    """Base-14 code of a chip as the map files write it."""
    row, column = divmod(index, COLUMNS)
    return (DIGITS[row] if row else "") + DIGITS[column]


def check():
    seen = set()
    names = set()
    for index, name, collision, layer, _ in CHIPS:
        assert 0 < index < COUNT, index
        assert index not in seen, "chip %d defined twice" % index
        assert name not in names, "name %s used twice" % name
        assert collision in (0, 1, 2), name
        assert layer in ("base", "object", "top"), name
        seen.add(index)
        names.add(name)
    for group, rows in GROUPS.items():
        for row in rows:
            for index in row:
                assert index in seen, "group %s uses undefined chip %d" % (group, index)


def by_index():
    return {chip[0]: chip for chip in CHIPS}


def collision_values():
    values = [0] * COUNT
    for index, _, collision, _, _ in CHIPS:
        values[index] = collision
    return values


def write_atari():
    values = collision_values()
    # One line per sheet row; every value, the last included, ends with a
    # separator, since the reader drops a final token that has none.
    lines = [
        ",".join(str(v) for v in values[row * COLUMNS:(row + 1) * COLUMNS])
        for row in range(ROWS)
    ]
    os.makedirs(os.path.dirname(ATARI_PATH), exist_ok=True)
    with open(ATARI_PATH, "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


def write_json():
    chips = [
        {
            "index": index,
            "code": code(index),
            "row": index // COLUMNS,
            "column": index % COLUMNS,
            "name": name,
            "collision": collision,
            "layer": layer,
            "note": note,
        }
        for index, name, collision, layer, note in sorted(CHIPS)
    ]
    wall_tops = {
        "".join(l for b, l in ((1, "N"), (2, "E"), (4, "S"), (8, "W")) if m & b):
        WALL_TOP_FIRST + m
        for m in range(16)
    }
    document = {
        "sheet": "game/GameData/MapChip/dhfiu.png",
        "chip_size": 32,
        "columns": COLUMNS,
        "rows": ROWS,
        "code_rule": "base 14: high digit = sheet row (0-9,a-d), low digit = column (0-9,a,b)",
        "collision_rule": {
            "0": "free",
            "1": "wall: blocks walking and sight on the base layer; on the object layer blocks walking only",
            "2": "low furniture: blocks walking, not sight",
        },
        "chips": chips,
        "groups": GROUPS,
        "wall_top_by_joined_sides": wall_tops,
    }
    with open(JSON_PATH, "w", newline="\n") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def write_catalogue():
    lines = [
        "# Chip catalogue of dhfiu.png",
        "",
        "Generated by `/usr/bin/python3 -m tools.content.tiles.chips` (also run by make_tiles.py);",
        "do not edit by hand. The machine-readable copy is chips.json beside this file.",
        "",
        "Chip index = sheet row x 12 + column; the map code is base 14 (high digit the row",
        "0-9,a-d, low digit the column 0-9,a,b). Collision: 0 free, 1 wall (blocks sight on the",
        "base layer), 2 low furniture (blocks walking, not sight). Layer: where the chip is meant",
        "to go. Top-layer chips never block: put `barrier` (147, code `c3`) or a wall top on the",
        "base layer beneath a wall top that must be solid.",
        "",
        "Wall tops (36-51) are autotiled: the suffix lists the neighbours the wall joins",
        "(n, e, s, w); chip = 36 + (n?1:0) + (e?2:0) + (s?4:0) + (w?8:0).",
        "",
        "| index | code | name | collision | layer | note |",
        "|---:|---:|---|---:|---|---|",
    ]
    for index, name, collision, layer, note in sorted(CHIPS):
        lines.append("| %d | `%s` | %s | %d | %s | %s |" % (index, code(index), name, collision, layer, note))
    lines += ["", "## Multi-chip pictures (rows top to bottom, chip indices)", ""]
    for group, rows in GROUPS.items():
        lines.append("- %s: %s" % (group, " / ".join(" ".join(str(i) for i in row) for row in rows)))
    lines.append("")
    with open(CATALOGUE_PATH, "w", newline="\n") as out:
        out.write("\n".join(lines))


def write_tables():
    check()
    write_atari()
    write_json()
    write_catalogue()


if __name__ == "__main__":
    write_tables()
