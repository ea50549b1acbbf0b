"""The world's enemies: soldiers, castle guards, spiders and wolves, built from boxes and spheres
so that each kind reads at a glance, with their animation controllers, hit-boxes, floating health
bars and sounds; the random navigation points, the night event and the world's decorations.

Soldiers, spiders and wolves move to random navigation points when they start, so where they are
written here only spreads the first frame; guards stand on their posts at the castle."""
import random

from build import comp, obj, placed_sound, visual
import world_map as wm

ENEMY_LAYER = 10

# How many of each kind live in the world. Soldiers and animals are replaced one for one when
# killed; guards are not.
SOLDIERS = 26
SPIDERS = 10
WOLVES = 6

MATERIALS = {
    "SoldierUniform": {"color": [0.3, 0.36, 0.2], "texture": "camo", "textureScale": [2, 2]},
    "SoldierHelmet": {"color": [0.22, 0.27, 0.15], "specular": 0.3},
    "SoldierBoots": {"color": [0.12, 0.1, 0.08]},
    "Skin": {"color": [0.85, 0.66, 0.52]},
    "GuardUniform": {"color": [0.16, 0.2, 0.45]},
    "GuardSash": {"color": [0.75, 0.1, 0.1]},
    "GuardHelmet": {"color": [0.75, 0.72, 0.68], "specular": 0.9, "shininess": 64},
    "RifleBlack": {"color": [0.08, 0.08, 0.09], "specular": 0.5},
    "SpiderBody": {"color": [0.1, 0.08, 0.08], "specular": 0.4, "shininess": 32},
    "SpiderMark": {"color": [0.8, 0.12, 0.05], "emission": [0.3, 0.02, 0.0]},
    "SpiderEyes": {"color": [1, 0.2, 0.1], "emission": [0.9, 0.15, 0.05]},
    "WolfFur": {"color": [0.42, 0.4, 0.38], "texture": "noise", "textureScale": [2, 2]},
    "WolfDark": {"color": [0.2, 0.19, 0.18]},
    "WolfEyes": {"color": [1, 0.85, 0.2], "emission": [0.8, 0.6, 0.1]},
    "HealthBarBack": {"color": [0.1, 0.1, 0.1], "unlit": True},
    "HealthBarFill": {"color": [0.85, 0.12, 0.1], "unlit": True},
    "MuzzleFlash": {"color": [1, 0.85, 0.4], "unlit": True},
}


def _soldier_animator(strike_length):
    return {
        "bones": {"body": "Model", "head": "Model/Head", "leftArm": "Model/Arm L", "rightArm": "Model/Arm R",
                  "leftLeg": "Model/Leg L", "rightLeg": "Model/Leg R"},
        "parameters": {"runParameter": 0, "toClose": 0, "escape": 0, "Die": 0},
        "states": [{"name": "Idle", "clip": "idle"},
                   {"name": "Run", "clip": "run", "length": 0.7, "amplitude": 1.1},
                   {"name": "Strike", "clip": "strike", "length": strike_length},
                   {"name": "Dead", "clip": "death", "fall": "backward", "drop": 0}],
        "default": "Idle", "blend": 0.15,
        "transitions": [
            {"to": "Dead", "when": [{"param": "Die", "is": 1}], "blend": 0.1},
            {"from": "Dead", "to": "Idle", "when": [{"param": "Die", "is": 0}]},
            {"from": "Idle", "to": "Strike", "when": [{"param": "toClose", "is": 1}]},
            {"from": "Run", "to": "Strike", "when": [{"param": "toClose", "is": 1}]},
            {"from": "Strike", "to": "Run", "when": [{"param": "toClose", "is": 0}, {"param": "runParameter", "is": 1}]},
            {"from": "Idle", "to": "Run", "when": [{"param": "runParameter", "is": 1}]},
            {"from": "Run", "to": "Idle", "when": [{"param": "runParameter", "is": 0}]},
            {"from": "Strike", "to": "Idle", "when": [{"param": "toClose", "is": 0}, {"param": "runParameter", "is": 0}]},
        ],
    }


