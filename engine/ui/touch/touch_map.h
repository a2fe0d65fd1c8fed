#pragma once

#include <vector>

#include "engine/ui/canvases.h"

namespace Corvane {

/// Where the interface takes touches at this moment: buttons, scroll views and the images that block. It is
/// good until something in the interface changes.
class TouchMap {
 public:
  struct Area {
    ShownObject shown;
    Rect rect;  ///< Screen pixels, before clipping.
  };

  TouchMap();

  /// In drawing order.
  const std::vector<Area>& Areas() const { return areas; }
  /// The topmost, or null where a touch goes to the world.
  const ShownObject* At(Vec2 position) const;

 private:
  std::vector<Area> areas;
};

}  // namespace Corvane
