/*
 * Ties Light to scene data: the name table gives the accepted strings for its type, and the
 * component block lists its readable fields.
 */
#include "platform/render/light.h"

#include "platform/reflect/enum_field.h"

#include <array>
#include <string_view>
#include <utility>

namespace nf {

constexpr std::array<std::pair<std::string_view, LightType>, 2> kLightTypeNames{{
    {"directional", LightType::Directional},
    {"point", LightType::Point},
}};
template <> struct FieldTraits<LightType> : NamedEnumFieldTraits<LightType, kLightTypeNames> {};

// Alpha is dropped; the default colour at intensity 2 gives (2, 1.92, 1.8).
Vec3 Light::radiance() const {
    return Vec3(color) * intensity;
}

NF_COMPONENT(Light) {
    t.field("lightType", &Light::lightType);
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("shadows", &Light::shadows);
}

} // namespace nf
