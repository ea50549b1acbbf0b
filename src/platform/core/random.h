#pragma once
// The game's one seedable random source.
// Whole-number ranges [a, b) exclude b (with a > b they yield (b, a], and a == b yields a);
// float ranges and fractions include both ends.
#include "platform/core/math.h"

#include <cstdint>
#include <random>

namespace nf {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    int range(int a, int b);
    float range(float a, float b);
    // A fraction in [0, 1].
    float value();
    // A point inside (or on) the unit sphere, uniformly distributed.
    Vec3 insideUnitSphere();
    // A point inside (or on) the unit circle, uniformly distributed.
    Vec2 insideUnitCircle();
    // A rotation drawn uniformly from all rotations.
    Quat rotationUniform();

private:
    std::mt19937_64 engine_;
};

// The game's shared generator; `--seed N` seeds it.
Random& random();

} // namespace nf
