/*
 * Breaks shapes down into lines, faces, spheres and labels and appends them to the lists. Outlines
 * all end in the two-point `DrawLine`, which applies the current matrix and colour; filled shapes
 * and text apply them on their own. Points therefore stay in local space until that last step, or
 * the matrix would count twice. Circles and rectangles go through `DrawLoopAt`, which changes the
 * matrix for the length of one loop.
 */
#include "debug/gizmos/gizmos.h"

#include <utility>

namespace Corvane::Tarnwick {
namespace {

constexpr int kCirclePoints = 16;
constexpr float kShortestArrowMetres = 0.00001f;

/// The bits of a corner's number say on which side it lies in x, y and z.
Vec3 Corner(Vec3 center, Vec3 size, int number) {
  // Corner 5 is binary 101, so it lies on the high side in x and z and on the low side in y: the
  // offset is `size` times (0.5, -0.5, 0.5).
  return center + size * (Vec3(number & 1, number >> 1 & 1, number >> 2 & 1) - 0.5f);
}

}  // namespace

void Gizmos::DrawLine(std::span<const Vec3> points) {
  for (size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i]);
}

void Gizmos::DrawLoop(std::span<const Vec3> points) {
  DrawLine(points);
  if (!points.empty()) DrawLine(points.front(), points.back());
}

void Gizmos::DrawCube(Vec3 center, Vec3 size) {
  // Each four go round the rim of a face: neighbours, as in 0, 1, 3, 2, differ in a single bit, so
  // no side is a diagonal.
  constexpr int kFaces[][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                               {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& numbers : kFaces) {
    Face& face = faces.emplace_back(Face{.color = color});
    for (int i = 0; i < 4; ++i) face.corners[i] = ToWorld(Corner(center, size, numbers[i]));
  }
}

void Gizmos::DrawWireCube(Vec3 center, Vec3 size) {
  for (int corner = 0; corner < 8; ++corner) {
    for (const int axis : {1, 2, 4}) {
      // An edge is drawn only from the end whose bit is clear, which gives 12 lines and not 24.
      if (!(corner & axis)) DrawLine(Corner(center, size, corner), Corner(center, size, corner | axis));
    }
  }
}

void Gizmos::DrawSphere(Vec3 center, float radius) {
  // The length of the matrix's first column stands for the scale on all axes: a scale of 2 turns
  // radius 3 into 6.
  spheres.push_back({ToWorld(center), radius * glm::length(matrix[0]), color});
}

void Gizmos::DrawWireSphere(Vec3 center, float radius) {
  for (const Vec3& axis : {kRight, kUp, kForward}) DrawCircle(center, radius, axis);
}

void Gizmos::DrawCircle(Vec3 center, float radius, Quat rotation) {
  std::array<Vec3, kCirclePoints> points;
  for (int i = 0; i < kCirclePoints; ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / kCirclePoints;
    points[i] = ToXZ({std::cos(angle), std::sin(angle)}) * radius;
  }
  DrawLoopAt(center, rotation, points);
}

void Gizmos::DrawRect(Vec3 center, Rect rect, Quat rotation) {
  DrawLoopAt(center, rotation,
             std::array{ToXZ(rect.min), ToXZ({rect.max.x, rect.min.y}), ToXZ(rect.max),
                        ToXZ({rect.min.x, rect.max.y})});
}

void Gizmos::DrawArrow(Vec3 from, Vec3 to, float stemWidth, float headSize, Vec3 up) {
  // Points this close give no usable direction, and normalising a zero vector would divide by
  // zero.
  if (glm::distance(from, to) < kShortestArrowMetres) return;
  const Vec3 along = glm::normalize(to - from);
  const Vec3 across = Normalized(glm::cross(up, along));
  // From x = 0 to x = 10 with a head of 2, the neck is at 8. The widths below are halved because
  // they spread to both sides.
  const Vec3 neck = to - along * headSize;
  const Vec3 stem = across * stemWidth / 2.f, head = across * headSize / 2.f;
  DrawLoop(std::array{from - stem, neck - stem, neck + stem, from + stem});
  DrawLoop(std::array{neck - head, to, neck + head});
}

void Gizmos::DrawText(Vec3 position, std::string text, bool isBold, float fontSize) {
  labels.push_back({ToWorld(position), std::move(text), color, isBold, fontSize});
}

void Gizmos::DrawLoopAt(Vec3 center, Quat rotation, std::span<const Vec3> points) {
  // Multiplied on the right, the centre and rotation act on the points first and the caller's
  // matrix after them.
  const Mat4 outer = std::exchange(matrix, matrix * Compose(center, rotation, Vec3(1)));
  DrawLoop(points);
  matrix = outer;
}

}  // namespace Corvane::Tarnwick
