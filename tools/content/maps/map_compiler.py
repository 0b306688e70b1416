"""Turns a stage source grid into the three chip layers of a map file.

Walls are drawn in three-quarter view: a wall cell with floor south of it
shows its face (the plaster, a window, a door), every other wall cell its
top, autotiled from the walls around it. Floors get their shadow variants
under walls, moonlight under windows and a sprinkling of worn variants, so
the sources only say "wall" and "floor".
"""

from .chip_table import code

WALL_FACE_SYMBOLS = set("WKN<=>BEAODdFfXGgHhVv[]")
WALL_TOP_SYMBOLS = set("#~!")
WINDOW_FACES = {"wall_face_window", "wall_face_window_l", "wall_face_window_r"}

# floor family -> (plain, worn variant, shadow n, shadow w, shadow nw, moon)
FLOORS = {
    "floor_wood": ("floor_wood", "floor_wood_b", "floor_wood_shadow_n",
                   "floor_wood_shadow_w", "floor_wood_shadow_nw", "floor_wood_moon"),
    "floor_corridor": ("floor_corridor", "floor_corridor_b", "floor_corridor_shadow_n",
                       "floor_corridor_shadow_w", "floor_corridor_shadow_nw",
                       "floor_corridor_moon"),
    "floor_carpet": ("floor_carpet", "floor_carpet_b", "floor_carpet_shadow_n",
                     "floor_carpet_shadow_w", "floor_carpet_shadow_nw", "floor_carpet_moon"),
    "floor_concrete": ("floor_concrete", "floor_concrete_b", "floor_concrete_shadow_n",
                       "floor_concrete_shadow_w", "floor_concrete_shadow_nw", None),
    "floor_landing": ("floor_landing", None, "floor_landing_shadow_n", None, None, None),
    "floor_entrance": ("floor_entrance", None, "floor_entrance_shadow_n", None, None, None),
}


# Things as tall as she is: a guard cannot see over them, so the floor
# under them is its sight-stopping twin (the object layer never stops sight).
TALL_OBJECTS = {
    "crate", "copier", "ac_unit", "vent",
    "cannon_mid_l", "cannon_mid_m", "cannon_mid_r",
    "cannon_bottom_l", "cannon_bottom_m", "cannon_bottom_r",
}


