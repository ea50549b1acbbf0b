"""The game world's HUD: controls, counters, bars, minimap, banners and the menus."""
from build import comp, obj
import guns
import world_map
from gun_table import GUNS
from hud_paths import CAR_CANVAS, HUD
from ui import (ACCENT, BLUE, BUTTON, CLEAR, GREEN, PANEL, RED, WHITE, button, call, canvas, element,
                image, label, round_button, stretch, text)

# The on-screen controls the keyboard and the game controller both work, by field name.
SHARED_BINDINGS = dict(
    movementStick=f"{HUD}/MoveStick", lookArea=f"{HUD}/TouchField",
    fireButtons=[f"{HUD}/FireButton"], jumpButtons=[f"{HUD}/JumpButton"],
    reloadButtons=[f"{HUD}/ReloadButton"], crouchButtons=[f"{HUD}/CrouchButton"], pickupButtons=[f"{HUD}/PickupButton"],
    carButtons=[f"{HUD}/EnterCarButton", f"{HUD}/CarCanvas/ExitCar"],
    pauseButtons=[f"{HUD}/PauseMenu/Resume", f"{HUD}/TouchField/PauseButton"],
    forwardButtons=[f"{HUD}/CarCanvas/Gas"], backButtons=[f"{HUD}/CarCanvas/Brake"],
    leftButtons=[f"{HUD}/CarCanvas/SteerLeft"], rightButtons=[f"{HUD}/CarCanvas/SteerRight"])
GUN_BUTTONS = [f"{HUD}/ChangeGun/Gun {i + 1}" for i in range(len(GUNS))]


def controls():
    stick = element("MoveStick", (0, 0), (230, 230), (300, 300), [
        image([1, 1, 1, 0.18], "circle"),
        comp("Joystick", walk="thePlayer/Footsteps"),
    ], children=[element("Handle", (0.5, 0.5), (0, 0), (130, 130), [image([1, 1, 1, 0.55], "circle")])])
    fire_stick = element("FireStick", (1, 0), (-520, 170), (200, 200), [
        image([1, 0.4, 0.3, 0.15], "circle"), comp("ShotingJoyStick"),
    ], children=[element("Handle", (0.5, 0.5), (0, 0), (90, 90), [image([1, 0.45, 0.35, 0.5], "circle")])])
    return [
        # The look area sits below the buttons: everything after it is on top. The pause button
        # lives on it, so that it goes wherever the look area goes (a pause, death): it stays at
        # the top centre of the screen, which is 0.15 / 0.65 of the way across the look area.
        element("TouchField", (0.35, 0), (0, 0), (0, 0), [image(CLEAR), comp("TouchField")],
                pivot=(0.5, 0.5), anchor_max=(1, 1), children=[
                    button("PauseButton", "II", (0.15 / 0.65, 1), (0, -60), (100, 80),
                           [call(HUD, "PauseMenuByMe", "pause")])]),
        stick,
        fire_stick,
        round_button("FireButton", "FIRE", (1, 0), (-210, 230), 230, [comp("shotButton")], color=[0.8, 0.2, 0.15, 0.6]),
        round_button("JumpButton", "JUMP", (1, 0), (-100, 450), 140, [comp("jumpButton")], color=[0.2, 0.25, 0.35, 0.6]),
        round_button("ReloadButton", "R", (1, 0), (-340, 430), 120, [comp("ReloadButton")], color=[0.2, 0.25, 0.35, 0.6]),
        round_button("CrouchButton", "C", (1, 0), (-90, 610), 110, [comp("crouchButton")], color=[0.2, 0.25, 0.35, 0.6]),
        round_button("PickupButton", "E", (1, 0), (-250, 590), 110, [comp("pickupButton")], color=[0.2, 0.25, 0.35, 0.6]),
        button("EnterCarButton", "ENTER CAR", (0.5, 0), (0, 180), (260, 90),
               [call(f"{HUD}/EnterCarButton", "EnterCarButton", "press")],
               extra=[comp("EnterCarButton", thePlayer="thePlayer",
                           allCarInGame=[name for name, *_ in world_map.CARS])]),
    ]


