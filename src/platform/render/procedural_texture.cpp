/*
 * Computes pattern textures pixel by pixel: `makeProceduralTexture` asks `pixel` for the colour at
 * each pixel's centre and stores it as bytes. The noise and camouflage patterns use
 * `layeredNoise`, which sums three scales of `tiledNoise`, itself a blend of hashed lattice
 * values. Seeds are fixed and no state is kept between calls.
 */
#include "platform/render/procedural_texture.h"

#include <array>
#include <cmath>

namespace nf {
namespace {

// Lattice values in [0, 1] that repeat every `period` cells, so the noise tiles.
float latticeValue(int x, int y, int period, std::uint32_t seed) {
    // `%` keeps the sign of a negative number, hence the second round: with period 4, -1 becomes
    // 3. Cell 4 becomes 0, so the right edge meets the left.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    // Unsigned arithmetic, because these products overflow and must wrap in a defined way.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Smooth value noise at (u, v) in [0, 1), `period` lattice cells across; range [0, 1].
float tiledNoise(float u, float v, int period, std::uint32_t seed) {
    const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    // Its slope is 0 at both ends, so no creases show along the lattice lines; 0.25 becomes about
    // 0.156.
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = smooth(x - std::floor(x)), ty = smooth(y - std::floor(y));
    const float a = latticeValue(ix, iy, period, seed), b = latticeValue(ix + 1, iy, period, seed);
    const float c = latticeValue(ix, iy + 1, period, seed);
    const float d = latticeValue(ix + 1, iy + 1, period, seed);
    return glm::mix(glm::mix(a, b, tx), glm::mix(c, d, tx), ty);
}

// The weights add up to 1, which keeps the sum in [0, 1]. The finer layers use whole multiples of
// `period`, so they tile as well.
float layeredNoise(float u, float v, int period, std::uint32_t seed) {
    return 0.6f * tiledNoise(u, v, period, seed) + 0.3f * tiledNoise(u, v, period * 2, seed + 1) +
           0.1f * tiledNoise(u, v, period * 4, seed + 2);
}

Vec3 camo(float u, float v) {
    constexpr std::array<Vec3, 4> kPatches{Vec3(0.42f, 0.47f, 0.30f), Vec3(0.47f, 0.37f, 0.25f),
                                           Vec3(0.20f, 0.22f, 0.16f), Vec3(0.63f, 0.62f, 0.50f)};
    // Later layers paint over earlier ones where their noise rises above the threshold.
    Vec3 colour = kPatches[0];
    for (int layer = 1; layer < 4; ++layer)
        if (layeredNoise(u, v, 4, 10u + static_cast<std::uint32_t>(layer)) > 0.56f)
            colour = kPatches[static_cast<size_t>(layer)];
    return colour;
}

Vec3 pixel(TextureKind kind, float u, float v) {
    switch (kind) {
    case TextureKind::Checker:
        // Light where `u` and `v` lie in the same half, dark elsewhere: two by two squares.
        return Vec3(((u < 0.5f) != (v < 0.5f)) ? 0.62f : 1.0f);
    case TextureKind::Stripes:
        // Four pairs of light and dark bands across `u`.
        return Vec3(std::fmod(u * 4, 1.0f) < 0.5f ? 1.0f : 0.66f);
    case TextureKind::Noise:
        return Vec3(0.68f + 0.32f * layeredNoise(u, v, 8, 3));
    case TextureKind::Camo:
        return camo(u, v);
    case TextureKind::None:
        break;
    }
    return Vec3(1);
}

} // namespace

TextureImage makeProceduralTexture(TextureKind kind, int size) {
    TextureImage image{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size * size) * 4)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The half step samples the pixel's centre: at size 128 the first `u` is about 0.0039,
            // and the last stays below 1.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            // Clamped so that the rounded value fits in a byte.
            const Vec3 c = glm::clamp(pixel(kind, u, v), 0.0f, 1.0f);
            std::uint8_t* p = &image.rgba[static_cast<size_t>(y * size + x) * 4];
            for (int i = 0; i < 3; ++i)
                p[i] = static_cast<std::uint8_t>(std::lround(c[i] * 255));
            p[3] = 255;
        }
    return image;
}

} // namespace nf
