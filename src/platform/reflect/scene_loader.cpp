/*
 * Turns scene and prefab JSON into live game objects. loadSceneJson reads the asset sections, then
 * hands each entry of "objects" to ObjectReader, which creates the object, sets its own keys,
 * attaches components and recurses into children. Plain values are stored at once, while object
 * and component references are queued on the FieldReader and resolved by runLater once the objects
 * exist. A placed prefab has its own reader and resolves its references before control returns to
 * the outer file. The prefab file cache, the chain of prefabs being placed and the scene's
 * PrefabTemplates are shared between these calls.
 */
#include "platform/reflect/scene_loader.h"

#include "platform/core/context.h"
#include "platform/reflect/prefab_templates.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

namespace nf {
namespace {

using nlohmann::json;

std::map<std::string, AssetSectionReader>& assetSections() {
    static std::map<std::string, AssetSectionReader> sections;
    return sections;
}

// Where prefabs are read from, and the files read so far (kept for the engine's life).
struct PrefabDirectory {
    std::filesystem::path path = "scenes/prefabs";
    // placePrefab holds a reference into an entry while nested prefabs add others. A std::map
    // keeps that reference valid on insertion, but not when the map is cleared.
    std::map<std::filesystem::path, json> cache;
};
std::filesystem::path& prefabDir() {
    return context().get<PrefabDirectory>().path;
}

json parseFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw SceneError(file.string() + ": cannot open the file");
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw SceneError(file.string() + ": not valid JSON: " + e.what());
    }
}

const json& prefabData(const std::string& name, const std::string& from) {
    std::map<std::filesystem::path, json>& cache = context().get<PrefabDirectory>().cache;
    // The name becomes part of a file path, so a slash or ".." is refused: "ui/Panel" fails, and
    // so does "A..B". `from` names the place that asked for the prefab.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        throw SceneError(from + ": bad prefab name \"" + name + "\"");
    const std::filesystem::path file = prefabDir() / (name + ".json");
    auto it = cache.find(file);
    if (it == cache.end()) {
        if (!std::filesystem::exists(file))
            throw SceneError(from + ": no prefab \"" + name + "\" (looked for " + file.string() +
                             ")");
        // The shape is checked before the entry is cached, so a malformed file is not kept, and
        // placePrefab can index "object" without testing for it.
        json data = parseFile(file);
        if (!data.is_object() || !data.contains("object") || !data["object"].is_object())
            throw SceneError(file.string() + ": a prefab file holds { \"object\": { ... } }");
        it = cache.emplace(file, std::move(data)).first;
    }
    return it->second;
}

// Objects nest through "children" at most this deep within one file, and prefabs place prefabs at
// most this deep; the shipped scenes use 5 and 0. Each level costs stack, so deeper data is
// refused with a message rather than recursed into.
constexpr int kMaxObjectDepth = 64;
constexpr std::size_t kMaxPrefabDepth = 8;

// The chain of prefabs being placed right now, outermost first. A prefab found in its own
// chain would place itself without end.
class PrefabChain {
public:
    PrefabChain(const std::string& name, const std::string& from) {
        std::vector<std::string>& chain = placing();
        // With A -> B being placed, a request for A is a cycle and shows as "A -> B -> A". Eight
        // names may be in the chain at once, so a ninth is refused. Throwing before push_back
        // keeps the chain balanced, because the destructor does not run for an object whose
        // constructor threw.
        const bool cycle = std::find(chain.begin(), chain.end(), name) != chain.end();
        if (cycle || chain.size() >= kMaxPrefabDepth)
            throw SceneError(from + ": " +
                             (cycle ? "prefab \"" + name + "\" places itself"
                                    : "prefabs nest deeper than " +
                                          std::to_string(kMaxPrefabDepth) + " levels") +
                             " (" + shown(chain, name) + ")");
        chain.push_back(name);
    }
    ~PrefabChain() { placing().pop_back(); }
    PrefabChain(const PrefabChain&) = delete;
    PrefabChain& operator=(const PrefabChain&) = delete;

    // A template is read apart from the placement that named it: its chain starts empty.
    class Fresh {
    public:
        // Sets the current chain aside; the destructor puts it back, also when an exception passes
        // through.
        Fresh() : outer_(std::exchange(placing(), {})) {}
        ~Fresh() { placing() = std::move(outer_); }
        Fresh(const Fresh&) = delete;
        Fresh& operator=(const Fresh&) = delete;

