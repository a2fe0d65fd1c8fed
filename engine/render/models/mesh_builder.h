#pragma once

#include "engine/render/models/mesh.h"
#include "engine/render/models/palette.h"

namespace Corvane {

class Model;

/// Cuts, places and paints all of a model's shapes. `recolor` wins over every colour of the same name.
Mesh BuildMesh(const Model& model, const ColorTable& recolor);

}  // namespace Corvane
