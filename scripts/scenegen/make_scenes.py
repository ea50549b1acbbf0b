#!/usr/bin/env python3
"""Writes the game's scene files (scenes/*.json) from the layouts in this folder.

The scene files are the game's data and are committed; run this after changing a layout:
    python3 scripts/scenegen/make_scenes.py [OUTPUT_DIR]
OUTPUT_DIR (scenes/ unless given) is where the files go; the tests write them to a temporary
folder and compare them with scenes/.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import enemies  # noqa: E402
import guns  # noqa: E402
import hud  # noqa: E402
import menus  # noqa: E402
import props  # noqa: E402
import world_extras  # noqa: E402
import world_map  # noqa: E402
import world_player  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def shared_materials():
    materials = {}
    for table in (world_map.MATERIALS, props.CAR_MATERIALS, props.PICKUP_MATERIALS, props.GUN_MATERIALS, guns.EFFECT_MATERIALS,
                  enemies.MATERIALS):
        materials.update(table)
    return materials


def world_scene():
    materials = shared_materials()
    materials["TerrainGround"] = {"color": [1, 1, 1]}
    return {
        "name": "World",
        "assets": {"heightFields": {"World": world_map.TERRAIN}, "materials": materials,
                   "renderTextures": {"MiniMap": {"width": 256, "height": 256}}, "animators": enemies.ANIMATORS},
        "objects": world_map.map_objects() + world_player.objects() + guns.objects() + world_extras.objects() + enemies.objects()
        + hud.objects()
        + [{"name": "Ads", "components": [{"type": "adsMonetization"}]}],
    }


def menu_scene(name, objects):
    materials = shared_materials()
    materials.update(menus.BACKDROP_MATERIALS)
    return {"name": name, "assets": {"materials": materials}, "objects": objects}


def write(folder, name, scene):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("wrote", path)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "scenes")
    os.makedirs(folder, exist_ok=True)
    write(folder, "lobby.json", menu_scene("Lobby", menus.lobby_scene_objects()))
    write(folder, "world.json", world_scene())
    write(folder, "shop.json", menu_scene("Shop", menus.shop_scene_objects()))


if __name__ == "__main__":
    main()
