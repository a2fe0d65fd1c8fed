#pragma once

#include <array>
#include <vector>

#include "engine/render/models/forms.h"

namespace Corvane {

/// A form cut into faces. Unless it is two-sided it is closed, and its faces look outwards.
struct Tessellation {
  struct Point {
    Vec3 position;
    int ring = 0;
  };

  /// Triangles that are painted alike.
  struct Face {
    std::vector<std::array<int, 3>> triangles;
    int ring = 0;  ///< The ring it starts from.
    bool isEnd = false;
  };

  std::vector<Point> points;
  std::vector<Face> faces;
  bool twoSided = false;
};

Tessellation Tessellate(const Form& form);

}  // namespace Corvane
