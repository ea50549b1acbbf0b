"""The lobby (scene 0) and the gun shop (scene 2): a lit 3D backdrop behind their screens."""
from build import comp, obj, solid, visual
import guns
import props
from gun_table import GUNS
from ui import (ACCENT, BLUE, GREEN, PANEL, RED, WHITE, button, call, canvas, element, image, label, stretch)

BACKDROP_MATERIALS = {
    "Floor": {"color": [0.22, 0.24, 0.28], "texture": "checker", "textureScale": [12, 12], "specular": 0.3},
    "Wall": {"color": [0.16, 0.18, 0.24], "texture": "noise"},
    "StandTop": {"color": [0.75, 0.55, 0.2], "specular": 0.9, "shininess": 64},
    "StandBase": {"color": [0.1, 0.1, 0.12], "specular": 0.5},
    "Crate": {"color": [0.45, 0.33, 0.18], "texture": "stripes", "textureScale": [1, 4]},
    "Neon": {"color": [0.3, 0.8, 1.0], "emission": [0.3, 0.8, 1.0], "unlit": True},
}


def backdrop(gun_index_shown=0):
    guns_on_stand = [guns.gun_model(gun.object_name, pos=(0, 1.75, 0), rot=[0, 90, 0], scale_up=3.0,
                                    active=(i == gun_index_shown))
                     for i, gun in enumerate(GUNS)]
    return [
        obj("Main Camera", pos=[0, 2.6, -7.0], rot=[9, 0, 0], comps=[
            comp("Camera", fieldOfView=50, nearClip=0.1, farClip=100, clearFlags="solidColor",
                 backgroundColor=[0.05, 0.06, 0.1, 1]),
            comp("AudioListener")]),
        obj("Key Light", rot=[40, -30, 0], comps=[comp("Light", lightType="directional", color=[1, 0.95, 0.85],
                                                      intensity=0.9, shadows=True)]),
        obj("Rim Light", pos=[2.5, 3.5, 2.5], comps=[comp("Light", lightType="point", color=[0.3, 0.7, 1.0],
                                                          intensity=1.4, range=12)]),
        obj("Warm Light", pos=[-3, 2.5, -1.5], comps=[comp("Light", lightType="point", color=[1.0, 0.6, 0.3],
                                                           intensity=1.0, range=10)]),
        obj("Environment", comps=[comp("RenderSettings", ambientColor=[0.25, 0.26, 0.32], fog=False)]),
        solid("Floor", "box", [0, -0.05, 0], [30, 0.1, 30], "Floor"),
        solid("Back Wall", "box", [0, 4, 6], [30, 8, 0.3], "Wall"),
        solid("Stand Base", "cylinder", [0, 0.45, 0], [1.6, 0.9, 1.6], "StandBase"),
        solid("Stand Top", "cylinder", [0, 0.95, 0], [1.5, 0.1, 1.5], "StandTop"),
        obj("Gun Stand", children=guns_on_stand),
        solid("Crate 1", "box", [-3.8, 0.6, 1.5], [1.2, 1.2, 1.2], "Crate", rot=[0, 20, 0]),
        solid("Crate 2", "box", [-3.2, 0.5, 3.0], [1.0, 1.0, 1.0], "Crate", rot=[0, -15, 0]),
        solid("Crate 3", "box", [3.9, 0.6, 2.2], [1.2, 1.2, 1.2], "Crate", rot=[0, 40, 0]),
    ]


def coin_display(name="Coins"):
    return element(name, (0, 1), (40, -40), (380, 90), [image([0, 0, 0, 0.55], "roundedRectangle", cornerRadius=24)],
                   pivot=(0, 1), children=[
                       element("Coin Icon", (0, 0.5), (50, 0), (56, 56), [image(ACCENT, "circle", raycast=False)]),
                       label("CoinsText", "0", (0, 0.5), (100, 0), (270, 70), 48, ACCENT, "left", True, pivot=(0, 0.5)),
                   ])


