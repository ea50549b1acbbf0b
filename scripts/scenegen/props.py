"""Cars, pick-up templates and gun models shared by the scenes."""
from build import comp, obj, placed_sound, solid, visual
from hud_paths import CAR_CANVAS, ON_FOOT_CONTROLS

CAR_MATERIALS = {
    "CarRed": {"color": [0.78, 0.1, 0.08], "specular": 0.8, "shininess": 48},
    "CarBlue": {"color": [0.1, 0.3, 0.8], "specular": 0.8, "shininess": 48},
    "CarYellow": {"color": [0.95, 0.75, 0.1], "specular": 0.8, "shininess": 48},
    "CarGreen": {"color": [0.12, 0.55, 0.25], "specular": 0.8, "shininess": 48},
    "CarSilver": {"color": [0.7, 0.72, 0.75], "specular": 0.9, "shininess": 64},
    "CarGlass": {"color": [0.15, 0.2, 0.28], "specular": 1.0, "shininess": 96},
    "Tyre": {"color": [0.08, 0.08, 0.08]},
    "Chrome": {"color": [0.8, 0.8, 0.85], "specular": 1.0, "shininess": 80},
    "HeadLight": {"color": [1, 1, 0.85], "emission": [0.8, 0.8, 0.6]},
    "TailLight": {"color": [0.8, 0.05, 0.05], "emission": [0.5, 0.0, 0.0]},
}

PICKUP_MATERIALS = {
    "HealthPickup": {"color": [0.95, 0.15, 0.2], "emission": [0.35, 0.02, 0.04]},
    "HealthCross": {"color": [1, 1, 1], "emission": [0.4, 0.4, 0.4]},
    "ShieldPickup": {"color": [0.15, 0.55, 1.0], "emission": [0.05, 0.2, 0.45]},
    "CoinPickup": {"color": [1.0, 0.8, 0.15], "specular": 1.0, "shininess": 64, "emission": [0.35, 0.25, 0.0]},
    "SparkleEffect": {"color": [1, 1, 0.7], "unlit": True},
}

GUN_MATERIALS = {
    "GunMetal": {"color": [0.2, 0.21, 0.23], "specular": 0.7, "shininess": 40},
    "GunWood": {"color": [0.45, 0.27, 0.12], "texture": "stripes", "textureScale": [1, 5]},
    "GunPolymer": {"color": [0.12, 0.12, 0.12], "specular": 0.3},
    "GunOlive": {"color": [0.33, 0.36, 0.22]},
    "GunTan": {"color": [0.62, 0.52, 0.36]},
    # Skins, by skin number (0 the plain finish).
    "Skin0": {"color": [0.22, 0.22, 0.24], "specular": 0.6},
    "Skin1": {"color": [0.5, 0.55, 0.35], "texture": "camo", "textureScale": [2, 2]},
    "Skin2": {"color": [0.75, 0.7, 0.6], "texture": "camo", "textureScale": [2, 2]},
    "Skin3": {"color": [0.85, 0.65, 0.15], "specular": 1.0, "shininess": 90},
    "Skin4": {"color": [0.7, 0.1, 0.12], "texture": "stripes", "textureScale": [2, 2]},
    "Skin5": {"color": [0.2, 0.4, 0.9], "texture": "checker", "textureScale": [4, 4]},
    "Skin6": {"color": [0.9, 0.9, 0.95], "texture": "noise", "specular": 0.9},
    "Skin7": {"color": [0.35, 0.1, 0.5], "texture": "stripes", "textureScale": [3, 1]},
    "Skin8": {"color": [0.1, 0.75, 0.55], "texture": "camo", "textureScale": [3, 3]},
}
SKINS = [f"Skin{i}" for i in range(9)]


def car_body(paint):
    """The car's visible parts, its length along z (forward), 4.4 m long and 1.9 m wide."""
    parts = [
        visual("Body", "box", [0, 0.75, 0], [1.9, 0.7, 4.4], paint),
        visual("Cabin", "box", [0, 1.35, -0.2], [1.7, 0.6, 2.2], "CarGlass"),
        visual("Roof", "box", [0, 1.68, -0.2], [1.72, 0.06, 2.0], paint),
        visual("Bumper Front", "box", [0, 0.5, 2.22], [1.92, 0.25, 0.12], "Chrome"),
        visual("Bumper Back", "box", [0, 0.5, -2.22], [1.92, 0.25, 0.12], "Chrome"),
        visual("Head Light L", "box", [-0.65, 0.8, 2.21], [0.35, 0.18, 0.04], "HeadLight", shadows=False),
        visual("Head Light R", "box", [0.65, 0.8, 2.21], [0.35, 0.18, 0.04], "HeadLight", shadows=False),
        visual("Tail Light L", "box", [-0.7, 0.8, -2.21], [0.3, 0.15, 0.04], "TailLight", shadows=False),
        visual("Tail Light R", "box", [0.7, 0.8, -2.21], [0.3, 0.15, 0.04], "TailLight", shadows=False),
    ]
    return parts