def counters():
    return element("Counters", (0, 1), (30, -30), (520, 130), pivot=(0, 1), children=[
        element("Coin Icon", (0, 1), (30, -30), (52, 52), [image(ACCENT, "circle", raycast=False)]),
        label("CoinsCounter", "0", (0, 1), (75, -30), (200, 56), 44, ACCENT, "left", True, pivot=(0, 0.5)),
        element("Skull Icon", (0, 1), (290, -30), (48, 52), [image([0.92, 0.92, 0.92, 1], "roundedRectangle",
                                                                     raycast=False, cornerRadius=16)]),
        label("SkullCounter", "0", (0, 1), (330, -30), (160, 56), 44, WHITE, "left", True, pivot=(0, 0.5)),
    ])


def bar(name, color, y):
    return element(name, (0, 1), (30, y), (420, 34), [image([0, 0, 0, 0.55], "roundedRectangle", raycast=False,
                                                            cornerRadius=10), comp("HealthBar", shadeByValue=False)],
                   pivot=(0, 1), children=[
                       element("Fill", (0, 0), (0, 0), (-8, -8), [image(color, "roundedRectangle", raycast=False,
                                                                       cornerRadius=8, fillMethod=1, fillAmount=1)],
                               pivot=(0.5, 0.5), anchor_max=(1, 1)),
                   ])


def bars():
    return element("Bars", (0, 1), (0, -170), (480, 100), pivot=(0, 1), children=[
        bar("HealthBar", [0.85, 0.2, 0.2, 1], 0), bar("ShieldBar", [0.25, 0.6, 1.0, 1], -46)])


def crosshair():
    # Its own image is the centre dot, which turns red over an enemy; the arms widen with it.
    arms = [element(f"Arm {i}", (0.5, 0.5), pos, size, [image([1, 1, 1, 0.9], raycast=False)])
            for i, (pos, size) in enumerate([((0, 22), (4, 18)), ((0, -22), (4, 18)),
                                             ((22, 0), (18, 4)), ((-22, 0), (18, 4))])]
    return element("Crosshair", (0.5, 0.5), (0, 0), (7, 7), [image([1, 1, 1, 1], "circle", raycast=False),
                                                             comp("dynamicCrosshair")], children=arms)


def ammo_counter():
    return element("AmmoCounter", (1, 0), (-420, 60), (260, 70), [text("0 / 0", 48, WHITE, "right", True),
                                                                  comp("gunBulletsCounter")])


def gun_buttons():
    """One button per gun, in gun index order; each lights its first child when its gun is shown."""
    buttons = []
    for i, name in enumerate(gun.display_name for gun in GUNS):
        # A long name takes a smaller font, so that it stays on one line of its button.
        buttons.append(button(f"Gun {i + 1}", None, (0, 0), (70 + 150 * i, 0), (140, 56), children=[
            element("Highlight", (0.5, 0), (0, 4), (120, 6), [image(ACCENT, raycast=False)], active=False),
            label("Label", f"{i + 1} {name}", size=(140, 56), font=22 if len(name) < 9 else 18, bold=True)]))
    return element("ChangeGun", (0.5, 1), (0, -110), (1050, 56), [
        comp("changeGun", guns=[f"{guns.GUNS_PATH}/{gun.object_name}" for gun in GUNS])], children=buttons)


def minimap():
    return element("MiniMap", (1, 1), (-170, -170), (280, 280), [image([0, 0, 0, 0.5], "circle", raycast=False)],
                   children=[
                       element("Map", (0.5, 0.5), (0, 0), (260, 260), [
                           comp("Image", color=WHITE, shape=2, raycastTarget=False, texture="MiniMap"),
                           comp("MouseMiniMapRotation", cameraRotation="CameraRig")]),
                       element("Player Arrow", (0.5, 0.5), (0, 0), (22, 22), [image(ACCENT, "circle", raycast=False)]),
                   ])


