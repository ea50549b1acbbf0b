#pragma once
// The drawn surface of a height field: one vertex per sample, coloured by slope and height so
// that grass, dirt and rock show without textures. The mesh is in world coordinates, like the
// height field itself: its renderer's object stays at the origin, unrotated and unscaled.
// Texture coordinates run one unit per 4 m of ground.
#include "platform/core/height_field.h"
#include "platform/render/mesh.h"

#include <memory>

namespace nf {

Mesh makeTerrainMesh(const HeightField& field, std::string name);

// The same surface as sections of 16 x 16 cells, each culled on its own and each with simpler
// forms that take every 2nd and every 4th sample for far away. Every form hangs a skirt below
// its borders, deep enough to hide the gap where it meets a neighbour drawn at another form.
std::shared_ptr<Mesh> makeTerrainSections(const HeightField& field, std::string name);

// The ground colour for an upward normal and a height fraction (0 lowest to 1 highest sample):
// grass on level ground, dirt where it tilts, rock on steep slopes and summits.
Color terrainColor(Vec3 normal, float heightFraction);

} // namespace nf
