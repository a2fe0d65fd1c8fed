/*
 * Works out the bounding rectangles, on the (x, z) plane, of the walkable outlines and of a block
 * grown by the clearance.
 */
#include "engine/navigation/ground_plan.h"

#include "engine/navigation/plane.h"

namespace Corvane {

Rect GroundPlan::Extent() const {
  // Seeded from a real corner, so there must be an area and the first must have a corner.
  Rect extent{areas.front().front(), areas.front().front()};
  for (const auto& area : areas) {
    for (Vec2 corner : area) extent = {glm::min(extent.min, corner), glm::max(extent.max, corner)};
  }
  return extent;
}

Rect GroundPlan::Reach(const Footprint& block) const {
  const Vec2 along = glm::abs(YawDirection(glm::radians(block.yaw)));
  // At a yaw of 90 degrees along is (1, 0), so a size of (2, 4) gives half extents of (2, 1)
  // before the clearance.
  const Vec2 half = (Vec2(along.y, along.x) * block.size.x + along * block.size.y) / 2.0f + clearance;
  return {Flat(block.center) - half, Flat(block.center) + half};
}

}  // namespace Corvane