def banners():
    strike = element("StrikePanel", (0.5, 1), (0, -190), (420, 110), [image([0.7, 0.1, 0.05, 0.85], "roundedRectangle",
                                                                           cornerRadius=20, raycast=False)],
                     children=[label("Title", "KILL STREAK", (0.5, 0.5), (-60, 0), (260, 60), 38, WHITE, bold=True),
                               label("StrikeCount", "2", (0.5, 0.5), (140, 0), (110, 80), 64, ACCENT, bold=True)])
    level = element("LevelUpPanel", (0.5, 0.5), (0, 220), (560, 120), [image([0.1, 0.35, 0.8, 0.85], "roundedRectangle",
                                                                            cornerRadius=24, raycast=False)],
                    children=[label("Title", "LEVEL UP!", (0.5, 0.5), (0, 0), (520, 100), 66, WHITE, bold=True)])
    clock = label("SkeletonClock", "1:0", (1, 1), (-170, -345), (200, 50), 40, WHITE, bold=True)
    night = element("SkeletonTimeBanner", (0.5, 1), (0, -300), (640, 90), [image([0.1, 0.0, 0.15, 0.85],
                                                                                 "roundedRectangle", cornerRadius=20,
                                                                                 raycast=False)],
                    scale=[0, 0, 0], children=[label("Title", "SKELETON TIME!", (0.5, 0.5), (0, 0), (620, 80), 54,
                                                     [1, 0.3, 0.3, 1], bold=True)])
    return [strike, level, clock, night]


def menu_panel(name, title, buttons, active=False, extra=None, width=620, height=620, color=PANEL, title_color=WHITE):
    return element(name, (0.5, 0.5), (0, 0), (width, height), [image(color, "roundedRectangle", cornerRadius=30)]
                   + (extra or []), active=active,
                   children=[label("Title", title, (0.5, 1), (0, -70), (width - 40, 90), 64, title_color, bold=True)]
                   + buttons)


def pause_menu():
    # While paused no game control acts: the menu covers the whole screen with a clear image that takes every tap
    # outside its own buttons, so the controls it leaves shown cannot be pressed. Its panel sits in the middle.
    top = 310  # [reference px] the panel's top edge above the middle of the screen
    return stretch("PauseMenu", [image(CLEAR)], active=False, children=[
        element("Panel", (0.5, 0.5), (0, 0), (620, 2 * top), [image(PANEL, "roundedRectangle", raycast=False,
                                                                      cornerRadius=30)]),
        label("Title", "PAUSED", (0.5, 0.5), (0, top - 70), (580, 90), 64, WHITE, bold=True),
        button("Resume", "RESUME", (0.5, 0.5), (0, top - 190), (440, 90), [call(HUD, "PauseMenuByMe", "resume")],
               color=GREEN),
        button("Restart", "RESTART", (0.5, 0.5), (0, top - 300), (440, 90), [call(HUD, "PauseMenuByMe", "restart")]),
        button("Settings", "SETTINGS", (0.5, 0.5), (0, top - 410), (440, 90),
               [call(HUD, "SettingsMenu", "settingsButton")]),
        button("Lobby", "LOBBY", (0.5, 0.5), (0, top - 520), (440, 90), [call(HUD, "PauseMenuByMe", "lobby")]),
    ])


def death_menu():
    return menu_panel("DieMenu", "YOU DIED", [
        button("Restart", "RESTART", (0.5, 1), (0, -210), (440, 90), [call(HUD, "PauseMenuByMe", "restart")], color=GREEN),
        button("Lobby", "LOBBY", (0.5, 1), (0, -320), (440, 90), [call(HUD, "PauseMenuByMe", "lobby")]),
        triple_coins_offer(),
        element("KillsText", (0.5, 0), (0, 70), (560, 60), [text("0", 40, WHITE), comp(
            "RecordKillings", recordKillingsText=f"{HUD}/DieMenu/KillsText")]),
    ], color=[0.25, 0.03, 0.03, 0.9], title_color=[1, 0.4, 0.35, 1], height=760)


