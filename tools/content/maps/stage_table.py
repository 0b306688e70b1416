"""The sixteen stages as the game's stage table has them."""

# number, name, map file stem, guard file stem (None: no guard file), floor, map id
STAGES = [
    (0, "beta", "beta_stage", "dificultbeta_enemy", 0, 0),
    (1, "betakyousitu", "betakyousitu_stage", None, 0, 1),
    (2, "kyousitu1", "kyousitu1", "kyousitu1_enemy", 2, 5),
    (3, "kyousitu2", "kyousitu2", "kyousitu2_enemy", 2, 6),
    (4, "kyousitu3", "kyousitu3", None, 3, 7),
    (5, "kyousitu4", "kyousitu4", "kyousitu4_enemy", 3, 15),
    (6, "shokuinsitu", "shokuinsitu", "shokuinsitu_enemy", 2, 8),
    (7, "aftershokuinsitu", "shokuinsitu", "aftershokuinsitu_enemy", 2, 14),
    (8, "stagef1p", "stagef1p", "stagef1p_enemy", 1, 2),
    (9, "stagef2p", "stagef2p", "stagef2p_enemy", 2, 3),
    (10, "stagef3p", "stagef3p", "stagef3p_enemy", 3, 4),
    (11, "okuzyou", "okuzyou", "okuzyou_enemy", 4, 12),
    (12, "afterokuzyou", "afterokuzyou", "afterokuzyou_enemy", 4, 13),
    (13, "stagef1", "stagef1", "stagef1_enemy", 1, 9),
    (14, "stagef2", "stagef2", "stagef2_enemy", 2, 10),
    (15, "stagef3", "stagef3", "stagef3_enemy", 3, 11),
]

BY_NAME = {s[1]: s for s in STAGES}
BY_MAP_ID = {s[5]: s for s in STAGES}


def event_file(name):
    return name + "_event.csv"


# Message numbers and their files (relative to game/GameData).
MESSAGES = [
    (1, "TextData", "startmessage"),
    (2, "TextData", "noteget"),
    (3, "TextData", "clearmessage"),
    (4, "TextData", "opmessage"),
    (5, "TextData", "okuzyouevent1"),
    (6, "TextData", "okuzyouevent2"),
    (7, "TextData", "donthavenote"),
    (8, "TextData", "FirstShokuinsitu"),
    (9, "TextData", "opmessage2"),
    (10, "TextData", "nazoN"),
    (11, "EnemyData", "stagef_enemy"),
    (12, "TextData", "frontdoorwithkey"),
    (13, "TextData", "lockeddoor"),
    (14, "TextData", "landing"),
]
