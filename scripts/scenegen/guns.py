"""The seven gun models, built in metres from boxes, cylinders and spheres, and the held guns with
their components. A model's muzzle points along its -z axis (held guns are turned to face the view),
so its animators' "back" is +z. The parts that move (magazine, slide, bolt, pump, rocket) are
objects of their own at the rest positions their animators expect, with their shapes below them."""
from collections import namedtuple

from build import comp, obj, placed_sound, visual
from gun_table import GUNS, ROCKET_LAUNCHER

# A mark faces out of what it marks along its forward axis, the back of a quad: drawn both sides.
EFFECT_MATERIALS = {"BulletHole": {"color": [0.05, 0.05, 0.05], "unlit": True, "doubleSided": True},
                    "Pellet": {"color": [1.0, 0.8, 0.35], "unlit": True}}

_Z = [90, 0, 0]  # a cylinder lying along z
# The guns' effects draw their sparks from a fixed seed of their own, so that showing a gun or an
# effect leaves the game's random draws (enemy placement, damage) as they were.
SPARK_SEED = 7
PELLET_REACH = 6  # [m] how far ahead a flying pellet looks for what it marks


def _bar(name, pos, length, diameter, material="GunMetal"):
    """A tube along z: `length` long, `diameter` across, centred on `pos`."""
    return (name, "cylinder", pos, [diameter, length / 2, diameter], material, _Z)


def _box(name, pos, size, material, rot=None):
    return (name, "box", pos, size, material, rot)


def _rifle_sights(z_front, z_rear, height):
    return [_box("Front Sight", [0, height, z_front], [0.006, 0.03, 0.006], "GunMetal"),
            _box("Rear Sight", [0, height - 0.005, z_rear], [0.02, 0.02, 0.01], "GunMetal")]


