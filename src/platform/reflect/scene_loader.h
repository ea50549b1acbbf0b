#pragma once
// Scene and prefab files (JSON).
//
// A scene file:
//   { "assets": { "<section>": ... },        sections read by registered asset readers
//     "objects": [ <object>, ... ] }
// An object:
//   { "name": "FireButton", "tag": "Untagged", "layer": 5, "active": true,
//     "position": [x, y, z], "rotation": [pitch, yaw, roll], "scale": [x, y, z],
//     "components": [ { "type": "shotButton", "enabled": true, "<field>": <value>, ... } ],
//     "children": [ <object>, ... ] }
// or a placed prefab, with any of the keys above overriding the prefab's own:
//   { "prefab": "Soldier", "name": "Soldier 3", "position": [...],
//     "set": { "<component type>": { "<field>": <value> } } }
// References are paths from the scene roots ("HUD/Canvas/FireButton"); inside a prefab file,
// paths from the prefab's root ("." is the root); "prefab:Name" names a prefab as a template
// for instantiate. A prefab file holds one object: { "object": <object> }.
//
// Bad data stops the load with one SceneError naming the file, the object path and the field.
#include "platform/reflect/field_reader.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace nf {

class Scene;
class GameObject;

// Reads one section of a scene file's "assets" object (materials, meshes, ...).
using AssetSectionReader = std::function<void(const nlohmann::json& section, FieldReader& reader)>;
void registerAssetSection(const std::string& name, AssetSectionReader reader);

// Where prefab files are found: <directory>/<Name>.json. Each file is read once; after a call
// (even with the same directory) they are read again.
void setPrefabDirectory(std::filesystem::path directory);
const std::filesystem::path& prefabDirectory();
// Forgets the prefab files read so far (low memory; never during a load): the next use reads
// them again. Returns how many were held.
size_t dropPrefabFiles();

void loadSceneFile(Scene& scene, const std::filesystem::path& file);
// `label` names the data in messages (usually its file name).
void loadSceneJson(Scene& scene, const nlohmann::json& data, const std::string& label);

// The template object of a prefab in this scene, read on first use (inactive, never ticked).
GameObject& prefabTemplate(Scene& scene, const std::string& name);

} // namespace nf