def loading_overlay():
    # Shown by scaling it to 1 when a game is about to load.
    return stretch("Loading...", [image([0, 0, 0, 0.92])], [label("Text", "LOADING...", (0.5, 0.5), (0, 0), (800, 120),
                                                                  72, WHITE, bold=True)], scale=[0, 0, 0])


def notice(name, message, close_calls=None, children=None):
    # Opaque: a notice opens over the lobby's panels, whose texts would show through.
    return element(name, (0.5, 0.5), (0, 0), (820, 380), [image(PANEL[:3] + [1], "roundedRectangle", cornerRadius=30)],
                   active=False, children=[
                       label("Message", message, (0.5, 0.5), (0, 95), (760, 150), 44, WHITE, bold=True),
                       button("Close", "OK", (0.5, 0), (0, 70), (240, 80), close_calls),
                   ] + (children or []))


GUN_STAND = [f"Gun Stand/{gun.object_name}" for gun in GUNS]
LOBBY = "Lobby Controllers"
SHOP = "Shop Controllers"
PANELS = "Menu/Panels"
TAB_IMAGES = {"play": "PlayTab", "upgrade": "UpgradeTab", "spin": "WheelTab", "skins": "SkinsTab"}
# [Units: coins] by material 1 to 8, as the skins panel sells them (labels are rewritten at start).
SKIN_PRICES = [15000, 25000, 5000, 10250, 7900, 20000, 16500, 18500]
SKIN_COLOURS = [props.GUN_MATERIALS[name]["color"] + [1] for name in props.SKINS]


def gun_list(name, anchor, pos, row_height, entry_size, font):
    """The gun entries with their "select" highlight and "UTxt" level label."""
    entries = []
    for i, gun in enumerate(GUNS):
        entries.append(button(f"Gun {i}", gun.display_name, (0.5, 1), (0, -row_height / 2 - i * row_height), entry_size,
                              font=font, children=[
                                  element("select", (0, 0.5), (-4, 0), (10, entry_size[1] - 14),
                                          [image(ACCENT, raycast=False)], active=(i == 0)),
                                  label("UTxt", "U1", (1, 0.5), (-36, 0), (64, 44), 26, ACCENT, bold=True),
                              ]))
    return element(name, anchor, pos, (entry_size[0] + 40, row_height * len(GUNS)), pivot=(0, 1), children=entries)


def tab_column():
    tabs = [("PlayTab", "PLAY", "play"), ("UpgradeTab", "UPGRADE", "upgrade"), ("WheelTab", "WHEEL", "spin"),
            ("SkinsTab", "SKINS", "skins")]
    return [button(name, caption, (0, 0.5), (170, 150 - i * 100), (260, 80), [call(LOBBY, "buttonUpController", method)],
                   font=36) for i, (name, caption, method) in enumerate(tabs)]


def info_panel():
    here = f"{PANELS}/InfoPanel"
    return stretch("InfoPanel", [image(PANEL, "roundedRectangle", cornerRadius=30),
                                 comp("infoPannelController", level=f"{here}/Level", total=f"{here}/Total",
                                      top=f"{here}/Top")], [
        label("Level", "LEVEL: 1", (0.5, 1), (0, -110), (700, 80), 56, ACCENT, bold=True),
        label("Total", "TOTAL KILLS: 0", (0.5, 1), (0, -220), (700, 70), 44),
        label("Top", "TOP KILLS: 0", (0.5, 1), (0, -310), (700, 70), 44),
    ])


def upgrade_panel():
    # No backdrop in the middle: the stand's gun shows through it.
    return stretch("UpgradePanel", children=[
        label("Price", "", (1, 0), (-170, 170), (300, 50), 40, ACCENT, bold=True),
        button("UpgradeButton", "BUY", (1, 0), (-170, 80), (300, 90), [call(LOBBY, "shopController", "buy")],
               color=BLUE, font=40),
        button("ChangeSkin", "NEXT SKIN", (1, 1), (-170, -60), (300, 80),
               [call(LOBBY, "gunSkinsManager", "changeSkinRunTime")], font=34),
    ])


