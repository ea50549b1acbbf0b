/*
 * Reads the "materials" section of a scene into shared Material assets. installMaterialSection()
 * registers a callback that passes each named entry to readMaterial() and adds the result under
 * its name. The FieldReader is shared by all entries and carries the current place for error
 * messages, so readMaterial() moves it along and puts it back.
 */
#include "platform/render/material_assets.h"

#include "platform/reflect/assets.h"
#include "platform/reflect/enum_field.h"
#include "platform/reflect/scene_loader.h"

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace nf {
namespace {

constexpr std::array<std::pair<std::string_view, TextureKind>, 5> kTextureNames{{
    {"none", TextureKind::None},
    {"checker", TextureKind::Checker},
    {"stripes", TextureKind::Stripes},
    {"noise", TextureKind::Noise},
    {"camo", TextureKind::Camo},
}};
using TextureTraits = NamedEnumFieldTraits<TextureKind, kTextureNames>;

} // namespace

Material readMaterial(const std::string& name, const nlohmann::json& v, FieldReader& r) {
    // Taken before the first setPlace, because the longer places below and the final restore are
    // all built from it.
    const std::string section = r.fieldName();
    r.setPlace(r.objectPath(), section + "/" + name);
    r.expect(v.is_object(), "an object of material settings", v);
    // Starts from the struct's defaults, so a key that is left out keeps its default value.
    Material m;
    m.name = name;
    for (const auto& [key, value] : v.items()) {
        r.setPlace(r.objectPath(), section + "/" + name + "/" + key);
        if (key == "color")
            FieldTraits<Color>::read(m.color, value, r);
        else if (key == "texture" && value.is_null())
            m.texture = TextureKind::None;
        else if (key == "texture")
            TextureTraits::read(m.texture, value, r);
        else if (key == "textureScale")
            FieldTraits<Vec2>::read(m.textureScale, value, r);
        else if (key == "emission")
            FieldTraits<Vec3>::read(m.emission, value, r);
        else if (key == "unlit")
            FieldTraits<bool>::read(m.unlit, value, r);
        else if (key == "specular")
            FieldTraits<float>::read(m.specular, value, r);
        else if (key == "shininess")
            FieldTraits<float>::read(m.shininess, value, r);
        else if (key == "doubleSided")
            FieldTraits<bool>::read(m.doubleSided, value, r);
        else
            r.fail("unknown key of a material");
        // Checked right after the value is read, while the reader's place still names this key.
        // Both 0 and 1 are accepted here, whereas a shininess of 0 is refused below.
        if (key == "specular" && (m.specular < 0 || m.specular > 1))
            r.fail("specular must be between 0 and 1");
        if (key == "shininess" && m.shininess <= 0)
            r.fail("shininess must be above 0");
    }
    // Without this the next material's place would be built on the last key read here.
    r.setPlace(r.objectPath(), section);
    return m;
}

// The section's callback runs when the loader meets "materials", not here; the constant true lets
// a static initialiser make the call.
bool installMaterialSection() {
    registerAssetSection("materials", [](const nlohmann::json& section, FieldReader& r) {
        r.expect(section.is_object(), "an object of named materials", section);
        for (const auto& [name, description] : section.items())
            Assets::add(name, std::make_shared<Material>(readMaterial(name, description, r)));
    });
    return true;
}

} // namespace nf