# Fixed shapes of each gun's model, by its object name, then its moving parts: (object name, rest
# position, shapes).
MODELS = {
    "Glock-17": ([
        _box("Frame", [0, -0.005, -0.07], [0.026, 0.022, 0.16], "GunPolymer"),
        _box("Grip", [0, -0.06, 0.02], [0.026, 0.1, 0.036], "GunPolymer", [-15, 0, 0]),
        _box("Trigger Guard", [0, -0.028, -0.035], [0.008, 0.006, 0.05], "GunPolymer"),
        _box("Trigger", [0, -0.02, -0.028], [0.004, 0.018, 0.004], "GunMetal"),
        _bar("Barrel Tip", [0, 0.02, -0.158], 0.012, 0.011),
    ], [
        ("Slide", [0, 0.008086923, -0.1387274], [
            _box("Slide Body", [0, 0.012, 0.082], [0.028, 0.03, 0.178], "GunMetal"),
            _box("Serrations", [0, 0.012, 0.15], [0.03, 0.024, 0.03], "GunPolymer"),
            _box("Front Sight", [0, 0.03, 0.005], [0.004, 0.008, 0.006], "GunMetal"),
            _box("Rear Sight", [0, 0.03, 0.16], [0.018, 0.008, 0.006], "GunMetal"),
        ]),
        ("Magazine", [0, -0.05186473, 0.04769017], [
            _box("Magazine Body", [0, -0.01, -0.02], [0.02, 0.1, 0.03], "GunMetal", [-15, 0, 0]),
            _box("Base Plate", [0, -0.06, -0.008], [0.024, 0.008, 0.034], "GunPolymer", [-15, 0, 0]),
        ]),
    ]),
    "AK-74": ([
        _box("Receiver", [0, 0.0, 0.0], [0.045, 0.06, 0.3], "GunMetal"),
        _box("Dust Cover", [0, 0.035, 0.02], [0.04, 0.015, 0.24], "GunMetal"),
        _box("Handguard", [0, 0.005, -0.24], [0.05, 0.05, 0.18], "GunWood"),
        _bar("Barrel", [0, 0.01, -0.45], 0.3, 0.018),
        _bar("Gas Tube", [0, 0.035, -0.3], 0.2, 0.016),
        _bar("Muzzle Brake", [0, 0.01, -0.62], 0.05, 0.026),
        _box("Pistol Grip", [0, -0.07, 0.12], [0.032, 0.09, 0.04], "GunWood", [-20, 0, 0]),
        _box("Trigger Guard", [0, -0.04, 0.06], [0.01, 0.006, 0.07], "GunMetal"),
        _box("Stock", [0, -0.025, 0.34], [0.04, 0.07, 0.26], "GunWood", [-6, 0, 0]),
        _box("Butt Plate", [0, -0.04, 0.475], [0.042, 0.1, 0.012], "GunPolymer"),
        _box("Charging Handle", [0.03, 0.015, 0.05], [0.02, 0.01, 0.015], "GunMetal"),
    ] + _rifle_sights(-0.55, -0.12, 0.04), [
        ("Magazine", [0, 0, 0], [
            _box("Upper", [0, -0.07, -0.03], [0.03, 0.09, 0.06], "GunMetal", [12, 0, 0]),
            _box("Lower", [0, -0.15, -0.06], [0.03, 0.09, 0.055], "GunMetal", [28, 0, 0]),
        ]),
    ]),
    "Benelli-M4": ([
        _box("Receiver", [0, 0.0, 0.0], [0.045, 0.06, 0.26], "GunPolymer"),
        _bar("Barrel", [0, 0.02, -0.4], 0.5, 0.022),
        _bar("Magazine Tube", [0, -0.015, -0.32], 0.38, 0.022),
        _bar("Muzzle", [0, 0.02, -0.66], 0.02, 0.026),
        _box("Pistol Grip", [0, -0.07, 0.11], [0.034, 0.09, 0.04], "GunPolymer", [-20, 0, 0]),
        _box("Trigger Guard", [0, -0.04, 0.05], [0.01, 0.006, 0.07], "GunMetal"),
        _box("Stock", [0, -0.03, 0.33], [0.04, 0.08, 0.25], "GunPolymer", [-5, 0, 0]),
        _box("Recoil Pad", [0, -0.045, 0.46], [0.045, 0.11, 0.02], "GunOlive"),
        _box("Ghost Ring", [0, 0.045, 0.06], [0.02, 0.025, 0.01], "GunMetal"),
        _box("Bead", [0, 0.04, -0.63], [0.006, 0.01, 0.006], "GunMetal"),
    ], [
        ("Pump", [0, -0.03153691, -0.1396921], [
            _box("Fore-end", [0, 0.0, -0.1], [0.05, 0.045, 0.18], "GunPolymer"),
            _box("Grooves", [0, -0.024, -0.1], [0.052, 0.008, 0.16], "GunMetal"),
        ]),
    ]),
    "M4": ([
        _box("Lower Receiver", [0, -0.015, 0.02], [0.035, 0.04, 0.2], "GunTan"),
        _box("Upper Receiver", [0, 0.025, -0.01], [0.038, 0.045, 0.22], "GunTan"),
        _box("Rail Handguard", [0, 0.02, -0.24], [0.05, 0.05, 0.22], "GunPolymer"),
        _bar("Barrel", [0, 0.02, -0.43], 0.2, 0.016),
        _bar("Flash Hider", [0, 0.02, -0.55], 0.05, 0.022),
        _box("Carry Rail", [0, 0.052, -0.05], [0.02, 0.008, 0.36], "GunPolymer"),
        _box("Optic", [0, 0.08, -0.02], [0.03, 0.04, 0.09], "GunPolymer"),
        _box("Optic Lens", [0, 0.08, -0.066], [0.024, 0.03, 0.003], "GunMetal"),
        _box("Pistol Grip", [0, -0.07, 0.1], [0.032, 0.09, 0.038], "GunPolymer", [-20, 0, 0]),
        _box("Trigger Guard", [0, -0.04, 0.04], [0.01, 0.006, 0.07], "GunTan"),
        _bar("Buffer Tube", [0, 0.01, 0.22], 0.18, 0.03),
        _box("Stock", [0, -0.015, 0.3], [0.04, 0.075, 0.12], "GunPolymer"),
    ] + _rifle_sights(-0.44, -0.09, 0.06), [
        ("Magazine", [0, 0, 0], [
            _box("Body", [0, -0.1, -0.02], [0.026, 0.14, 0.06], "GunMetal", [8, 0, 0]),
            _box("Base Plate", [0, -0.175, -0.03], [0.03, 0.01, 0.065], "GunPolymer", [8, 0, 0]),
        ]),
    ]),
    "M249": ([
        _box("Receiver", [0, 0.03, -0.02], [0.06, 0.08, 0.3], "GunOlive"),
        _box("Feed Cover", [0, 0.08, 0.0], [0.062, 0.02, 0.16], "GunOlive"),
        _box("Heat Shield", [0, 0.04, -0.3], [0.05, 0.03, 0.22], "GunMetal"),
        _bar("Barrel", [0, 0.02, -0.42], 0.36, 0.022),
        _bar("Flash Hider", [0, 0.02, -0.62], 0.05, 0.028),
        _box("Carry Handle", [0, 0.1, -0.2], [0.015, 0.02, 0.1], "GunPolymer"),
        _box("Pistol Grip", [0, -0.05, 0.1], [0.034, 0.09, 0.04], "GunPolymer", [-20, 0, 0]),
        _box("Stock", [0, 0.0, 0.32], [0.045, 0.09, 0.26], "GunPolymer", [-4, 0, 0]),
        _box("Belt", [-0.04, 0.05, 0.02], [0.03, 0.012, 0.06], "GunTan"),
        # The bipod, folded down under the barrel's front end.
        _box("Bipod Left", [-0.03, -0.07, -0.5], [0.01, 0.18, 0.01], "GunMetal", [0, 0, 18]),
        _box("Bipod Right", [0.03, -0.07, -0.5], [0.01, 0.18, 0.01], "GunMetal", [0, 0, -18]),
        _box("Bipod Yoke", [0, 0.0, -0.5], [0.05, 0.02, 0.02], "GunMetal"),
    ], [
        ("Slide", [0, 0.08679214, 0.01276121], [
            _box("Charging Handle", [0.04, -0.05, -0.02], [0.02, 0.012, 0.03], "GunMetal"),
        ]),
        ("Box Magazine", [0.0414458, 0.007955669, 0.04135257], [
            _box("Box", [-0.02, -0.06, -0.06], [0.07, 0.1, 0.1], "GunOlive"),
            _box("Strap", [-0.02, -0.06, -0.06], [0.072, 0.102, 0.01], "GunPolymer"),
        ]),
    ]),
    "Uzi": ([
        _box("Receiver", [0, 0.02, -0.04], [0.045, 0.05, 0.24], "GunMetal"),
        _bar("Barrel", [0, 0.02, -0.2], 0.08, 0.018),
        _box("Grip", [0, -0.06, 0.0], [0.034, 0.12, 0.045], "GunPolymer"),
        _box("Trigger Guard", [0, -0.01, -0.05], [0.01, 0.006, 0.06], "GunMetal"),
        _box("Folded Stock", [0, 0.0, 0.1], [0.05, 0.01, 0.1], "GunMetal"),
        _box("Front Sight", [0, 0.05, -0.15], [0.006, 0.012, 0.006], "GunMetal"),
        _box("Rear Sight", [0, 0.05, 0.06], [0.016, 0.012, 0.006], "GunMetal"),
    ], [
        ("Bolt", [0, 0.02503935, 0.01656897], [
            _box("Cocking Knob", [0, 0.025, -0.02], [0.012, 0.012, 0.016], "GunPolymer"),
        ]),
        ("Magazine", [-0.002602611, 0.008572211, 0.01798451], [
            _box("Body", [0.0026, -0.12, -0.018], [0.024, 0.13, 0.03], "GunMetal"),
        ]),
    ]),
    "RPG7": ([
        _bar("Tube", [0, 0.0, 0.0], 0.95, 0.045, "GunOlive"),
        _bar("Blast Cone", [0, 0.0, 0.52], 0.12, 0.07, "GunMetal"),
        _bar("Heat Guard", [0, 0.0, -0.05], 0.28, 0.055, "GunWood"),
        _box("Grip", [0, -0.07, -0.08], [0.03, 0.1, 0.035], "GunWood", [-12, 0, 0]),
        _box("Rear Grip", [0, -0.07, 0.08], [0.03, 0.09, 0.035], "GunWood", [-12, 0, 0]),
        _box("Optic", [-0.04, 0.05, -0.05], [0.025, 0.035, 0.12], "GunMetal"),
        _box("Front Sight", [0, 0.04, -0.4], [0.006, 0.03, 0.006], "GunMetal"),
    ], [
        ("rocketForShot Warhead", [0, 0.0, -0.5], [
            ("Cone", "sphere", [0, 0, -0.09], [0.085, 0.085, 0.22], "GunTan", None),
            _bar("Neck", [0, 0, 0.04], 0.08, 0.03, "GunOlive"),
        ]),
    ]),
}