def wheel_panel():
    # The prize sector's share of the wheel. The radial fill starts at the bottom and sweeps
    # clockwise; turned 32.5 degrees it covers 153.1 to 212.5 degrees counter-clockwise from the
    # top, the part of the wheel under the pointer when the wheel's angle is 147.5 to 206.9.
    sector = 59.4 / 360
    return stretch("WheelPanel", [image(PANEL, "roundedRectangle", cornerRadius=30)], [
        element("Wheel", (0.5, 0.5), (-140, -10), (380, 380), [image([0.25, 0.3, 0.45, 1], "circle"), comp("SpinWheel",
                spinButton=f"{PANELS}/WheelPanel/SpinButton")], children=[
            element("Prize", (0.5, 0.5), (0, 0), (380, 380), [image(ACCENT, "circle", raycast=False,
                                                                    fillMethod=3, fillAmount=sector, fillOrigin=0)],
                    rot=[0, 0, 32.5]),
            label("Prize Text", "30000", (0.5, 0), (0, 70), (160, 50), 34, [0.1, 0.1, 0.1, 1], bold=True),
        ]),
        element("Pointer", (0.5, 0.5), (-140, 200), (40, 50), [image(RED, raycast=False)]),
        element("Star", (0.5, 0.5), (-140, -10), (60, 60), [image(WHITE, raycast=False), comp("Speen", speed=1)]),
        button("SpinButton", "SPIN", (1, 0.5), (-150, 0), (240, 100), [call(f"{PANELS}/WheelPanel/Wheel", "SpinWheel",
                                                                           "spin")], color=GREEN, font=48),
    ])


def skins_panel():
    buys = []
    for i, price in enumerate(SKIN_PRICES):
        col, row = i % 4, i // 4
        buys.append(button(f"Skin {i + 1}", "", (0.5, 1), (-270 + col * 180, -95 - row * 110), (160, 100),
                           color=[0.2, 0.25, 0.35, 0.95], children=[
                               element("Swatch", (0.5, 1), (0, -28), (120, 36), [image(SKIN_COLOURS[i + 1],
                                                                                    "roundedRectangle",
                                                                                    raycast=False, cornerRadius=8)]),
                               label("Price", str(price), (0.5, 0), (0, 26), (150, 40), 26, ACCENT, bold=True),
                           ]))
    return stretch("SkinsPanel", [image(PANEL, "roundedRectangle", cornerRadius=30)], buys + [
        label("Hint", "BUY A SKIN, THEN PICK IT WITH NEXT SKIN", (0.5, 0), (0, 150), (700, 50), 30),
        button("ChangeSkin", "NEXT SKIN", (0.5, 0), (0, 70), (300, 80),
               [call(LOBBY, "gunSkinsManager", "changeSkinRunTime")], font=34),
    ])


def slide_panel():
    # The rail sits 1000 units left of the right edge, so the panel's local x is 1000 when it is
    # just off the screen and 780 when its 220 units are in.
    return element("Slide Rail", (1, 0.5), (-1000, 0), (0, 0), children=[
        # Opaque: while open it lies over the right-hand buttons and takes their pointers.
        element("HelpPanel", (0.5, 0.5), (1000, 0), (220, 640), [image([0.06, 0.08, 0.12, 1], "roundedRectangle",
                                                                      cornerRadius=20)],
                pivot=(0, 0.5), children=[
                    label("Help", "Walk with the left stick, look by dragging, fire with the red button. Kills pay "
                          "coins; coins buy upgrades and skins.", (0.5, 1), (0, -200), (190, 360), 26),
                    button("Close", "CLOSE", (0.5, 0), (0, 60), (180, 70), [call(LOBBY, "MenuPanelScript",
                                                                                "removePanel")], font=30),
                ]),
    ])


