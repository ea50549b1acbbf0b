"""The game world's open map: terrain, town, castle, trees, rocks and lights.

Pick-ups drop from height 40 onto x -131.57..100, z -313.7..-168, so that area is a low,
level town; the castle stands to the east, hills ring the map."""
import math
import random

from build import comp, obj, solid, visual
from props import car

TERRAIN = {
    "origin": [-320, 0, -480], "size": [640, 640], "cellSize": 4,
    "baseHeight": 0, "noiseAmplitude": 2.5, "noiseScale": 55, "seed": 11,
    "hills": [], "flats": [
        {"min": [-150, -330], "max": [115, -150], "height": 0.5, "blend": 25},   # the town
        {"min": [130, -100], "max": [215, -15], "height": 1.0, "blend": 20},     # castle yard
    ],
}

# A ring of hills around the playable land, kept away from the town and the castle.
_ring = random.Random(3)
for i in range(28):
    a = i / 28 * 2 * math.pi
    r = 270 + _ring.uniform(-15, 20)
    cx, cz = 0 + r * math.cos(a), -160 + r * math.sin(a)
    TERRAIN["hills"].append({"center": [round(cx, 1), round(cz, 1)],
                             "radius": round(_ring.uniform(55, 90), 1),
                             "height": round(_ring.uniform(18, 38), 1)})
for cx, cz, rad, h in [(-220, 40, 60, 14), (60, 80, 50, 10), (-230, -330, 45, 12), (240, -280, 50, 15)]:
    TERRAIN["hills"].append({"center": [cx, cz], "radius": rad, "height": h})

MATERIALS = {
    "Asphalt": {"color": [0.16, 0.16, 0.18], "specular": 0.1},
    "RoadLine": {"color": [0.95, 0.9, 0.55], "specular": 0.1},
    "Pavement": {"color": [0.55, 0.55, 0.52], "texture": "checker", "textureScale": [8, 8], "specular": 0.05},
    "BrickRed": {"color": [0.62, 0.28, 0.22], "texture": "stripes", "textureScale": [1, 6]},
    "PlasterCream": {"color": [0.86, 0.8, 0.66]},
    "PlasterBlue": {"color": [0.5, 0.62, 0.75]},
    "PlasterGreen": {"color": [0.55, 0.68, 0.5]},
    "Concrete": {"color": [0.62, 0.62, 0.6], "texture": "noise"},
    "RoofDark": {"color": [0.25, 0.2, 0.2]},
    "Window": {"color": [0.3, 0.45, 0.6], "specular": 0.9, "shininess": 64},
    "WindowLit": {"color": [0.95, 0.85, 0.5], "emission": [0.6, 0.5, 0.25]},
    "Door": {"color": [0.35, 0.22, 0.12]},
    "CastleStone": {"color": [0.58, 0.56, 0.52], "texture": "noise", "textureScale": [3, 3]},
    "CastleDark": {"color": [0.4, 0.39, 0.37], "texture": "noise", "textureScale": [2, 2]},
    "CastleRoof": {"color": [0.45, 0.18, 0.15]},
    "Wood": {"color": [0.45, 0.3, 0.16], "texture": "stripes", "textureScale": [1, 4]},
    "Bark": {"color": [0.36, 0.25, 0.15], "texture": "stripes", "textureScale": [1, 3]},
    "Leaves": {"color": [0.2, 0.45, 0.18], "texture": "noise"},
    "LeavesLight": {"color": [0.35, 0.55, 0.2], "texture": "noise"},
    "LeavesDark": {"color": [0.12, 0.32, 0.15], "texture": "noise"},
    "Rock": {"color": [0.5, 0.5, 0.48], "texture": "noise", "textureScale": [2, 2]},
    "Flag": {"color": [0.7, 0.1, 0.1], "doubleSided": True},
    "LampPost": {"color": [0.15, 0.15, 0.15], "specular": 0.5},
    "LampGlow": {"color": [1.0, 0.9, 0.6], "emission": [1.0, 0.85, 0.5], "unlit": True},
}

