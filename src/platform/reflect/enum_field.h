#pragma once
// Enum fields that scene files write by name ("clearFlags": "solidColor") instead of by number.
//   constexpr std::array<std::pair<std::string_view, Shape>, 2> kShapeNames{{{"cone", Shape::Cone},
//   ...}}; template <> struct FieldTraits<Shape> : NamedEnumFieldTraits<Shape, kShapeNames> {};
// The specialisation goes in the .cpp that registers the field, before NF_COMPONENT.
#include "platform/reflect/type_builder.h"

#include <string>
#include <string_view>

namespace nf {

template <class E, const auto& Names> struct NamedEnumFieldTraits {
    static std::string choices() {
        std::string list;
        for (const auto& [text, value] : Names)
            list += (list.empty() ? "\"" : ", \"") + std::string(text) + "\"";
        return list;
    }
    static std::string name() { return "one of " + choices(); }
    static void read(E& out, const nlohmann::json& v, FieldReader& r) {
        r.expect(v.is_string(), "a name", v);
        const auto text = v.get<std::string>();
        for (const auto& [known, value] : Names)
            if (known == text) {
                out = value;
                return;
            }
        r.fail("unknown value \"" + text + "\", expected one of " + choices());
    }
    static E copy(const E& v, const CloneMap&) { return v; }
};

} // namespace nf
