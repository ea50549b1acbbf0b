/*
 * Draws numbers, points and rotations from the one engine each Random holds, so results depend on
 * both the seed and the order of calls. An added or removed draw shifts what later callers get.
 */
#include "platform/core/random.h"

#include "platform/core/context.h"

#include <cmath>

namespace nf {

Random& random() {
    return context().get<Random>();
}

int Random::range(int a, int b) {
    if (a == b)
        return a;
    if (a < b)
        return std::uniform_int_distribution<int>(a, b - 1)(engine_);
    // Here a > b, so b + 1 cannot overflow: range(3, 0) gives 1, 2 or 3.
    return std::uniform_int_distribution<int>(b + 1, a)(engine_);
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    const std::uint64_t bits = engine_() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float a, float b) {
    return a + (b - a) * value();
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        // Points in the cube's corners are redrawn, which keeps the density even. About 52% of
        // tries pass, so the number of engine draws varies from call to call.
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        const Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f)
            return p;
    }
}

Quat Random::rotationUniform() {
    // Shoemake's method: uniform over the 3-sphere of unit quaternions.
    const float u1 = value();
    const float u2 = value() * 6.28318530718f;
    const float u3 = value() * 6.28318530718f;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return glm::normalize(
        Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

} // namespace nf
