#pragma once

#include "engine/render/models/mesh.h"
#include "engine/render/models/palette.h"

namespace Corvane {

class Model;

/// Cuts, places and paints all of a model's shapes. `recolor` wins over every colour of the same name. Above
/// 0, `coarseness` is the size of a pixel in metres, and the mesh has no more detail than shows at that size.
Mesh BuildMesh(const Model& model, const ColorTable& recolor, float coarseness = 0);

}  // namespace Corvane