def _part(name, pos, shapes):
    return obj(name, pos=pos, children=[visual(*shape[:5], rot=shape[5]) for shape in shapes])


def gun_model(name, pos=(0, 0, 0), rot=None, active=True, scale_up=1.0, comps=None, extra=None, object_name=None):
    """Gun `name`'s model as one object (named `object_name`, or as the gun); the shop's stand shows
    the same models, scaled up."""
    fixed, moving = MODELS[name]
    children = [visual(*shape[:5], rot=shape[5]) for shape in fixed]
    children += [_part(*part) for part in moving]
    return obj(object_name or name, pos=list(pos), rot=rot, scale=[scale_up] * 3 if scale_up != 1.0 else None,
               active=active, comps=comps, children=children + (extra or []))


# ---- The held guns of the game world -------------------------------------------------------------

GUNS_PATH = "thePlayer/Main Camera/Guns"
EFFECTS = "Gun Effects"
ROCKET = "rocketForShot"
# How each gun is held, by its object name: where it sits in front of the camera (x right, y up,
# z ahead) [m]; its muzzle in the model's own coordinates (the muzzle points along -z); its kick,
# turn (deg; x as is, y and z spread) and push (m; x, y spread, z as is); the part of its model
# that its reload animator moves; and whether it throws pellets from a Barrel Exit.
Held = namedtuple("Held", "hold muzzle kick reload_part pellets", defaults=(None, False))
HELD = {
    "Glock-17": Held((0.17, -0.16, 0.55), [0, 0.02, -0.17], ([4, 1.5, 1], [0.004, 0.004, 0.05]), "Magazine"),
    "AK-74": Held((0.15, -0.16, 0.5), [0, 0.01, -0.65], ([2, 1, 0.5], [0.003, 0.003, 0.03]), "Magazine"),
    "Benelli-M4": Held((0.15, -0.16, 0.52), [0, 0.02, -0.67], ([6, 2, 1], [0.006, 0.006, 0.08]), "Pump",
                       pellets=True),
    "M4": Held((0.15, -0.16, 0.5), [0, 0.02, -0.58], ([1.6, 0.8, 0.4], [0.003, 0.003, 0.025]), "Magazine"),
    "M249": Held((0.16, -0.17, 0.52), [0, 0.02, -0.65], ([1.2, 1, 0.4], [0.004, 0.004, 0.02]), "Box Magazine"),
    "Uzi": Held((0.16, -0.15, 0.5), [0, 0.02, -0.25], ([1.8, 1.2, 0.6], [0.003, 0.003, 0.02]), "Magazine"),
    "RPG7": Held((0.18, -0.13, 0.45), [0, 0, -0.5], ([8, 2, 1], [0.01, 0.01, 0.12])),
}
# The fields of each reload animator: the moved part, and its sounds (out, in).
RELOAD_FIELDS = {"M1911Loadbulls": ("magazin", "magazinOut", "magazinIn"),
                 "AK74_M4_8loadBulls": ("mag", "magOut", "magIn"),
                 "shotGunLoadBennelli": ("pump", "pumpOut", "pumpIn"),
                 "M249LoadBulls": ("magazin", "magazinOut", "magazinIn"),
                 "UziLoadBulls": ("magazin", "magazinOut", "magazinIn")}
