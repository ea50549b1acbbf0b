#pragma once
// A scene's prefab templates, read once per scene from the prefab files its objects name and
// kept under one hidden inactive root; placing a prefab copies its template (see scene_loader.h).
#include "platform/scene/scene_system.h"

#include <map>
#include <set>
#include <string>

namespace nf {

class GameObject;

class PrefabTemplates : public SceneSystem {
public:
    using SceneSystem::SceneSystem;
    std::map<std::string, GameObject*> byName;
    std::set<std::string> making; // templates whose objects are being read
    GameObject* holder = nullptr;
};

} // namespace nf
