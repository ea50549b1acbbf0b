// Prefab files: any bytes as prefabs/Fuzzed.json, placed twice by a scene (once with overrides)
// and run for a few frames. The scene holds the materials of the shipped scenes, so that the
// shipped objects can be prefabs.
#include "fuzz_support.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json shippedMaterials() {
    nlohmann::json materials = nlohmann::json::object();
    for (const char* scene : {"world.json", "lobby.json", "shop.json"}) {
        std::ifstream in(std::filesystem::path(NF_SOURCE_DIR) / "scenes" / scene);
        materials.update(nlohmann::json::parse(in).at("assets").at("materials"));
    }
    return materials;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nf::fuzz::Content content = [] {
        nf::fuzz::Content made;
        nlohmann::json scene = nlohmann::json::parse(R"({"objects": [{"name": "Outside"},
            {"prefab": "Fuzzed"},
            {"prefab": "Fuzzed", "name": "Second", "layer": 10, "active": false,
             "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]}]})");
        scene["assets"]["materials"] = shippedMaterials();
        nf::fuzz::writeFile(made.scene, scene.dump());
        return made;
    }();
    nf::fuzz::writeFile(content.prefabs / "Fuzzed.json", data, size);
    content.run();
    return 0;
}
