"""The guns by gun index, as the game's gun table has them (src/progress/gun_table.cpp): the name
each is shown under, the object it is placed as, the model component that fires it, what it fires
with, its shot clip and its animators. The game's tests hold the shipped scenes, and so these rows,
to that table."""
from collections import namedtuple

Gun = namedtuple("Gun", "display_name object_name model kind shot_clip reload_animator per_shot_animator")

FIREARM = "firearm"  # fires through the gun base and reloads through its animator
ROCKET_LAUNCHER = "rocket launcher"  # launches a rocket of its own and reloads on a timer

GUNS = [
    Gun("Glock-17", "Glock-17", "M1911", FIREARM, "shot_glock", "M1911Loadbulls", "M1911_M249MoveSlide"),
    Gun("AK-74", "AK-74", "AK47", FIREARM, "shot_ak", "AK74_M4_8loadBulls", None),
    Gun("Benelli-M4", "Benelli-M4", "Bennelli", FIREARM, "shot_benelli", "shotGunLoadBennelli", None),
    Gun("M4", "M4", "M4", FIREARM, "shot_m4", "AK74_M4_8loadBulls", None),
    Gun("M249", "M249", "M249", FIREARM, "shot_m249", "M249LoadBulls", "M1911_M249MoveSlide"),
    Gun("Uzi", "Uzi", "uzi", FIREARM, "shot_uzi", "UziLoadBulls", "UziMoveBolt"),
    Gun("RPG7", "RPG7", "RPG7", ROCKET_LAUNCHER, "shot_rpg", None, None),
]
