#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"

/// The geometry that shapes are made of, before it is placed or painted.
namespace Corvane::Forms {

/// Stands on the origin.
struct Box {
  Vec3 size;
  Vec2 taper{1};  ///< The top's size over the bottom's.
  Vec2 shear;     ///< How far the top is moved.
  float bevel = 0;
};

/// A profile of (radius, height) turned about Y.
struct Lathe {
  std::vector<Vec2> profile;
  int sides = 8;
  bool open = false;
};

/// A ball of radius 1 made of 20 triangles, or 80 when it is fine; 8 will do where it is tiny.
struct Blob {
  int faces = 20;  ///< 8, 20 or 80.
};

/// A skin over elliptic rings, each square to the path through their centres.
struct Loft {
  struct Ring {
    Vec3 center;
    Vec2 radii;
  };
  std::vector<Ring> rings;
  int sides = 6;
  bool open = false;
};

/// An outline in (x, z), raised from the ground.
struct Extrusion {
  std::vector<Vec2> outline;
  float height = 1;
  Vec2 taper{1};
};

struct Polygon {
  std::vector<Vec3> corners;
};

/// Lies on the ground with radius 1. Ring 0 is the centre or the hole, ring 1 the rim.
struct Disc {
  int sides = 10;
  float hole = 0;
};

/// Lies on the ground around the origin.
struct Sheet {
  Vec2 size;
  Vec2Int cells{1};
};

/// A flat strip along a path.
struct Ribbon {
  std::vector<Vec3> path;
  Vec2 widths;  ///< At its start and its end.
};

/// Grows from the origin along +Z.
struct Leaf {
  float length = 1;
  float width = 0.3f;
  float rise = 45;   ///< Degrees above the ground at the stalk.
  float droop = 60;  ///< Degrees lost by the tip.
  int segments = 2;
};

/// Block capitals lying on the ground around the origin, their tops towards +Z.
struct Text {
  std::string letters;
  float height = 0.5f;
};

}  // namespace Corvane::Forms

namespace Corvane {

using Form = std::variant<Forms::Box, Forms::Lathe, Forms::Blob, Forms::Loft, Forms::Extrusion,
                          Forms::Polygon, Forms::Disc, Forms::Sheet, Forms::Ribbon, Forms::Leaf, Forms::Text>;

}  // namespace Corvane
