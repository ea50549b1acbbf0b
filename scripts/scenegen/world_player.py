"""The player's body, camera rig, guns and minimap camera in the game world."""
from build import comp, obj, visual
import guns
from gun_table import GUNS

SPAWN = [-35.0, 1.6, -300.0]  # on a cross street, looking north along it
PLAYER_MASS = 2.5  # [kg] a 700 N push over one 0.02 s tick lifts it 5.6 m/s: a 1.6 m jump


def player():
    return obj("thePlayer", pos=SPAWN, tag="Player", comps=[
        comp("Rigidbody", mass=PLAYER_MASS, drag=0.2, angularDrag=4.0),
        comp("SphereCollider", radius=0.5),
        comp("Controllers", cameraRotation="CameraRig", dieManu="HUD/DieMenu", playerRigidBody="thePlayer",
             gunsArray=[f"{guns.GUNS_PATH}/{gun.object_name}" for gun in GUNS],
             healthBar00="HUD/Bars/HealthBar", shieldBar01="HUD/Bars/ShieldBar",
             backGroundAudio="thePlayer/Background Music", jumpAudio="thePlayer/Jump Sound",
             materialsSkins=[f"Skin{i}" for i in range(9)]),
        # C (the crouch button) lowers the view to 0.6 m over the ground and shrinks the 1 m ball to 0.6 m.
        comp("PlayerCrouch", body="thePlayer", hitBox="thePlayer/thePlayerBox", view="thePlayer/Main Camera",
             crouchedRadius=0.3, crouchedViewHeight=0.3, crouchedPace=0.5),
        # The view's kick on each shot: it turns the camera and springs back.
        comp("recoilGun", RecoilRotationTranform="thePlayer/Main Camera", RotationDampTime=10, Recoil1=8,
             RecoilRotation=[1.2, 0.6, 0.3]),
    ], children=[
        obj("thePlayerBox", comps=[comp("BoxCollider", size=[0.5, 0.9, 0.5])]),
        obj("Main Camera", pos=[0, 0.6, 0], comps=[
            comp("Camera", fieldOfView=62, nearClip=0.08, farClip=650, depth=0, clearFlags="sky"),
            # Jolted by rocket launches and blasts; the view's recoil levels it on the next tick.
            comp("CameraShake", shakeCount=0.25, shakeAmount=0.7),
            comp("AudioListener"),
        ], children=[obj("Guns", children=list(guns.held_guns())), guns.gun_controller()]),
        obj("Background Music", comps=[comp("AudioSource", clip="music_game", loop=True, volume=0.35)]),
        obj("Jump Sound", comps=[comp("AudioSource", clip="jump", volume=0.8)]),
        obj("Footsteps", comps=[comp("AudioSource", clip="footsteps", loop=True, volume=0.6)]),
    ])


def camera_rig():
    # Holds the look angles the look area sets; the body copies its pitch and yaw.
    return obj("CameraRig", pos=SPAWN, comps=[comp("TouchFieldController")])


def minimap_camera():
    return obj("MiniMap Camera", pos=[SPAWN[0], SPAWN[1] + 48, SPAWN[2]], rot=[90, 0, 0], comps=[
        # The map below is drawn once; the enemies, cars and pick-ups over it each frame.
        comp("Camera", orthographic=True, orthographicSize=55, nearClip=1, farClip=200, depth=-10,
             clearFlags="solidColor", backgroundColor=[0.2, 0.3, 0.2, 1], targetTexture="MiniMap",
             drawStaticOnce=True),
        comp("MiniMapCamera", player="thePlayer"),
    ])


def objects():
    return [camera_rig(), player(), minimap_camera()]
