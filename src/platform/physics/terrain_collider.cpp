/*
 * Turns a shared height field into a collision shape, and into world triangles for callers that
 * want the ground as geometry. Both paths and shapeOrigin() ask usable() first, so a missing or
 * malformed field gives no shape, no triangles and a zero origin. The triangles are laid out from
 * the field's origin corner, while shapeOrigin() gives the middle of its extent.
 */
#include "platform/physics/terrain_collider.h"

#include "platform/physics/bullet_convert.h"
#include "platform/physics/owned_shapes.h"
#include "platform/reflect/registry.h"

namespace nf {

NF_COMPONENT(TerrainCollider) {
    t.base<Collider>();
    t.field("heightField", &TerrainCollider::heightField);
}

bool TerrainCollider::usable() const {
    // Two samples a side are the least that form a cell. The counts are widened before multiplying
    // so that the product cannot overflow int.
    return heightField && heightField->samplesX >= 2 && heightField->samplesZ >= 2 &&
           heightField->heights.size() == static_cast<size_t>(heightField->samplesX) *
                                              static_cast<size_t>(heightField->samplesZ);
}

void TerrainCollider::appendWorldTriangles(std::vector<Vec3>& vertices,
                                           std::vector<int>& indices) const {
    if (!usable())
        return;
    const HeightField& f = *heightField;
    const int base = static_cast<int>(vertices.size());
    for (int z = 0; z < f.samplesZ; ++z)
        for (int x = 0; x < f.samplesX; ++x)
            vertices.push_back(f.origin + Vec3(static_cast<float>(x) * f.cellSize, f.sample(x, z),
                                               static_cast<float>(z) * f.cellSize));
    moveToWorld(vertices, static_cast<size_t>(base));
    // Each cell splits along the same diagonal as the collision shape's, from (x+1, z) to
    // (x, z+1).
    for (int z = 0; z + 1 < f.samplesZ; ++z)
        for (int x = 0; x + 1 < f.samplesX; ++x) {
            const int a = base + z * f.samplesX + x; // (x, z)
            const int b = a + 1;                     // (x+1, z)
            const int c = a + f.samplesX;            // (x, z+1)
            const int d = c + 1;                     // (x+1, z+1)
            // Both triangles face up: cross(c - a, b - a) points along +y. With 3 samples in x and
            // base 0, cell (1, 0) has a = 1, b = 2, c = 4, d = 5.
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
}

std::unique_ptr<btCollisionShape> TerrainCollider::makeShape(Vec3 scale, bool convexOnly) const {
    if (!usable() || convexOnly)
        return nullptr;
    return std::make_unique<OwnedHeightFieldShape>(heightField, toBt(scale));
}

Vec3 TerrainCollider::shapeOrigin() const {
    if (!usable())
        return Vec3(0);
    const HeightField& f = *heightField;
    // Heights are scanned again only when another field is assigned; editing the same field in
    // place keeps the old middle. Heights from 2 to 10 give 6.
    if (boundsField_ != heightField) {
        boundsField_ = heightField;
        middleHeight_ = (f.minHeight() + f.maxHeight()) * 0.5f;
    }
    return f.origin + Vec3(f.sizeX() * 0.5f, middleHeight_, f.sizeZ() * 0.5f);
}

} // namespace nf