def lobby_scene_objects():
    menu = canvas("Menu", [
        label("Title", "NIGHTFALL STRIKE", (0.5, 1), (0, -75), (760, 90), 64, [0.95, 0.75, 0.3, 1], bold=True),
        coin_display(),
        button("InfoButton", "i", (1, 1), (-250, -65), (90, 70), [call(LOBBY, "MenuPanelScript", "setPanel")], font=44),
        button("ExitButton", "EXIT", (1, 1), (-110, -65), (160, 70), [call(LOBBY, "MainController", "exitGame")],
               font=32),
    ] + tab_column() + [
        button("ShopButton", "GUN SHOP", (1, 0.5), (-190, 150), (300, 80), [call(LOBBY, "MainController", "enterShop")],
               color=BLUE, font=36),
        button("FreeCoinsButton", "FREE COINS", (1, 0.5), (-190, 50), (300, 80),
               [call(LOBBY, "CoinsStore", "enterFreeStoreButton")], color=[0.75, 0.55, 0.1, 0.95], font=36),
        button("MultiplayerButton", "MULTIPLAYER", (1, 0.5), (-190, -50), (300, 80),
               [call(LOBBY, "MainController", "ShowComingSoonMassage")], font=34),
        element("Panels", (0.5, 0.5), (0, 60), (760, 460), children=[
            info_panel(), upgrade_panel(),
            gun_list("GunList", (0, 1), (10, -10), 64, (300, 56), 26),
            wheel_panel(), skins_panel(),
        ]),
        button("PlayButton", "PLAY", (0.5, 0), (0, 230), (420, 110), [call(LOBBY, "lobbyConrollewr", "playButton")],
               color=GREEN, font=60),
        slide_panel(),
        notice("FreeCoinsPanel", "WATCH AN AD FOR 1000 COINS", [call(LOBBY, "CoinsStore", "exitFreeStoreButton")],
               [button("Watch", "WATCH", (0.5, 0), (0, 160), (240, 80), [call(LOBBY, "earnMoneyPannel", "showRewardAds")],
                       color=GREEN)]),
        notice("MultiplayerPanel", "MULTIPLAYER IS COMING SOON", [call(LOBBY, "MainController", "exitComingSoonMassage")]),
        notice("ShopNoticePanel", "PLAY A GAME BEFORE YOU ENTER THE SHOP",
               [call(LOBBY, "MainController", "exitStartNewGameBeforeEnterShopPanel")]),
        stretch("LoadingPanel", [image([0, 0, 0, 0.92])], [label("Text", "LOADING...", (0.5, 0.5), (0, 0), (800, 120),
                                                                  72, WHITE, bold=True)], active=False),
        loading_overlay(),
    ])
    skins = [f"{PANELS}/SkinsPanel/Skin {i + 1}" for i in range(8)]
    controllers = obj(LOBBY, comps=[
        comp("MainController", backGroundAudio="Menu Music", loadingPanel="Menu/LoadingPanel",
             multyplayerComingSoonPanel="Menu/MultiplayerPanel",
             startNewGameBeforeEnterShopPanel="Menu/ShopNoticePanel"),
        comp("lobbyConrollewr", coinsText="Menu/Coins/CoinsText"),
        comp("CoinsStore", coinsFreePanel="Menu/FreeCoinsPanel", clickAudio="UI Click"),
        comp("earnMoneyPannel", pannel="Menu/FreeCoinsPanel"),
        comp("MenuPanelScript", panel="Menu/Slide Rail/HelpPanel"),
        comp("buttonUpController", **{f"{tab}Button" if tab != "spin" else "spinWheelButton": f"Menu/{name}"
                                      for tab, name in TAB_IMAGES.items()},
             infoPannel=f"{PANELS}/InfoPanel", upgradePannel=f"{PANELS}/UpgradePanel", guns=f"{PANELS}/GunList",
             spinWheelPannel=f"{PANELS}/WheelPanel", skinsPannel=f"{PANELS}/SkinsPanel"),
        comp("SwitchGun", clickAudio="UI Click", content=f"{PANELS}/GunList",
             buyButton=f"{PANELS}/UpgradePanel/UpgradeButton/Label", countMoneyTxt=f"{PANELS}/UpgradePanel/Price"),
        comp("shopController"),
        comp("gunSkinsManager", guns=GUN_STAND, skinsObjects=skins, buyButtonText=[f"{s}/Price" for s in skins],
             materialsSkins=props.SKINS),
    ])
    return stand_backdrop() + [menu, controllers, gamepad(), obj("Ads", comps=[comp("adsMonetization")]),
                               obj("UI Click", comps=[comp("AudioSource", clip="click", volume=0.7, playOnAwake=False)]),
                               obj("Menu Music", comps=[comp("AudioSource", clip="music_lobby", loop=True, volume=0.4)])]