def _animal_animator(bones, run_length):
    return {
        "bones": bones,
        "parameters": {"atk": False, "die": False},
        "states": [{"name": "Run", "clip": "run", "length": run_length, "amplitude": 1.3},
                   {"name": "Bite", "clip": "bite", "length": 0.6},
                   {"name": "Dead", "clip": "death", "fall": "left", "drop": 0.1}],
        "default": "Run", "blend": 0.12,
        "transitions": [
            {"to": "Dead", "when": [{"param": "die", "is": True}], "blend": 0.1},
            {"from": "Dead", "to": "Run", "when": [{"param": "die", "is": False}]},
            {"from": "Run", "to": "Bite", "when": [{"param": "atk", "is": True}]},
            {"from": "Bite", "to": "Run", "when": [{"param": "atk", "is": False}]},
        ],
    }


ANIMATORS = {
    "Soldier": _soldier_animator(2.167),
    "Guard": _soldier_animator(2.167),
    "Spider": _animal_animator({"body": "Model", "head": "Model/Head",
                                "leftArm": ["Model/Leg L1", "Model/Leg L2"],
                                "rightArm": ["Model/Leg R1", "Model/Leg R2"],
                                "leftLeg": ["Model/Leg L3", "Model/Leg L4"],
                                "rightLeg": ["Model/Leg R3", "Model/Leg R4"]}, 0.35),
    "Wolf": _animal_animator({"body": "Model", "head": "Model/Head", "leftArm": "Model/Leg FL",
                              "rightArm": "Model/Leg FR", "leftLeg": "Model/Leg BL", "rightLeg": "Model/Leg BR"},
                             0.45),
}


def _animator_component(kind):
    """Posed only while a camera sees it: nothing but drawing reads an enemy's bones (its hit-boxes,
    sounds and fire point hang off the root, not off a limb)."""
    return comp("Animator", controller=kind, poseUnseen=False)


def _limb(name, pivot, length, width, material, foot=None):
    """A limb hanging from its joint at `pivot`; the clips turn it about that joint."""
    children = [visual("Shape", "box", [0, -length / 2, 0], [width, length, width], material)]
    if foot:
        children.append(visual("Foot", "box", [0, -length + 0.05, 0.05], [width * 1.1, 0.12, width * 1.6], foot))
    return obj(name, pos=pivot, children=children)


def _rifle(name, pos, active=True):
    return obj(name, pos=pos, active=active, children=[
        visual("Stock", "box", [0, 0, -0.25], [0.07, 0.12, 0.3], "RifleBlack"),
        visual("Barrel", "box", [0, 0.02, 0.2], [0.05, 0.06, 0.6], "RifleBlack"),
        visual("Magazine", "box", [0, -0.1, 0.05], [0.05, 0.15, 0.08], "RifleBlack"),
    ])


def _health_bar(path):
    """Over the head, hidden until the first hit; the fill shrinks towards the left end."""
    return obj("Health Bar", pos=[0, 2.25, 0], comps=[
        comp("FloatingHealthBar", fill=f"{path}/Health Bar/Fill", fillShape=f"{path}/Health Bar/Fill", length=0.9),
    ], children=[
        obj("Frame", scale=[0.96, 0.12, 0.02], comps=[
            comp("MeshRenderer", mesh="box", material="HealthBarBack", castShadows=False), comp("Image")]),
        obj("Fill", pos=[0, 0, -0.015], scale=[0.9, 0.08, 0.02], comps=[
            comp("MeshRenderer", mesh="box", material="HealthBarFill", castShadows=False),
            comp("Image")]),
    ])


def _hit_boxes(parts):
    """Colliders on the body parts, each passing its damage to the enemy at the root."""
    boxes = []
    for name, shape, pos, size in parts:
        collider = (comp("SphereCollider", radius=size) if shape == "sphere"
                    else comp("BoxCollider", size=size))
        boxes.append(obj(name, pos=pos, layer=ENEMY_LAYER, comps=[collider, comp("imSkeletonCollider")]))
    return obj("Hit Boxes", layer=ENEMY_LAYER, children=boxes)


def _coin_burst():
    return obj("Coins Up", pos=[0, 1.8, 0], comps=[comp("coinsEffectWhenKillEnemy", explose="Enemy Effects/Coin Burst")])


