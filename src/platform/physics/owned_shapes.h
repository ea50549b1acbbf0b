#pragma once
// Bullet shapes that keep the data they read from: Bullet's concave shapes only point at
// vertex and height arrays, which must outlive them.
#include "platform/core/height_field.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <memory>
#include <vector>

namespace nf {

struct TriangleStorage {
    TriangleStorage(std::vector<float> xyz, std::vector<int> indices);
    std::vector<float> xyz; // x, y, z per vertex
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
};

// A static or kinematic triangle mesh; indices must be valid and a multiple of three.
class OwnedTriangleMeshShape : private TriangleStorage, public btBvhTriangleMeshShape {
public:
    OwnedTriangleMeshShape(std::vector<float> xyz, std::vector<int> indices);
};

struct HeightStorage {
    std::shared_ptr<const HeightField> field;
};

// A height field's grid, centred on its bounds as Bullet expects; `scale` multiplies the cell
// size on x and z and the heights on y.
class OwnedHeightFieldShape : private HeightStorage, public btHeightfieldTerrainShape {
public:
    OwnedHeightFieldShape(std::shared_ptr<const HeightField> field, btVector3 scale);
};

} // namespace nf