def gamepad():
    """A game controller works the menus: the d-pad moves a focus between the buttons, A presses."""
    return obj("Gamepad", comps=[comp("GamepadBindings")])


def stand_backdrop():
    """The backdrop with the display stand turning the selected gun (gun 0 at start)."""
    objects = backdrop()
    for o in objects:
        if o["name"] == "Gun Stand":
            o["components"] = [comp("ChangeGun", gunsArray=GUN_STAND)]
    return objects


def shop_scene_objects():
    shop = canvas("Shop", [
        label("Title", "GUN SHOP", (0.5, 1), (0, -75), (700, 90), 72, [0.95, 0.75, 0.3, 1], bold=True),
        element("Money", (1, 1), (-40, -40), (380, 90), [image([0, 0, 0, 0.55], "roundedRectangle", cornerRadius=24)],
                pivot=(1, 1), children=[
                    label("Caption", "$", (0, 0.5), (50, 0), (56, 60), 48, GREEN, bold=True),
                    label("MoneyText", "0", (0, 0.5), (95, 0), (270, 70), 48, GREEN, "left", True, pivot=(0, 0.5)),
                    comp_holder("textByMoney", moneyTextCount="Shop/Money/MoneyText"),
                ]),
        gun_list("content", (0, 1), (30, -150), 70, (300, 62), 28),
        label("GunName", "Glock-17", (1, 0.5), (-300, 330), (520, 70), 52, WHITE, bold=True),
        label("GunInfo", "", (1, 0.5), (-300, 0), (520, 560), 20, [0.8, 0.85, 0.95, 1], "topLeft"),
        button("ChangeGun", "USE", (0.5, 0), (0, 220), (360, 110), [call(SHOP, "UseGun", "useButton")], color=GREEN,
               font=52, children=[element("Coin Icon", (0, 0.5), (40, 0), (50, 50), [image(ACCENT, "circle",
                                                                                         raycast=False)])]),
        button("MenuButton", "MENU", (0, 0), (150, 220), (220, 90), [call(SHOP, "UseGun", "menuButton")], font=42),
        button("PlayButton", "PLAY", (1, 0), (-160, 220), (240, 90), [call(SHOP, "UseGun", "playButton")],
               color=BLUE, font=42),
        stretch("LoadingPanel", [image([0, 0, 0, 0.92])], [label("Text", "LOADING...", (0.5, 0.5), (0, 0), (800, 120),
                                                                  72, WHITE, bold=True)], active=False),
        loading_overlay(),
    ])
    controllers = obj(SHOP, comps=[
        comp("UseGun", moneyImageToBuy="Shop/ChangeGun/Coin Icon", clickAudio="UI Click",
             backGroundAudio="Menu Music", loadingPanel="Shop/LoadingPanel"),
        comp("SwitchGun", clickAudio="UI Click", content="Shop/content"),
        comp("testByGun", NameOfGunTEXT="Shop/GunName", DescriptionOfGunTEXT="Shop/GunInfo"),
    ])
    return stand_backdrop() + [shop, controllers, gamepad(), obj("Ads", comps=[comp("adsMonetization")]),
                               obj("UI Click", comps=[comp("AudioSource", clip="click", volume=0.7, playOnAwake=False)]),
                               obj("Menu Music", comps=[comp("AudioSource", clip="music_lobby", loop=True, volume=0.4)])]


def comp_holder(type_name, **fields):
    """An invisible child that carries one component."""
    return obj(f"{type_name} holder", comps=[comp(type_name, **fields)])