    private:
        std::vector<std::string> outer_;
    };

private:
    static std::vector<std::string>& placing() {
        static std::vector<std::string> chain; // scene files are read on the main thread only
        return chain;
    }
    static std::string shown(const std::vector<std::string>& chain, const std::string& next) {
        std::string text;
        for (const std::string& name : chain)
            text += name + " -> ";
        return text + next;
    }
};

const std::set<std::string> kObjectKeys{"name",     "tag",      "layer", "active",
                                        "position", "rotation", "scale", "components",
                                        "children", "prefab",   "set"};

class ObjectReader {
public:
    ObjectReader(Scene& scene, FieldReader& reader) : scene_(scene), reader_(reader) {}

    // `depth` counts the objects above this one in the same file.
    GameObject& read(const json& data, Transform* parent, const std::string& parentPath,
                     int depth = 0) {
        reader_.setPlace(parentPath.empty() ? "(root)" : parentPath, "");
        reader_.expect(data.is_object(), "an object description", data);
        // Objects at the top of a file have depth 0, so depths 0 to 63 are read and 64 is refused.
        // A placed prefab starts again at 0 in its own file; kMaxPrefabDepth bounds that nesting.
        if (depth >= kMaxObjectDepth) {
            reader_.setPlace(parentPath, "children");
            reader_.fail("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        }
        for (const auto& [key, value] : data.items())
            if (!kObjectKeys.count(key)) {
                reader_.setPlace(pathOf(data, parentPath), key);
                reader_.fail("unknown key");
            }
        if (data.contains("prefab"))
            return readPrefabInstance(data, parent, parentPath);

        const std::string path = pathOf(data, parentPath);
        if (!data.contains("name") || !data["name"].is_string()) {
            reader_.setPlace(path, "name");
            reader_.fail("every object needs a name (a string)");
        }
        GameObject& object = scene_.createObject(data["name"].get<std::string>(), parent);
        applyObjectKeys(object, data, path);
        if (data.contains("set")) {
            reader_.setPlace(path, "set");
            reader_.fail("\"set\" is only for placed prefabs");
        }
        if (data.contains("components")) {
            const json& list = data["components"];
            reader_.setPlace(path, "components");
            reader_.expect(list.is_array(), "an array of components", list);
            for (const json& c : list)
                readComponent(object, c, path);
        }
        if (data.contains("children")) {
            const json& list = data["children"];
            reader_.setPlace(path, "children");
            reader_.expect(list.is_array(), "an array of objects", list);
            for (const json& child : list)
                read(child, &object.transform(), path, depth + 1);
        }
        return object;
    }

private:
    // Builds the path shown in messages: the name, else the prefab's name, else "?". A Soldier
    // prefab without a name of its own under "Squad" gives "Squad/Soldier". It has to cope with
    // malformed data, as it is used to report it.
    static std::string pathOf(const json& data, const std::string& parentPath) {
        std::string name =
            data.is_object() && data.contains("name") && data["name"].is_string()
                ? data["name"].get<std::string>()
            : data.is_object() && data.contains("prefab") && data["prefab"].is_string()
                ? data["prefab"].get<std::string>()
                : "?";
        return parentPath.empty() ? name : parentPath + "/" + name;
    }

    // `key` must be present, since operator[] on const JSON does not add a missing one. The place
    // is set first so that a failure in the traits, or in the caller's own range check, names this
    // key.
    template <class T> T value(const json& data, const char* key, const std::string& path) {
        reader_.setPlace(path, key);
        T out{};
        FieldTraits<T>::read(out, data[key], reader_);
        return out;
    }

    // Keys left out leave the object as it is: a new object keeps its defaults, a placed prefab
    // keeps what its own file set. Given values replace the old ones; a position is not added to
    // the prefab's own.
    void applyObjectKeys(GameObject& object, const json& data, const std::string& path) {
        if (data.contains("name") && data["name"].is_string())
            object.name = data["name"].get<std::string>();
        if (data.contains("tag"))
            object.tag = value<std::string>(data, "tag", path);
        if (data.contains("layer")) {
            // Read in 64 bits and narrowed after the range check: 32 or 5000000000 gets the layer
            // message, while 5.5 is already refused as not a whole number.
            const auto layer = value<std::int64_t>(data, "layer", path);
            if (layer < 0 || layer > 31)
                reader_.fail("a layer is 0 to 31");
            object.layer = static_cast<int>(layer);
        }
        if (data.contains("position"))
            object.transform().setLocalPosition(value<Vec3>(data, "position", path));
        if (data.contains("rotation"))
            object.transform().setLocalRotation(value<Quat>(data, "rotation", path));
        if (data.contains("scale"))
            object.transform().setLocalScale(value<Vec3>(data, "scale", path));
        if (data.contains("active"))
            object.setActive(value<bool>(data, "active", path));
    }

    void readComponent(GameObject& object, const json& data, const std::string& path) {
        reader_.setPlace(path, "components");
        reader_.expect(data.is_object() && data.contains("type") && data["type"].is_string(),
                       "a component with a \"type\"", data);
        const std::string typeName = data["type"].get<std::string>();
        const TypeInfo* type = Registry::instance().byName(typeName);
        if (!type)
            reader_.fail("unknown component type \"" + typeName + "\"");
        if (!type->create)
            reader_.fail("component type \"" + typeName + "\" cannot be placed (abstract)");
        // The component must stay at this address until runLater, because deferred references keep
        // the address of the field they fill.
        Component& component = object.attach(type->create());
        readFields(component, *type, data, path + ":" + typeName);
    }

    void readFields(Component& component, const TypeInfo& type, const json& data,
                    const std::string& place) {
        // The JSON library holds object keys sorted by name, so fields are set in that order and
        // not in the order written. Reading one field must not depend on another having been read
        // first.
        for (const auto& [key, v] : data.items()) {
            if (key == "type")
                continue;
            reader_.setPlace(place, key);
            if (key == "enabled") {
                reader_.expect(v.is_boolean(), "true or false", v);
                component.setEnabled(v.get<bool>());
                continue;
            }
            const FieldInfo* field = type.field(key);
            if (!field)
                reader_.fail("unknown field of " + type.name);
            field->read(component, v, reader_);
        }
    }

    GameObject& readPrefabInstance(const json& data, Transform* parent,
                                   const std::string& parentPath) {
        const std::string path = pathOf(data, parentPath);
        reader_.setPlace(path, "prefab");
        reader_.expect(data["prefab"].is_string(), "a prefab name", data["prefab"]);
        // The prefab's own references are already resolved when this returns. References in "set"
        // below go through reader_ instead, so their paths are those of the file that places the
        // prefab, and they replace what the prefab resolved.
        GameObject& instance = placePrefab(scene_, data["prefab"].get<std::string>(), parent,
                                           reader_.file() + ": object \"" + path + "\"");
        applyObjectKeys(instance, data, path);
        if (data.contains("set")) {
            const json& set = data["set"];
            reader_.setPlace(path, "set");
            reader_.expect(set.is_object(), "{ \"<component type>\": { fields } }", set);
            for (const auto& [typeName, fields] : set.items()) {
                const TypeInfo* type = Registry::instance().byName(typeName);
                // The search covers the prefab's root alone and wants the exact type: the name of
                // a base class does not match a derived component. With two components of one
                // type, the first takes the values.
                Component* target = nullptr;
                if (type)
                    for (const auto& c : instance.components())
                        if (c->typeInfo() == type) {
                            target = c.get();
                            break;
                        }
                if (!target)
                    reader_.fail("the prefab's root has no component \"" + typeName + "\"");
                reader_.expect(fields.is_object(), "an object of field values", fields);
                readFields(*target, *type, fields, path + ":" + typeName);
            }
        }
        // Both keys are in kObjectKeys, so without this test they would be dropped in silence.
        for (const char* key : {"components", "children"})
            if (data.contains(key)) {
                reader_.setPlace(path, key);
                reader_.fail("a placed prefab takes no extra components or children");
            }
        return instance;
    }

public:
    // Reads a prefab's object under `parent`; its references are resolved within the copy.
    // `made` runs once the objects exist and before references resolve.
    static GameObject& placePrefab(Scene& scene, const std::string& name, Transform* parent,
                                   const std::string& from,
                                   const std::function<void(GameObject&)>& made = {}) {
        const json& data = prefabData(name, from);
        // Held until the function returns, so it covers prefabs placed while the objects are read
        // and stays in force through runLater, which is why prefabTemplate starts a fresh chain.
        const PrefabChain chain(name, from);
        GameObject* root = nullptr;
        // `root` is captured by reference because it is null now and set once read returns. Three
        // forms are resolved: "prefab:Soldier" gives the template Soldier, "/HUD/Canvas" searches
        // the scene for HUD/Canvas, and other text is a path from this copy's root.
        FieldReader reader((prefabDir() / (name + ".json")).string(),
                           [&scene, &root](const std::string& ref) -> GameObject* {
                               if (ref.rfind("prefab:", 0) == 0)
                                   return &prefabTemplate(scene, ref.substr(7));
                               if (!ref.empty() && ref[0] == '/')
                                   return scene.findPath(ref.substr(1));
                               Transform* t = root ? root->transform().find(ref) : nullptr;
                               return t ? &t->gameObject() : nullptr;
                           });
        ObjectReader objects(scene, reader);
        root = &objects.read(data["object"], parent, "");
        if (made)
            made(*root);
        reader.runLater();
        return *root;
    }

private:
    Scene& scene_;
    FieldReader& reader_;
};

} // namespace

void registerAssetSection(const std::string& name, AssetSectionReader reader) {
    assetSections()[name] = std::move(reader);
}

// Not to be called while a prefab is being placed, since clearing the cache destroys the JSON
// being read. Templates a scene has already built are kept in its PrefabTemplates and do not
// change.
void setPrefabDirectory(std::filesystem::path directory) {
    PrefabDirectory& prefabs = context().get<PrefabDirectory>();
    prefabs.path = std::move(directory);
    prefabs.cache.clear();
}
const std::filesystem::path& prefabDirectory() {
    return prefabDir();
}
size_t dropPrefabFiles() {
    return std::exchange(context().get<PrefabDirectory>().cache, {}).size();
}

GameObject& prefabTemplate(Scene& scene, const std::string& name) {
    PrefabTemplates& store = scene.system<PrefabTemplates>();
    if (auto it = store.byName.find(name); it != store.byName.end())
        return *it->second;
    if (!store.holder) {
        store.holder = &scene.createObject("__prefabTemplates");
        store.holder->setActive(false);
    }
    // Registered before its references resolve, so a prefab may name itself as a template; a
    // reference from an object placed inside it comes before that and would read it again.
    const std::string from = "prefab \"" + name + "\"";
    // The name is already in the set when template A places B and a reference in B names prefab:A.
    // B resolves its references before A is finished, so A is not in byName yet.
    if (!store.making.insert(name).second)
        throw SceneError((prefabDir() / (name + ".json")).string() +
                         ": used as a template by an object placed inside it");
    // If a scene places A and a field of A names prefab:A, the chain still holds A while that
    // reference resolves. Starting empty lets the template be read instead of being taken for a
    // cycle.
    const PrefabChain::Fresh chain;
    scene.beginBatch();
    GameObject& root = ObjectReader::placePrefab(scene, name, &store.holder->transform(), from,
                                                 [&](GameObject& made) {
                                                     // Runs before the template's references resolve, so
                                                     // a reference to itself finds this entry at the
                                                     // lookup above.
                                                     store.byName[name] = &made;
                                                     store.making.erase(name);
                                                 });
    scene.endBatch();
    return root;
}

void loadSceneJson(Scene& scene, const json& data, const std::string& label) {
    // Scene paths start at the roots with or without the slash: "/HUD/Canvas" and "HUD/Canvas"
    // find the same object.
    FieldReader reader(label, [&scene](const std::string& ref) -> GameObject* {
        if (ref.rfind("prefab:", 0) == 0)
            return &prefabTemplate(scene, ref.substr(7));
        return scene.findPath(!ref.empty() && ref[0] == '/' ? ref.substr(1) : ref);
    });
    reader.expect(data.is_object(), "a scene object { \"objects\": [...] }", data);
    for (const auto& [key, value] : data.items())
        if (key != "objects" && key != "assets" && key != "name") {
            reader.setPlace("", key);
            reader.fail("unknown key of a scene file");
        }
    scene.beginBatch();
    // Assets go first because asset fields are looked up by name as soon as a component is read,
    // not deferred like object references.
    if (data.contains("assets")) {
        const json& assets = data["assets"];
        reader.setPlace("", "assets");
        reader.expect(assets.is_object(), "an object of asset sections", assets);
        for (const auto& [section, value] : assets.items()) {
            auto it = assetSections().find(section);
            reader.setPlace("", "assets/" + section);
            if (it == assetSections().end())
                reader.fail("unknown asset section");
            it->second(value, reader);
        }
    }
    if (data.contains("objects")) {
        reader.setPlace("", "objects");
        reader.expect(data["objects"].is_array(), "an array of objects", data["objects"]);
        ObjectReader objects(scene, reader);
        for (const json& object : data["objects"])
            objects.read(object, nullptr, "");
    }
    // Resolving waits until the last object is read, so a reference may point forward. It stays
    // inside the batch; a template first needed here opens a batch of its own within this one.
    reader.runLater();
    scene.endBatch();
}

void loadSceneFile(Scene& scene, const std::filesystem::path& file) {
    loadSceneJson(scene, parseFile(file), file.string());
}

} // namespace nf