def triple_coins_offer():
    offer = f"{HUD}/DieMenu/X3Offer"
    return element("X3Offer", (0.5, 1), (0, -490), (560, 150), [
        image([0, 0, 0, 0.35], "roundedRectangle", cornerRadius=18),
        comp("ifYouWantX3Money", moneyTxt=f"{offer}/MoneyText", pannel=offer)], children=[
        label("MoneyText", "0 ---> 0", (0.5, 1), (0, -32), (540, 48), 36, ACCENT, bold=True),
        button("Yes", "x3 COINS (AD)", (0.5, 0), (-135, 42), (250, 64), [call(offer, "ifYouWantX3Money", "yesButton")],
               color=[0.75, 0.55, 0.1, 0.95], font=28),
        button("No", "NO THANKS", (0.5, 0), (135, 42), (250, 64), [call(offer, "ifYouWantX3Money", "noButton")], font=28),
    ])


def reward_message():
    """The triple-coins reward, scaled up by the ad component when the ad has been watched."""
    return element("RewardMessage", (0.5, 0.5), (0, 0), (720, 280), [
        image([0.1, 0.3, 0.12, 0.95], "roundedRectangle", cornerRadius=30), comp("closeMeAfter")], scale=[0, 0, 0],
        children=[
            label("Text", "", (0.5, 1), (0, -90), (680, 100), 48, WHITE, bold=True),
            button("Close", "OK", (0.5, 0), (0, 60), (220, 76), [call(f"{HUD}/RewardMessage", "closeMeAfter", "close")]),
        ])


def slider(name, y, method):
    return element(name, (0.5, 1), (-40, y), (420, 40), [image([0, 0, 0, 0.5], "roundedRectangle", cornerRadius=12),
                                                        comp("Slider", minValue=0.05, maxValue=2.0, value=1.0,
                                                             fillRect=f"{HUD}/SettingsPanel/{name}/Fill",
                                                             handleRect=f"{HUD}/SettingsPanel/{name}/Handle",
                                                             onValueChanged=[call(HUD, "SettingsMenu", method)])],
                   children=[
                       element("Fill", (0, 0), (0, 0), (0, 0), [image(BLUE, "roundedRectangle", raycast=False,
                                                                     cornerRadius=12)], pivot=(0, 0.5), anchor_max=(1, 1)),
                       element("Handle", (0, 0.5), (0, 0), (46, 56), [image(WHITE, "circle", raycast=False)]),
                   ])


def show_fps_toggle():
    """A tick box and its caption; the tick shows while the frame figures do (FpsCounter)."""
    return button("ShowFps", None, (0.5, 0), (0, 150), (320, 56), [call(HUD, "FpsCounter", "toggle")], children=[
        element("Box", (0, 0.5), (40, 0), (36, 36), [image([1, 1, 1, 0.9], "roundedRectangle", raycast=False,
                                                           cornerRadius=6)],
                children=[element("Tick", (0.5, 0.5), (0, 0), (22, 22), [image(ACCENT, "roundedRectangle",
                                                                              raycast=False, cornerRadius=4)],
                                  active=False)]),
        label("Label", "SHOW FPS", (0.5, 0.5), (25, 0), (240, 56), 32, bold=True),
    ])


def fps_label():
    return label("FpsLabel", "", (0.5, 1), (-330, -40), (300, 48), 28, WHITE, "left", True)


def settings_panel():
    return element("SettingsPanel", (0.5, 0.5), (0, 0), (900, 780), [image(PANEL, "roundedRectangle", cornerRadius=30)],
                   active=False, children=[
                       label("Title", "SETTINGS", (0.5, 1), (0, -70), (800, 90), 60, WHITE, bold=True),
                       label("Shot Label", "FIRE SENSITIVITY", (0.5, 1), (0, -160), (600, 50), 34),
                       slider("ShotSlider", -215, "changeShotSensitivity"),
                       label("ShotValue", "1.000", (0.5, 1), (260, -215), (140, 50), 36, ACCENT, bold=True),
                       label("Look Label", "LOOK SENSITIVITY", (0.5, 1), (0, -300), (600, 50), 34),
                       slider("LookSlider", -355, "changeTouchfieldSensitivity"),
                       label("LookValue", "1.000", (0.5, 1), (260, -355), (140, 50), 36, ACCENT, bold=True),
                       label("Quality Label", "GRAPHICS", (0.5, 1), (0, -440), (600, 50), 34),
                       element("QualityDropdown", (0.5, 1), (0, -500), (420, 70), [
                           image(BUTTON, "roundedRectangle", cornerRadius=14),
                           # One option per quality level, in the platform's order: option i is level i.
                           comp("Dropdown", options=["Very Low", "Low", "Medium", "High", "Very High", "Ultra"],
                                value=3,
                                captionText=f"{HUD}/SettingsPanel/QualityDropdown/Caption",
                                onValueChanged=[call(HUD, "SettingsMenu", "setQuality")])],
                               children=[label("Caption", "High", (0.5, 0.5), (0, 0), (400, 70), 36)]),
                       show_fps_toggle(),
                       button("Close", "CLOSE", (0.5, 0), (0, 70), (300, 80), [call(HUD, "SettingsMenu", "exitSettingsPanel")]),
                   ])