def _armed(path, pos, kind, uniform, helmet, extra, ai):
    """A soldier or a guard at scene path `path`: the two differ in uniform, headgear and
    behaviour."""
    name = path.split("/")[-1]
    model = obj("Model", children=[
        visual("Torso", "box", [0, 1.25, 0], [0.5, 0.62, 0.28], uniform),
        visual("Belt", "box", [0, 0.95, 0], [0.52, 0.08, 0.3], "SoldierBoots"),
        obj("Head", pos=[0, 1.58, 0], children=[
            visual("Face", "sphere", [0, 0.14, 0], [0.26, 0.3, 0.26], "Skin"),
            visual("Helmet", "sphere", [0, 0.24, 0], [0.3, 0.18, 0.32], helmet),
        ]),
        _limb("Arm L", [-0.32, 1.5, 0], 0.6, 0.13, uniform),
        _limb("Arm R", [0.32, 1.5, 0], 0.6, 0.13, uniform),
        _limb("Leg L", [-0.13, 0.93, 0], 0.9, 0.18, uniform, foot="SoldierBoots"),
        _limb("Leg R", [0.13, 0.93, 0], 0.9, 0.18, uniform, foot="SoldierBoots"),
    ] + extra)
    # Heard from the soldier, and only once its state machine starts them (not on awake).
    sounds = [obj(n, comps=[placed_sound(clip, near, far, loop=loop, volume=vol, playOnAwake=False)])
              for n, clip, loop, vol, near, far in (("Run Sound", "footsteps", True, 0.4, 2, 18),
                                                    ("Blow Sound", "strike", False, 0.8, 2, 20),
                                                    ("Gun Sound", "shot_ak", False, 0.7, 6, 75),
                                                    ("Aim Sound", "bolt", False, 0.5, 2, 20))]
    children = [
        model,
        _rifle("Rifle", [0.3, 1.05, 0.25]),
        _rifle("Rifle Aimed", [0.2, 1.4, 0.45], active=False),
        obj("Fire Point", pos=[0.2, 1.4, 0.9], children=[
            obj("Muzzle Flash", comps=[comp("ParticleSystem", duration=0.08, looping=False, playOnAwake=False,
                                            startLifetime=0.06, startSpeed=2, startSize=0.25,
                                            startColor=[1, 0.85, 0.4, 1], endColor=[1, 0.5, 0.1, 0], burstCount=6,
                                            emissionRate=0, spreadAngle=25, additive=True)])]),
        _health_bar(path),
        _coin_burst(),
        _hit_boxes([("Head Box", "sphere", [0, 1.72, 0], 0.17), ("Body Box", "box", [0, 0.95, 0], [0.55, 1.3, 0.35])]),
    ] + sounds
    return obj(name, pos=pos, layer=ENEMY_LAYER, tag="Enemy", comps=[
        comp("Rigidbody", mass=80, isKinematic=True),
        comp("NavMeshAgent", speed=3.5, angularSpeed=240, acceleration=10, radius=0.4, height=1.8),
        _animator_component(kind),
        dict(ai, healthImage=f"{path}/Health Bar/Fill", healthImage2=f"{path}/Health Bar/Frame",
             gunAnimation=f"{path}/Rifle", gunShot=f"{path}/Rifle Aimed",
             muzzleFlash=f"{path}/Fire Point/Muzzle Flash", firePointForRaycast=f"{path}/Fire Point",
             runAudio=f"{path}/Run Sound", blowAudio=f"{path}/Blow Sound", gunAudio=f"{path}/Gun Sound",
             forGunAudio=f"{path}/Aim Sound", coinsUp=f"{path}/Coins Up"),
    ], children=children)


def soldier(path, pos):
    return _armed(path, pos, "Soldier", "SoldierUniform", "SoldierHelmet",
                  [visual("Pack", "box", [0, 1.28, -0.2], [0.38, 0.45, 0.14], "SoldierHelmet")],
                  comp("EnemyController"))


def guard(path, pos, last):
    sash = [visual("Sash", "box", [0, 1.3, 0], [0.52, 0.1, 0.3], "GuardSash", rot=[0, 0, 35]),
            visual("Plume", "box", [0, 1.98, 0], [0.05, 0.16, 0.22], "GuardSash")]
    return _armed(path, pos, "Guard", "GuardUniform", "GuardHelmet", sash,
                  comp("castleGarder", Last=[round(v, 3) for v in last]))