# The fields of each per-shot animator: the moved part's field and object, and its two sounds.
PER_SHOT_FIELDS = {"M1911_M249MoveSlide": ("slide", "Slide", "slideBack", "slideForward"),
                   "UziMoveBolt": ("bolt", "Bolt", "boltBack", "boltForward")}


def _sound(name, clip, volume=0.8):
    """One of the player's own gun sounds: heard alike everywhere, and only when the gun plays it
    (on awake the active gun's would sound a shot as the world loads)."""
    return obj(name, comps=[comp("AudioSource", clip=clip, volume=volume, playOnAwake=False)])


def _flash(name="Muzzle Flash"):
    return obj(name, rot=[0, 180, 0], comps=[comp(
        "ParticleSystem", duration=0.06, looping=False, playOnAwake=False, startLifetime=0.05, startSpeed=1.5,
        startSize=0.12, startColor=[1, 0.85, 0.45, 1], endColor=[1, 0.45, 0.1, 0], burstCount=8, emissionRate=0,
        spreadAngle=30, additive=True, randomSeed=SPARK_SEED)])


def _reload_parts(gun, path):
    kind = gun.reload_animator
    part_field, out_field, in_field = RELOAD_FIELDS[kind]
    part = HELD[gun.object_name].reload_part
    pump = kind == "shotGunLoadBennelli"
    fields = {part_field: f"{path}/Model/{part}", out_field: f"{path}/Reload Out", in_field: f"{path}/Reload In"}
    if kind == "AK74_M4_8loadBulls":
        fields["magLoad"] = f"{path}/Charge"
    comps = [comp(kind, **fields)]
    sounds = [_sound("Reload Out", "pump" if pump else "mag_out"), _sound("Reload In", "pump" if pump else "mag_in")]
    if kind == "AK74_M4_8loadBulls":
        sounds.append(_sound("Charge", "bolt"))
    return comps, sounds


