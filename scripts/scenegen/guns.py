"""The seven gun models, built from boxes and cylinders; length along z (forward)."""
from build import comp, obj, visual

# By gun index: shown name, object name.
NAMES = ["Glock-17", "AK-74", "Benelli-M4", "M4", "M249", "Uzi", "RPG7"]
OBJECT_NAMES = NAMES

# Parts: (name, mesh, position, scale, material, rotation); the receiver is the root's own shape.
_BARREL = [90, 0, 0]
MODELS = {
    "Glock-17": ([0.05, 0.07, 0.2], "GunPolymer", [
        ("Grip", "box", [0, -0.4, -0.3], [0.9, 1.6, 0.35], "GunPolymer", [15, 0, 0]),
        ("Slide", "box", [0, 0.35, 0.02], [1.05, 0.45, 1.05], "GunMetal", None),
        ("Magazine", "box", [0, -0.9, -0.33], [0.75, 0.5, 0.28], "GunMetal", [15, 0, 0]),
    ]),
    "AK-74": ([0.06, 0.1, 0.55], "GunWood", [
        ("Barrel", "cylinder", [0, 0.15, 0.75], [0.3, 0.5, 0.3], "GunMetal", _BARREL),
        ("Stock", "box", [0, -0.1, -0.75], [0.8, 0.9, 0.6], "GunWood", None),
        ("Magazine", "box", [0, -0.9, 0.15], [0.7, 1.2, 0.22], "GunMetal", [-20, 0, 0]),
        ("Slide", "box", [0.35, 0.25, 0.1], [0.3, 0.25, 0.3], "GunMetal", None),
    ]),
    "Benelli-M4": ([0.06, 0.1, 0.6], "GunPolymer", [
        ("Barrel", "cylinder", [0, 0.2, 0.75], [0.35, 0.5, 0.35], "GunMetal", _BARREL),
        ("Tube", "cylinder", [0, -0.2, 0.6], [0.3, 0.35, 0.3], "GunMetal", _BARREL),
        ("Stock", "box", [0, -0.2, -0.75], [0.7, 1.0, 0.6], "GunPolymer", None),
        ("Pump", "box", [0, -0.25, 0.35], [1.1, 0.5, 0.25], "GunPolymer", None),
    ]),
    "M4": ([0.06, 0.1, 0.5], "GunTan", [
        ("Barrel", "cylinder", [0, 0.1, 0.8], [0.25, 0.5, 0.25], "GunMetal", _BARREL),
        ("Stock", "box", [0, -0.1, -0.8], [0.7, 0.8, 0.5], "GunTan", None),
        ("Magazine", "box", [0, -0.9, 0.1], [0.65, 1.1, 0.2], "GunMetal", [-8, 0, 0]),
        ("Sight", "box", [0, 0.65, 0], [0.5, 0.35, 0.35], "GunPolymer", None),
        ("Slide", "box", [0.35, 0.25, 0.05], [0.3, 0.25, 0.3], "GunMetal", None),
    ]),
    "M249": ([0.09, 0.12, 0.6], "GunOlive", [
        ("Barrel", "cylinder", [0, 0.1, 0.85], [0.3, 0.55, 0.3], "GunMetal", _BARREL),
        ("Stock", "box", [0, -0.15, -0.8], [0.7, 0.9, 0.5], "GunOlive", None),
        ("Box Magazine", "box", [0, -0.7, 0.1], [0.9, 0.8, 0.4], "GunOlive", None),
        ("Bipod", "box", [0, -0.45, 0.7], [0.2, 0.8, 0.1], "GunMetal", None),
    ]),
    "Uzi": ([0.06, 0.09, 0.32], "GunMetal", [
        ("Barrel", "cylinder", [0, 0.1, 0.6], [0.3, 0.3, 0.3], "GunMetal", _BARREL),
        ("Grip", "box", [0, -0.8, 0.05], [0.8, 1.4, 0.3], "GunPolymer", None),
        ("Magazine", "box", [0, -1.7, 0.05], [0.6, 0.8, 0.25], "GunMetal", None),
        ("Slide", "box", [0, 0.55, -0.1], [0.6, 0.2, 0.4], "GunMetal", None),
    ]),
    "RPG7": ([0.09, 0.09, 0.9], "GunOlive", [
        ("Tube", "cylinder", [0, 0, 0], [1.0, 0.55, 1.0], "GunOlive", _BARREL),
        ("Grip", "box", [0, -0.8, 0.05], [0.5, 1.2, 0.15], "GunWood", None),
        ("rocketForShot Head", "sphere", [0, 0, 0.62], [1.3, 1.3, 0.3], "GunTan", None),
        ("Sight", "box", [0, 0.7, 0.1], [0.3, 0.5, 0.1], "GunMetal", None),
    ]),
}


def gun_model(name, pos=(0, 0, 0), rot=None, active=True, scale_up=1.0):
    size, material, parts = MODELS[name]
    children = [visual(p, mesh, ppos, pscale, pmat, rot=prot) for p, mesh, ppos, pscale, pmat, prot in parts]
    s = [v * scale_up for v in size]
    return obj(name, pos=list(pos), rot=rot, scale=s, active=active,
               comps=[comp("MeshRenderer", mesh="box", material=material)], children=children)


def held_guns():
    """Held in front of the camera, lower right; only gun 0 shows at the start of a game."""
    return [gun_model(n, pos=(0.2, -0.17, 0.5), active=False, scale_up=0.8) for n in NAMES]