def spider(name, pos):
    legs = []
    for side, sx in (("L", -1), ("R", 1)):
        for i, z in enumerate((0.35, 0.12, -0.12, -0.35)):
            legs.append(obj(f"Leg {side}{i + 1}", pos=[sx * 0.3, 0.45, z], rot=[0, 0, sx * -35], children=[
                visual("Upper", "box", [sx * 0.25, 0, 0], [0.5, 0.07, 0.07], "SpiderBody"),
                visual("Lower", "box", [sx * 0.55, -0.25, 0], [0.07, 0.55, 0.07], "SpiderBody"),
            ]))
    model = obj("Model", children=[
        visual("Thorax", "sphere", [0, 0.45, 0.15], [0.6, 0.35, 0.6], "SpiderBody"),
        visual("Abdomen", "sphere", [0, 0.55, -0.45], [0.8, 0.6, 0.9], "SpiderBody"),
        visual("Mark", "box", [0, 0.86, -0.45], [0.25, 0.02, 0.35], "SpiderMark", shadows=False),
        obj("Head", pos=[0, 0.45, 0.5], children=[
            visual("Face", "sphere", [0, 0, 0], [0.35, 0.3, 0.3], "SpiderBody"),
            visual("Eye L", "sphere", [-0.08, 0.06, 0.14], [0.07, 0.07, 0.07], "SpiderEyes", shadows=False),
            visual("Eye R", "sphere", [0.08, 0.06, 0.14], [0.07, 0.07, 0.07], "SpiderEyes", shadows=False),
            visual("Fang L", "box", [-0.06, -0.12, 0.14], [0.04, 0.14, 0.04], "SpiderMark"),
            visual("Fang R", "box", [0.06, -0.12, 0.14], [0.04, 0.14, 0.04], "SpiderMark"),
        ]),
    ] + legs)
    return obj(name, pos=pos, layer=ENEMY_LAYER, tag="Enemy", comps=[
        comp("Rigidbody", mass=30, isKinematic=True),
        comp("NavMeshAgent", speed=5.5, angularSpeed=360, acceleration=14, radius=0.6, height=0.9),
        _animator_component("Spider"),
        placed_sound("spider", 2, 15, volume=0.7, playOnAwake=False),  # played by each bite
        comp("spiderScript"),
    ], children=[model, _hit_boxes([("Body Box", "box", [0, 0.5, -0.1], [1.2, 0.7, 1.4])])])


def wolf(name, pos):
    legs = [_limb(n, p, 0.6, 0.12, "WolfFur", foot="WolfDark")
            for n, p in (("Leg FL", [-0.17, 0.62, 0.42]), ("Leg FR", [0.17, 0.62, 0.42]),
                         ("Leg BL", [-0.17, 0.62, -0.42]), ("Leg BR", [0.17, 0.62, -0.42]))]
    model = obj("Model", children=[
        visual("Body", "box", [0, 0.75, 0], [0.42, 0.38, 1.1], "WolfFur"),
        visual("Chest", "box", [0, 0.78, 0.4], [0.46, 0.44, 0.35], "WolfFur"),
        visual("Tail", "box", [0, 0.85, -0.72], [0.1, 0.1, 0.45], "WolfDark", rot=[-25, 0, 0]),
        obj("Head", pos=[0, 0.95, 0.62], children=[
            visual("Skull", "box", [0, 0, 0.05], [0.3, 0.28, 0.3], "WolfFur"),
            visual("Snout", "box", [0, -0.05, 0.28], [0.16, 0.14, 0.25], "WolfDark"),
            visual("Ear L", "box", [-0.09, 0.19, 0], [0.07, 0.14, 0.05], "WolfDark"),
            visual("Ear R", "box", [0.09, 0.19, 0], [0.07, 0.14, 0.05], "WolfDark"),
            visual("Eye L", "sphere", [-0.08, 0.05, 0.2], [0.05, 0.05, 0.05], "WolfEyes", shadows=False),
            visual("Eye R", "sphere", [0.08, 0.05, 0.2], [0.05, 0.05, 0.05], "WolfEyes", shadows=False),
        ]),
    ] + legs)
    return obj(name, pos=pos, layer=ENEMY_LAYER, tag="Enemy", comps=[
        comp("Rigidbody", mass=45, isKinematic=True),
        comp("NavMeshAgent", speed=6.5, angularSpeed=300, acceleration=12, radius=0.5, height=1.1),
        _animator_component("Wolf"),
        comp("WolfScript"),
    ], children=[model, _hit_boxes([("Head Box", "sphere", [0, 0.95, 0.7], 0.2),
                                    ("Body Box", "box", [0, 0.75, 0], [0.5, 0.5, 1.3])])])