def _per_shot_parts(gun, path):
    if not gun.per_shot_animator:
        return [], False
    part_field, part, back_field, forward_field = PER_SHOT_FIELDS[gun.per_shot_animator]
    return [comp(gun.per_shot_animator, **{part_field: f"{path}/Model/{part}", back_field: f"{path}/Bolt Back",
                                           forward_field: f"{path}/Bolt Forward"})], True


def held_gun(gun):
    name = gun.object_name
    held = HELD[name]
    path = f"{GUNS_PATH}/{name}"
    turn, push = held.kick
    comps = [comp("recoilGun", RecoilPositionTranform=f"{path}/Model", RecoilRotationTranform=f"{path}/Model",
                  PositionDampTime=12, RotationDampTime=14, Recoil1=9, Recoil3=10,
                  RecoilRotation=turn, RecoilKickBack=push)]
    children = [_sound("Shot Sound", gun.shot_clip, 0.9)]
    # The Fire Point faces the model's +z, back at the player; what leaves the muzzle is turned
    # to face out of it, as the flash is, and the shotgun's pellets leave from its Barrel Exit.
    out = [obj("Barrel Exit", rot=[0, 180, 0])] if held.pellets else []
    extra = [obj("Fire Point", pos=held.muzzle, children=[_flash()] + out)]
    if gun.kind == ROCKET_LAUNCHER:
        comps.insert(0, comp(gun.model, shotAudio=f"{path}/Shot Sound", impactEffects=f"{EFFECTS}/Impact",
                             shotRocket=ROCKET, animationRocket=f"{path}/Model/rocketForShot Warhead"))
        return obj(name, pos=held.hold, rot=[0, 180, 0], active=False, comps=comps,
                   children=[gun_model(name, extra=extra, object_name="Model"), *children])
    comps.insert(0, comp(gun.model, shotAudio=f"{path}/Shot Sound", impactEffects=f"{EFFECTS}/Impact",
                         muzzleFlash=f"{path}/Model/Fire Point/Muzzle Flash"))
    reload_comps, reload_sounds = _reload_parts(gun, path)
    shot_comps, has_bolt = _per_shot_parts(gun, path)
    comps += reload_comps + shot_comps
    children += reload_sounds
    if has_bolt:
        children += [_sound("Bolt Back", "bolt", 0.4), _sound("Bolt Forward", "bolt", 0.4)]
    if held.pellets:
        comps.append(comp("shotGunBullet", spreadAngle=6, pelletFireVel=60, pellet=f"{EFFECTS}/Pellet",
                          BarrelExit=f"{path}/Model/Fire Point/Barrel Exit"))
    return obj(name, pos=held.hold, rot=[0, 180, 0], active=False, comps=comps,
               children=[gun_model(name, extra=extra, object_name="Model"), *children])


def held_guns():
    """Held in front of the camera, lower right; the gun buttons show one of them at a time."""
    for gun in GUNS:
        yield held_gun(gun)


def _burst(name, color, size, count, speed, lifetime, active=False, pos=None, extra=None, children=None, play=True):
    return obj(name, pos=pos, active=active, comps=[comp(
        "ParticleSystem", duration=0.3, looping=False, playOnAwake=play, startLifetime=lifetime,
        startSpeed=speed, startSize=size, startColor=color, endColor=color[:3] + [0], burstCount=count,
        emissionRate=0, spreadAngle=40, gravity=0.5, randomSeed=SPARK_SEED)] + (extra or []), children=children)