TOWN_MIN_X, TOWN_MAX_X = -135.0, 105.0
TOWN_MIN_Z, TOWN_MAX_Z = -318.0, -162.0
MAIN_STREET_Z = -240.0
CROSS_STREETS_X = [-95.0, -35.0, 25.0, 80.0]
ROAD_Y = 0.55
CASTLE_CENTER = (172.0, -58.0)
CASTLE_Y = 1.0


def terrain():
    return obj("Terrain", tag="LevelPart", comps=[
        comp("MeshRenderer", mesh="terrain:World", material="TerrainGround", castShadows=False),
        comp("TerrainCollider", heightField="World"),
    ])


def lights():
    return [
        obj("Sun", rot=[48, 35, 0], comps=[comp("Light", lightType="directional", color=[1.0, 0.96, 0.88],
                                                 intensity=0.6, shadows=True)]),
        obj("Environment", comps=[comp("RenderSettings", ambientColor=[0.42, 0.45, 0.52],
                                       skyTopColor=[0.24, 0.45, 0.78], skyHorizonColor=[0.72, 0.82, 0.92],
                                       skyGroundColor=[0.4, 0.42, 0.38], fog=True, fogStart=120, fogEnd=420)]),
    ]


def streets():
    parts = []
    length = TOWN_MAX_X - TOWN_MIN_X
    parts.append(solid("Main Street", "box", [(TOWN_MIN_X + TOWN_MAX_X) / 2, ROAD_Y, MAIN_STREET_Z],
                       [length, 0.1, 12], "Asphalt", tag="LevelPart", shadows=False))
    for i in range(12):
        x = TOWN_MIN_X + 10 + i * length / 12
        parts.append(visual(f"Road Line {i}", "box", [x, ROAD_Y + 0.06, MAIN_STREET_Z], [6, 0.02, 0.4],
                            "RoadLine", shadows=False))
    depth = TOWN_MAX_Z - TOWN_MIN_Z
    for i, x in enumerate(CROSS_STREETS_X):
        parts.append(solid(f"Cross Street {i + 1}", "box", [x, ROAD_Y - 0.01, (TOWN_MIN_Z + TOWN_MAX_Z) / 2],
                           [10, 0.1, depth], "Asphalt", tag="LevelPart", shadows=False))
    return obj("Streets", tag="LevelPart", children=parts)


