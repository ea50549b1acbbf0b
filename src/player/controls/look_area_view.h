#pragma once
// What a finger on the look area does: how far a drag turns the view. A copy of values: reading
// it changes nothing.
#include <optional>

namespace nf {
class GameObject;
}

struct LookAreaView {
    // [Units: degrees per screen px per s] a drag of one pixel held for a second turns this far
    float turnPerPixel = 0;

    // The look area on `area`; none when `area` is null or holds none.
    static std::optional<LookAreaView> of(const nf::GameObject* area);
};