def effects():
    """Templates the guns copy: blood on an enemy, impacts, pellets and their marks."""
    hole = obj("Bullet Hole", active=False, comps=[
        comp("MeshRenderer", mesh="quad", material="BulletHole", castShadows=False),
        comp("DestroyAfterTimeParticle", timeToDestroy=8)], scale=[0.06, 0.06, 0.06])
    # A pellet flies 120 m/s (the shotgun's 60 N push over one 0.02 s physics tick on 0.01 kg),
    # 2.4 m a tick. Its mark ray looks PELLET_REACH ahead, two ticks' flight and some, so it marks
    # what it reaches and goes there; with a longer ray it would mark from afar and go at once,
    # never seen in flight. It lives 0.1 s when it hits nothing: marks reach about 18 m. It is
    # drawn as a bright dot a little larger than a real pellet, so the fan is seen.
    pellet = obj("Pellet", active=False, layer=2, comps=[
        comp("Rigidbody", mass=0.01, useGravity=False),
        comp("SphereCollider", radius=0.01, isTrigger=True),
        comp("BulletScript", maxDistance=PELLET_REACH, decalHitWall=f"{EFFECTS}/Bullet Hole",
             floatInfrontOfWall=0.01, bloodEffect=f"{EFFECTS}/Blood", ignoreLayer=(1 << 2) | (1 << 10))],
        children=[visual("Pellet Shape", "sphere", [0, 0, 0], [0.025, 0.025, 0.025], "Pellet", shadows=False)])
    # The blood template stays active (the guns find it by its marker), far below the map, and
    # silent: a gun plays each copy it leaves on a hit enemy.
    blood = _burst("Blood", [0.55, 0.02, 0.02, 1], 0.12, 14, 2.5, 0.45, active=True, pos=[0, -80, 0], play=False, extra=[
        comp("imBloodEffect"), {"type": "DestroyAfterTimeParticle", "enabled": False, "timeToDestroy": 1}])
    impact = _burst("Impact", [0.75, 0.7, 0.6, 1], 0.06, 10, 3, 0.3)
    return obj(EFFECTS, children=[blood, impact, pellet, hole])


def rocket():
    """The flying rocket's template: copied and switched on by the launcher at each shot."""
    explosion = _burst("rocketForShot Explosion", [1, 0.55, 0.15, 1], 1.6, 60, 7, 0.9, children=[
        obj("rocketForShot Blast Light", comps=[comp("Light", lightType="point", color=[1, 0.6, 0.25], intensity=4,
                                                     range=14)])])
    return obj(ROCKET, active=False, comps=[
        comp("Rigidbody", mass=1, isKinematic=True, useGravity=False, collisionDetectionMode="continuous"),
        comp("SphereCollider", radius=0.08),
        comp("rocketScript", FirePoint=f"{GUNS_PATH}/RPG7/Model/Fire Point", muzzleFlash=f"{ROCKET}/{ROCKET} Explosion",
             ExplosionPoint=f"{ROCKET}/Explosion Point", Explosen=f"{ROCKET}/{ROCKET} Blast Sound",
             beforeExplosen=f"{ROCKET}/{ROCKET} Flight Sound"),
    ], children=[
        # It flies along its -z axis, nose first; the look-ahead looks that way.
        visual(f"{ROCKET} Cone", "sphere", [0, 0, -0.09], [0.085, 0.085, 0.22], "GunTan"),
        visual(f"{ROCKET} Body", "cylinder", [0, 0, 0.06], [0.04, 0.08, 0.04], "GunOlive", rot=_Z),
        visual(f"{ROCKET} Fins", "box", [0, 0, 0.15], [0.09, 0.09, 0.02], "GunMetal"),
        obj("Explosion Point", pos=[0, 0, -0.2], rot=[0, 180, 0]),
        explosion,
        obj(f"{ROCKET} Blast Sound", comps=[placed_sound("explosion", 10, 150, volume=1.0, playOnAwake=False)]),
        obj(f"{ROCKET} Flight Sound", comps=[placed_sound("rocket_flight", 3, 40, volume=0.6, loop=True,
                                                          playOnAwake=False)]),
    ])


def objects():
    return [effects(), rocket()]


def gun_controller():
    """The single-component controller, kept switched off beside the held guns: it reads the same
    fire button as the gun models, so switched on it would fire a second gun with every press."""
    sounds = {field: f"{GUNS_PATH}/{GUNS[i].object_name}/Shot Sound"
              for i, field in enumerate(["M1911", "AK74", "Bennelli_M4", "M4_8", "M249", "Uzi"])}
    return obj("Gun Controller", active=False, comps=[comp("GunScriptNew", impactEffects=f"{EFFECTS}/Impact",
                                                           sensitivity=1.0, **sounds)])