def effects():
    """Templates the enemies copy: the coin burst over a kill."""
    return obj("Enemy Effects", children=[
        obj("Coin Burst", active=False, comps=[comp(
            "ParticleSystem", duration=0.5, looping=False, playOnAwake=True, startLifetime=1.2, startSpeed=5,
            startSize=0.3, startColor=[1, 0.85, 0.2, 1], endColor=[1, 0.7, 0.1, 0], burstCount=25, emissionRate=0,
            gravity=-6, spreadAngle=60, additive=True)])])


def _guard_posts():
    """Pairs of patrol ends inside the castle yard and along its gate."""
    cx, cz = wm.CASTLE_CENTER
    y = wm.CASTLE_Y
    return [((cx - 20, y, cz - 20), (cx + 20, y, cz - 20)), ((cx - 22, y, cz + 2), (cx - 22, y, cz - 22)),
            ((cx + 22, y, cz - 22), (cx + 22, y, cz + 2)), ((cx - 6, y, cz - 40), (cx + 6, y, cz - 40)),
            ((cx - 12, y, cz - 5), (cx + 12, y, cz - 5)), ((cx + 8, y, cz - 28), (cx - 8, y, cz - 12))]


def population():
    rng = random.Random(23)
    spread = lambda: [rng.uniform(wm.TOWN_MIN_X, wm.TOWN_MAX_X), 1, rng.uniform(wm.TOWN_MIN_Z, wm.TOWN_MAX_Z)]
    soldiers = [soldier(f"Soldiers/Soldier {i + 1}", spread()) for i in range(SOLDIERS)]
    guards = [guard(f"Castle Guards/Guard {i + 1}", first, last) for i, (first, last) in enumerate(_guard_posts())]
    spiders = [spider(f"Spider {i + 1}", spread()) for i in range(SPIDERS)]
    wolves = [wolf(f"Wolf {i + 1}", spread()) for i in range(WOLVES)]
    return [obj("Soldiers", children=soldiers), obj("Castle Guards", children=guards),
            obj("Spiders", children=spiders), obj("Wolves", children=wolves)]


def decorations():
    """The castle's flickering torches, its turning weather vane and a signpost that turns to the
    player."""
    cx, cz = wm.CASTLE_CENTER
    torches = [obj(f"Torch {i + 1}", pos=[cx + x, wm.CASTLE_Y + 3.2, cz - 36], children=[
        visual("Flame", "sphere", [0, 0, 0], [0.3, 0.45, 0.3], "LampGlow", shadows=False),
        obj("Light", comps=[comp("Light", lightType="point", color=[1.0, 0.6, 0.25], intensity=0.8, range=10),
                            comp("OscillateLightBrightness", lower=0.5, upper=1.0)]),
    ]) for i, x in enumerate((-7, 7))]
    vane = obj("Weather Vane", pos=[cx, wm.CASTLE_Y + 26.5, cz + 14], comps=[comp("gggg")], children=[
        visual("Arrow", "box", [0, 0, 0], [0.1, 0.1, 1.6], "LampPost"),
        visual("Tail", "box", [0, 0, -0.75], [0.05, 0.4, 0.3], "Flag"),
    ])
    sign = obj("Castle Sign", pos=[cx - 4, wm.CASTLE_Y + 1.5, cz - 48], comps=[comp("test")], children=[
        visual("Board", "box", [0, 0.4, 0], [1.6, 0.7, 0.08], "Wood"),
        visual("Post", "box", [0, -0.5, 0], [0.12, 1.3, 0.12], "Wood"),
    ])
    return obj("Castle Decorations", children=torches + [vane, sign])


def skeleton_time():
    """The night event: the clock and the banner live on the HUD."""
    return obj("SkeletonTime", comps=[comp("SkeletonTime", timeText="HUD/SkeletonClock",
                                           skeletonTimeText="HUD/SkeletonTimeBanner",
                                           alarms="SkeletonTime/Alarm")],
               children=[obj("Alarm", comps=[comp("AudioSource", clip="alarm", volume=0.9)])])


def objects():
    # The random points come first, so they exist before any enemy starts.
    return [obj("AgentRandom", comps=[comp("AgentRandom")]), skeleton_time(), effects(), decorations()] + population()
