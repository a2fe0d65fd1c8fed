/*
 * Keeps the drawings as plain lists, which the `Draw` methods fill and whoever shows them can
 * read. Each entry holds world points and its own colour, both fixed at the moment of the call, so
 * a later change to `color` or `matrix` leaves earlier entries alone. Nothing here empties the
 * lists, so a new frame needs a new object.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Corvane::Tarnwick {

/// Collects one frame's drawings for developers, in the world's space. The overlay shows them over the game.
class Gizmos {
 public:
  struct Line {
    Vec3 from, to;
    Color color;
  };
  struct Face {
    std::array<Vec3, 4> corners;
    Color color;
  };
  struct Sphere {
    Vec3 center;
    float radius;
    Color color;
  };
  struct Label {
    Vec3 position;
    std::string text;
    Color color;
    bool isBold;
    float fontSize;
  };

  // The second coordinate becomes z: (2, 3) turns into (2, 0, 3). `FromXZ` drops the height again.
  static Vec3 ToXZ(Vec2 point) { return {point.x, 0, point.y}; }
  static Vec2 FromXZ(Vec3 point) { return {point.x, point.z}; }

  void DrawLine(Vec3 from, Vec3 to) { lines.push_back({ToWorld(from), ToWorld(to), color}); }
  void DrawLine(std::span<const Vec3> points);
  void DrawLoop(std::span<const Vec3> points);
  // The length of `direction` counts, as it is not normalised.
  void DrawRay(Vec3 from, Vec3 direction) { DrawLine(from, from + direction); }

  // `size` is the full length of the edges, not half of it.
  void DrawCube(Vec3 center, Vec3 size);
  void DrawWireCube(Vec3 center, Vec3 size);
  void DrawSphere(Vec3 center, float radius);
  void DrawWireSphere(Vec3 center, float radius);

  // These lie flat, unless they are turned or given another up.
  void DrawCircle(Vec3 center, float radius, Quat rotation = kNoRotation);
  void DrawCircle(Vec3 center, float radius, Vec3 up) {
    DrawCircle(center, radius, Quat(kUp, Normalized(up)));
  }
  void DrawRect(Vec3 center, Rect rect, Quat rotation = kNoRotation);
  void DrawRect(Vec3 center, Rect rect, Vec3 up) { DrawRect(center, rect, Quat(kUp, Normalized(up))); }
  void DrawArrow(Vec3 from, Vec3 to, float stemWidth, float headSize, Vec3 up = kUp);

  void DrawText(Vec3 position, std::string text, bool isBold = false, float fontSize = 13);

  /// These two apply to whatever is drawn next.
  Color color;
  // The identity at first, so points are world points until it is set.
  Mat4 matrix{1};

  std::vector<Line> lines;
  std::vector<Face> faces;
  std::vector<Sphere> spheres;
  std::vector<Label> labels;

 private:
  // The 1 lets the matrix move the point as well as turn and scale it.
  Vec3 ToWorld(Vec3 point) const { return matrix * Vec4(point, 1); }
  void DrawLoopAt(Vec3 center, Quat rotation, std::span<const Vec3> points);
};

}  // namespace Corvane::Tarnwick