class CompiledMap:
    """Chip indices per layer, [row][column], and what each cell is."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.base = [[0] * width for _ in range(height)]
        self.obj = [[0] * width for _ in range(height)]
        self.top = [[0] * width for _ in range(height)]
        self.symbols = [[" "] * width for _ in range(height)]

    def csv_lines(self):
        lines = []
        for r in range(self.height):
            cells = []
            for c in range(self.width):
                b, o, t = self.base[r][c], self.obj[r][c], self.top[r][c]
                if t:
                    cells.append("%s/%s/%s" % (code(b), code(o), code(t)))
                elif o:
                    cells.append("%s/%s" % (code(b), code(o)))
                else:
                    cells.append(code(b))
            lines.append(",".join(cells) + "\n")
        return lines


def is_wall(symbol):
    return symbol in WALL_FACE_SYMBOLS or symbol in WALL_TOP_SYMBOLS or symbol == "$"


def worn(c, r):
    """A fixed scatter of worn floor tiles, the same at every build."""
    return ((c * 73856093) ^ (r * 19349663)) % 7 == 0


def compile_grid(src, chips):
    grid = src.grid
    height = len(grid)
    width = len(grid[0]) if height else 0
    out = CompiledMap(width, height)
    legend = src.legend

    def sym(c, r):
        if 0 <= c < width and 0 <= r < height:
            return grid[r][c]
        return " "

    def entry(symbol, c, r):
        if symbol not in legend:
            raise SystemExit("%s: row %d column %d: symbol %r is not in the legend"
                             % (src.path, r, c, symbol))
        return legend[symbol]

    # Walls: which '#' show their face.
    face = [[False] * width for _ in range(height)]
    for r in range(height):
        for c in range(width):
            if grid[r][c] == "#":
                below = sym(c, r + 1)
                face[r][c] = below != " " and not is_wall(below)

    def wall_top_at(c, r):
        s = sym(c, r)
        return s in WALL_TOP_SYMBOLS and not (s == "#" and face[r][c])

    # Floor of each cell whose legend base is "*": nearest plain floor.
    floor_of = {}

    def plain_floor(symbol):
        if symbol == " " or symbol == "#" or symbol not in legend:
            return None
        e = legend[symbol]
        if e.base in FLOORS and e.obj == "-":
            return e.base
        return None

    for r in range(height):
        for c in range(width):
            s = grid[r][c]
            if s in legend and legend[s].base == "*":
                floor_of[(c, r)] = find_floor(grid, c, r, plain_floor, width, height)
                if floor_of[(c, r)] is None:
                    raise SystemExit("%s: row %d column %d: no floor around %r"
                                     % (src.path, r, c, s))

    for r in range(height):
        for c in range(width):
            s = grid[r][c]
            out.symbols[r][c] = s
            where = "%s row %d column %d" % (src.name, r, c)
            if s == " ":
                out.base[r][c] = chips.index("void", where)
                continue
            if s == "#":
                if face[r][c]:
                    name = "wall_face"
                    left, right = wall_top_at(c - 1, r), wall_top_at(c + 1, r)
                    if left and not right:
                        name = "wall_face_end_l"
                    elif right and not left:
                        name = "wall_face_end_r"
                    out.base[r][c] = chips.index(name, where)
                else:
                    mask = 0
                    for bit, (dc, dr) in ((1, (0, -1)), (2, (1, 0)), (4, (0, 1)), (8, (-1, 0))):
                        if is_wall(sym(c + dc, r + dr)):
                            mask |= bit
                    name = wall_top_name(mask)
                    index = chips.index(name, where)
                    out.base[r][c] = index
                    out.top[r][c] = index
                continue
            e = entry(s, c, r)
            base = e.base
            if base.startswith("="):
                # A chip shown as it is (the gallery of the test stage).
                out.base[r][c] = chips.index(base[1:], where)
                continue
            if base == "*":
                base = floor_of[(c, r)]
            if base in FLOORS and e.obj in TALL_OBJECTS:
                base = base + "_under"
            elif base in FLOORS:
                base = floor_variant(base, c, r, sym, legend)
            out.base[r][c] = chips.index(base, where) if base != "-" else 0
            if e.obj != "-":
                out.obj[r][c] = chips.index(e.obj, where)
            if e.top != "-":
                out.top[r][c] = chips.index(e.top, where)
    # Upper parts of tall furniture go over the cell above.
    for r in range(height):
        for c in range(width):
            s = grid[r][c]
            if s in legend and legend[s].upper and r > 0:
                out.top[r - 1][c] = chips.index(legend[s].upper, src.name)
    return out


def find_floor(grid, c0, r0, plain_floor, width, height):
    seen = {(c0, r0)}
    frontier = [(c0, r0)]
    while frontier:
        nxt = []
        for c, r in frontier:
            for dc, dr in ((0, 1), (0, -1), (1, 0), (-1, 0)):
                cc, rr = c + dc, r + dr
                if not (0 <= cc < width and 0 <= rr < height) or (cc, rr) in seen:
                    continue
                seen.add((cc, rr))
                f = plain_floor(grid[rr][cc])
                if f:
                    return f
                if grid[rr][cc] not in WALL_FACE_SYMBOLS | WALL_TOP_SYMBOLS | {" "}:
                    nxt.append((cc, rr))
        frontier = nxt
    return None


def floor_variant(family, c, r, sym, legend):
    plain, worn_name, sn, sw, snw, moon = FLOORS[family]
    north = sym(c, r - 1)
    west = sym(c - 1, r)
    if moon and north in legend and legend[north].base in WINDOW_FACES:
        return moon
    wall_n, wall_w = is_wall(north), is_wall(west)
    if wall_n and wall_w and snw:
        return snw
    if wall_n and sn:
        return sn
    if wall_w and sw:
        return sw
    if worn_name and worn(c, r):
        return worn_name
    return plain


def wall_top_name(mask):
    sides = "".join(letter for bit, letter in ((1, "n"), (2, "e"), (4, "s"), (8, "w"))
                    if mask & bit)
    return "wall_top_" + (sides or "post")
