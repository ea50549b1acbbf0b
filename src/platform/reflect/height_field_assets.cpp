// The "heightFields" asset section of scene files: named terrain recipes, e.g.
//   "heightFields": { "World": { "origin": [-300, 0, -450], "size": [600, 600], "cellSize": 4,
//       "baseHeight": 2, "noiseAmplitude": 3, "noiseScale": 60, "seed": 5,
//       "hills": [ { "center": [200, -100], "radius": 80, "height": 30 } ],
//       "flats": [ { "min": [-20, -20], "max": [20, 20], "height": 2, "blend": 10 } ] } }
// Each becomes a shared HeightField asset that terrain meshes and colliders name.
#include "platform/core/height_field.h"
#include "platform/reflect/scene_loader.h"
#include "platform/reflect/type_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace nf {
namespace {

// An absent key leaves `out` as it was, so the defaults of the recipe stand for whatever the scene
// file omits.
template <class T>
void readKey(const nlohmann::json& obj, const char* key, T& out, FieldReader& r) {
    if (obj.contains(key))
        FieldTraits<T>::read(out, obj[key], r);
}

// Appends one element per entry of the array under `key`, filled by `fill`.
template <class T, class Fill>
void readList(const nlohmann::json& obj, const char* key, const char* what, std::vector<T>& out,
              FieldReader& r, Fill fill) {
    if (!obj.contains(key))
        return;
    // An absent list is fine and adds nothing, but a present one of another type is an error.
    r.expect(obj[key].is_array(), what, obj[key]);
    for (const auto& entry : obj[key]) {
        // Each entry starts from a fresh item, so a key it omits takes the type's default and not
        // the previous entry's value.
        T item{};
        fill(entry, item);
        out.push_back(item);
    }
}

HeightFieldRecipe readRecipe(const nlohmann::json& v, FieldReader& r) {
    r.expect(v.is_object(), "a height field recipe", v);
    static const char* kKeys[] = {"origin",     "size", "cellSize", "baseHeight", "noiseAmplitude",
                                  "noiseScale", "seed", "hills",    "flats"};
    // readKey ignores what it is not asked for, so without this check a misspelt key would
    // silently leave its default in place.
    for (const auto& [key, value] : v.items())
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
            r.fail("unknown key \"" + key + "\" of a height field");
    HeightFieldRecipe recipe;
    readKey(v, "origin", recipe.origin, r);
    readKey(v, "size", recipe.size, r);
    readKey(v, "cellSize", recipe.cellSize, r);
    readKey(v, "baseHeight", recipe.baseHeight, r);
    readKey(v, "noiseAmplitude", recipe.noiseAmplitude, r);
    readKey(v, "noiseScale", recipe.noiseScale, r);
    // Read as a signed int and then converted, so a negative seed wraps round: -1 becomes
    // 4294967295. Without the key the seed is 1.
    int seed = 1;
    readKey(v, "seed", seed, r);
    recipe.seed = static_cast<std::uint32_t>(seed);
    // Has to come before the next check, which divides by cellSize. fail() throws, so nothing
    // below runs with a size or cell of zero.
    if (recipe.cellSize <= 0 || recipe.size.x <= 0 || recipe.size.y <= 0)
        r.fail("a height field needs a positive size and cellSize");
    // The limit is on the number of cells, not on the size: 600 at a cellSize of 4 is 150 cells,
    // while 600 at 0.1 is about 6000 and fails.
    if (recipe.size.x / recipe.cellSize > 4096 || recipe.size.y / recipe.cellSize > 4096)
        r.fail("a height field has at most 4096 cells a side");
    readList(v, "hills", "an array of hills", recipe.hills, r,
             [&](const nlohmann::json& h, HillFeature& hill) {
                 readKey(h, "center", hill.center, r);
                 readKey(h, "radius", hill.radius, r);
                 readKey(h, "height", hill.height, r);
             });
    readList(v, "flats", "an array of flat areas", recipe.flats, r,
             [&](const nlohmann::json& f, FlatArea& flat) {
                 readKey(f, "min", flat.min, r);
                 readKey(f, "max", flat.max, r);
                 readKey(f, "height", flat.height, r);
                 readKey(f, "blend", flat.blend, r);
             });
    return recipe;
}

// The section is registered as a side effect of initialising this constant, so no other code has
// to call anything here.
const bool registered = [] {
    registerAssetSection("heightFields", [](const nlohmann::json& section, FieldReader& r) {
        r.expect(section.is_object(), "an object of named height fields", section);
        // A name already in the table is replaced, while holders of the earlier field keep theirs.
        // A bad recipe throws out of the loop, with the fields built before it already added.
        for (const auto& [name, recipe] : section.items())
            Assets::add(name,
                        std::make_shared<HeightField>(makeHeightField(readRecipe(recipe, r))));
    });
    return true;
}();

} // namespace
} // namespace nf