def car_canvas():
    return stretch("CarCanvas", active=False, children=[
        round_button("SteerLeft", "<", (0, 0), (170, 200), 170, [comp("CarLeftScript")]),
        round_button("SteerRight", ">", (0, 0), (390, 200), 170, [comp("CarRightScript")]),
        round_button("Gas", "GO", (1, 0), (-180, 220), 190, [comp("carUpScript")], color=[0.2, 0.6, 0.25, 0.7]),
        round_button("Brake", "STOP", (1, 0), (-400, 170), 150, [comp("carDownScript")],
                     color=[0.7, 0.2, 0.15, 0.7]),
        button("ExitCar", "EXIT CAR", (0.5, 0), (0, 120), (260, 90),
               [call(f"{HUD}/EnterCarButton", "EnterCarButton", "press")]),
        label("Speedometer", "0 km/h", (1, 1), (-420, -60), (260, 60), 44, WHITE, "right", True),
    ])


def loading():
    return [
        stretch("LoadingPanel", [image([0, 0, 0, 0.92])], [label("Text", "LOADING...", (0.5, 0.5), (0, 0), (800, 120), 72,
                                                                  WHITE, bold=True)], active=False),
    ]


def hud():
    children = controls() + [counters(), bars(), crosshair(), ammo_counter(), gun_buttons(), minimap()] + banners() + [
        car_canvas(), pause_menu(), death_menu(), reward_message(), settings_panel(), fps_label()] + loading()
    h = canvas(HUD, children)
    h["components"] += [
        comp("CounterCanvas", coinsCounter=f"{HUD}/Counters/CoinsCounter", skullCounter=f"{HUD}/Counters/SkullCounter"),
        comp("strike", pannel=f"{HUD}/StrikePanel", strikeCountTxt=f"{HUD}/StrikePanel/StrikeCount"),
        comp("levelUp", pannel=f"{HUD}/LevelUpPanel"),
        comp("PauseMenuByMe", touchFiled=f"{HUD}/TouchField", pauseManu=f"{HUD}/PauseMenu",
             backgroundAudio="thePlayer/Background Music", loadingPanel=f"{HUD}/LoadingPanel",
             clickAudio="UI Click", carCanvas=CAR_CANVAS),
        comp("SettingsMenu", dropdown=f"{HUD}/SettingsPanel/QualityDropdown", settingsPanel=f"{HUD}/SettingsPanel",
             shotSensitivityCount=f"{HUD}/SettingsPanel/ShotValue",
             touchFieldSensitivityCount=f"{HUD}/SettingsPanel/LookValue",
             shotSlider=f"{HUD}/SettingsPanel/ShotSlider", touchfiledSlider=f"{HUD}/SettingsPanel/LookSlider"),
        comp("FpsCounter", label=f"{HUD}/FpsLabel", checkMark=f"{HUD}/SettingsPanel/ShowFps/Box/Tick"),
        comp("DesktopBindings", **SHARED_BINDINGS, numberButtons=GUN_BUTTONS),
        comp("GamepadBindings", **SHARED_BINDINGS, gunButtons=GUN_BUTTONS),
    ]
    return h


def objects():
    return [hud(), obj("UI Click", comps=[comp("AudioSource", clip="click", volume=0.7, playOnAwake=False)])]
