/*
 * Builds Bullet shapes on top of storage bases, which C++ constructs before the Bullet base and
 * destroys after it, so the arrays are there for as long as Bullet reads them.
 */
#include "platform/physics/owned_shapes.h"

namespace nf {

// The counts and pointers come from the members, as `v` and `i` are already moved from; six
// indices make two triangles.
TriangleStorage::TriangleStorage(std::vector<float> v, std::vector<int> i)
    : xyz(std::move(v)), indices(std::move(i)),
      array(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
            static_cast<int>(xyz.size() / 3), xyz.data(), 3 * sizeof(float)) {}

OwnedTriangleMeshShape::OwnedTriangleMeshShape(std::vector<float> xyz, std::vector<int> indices)
    : TriangleStorage(std::move(xyz), std::move(indices)), btBvhTriangleMeshShape(&array, true) {}

OwnedHeightFieldShape::OwnedHeightFieldShape(std::shared_ptr<const HeightField> f, btVector3 scale)
    : HeightStorage{std::move(f)},
      btHeightfieldTerrainShape(field->samplesX, field->samplesZ, field->heights.data(),
                                field->minHeight(), field->maxHeight(), 1, false) {
    setLocalScaling(btVector3(field->cellSize * scale.x(), scale.y(), field->cellSize * scale.z()));
    buildAccelerator();
}

} // namespace nf
