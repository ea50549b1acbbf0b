/*
 * Loads render textures from the "renderTextures" asset section: each entry is checked, then added
 * to `Assets` under its name. Problems are reported through the `FieldReader`, whose place is set
 * to the entry being read.
 */
#include "platform/render/render_texture.h"

#include "platform/reflect/assets.h"
#include "platform/reflect/scene_loader.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

namespace nf {
namespace {

constexpr int kMaxSize = 4096;

int readSize(const nlohmann::json& description, const char* key, FieldReader& r) {
    if (!description.contains(key))
        r.fail(std::string("a render texture needs \"") + key + "\"");
    // On a const json object `[]` requires the key to exist, hence the check above.
    const nlohmann::json& v = description[key];
    r.expect(v.is_number_integer(), "a whole number of pixels", v);
    // Read wide, so a number too big for int meets the range check before it is narrowed.
    const long long size = v.get<long long>();
    if (size < 1 || size > kMaxSize)
        r.fail(std::string("\"") + key + "\" must be from 1 to " + std::to_string(kMaxSize));
    return static_cast<int>(size);
}

} // namespace

// Sizes out of range are clamped here, 0 to 1 and 5000 to 4096, while `readSize` reports them as
// errors.
RenderTexture::RenderTexture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::clamp(width, 1, kMaxSize)),
      height_(std::clamp(height, 1, kMaxSize)) {}

bool installRenderTextureSection() {
    registerAssetSection("renderTextures", [](const nlohmann::json& section, FieldReader& r) {
        r.expect(section.is_object(), "an object of named render textures", section);
        // Remembered because the loop moves the reader's place to each entry; it is put back at
        // the end.
        const std::string place = r.fieldName();
        for (const auto& [name, description] : section.items()) {
            r.setPlace(r.objectPath(), place + "/" + name);
            r.expect(description.is_object(), "an object with \"width\" and \"height\"",
                     description);
            for (const auto& [key, value] : description.items())
                if (key != "width" && key != "height")
                    r.fail("unknown key \"" + key + "\" of a render texture");
            const int width = readSize(description, "width", r);
            const int height = readSize(description, "height", r);
            Assets::add(name, std::make_shared<RenderTexture>(name, width, height));
        }
        r.setPlace(r.objectPath(), place);
    });
    return true;
}

} // namespace nf
