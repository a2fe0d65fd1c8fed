#pragma once

#include <vector>

#include "engine/render/models/footprint.h"

namespace Corvane {

/// What a navigation mesh is baked from.
struct GroundPlan {
  /// The outlines of the walkable ground. They may overlap.
  std::vector<std::vector<Vec2>> areas;
  std::vector<Footprint> blocks;
  /// Every block is grown by this much.
  float clearance = 0;

  /// Around the areas.
  Rect Extent() const;
  /// Around the grown block.
  Rect Reach(const Footprint& block) const;
};

}  // namespace Corvane
