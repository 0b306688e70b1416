"""The one palette every picture of the game is drawn from.

A school at night: cool blues and slate greys for walls and floors, warm
woods for desks and doors, moonlight for the windows, and a few saturated
accents (the heroine's red ribbon, the guard's flashlight, the cannon).
Every colour is (r, g, b); pictures add alpha themselves.
"""

# Outlines and shadows
INK = (20, 18, 30)
SHADOW = (38, 36, 56)
DEEP = (52, 52, 78)

# Slate and concrete (walls, corridor, rooftop)
SLATE_DARK = (70, 74, 100)
SLATE = (98, 104, 132)
SLATE_LIGHT = (132, 140, 166)
CONCRETE = (150, 150, 156)
CONCRETE_LIGHT = (186, 186, 190)
PLASTER = (214, 208, 196)
PLASTER_LIGHT = (236, 232, 220)

# Woods (classroom floor, desks, doors)
WOOD_DARK = (92, 58, 40)
WOOD = (138, 90, 56)
WOOD_MID = (170, 118, 74)
WOOD_LIGHT = (204, 156, 100)
WOOD_PALE = (226, 190, 136)

# Greens (blackboard, carpet, plants)
BOARD = (40, 78, 64)
BOARD_LIGHT = (62, 106, 86)
CARPET = (70, 92, 110)
CARPET_LIGHT = (92, 116, 134)
LEAF_DARK = (38, 84, 52)
LEAF = (66, 128, 70)
LEAF_LIGHT = (116, 172, 96)

# Metals (lockers, fence, water tank, cannon)
STEEL_DARK = (74, 86, 96)
STEEL = (112, 128, 140)
STEEL_LIGHT = (170, 184, 194)
BRASS = (190, 150, 64)
BRASS_LIGHT = (232, 198, 104)

# Night and light
NIGHT = (16, 22, 48)
NIGHT_BLUE = (34, 50, 96)
MOON = (200, 220, 255)
MOON_PALE = (232, 240, 255)
LAMP = (255, 226, 150)
LAMP_HOT = (255, 246, 210)

# Accents and skin
RIBBON = (206, 46, 58)
RIBBON_DARK = (142, 24, 40)
NAVY = (36, 44, 86)
NAVY_LIGHT = (58, 70, 122)
SKIN = (250, 216, 190)
SKIN_SHADE = (224, 176, 150)
HAIR_DARK = (30, 26, 40)
HAIR = (52, 44, 66)
SILVER = (210, 214, 226)
WHITE = (248, 248, 250)
PAPER = (244, 238, 214)
FIRE = (255, 150, 40)
FIRE_HOT = (255, 220, 90)
