"""The lobby (scene 0) and the gun shop (scene 2): a lit 3D backdrop behind their screens."""
from build import comp, obj, solid, visual
import guns
from ui import (ACCENT, BLUE, BUTTON, GREEN, PANEL, WHITE, button, call, canvas, element, image, label, stretch)

BACKDROP_MATERIALS = {
    "Floor": {"color": [0.22, 0.24, 0.28], "texture": "checker", "textureScale": [12, 12], "specular": 0.3},
    "Wall": {"color": [0.16, 0.18, 0.24], "texture": "noise"},
    "StandTop": {"color": [0.75, 0.55, 0.2], "specular": 0.9, "shininess": 64},
    "StandBase": {"color": [0.1, 0.1, 0.12], "specular": 0.5},
    "Crate": {"color": [0.45, 0.33, 0.18], "texture": "stripes", "textureScale": [1, 4]},
    "Neon": {"color": [0.3, 0.8, 1.0], "emission": [0.3, 0.8, 1.0], "unlit": True},
}


def backdrop(gun_index_shown=0, all_guns=False):
    guns_on_stand = [guns.gun_model(name, pos=(0, 1.75, 0), rot=[0, 90, 0], scale_up=3.0,
                                    active=(i == gun_index_shown) or all_guns)
                     for i, name in enumerate(guns.NAMES)]
    return [
        obj("Main Camera", pos=[0, 2.6, -7.0], rot=[9, 0, 0], comps=[
            comp("Camera", fieldOfView=50, nearClip=0.1, farClip=100, clearFlags="solidColor",
                 backgroundColor=[0.05, 0.06, 0.1, 1])]),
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


def notice(name, message):
    return element(name, (0.5, 0.5), (0, 0), (820, 380), [image(PANEL, "roundedRectangle", cornerRadius=30)],
                   active=False, children=[
                       label("Message", message, (0.5, 0.5), (0, 50), (760, 180), 44, WHITE, bold=True),
                       button("Close", "OK", (0.5, 0), (0, 70), (240, 80)),
                   ])


def lobby_scene_objects():
    shown_gun = 1  # the rifle on the lobby's stand
    menu = canvas("Menu", [
        label("Title", "NIGHTFALL STRIKE", (0.5, 1), (0, -150), (1400, 140), 110, [0.95, 0.75, 0.3, 1], bold=True),
        label("Subtitle", "survive the night", (0.5, 1), (0, -245), (800, 60), 40, [0.8, 0.85, 0.95, 1]),
        coin_display(),
        button("PlayButton", "PLAY", (0.5, 0), (0, 340), (460, 130), [call("Ads", "adsMonetization", "goPlay")],
               color=GREEN, font=64),
        button("ShopButton", "GUN SHOP", (0, 0), (300, 200), (380, 110), color=BLUE, font=42),
        button("SkinsButton", "SKINS", (0, 0), (300, 330), (380, 110), font=42),
        button("WheelButton", "BONUS WHEEL", (1, 0), (-300, 330), (380, 110), color=[0.7, 0.3, 0.8, 0.95], font=40),
        button("FreeCoinsButton", "FREE COINS", (1, 0), (-300, 200), (380, 110), color=[0.75, 0.55, 0.1, 0.95], font=40),
        button("MultiplayerButton", "MULTIPLAYER", (0.5, 0), (0, 215), (380, 90), font=36),
        button("InfoButton", "i", (1, 1), (-80, -80), (90, 90), font=50),
        button("ExitButton", "EXIT", (0, 1), (110, -170), (160, 70), font=32),
        notice("MultiplayerPanel", "MULTIPLAYER IS COMING SOON"),
        notice("ShopNoticePanel", "PLAY A GAME BEFORE YOU ENTER THE SHOP"),
        loading_overlay(),
    ])
    return backdrop(shown_gun) + [menu, obj("Ads", comps=[comp("adsMonetization")]),
                         obj("Menu Music", comps=[comp("AudioSource", clip="music_lobby", loop=True, volume=0.4,
                                                       playOnAwake=True)])]


def shop_entries():
    entries = []
    for i, name in enumerate(guns.NAMES):
        entries.append(button(f"Gun {i}", name, (0, 1), (160, -45 - i * 88), (300, 78), font=28, children=[
            element("select", (0, 0.5), (-4, 0), (10, 64), [image(ACCENT, raycast=False)], active=(i == 0)),
            label("UTxt", "U1", (1, 0.5), (-36, 0), (64, 44), 26, ACCENT, bold=True),
        ]))
    return element("content", (0, 1), (30, -200), (340, 640), pivot=(0, 1), children=entries)


def shop_scene_objects():
    shop = canvas("Shop", [
        label("Title", "GUN SHOP", (0.5, 1), (0, -80), (800, 110), 86, [0.95, 0.75, 0.3, 1], bold=True),
        element("Money", (1, 1), (-40, -40), (380, 90), [image([0, 0, 0, 0.55], "roundedRectangle", cornerRadius=24)],
                pivot=(1, 1), children=[
                    label("Caption", "$", (0, 0.5), (50, 0), (56, 60), 48, GREEN, bold=True),
                    label("MoneyText", "0", (0, 0.5), (95, 0), (270, 70), 48, GREEN, "left", True, pivot=(0, 0.5)),
                    comp_holder("textByMoney", moneyTextCount="Shop/Money/MoneyText"),
                ]),
        shop_entries(),
        label("GunName", "Glock-17", (0.5, 0), (0, 330), (700, 80), 60, WHITE, bold=True),
        label("GunInfo", "", (0.5, 0), (0, 270), (900, 50), 32, [0.8, 0.85, 0.95, 1]),
        label("Price", "", (0.5, 0), (0, 215), (600, 50), 40, ACCENT, bold=True),
        button("Previous", "<", (0.5, 0.5), (-330, 40), (110, 110), font=60),
        button("Next", ">", (0.5, 0.5), (330, 40), (110, 110), font=60),
        button("ChangeGun", "USE", (0.5, 0), (0, 110), (360, 110), color=GREEN, font=52),
        button("UpgradeButton", "UPGRADE", (1, 0), (-260, 110), (380, 110), color=BLUE, font=44),
        button("SkinsButton", "SKINS", (1, 0), (-260, 240), (380, 100), font=40),
        button("BackButton", "BACK", (0, 0), (150, 90), (220, 90), [call("Shop Navigation", "PauseMenuByMe", "lobby")],
               font=42),
        stretch("LoadingPanel", [image([0, 0, 0, 0.92])], [label("Text", "LOADING...", (0.5, 0.5), (0, 0), (800, 120),
                                                                  72, WHITE, bold=True)], active=False),
        loading_overlay(),
        element("Unused Pause", active=False),
    ])
    # The shop's way back to the lobby, wired to the same leave operation as the in-game menu.
    navigation = obj("Shop Navigation", comps=[comp("PauseMenuByMe", loadingPanel="Shop/LoadingPanel",
                                                    pauseManu="Shop/Unused Pause", clickAudio="UI Click")])
    return backdrop(all_guns=False) + [shop, navigation, obj("Ads", comps=[comp("adsMonetization")]),
                                       obj("UI Click", comps=[comp("AudioSource", clip="click", volume=0.7)])]


def comp_holder(type_name, **fields):
    """An invisible child that carries one component."""
    return obj(f"{type_name} holder", comps=[comp(type_name, **fields)])
