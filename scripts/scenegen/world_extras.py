"""Pick-ups, the day and night zones and spawn points."""
from build import comp, obj, solid, visual
from props import pickup_template
import world_map as wm


def sparkle():
    return obj("Pickup Sparkle", active=False, comps=[comp(
        "ParticleSystem", duration=0.6, looping=False, playOnAwake=True, startLifetime=0.8, startSpeed=4,
        startSize=0.35, startColor=[1, 0.95, 0.5, 1], endColor=[1, 1, 1, 0], burstCount=30, emissionRate=0,
        gravity=-2, spreadAngle=180, additive=True)])


def pickups():
    templates = []
    for kind, what in (("Health", 1), ("Shield", 0), ("Coin", 2)):
        templates.append(obj(kind, pos=[0, -50, 0], active=False, comps=[
            comp("SphereCollider", radius=1.2, isTrigger=True),
            comp("SimpleCollectibleScript", collectEffect="Pickups/Pickup Sparkle", whatIsIt=what),
        ], children=pickup_template(kind)))
    return obj("Pickups", comps=[comp("collectiblesController", health="Pickups/Health", shield="Pickups/Shield",
                                      coins="Pickups/Coin")],
               children=templates + [sparkle()])


def medic_station():
    cx, cz = wm.CASTLE_CENTER
    return solid("Medic Crate", "box", [cx - 20, wm.CASTLE_Y + 0.75, cz - 20], [1.5, 1.5, 1.5], "HealthPickup",
                 tag="LevelPart", children=[visual("Cross", "box", [0, 0, -0.51], [0.6, 0.2, 0.02], "HealthCross"),
                                            visual("Cross V", "box", [0, 0, -0.51], [0.2, 0.6, 0.02], "HealthCross")])


def day_night_zones():
    # Walking out of town towards the castle brings the night; walking back brings the day.
    return obj("Day And Night", children=[
        obj("DayZone", pos=[0, 5, -190], comps=[comp("BoxCollider", size=[40, 10, 6], isTrigger=True),
                                                comp("DayORNight", isDay=True, other="Day And Night/NightZone")]),
        obj("NightZone", pos=[130, 5, -120], comps=[comp("BoxCollider", size=[6, 10, 40], isTrigger=True),
                                                    comp("DayORNight", isDay=False, other="Day And Night/DayZone")]),
    ])


def spawn_points():
    points = [(-120, -300), (-100, -180), (-20, -310), (60, -175), (95, -300), (150, -150), (200, -120),
              (-180, -120), (-200, -360), (0, -60), (220, 0), (-60, 30)]
    return obj("SpawnPoints", children=[obj(f"SpawnPoint {i + 1}", pos=[x, 1, z]) for i, (x, z) in enumerate(points)]
               + [obj("CastlePoint A", pos=[wm.CASTLE_CENTER[0] - 15, 1.5, wm.CASTLE_CENTER[1] - 10]),
                  obj("CastlePoint B", pos=[wm.CASTLE_CENTER[0] + 15, 1.5, wm.CASTLE_CENTER[1] + 0])])


def objects():
    return [pickups(), wm.mark_static(medic_station()), day_night_zones(), spawn_points()]