def _building(rng, index, x, z, w, d):
    h = rng.choice([6, 8, 9, 12, 15, 18])
    wall = rng.choice(["BrickRed", "PlasterCream", "PlasterBlue", "PlasterGreen", "Concrete"])
    base_y = 0.5
    children = [
        visual("Roof", "box", [0, 0.5 + 0.3 / h, 0], [1.04, 0.6 / h, 1.04], "RoofDark"),
        visual("Door", "box", [0, -0.5 + 1.2 / h, -0.502], [2.0 / w, 2.4 / h, 0.02], "Door", shadows=False),
    ]
    floors = max(1, int(h // 3) - 1)
    for f in range(floors):
        y = -0.5 + (3.0 * (f + 1) + 0.6) / h
        lit = rng.random() < 0.3
        for side, zz in (("Front", -0.503), ("Back", 0.503)):
            children.append(visual(f"Windows {side} {f}", "box", [0, y, zz], [0.8, 1.1 / h, 0.01],
                                   "WindowLit" if lit else "Window", shadows=False))
    return solid(f"Building {index}", "box", [x, base_y + h / 2, z], [w, h, d], wall, tag="LevelPart",
                 children=children)


def buildings():
    rng = random.Random(7)
    out = []
    index = 1
    xs = [TOWN_MIN_X] + CROSS_STREETS_X + [TOWN_MAX_X]
    for bi in range(len(xs) - 1):
        x0, x1 = xs[bi] + (6 if bi > 0 else 2), xs[bi + 1] - (6 if bi + 1 < len(xs) - 1 else 2)
        for z0, z1 in ((TOWN_MIN_Z + 4, MAIN_STREET_Z - 10), (MAIN_STREET_Z + 10, TOWN_MAX_Z - 4)):
            x = x0
            while x1 - x > 10:
                w = min(rng.uniform(12, 20), x1 - x)
                d = rng.uniform(12, min(22, z1 - z0))
                zc = z0 + d / 2 if z1 < MAIN_STREET_Z else z1 - d / 2
                if rng.random() < 0.8:
                    out.append(_building(rng, index, x + w / 2, zc, w - 2, d))
                    index += 1
                x += w + rng.uniform(3, 6)
    return obj("Buildings", tag="LevelPart", children=out)


def street_lamps():
    lamps = []
    for i in range(10):
        x = TOWN_MIN_X + 15 + i * 23
        for side, z in (("N", MAIN_STREET_Z + 7.5), ("S", MAIN_STREET_Z - 7.5)):
            if (i + (side == "N")) % 2:
                continue
            lamps.append(obj(f"Street Lamp {i}{side}", pos=[x, 0.5, z], children=[
                solid("Post", "cylinder", [0, 3, 0], [0.25, 6, 0.25], "LampPost"),
                visual("Lamp", "sphere", [0, 6.2, 0], [0.7, 0.5, 0.7], "LampGlow", shadows=False),
                obj("Glow", pos=[0, 5.8, 0], comps=[comp("Light", lightType="point", color=[1.0, 0.85, 0.6],
                                                          intensity=0.6, range=14)]),
            ]))
    return obj("Street Lamps", children=lamps)


def castle():
    cx, cz = CASTLE_CENTER
    half, thick, height = 34.0, 3.0, 10.0
    y = CASTLE_Y + height / 2
    parts = [
        solid("Wall North", "box", [0, y, half], [2 * half, height, thick], "CastleStone", tag="LevelPart"),
        solid("Wall East", "box", [half, y, 0], [thick, height, 2 * half], "CastleStone", tag="LevelPart"),
        solid("Wall West", "box", [-half, y, 0], [thick, height, 2 * half], "CastleStone", tag="LevelPart"),
    ]
    gate = 10.0
    seg = (2 * half - gate) / 2
    for name, sx in (("Wall South West", -half + seg / 2), ("Wall South East", half - seg / 2)):
        parts.append(solid(name, "box", [sx, y, -half], [seg, height, thick], "CastleStone", tag="LevelPart"))
    parts.append(solid("Gate Arch", "box", [0, CASTLE_Y + height - 1.5, -half], [gate, 3, thick + 0.4],
                       "CastleDark", tag="LevelPart"))
    for i in range(12):
        for wall, (px, pz, along_x) in {"N": (0, half, True), "S": (0, -half, True),
                                        "E": (half, 0, False), "W": (-half, 0, False)}.items():
            t = -half + 3 + i * (2 * half - 6) / 11
            if wall == "S" and abs(t) < gate / 2 + 1:
                continue
            pos = [t if along_x else px, CASTLE_Y + height + 0.75, pz if along_x else t]
            parts.append(visual(f"Merlon {wall}{i}", "box", pos, [1.6, 1.5, thick], "CastleStone"))
    for name, tx, tz in (("Tower NE", half, half), ("Tower NW", -half, half), ("Tower SE", half, -half),
                         ("Tower SW", -half, -half), ("Gate Tower E", gate / 2 + 2.5, -half),
                         ("Gate Tower W", -gate / 2 - 2.5, -half)):
        r = 5.0 if name.startswith("Tower") else 3.2
        th = 17.0 if name.startswith("Tower") else 14.0
        parts.append(solid(name, "cylinder", [tx, CASTLE_Y + th / 2, tz], [2 * r, th, 2 * r], "CastleDark",
                           tag="LevelPart", children=[
                               visual("Top", "cylinder", [0, 0.5 + 1.0 / th, 0], [1.2, 2.0 / th, 1.2], "CastleStone"),
                               visual("Roof", "sphere", [0, 0.5 + 3.0 / th, 0], [1.1, 4.0 / th, 1.1], "CastleRoof"),
                           ]))
    parts.append(solid("Keep", "box", [0, CASTLE_Y + 8, 14], [18, 16, 14], "CastleStone", tag="LevelPart",
                       children=[visual("Keep Roof", "box", [0, 0.55, 0], [1.05, 0.1, 1.05], "CastleRoof"),
                                 visual("Keep Door", "box", [0, -0.38, -0.505], [0.2, 0.25, 0.02], "Door")]))
    parts.append(solid("Flag Pole", "cylinder", [0, CASTLE_Y + 16 + 5, 14], [0.3, 10, 0.3], "Wood", children=[
        visual("Flag", "box", [6, 0.38, 0], [12, 0.12, 0.1], "Flag", shadows=False)]))
    return obj("Castle", pos=[cx, 0, cz], tag="LevelPart", children=parts)


def _clear_of_structures(x, z):
    if TOWN_MIN_X - 8 < x < TOWN_MAX_X + 8 and TOWN_MIN_Z - 8 < z < TOWN_MAX_Z + 8:
        return False
    cx, cz = CASTLE_CENTER
    if abs(x - cx) < 48 and abs(z - cz) < 48:
        return False
    return -260 < x < 260 and -420 < z < 100


def trees_and_rocks():
    rng = random.Random(19)
    trees, rocks = [], []
    while len(trees) < 140:
        x, z = rng.uniform(-260, 260), rng.uniform(-420, 100)
        if not _clear_of_structures(x, z):
            continue
        h = rng.uniform(3.5, 6.5)
        crown = rng.uniform(3.5, 6.0)
        leaves = rng.choice(["Leaves", "LeavesLight", "LeavesDark"])
        trees.append(obj(f"Tree {len(trees) + 1}", pos=[x, 0, z], rot=[0, rng.uniform(0, 360), 0], children=[
            solid("Trunk", "cylinder", [0, h / 2, 0], [0.7, h, 0.7], "Bark"),
            visual("Crown", "sphere", [0, h + crown * 0.35, 0], [crown, crown * 1.2, crown], leaves),
        ]))
    while len(rocks) < 60:
        x, z = rng.uniform(-260, 260), rng.uniform(-420, 100)
        if not _clear_of_structures(x, z):
            continue
        s = rng.uniform(1.2, 4.0)
        rocks.append(solid(f"Rock {len(rocks) + 1}", "sphere", [x, s * 0.2, z],
                           [s * rng.uniform(1, 1.6), s * rng.uniform(0.6, 1.0), s * rng.uniform(1, 1.5)], "Rock",
                           rot=[rng.uniform(-10, 10), rng.uniform(0, 360), 0]))
    return [obj("Trees", children=trees), obj("Rocks", children=rocks)]


# Each car: name, position, yaw, paint. One stands at the roadside just ahead of the player's start.
CARS = [
    ("Car Silver", [-31.5, ROAD_Y + 0.3, -292], 0, "CarSilver"),
    ("Car Red", [-60, ROAD_Y + 0.3, MAIN_STREET_Z - 3], 90, "CarRed"),
    ("Car Blue", [CROSS_STREETS_X[2] + 2.5, ROAD_Y + 0.3, -200], 0, "CarBlue"),
    ("Car Yellow", [45, ROAD_Y + 0.3, MAIN_STREET_Z + 3], -90, "CarYellow"),
    ("Car Green", [CASTLE_CENTER[0] - 8, CASTLE_Y + 0.3, CASTLE_CENTER[1] - 50], 20, "CarGreen"),
]


def cars():
    return [car(*spec) for spec in CARS]


def mark_static(o):
    """Marks every renderer in the object and below it as static scenery: it never moves, so the
    minimap draws it once (see MeshRenderer.isStatic)."""
    for c in o.get("components", []):
        if c["type"] == "MeshRenderer":
            c["isStatic"] = True
    for child in o.get("children", []):
        mark_static(child)
    return o


def map_objects():
    scenery = [terrain(), streets(), buildings(), street_lamps(), castle()] + trees_and_rocks()
    return [mark_static(o) for o in scenery[:1]] + lights() + [mark_static(o) for o in scenery[1:]] + cars()