WHEEL_POSITIONS = {"Wheel FL": [-0.85, 0.4, 1.4], "Wheel FR": [0.85, 0.4, 1.4],
                   "Wheel RL": [-0.85, 0.4, -1.4], "Wheel RR": [0.85, 0.4, -1.4]}


def wheels():
    return [visual(name, "cylinder", pos, [0.8, 0.3, 0.8], "Tyre", rot=[0, 0, 90])
            for name, pos in WHEEL_POSITIONS.items()]


def pickup_template(kind):
    """An inactive item template; copies keep the name's kind as a prefix."""
    mats = {"Health": "HealthPickup", "Shield": "ShieldPickup", "Coin": "CoinPickup"}
    if kind == "Health":
        shape = [visual("Cross V", "box", [0, 0, 0], [0.35, 1.0, 0.35], "HealthCross", shadows=False),
                 visual("Cross H", "box", [0, 0, 0], [1.0, 0.35, 0.35], "HealthCross", shadows=False),
                 visual("Case", "box", [0, 0, 0], [0.9, 0.9, 0.3], mats[kind])]
    elif kind == "Shield":
        shape = [visual("Shield", "sphere", [0, 0, 0], [1.0, 1.2, 0.35], mats[kind]),
                 visual("Rim", "cylinder", [0, 0, 0], [1.1, 0.1, 1.1], "Chrome", rot=[90, 0, 0])]
    else:
        shape = [visual("Coin", "cylinder", [0, 0, 0], [1.0, 0.12, 1.0], mats[kind], rot=[90, 0, 0])]
    return shape


def car(name, pos, yaw, paint):
    """A drivable car; its root name begins with "Car" (how the game tells cars apart)."""
    wheel_objs = wheels()
    driving = [
        # Behind and above the car, looking down at it a little; shown only while it is driven.
        obj("Car Camera", pos=[0, 3.4, -8.5], rot=[12, 0, 0], active=False, comps=[
            comp("Camera", fieldOfView=62, nearClip=0.1, farClip=650, depth=0, clearFlags="sky"),
            comp("AudioListener")]),
        obj("Driving", active=False,
            comps=[comp("carUpdateScript", m_Car=name, speedometer=f"{CAR_CANVAS}/Speedometer")]),
        obj("Crash Sound", comps=[placed_sound("car_crash", 10, 60, volume=0.9, playOnAwake=False)]),
    ]
    return obj(name, pos=pos, rot=[0, yaw, 0], tag="Car", comps=[
        # The car camera rides on the car: it shows the pose between ticks, so the view moves smoothly.
        comp("Rigidbody", mass=1200, drag=0.05, angularDrag=0.5, interpolation="interpolate"),
        comp("BoxCollider", size=[1.9, 1.1, 4.4], center=[0, 0.95, 0]),
        comp("CarController", wheelFrontLeft=f"{name}/Wheel FL", wheelFrontRight=f"{name}/Wheel FR",
             wheelRearLeft=f"{name}/Wheel RL", wheelRearRight=f"{name}/Wheel RR",
             wheelRadius=0.4),
        # Full as far as the car camera rides behind; CarAudio starts it for the driven car.
        placed_sound("car_motor", 9, 30, loop=True, volume=0.5, playOnAwake=False),
        comp("CarAudio"),
        comp("CarUserControl", thePlayer="thePlayer", mainObjectsCanvas=ON_FOOT_CONTROLS, carCanvas=CAR_CANVAS,
             mainCamera="thePlayer/Main Camera", carCamera=f"{name}/Car Camera", playerRigidBody="thePlayer",
             carCrashEnemy=f"{name}/Crash Sound", carupdateScript=f"{name}/Driving", carAudio=name),
    ], children=car_body(paint) + wheel_objs + driving)
