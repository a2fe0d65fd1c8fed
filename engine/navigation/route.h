#pragma once

#include <array>
#include <memory>

#include "engine/navigation/nav_mesh.h"

class dtPathCorridor;

namespace Corvane {

/// A way over the mesh from a point that moves along it to a fixed end. Only `IsIntact` and `Plan` may be
/// called once the mesh has changed under it.
class Route {
 public:
  Route();
  ~Route();

  /// From the walkable point nearest to `from`, to `to` or as near to it as can be reached. False when
  /// nothing is walkable.
  bool Plan(const NavMesh& mesh, Vec2 from, Vec2 to);
  bool IsIntact(const NavMesh& mesh) const;
  /// Moves its start towards `position`, as far as walls allow.
  void MoveTo(const NavMesh& mesh, Vec2 position);
  /// Cuts the corners ahead that the polygons made but no wall calls for.
  void Straighten(const NavMesh& mesh);

  NavPoint Start() const;
  NavPoint End() const;
  /// The end, on the last stretch.
  Vec2 NextCorner() const { return corners[0]; }
  /// 1 when the route turns right at the next corner, -1 when left, 0 on the last stretch.
  float NextTurn() const;
  float Length() const;
  std::vector<Vec2> AllCorners(const NavMesh& mesh) const;

 private:
  void Connect(const NavMesh& mesh, const NavPoint& from, const NavPoint& to);
  /// The start as the corridor holds it, height and all.
  Vec3 RaisedStart() const;
  /// Finds the next `wanted` corners, or as many as there are.
  void LookAhead(const NavMesh& mesh, int wanted);

  /// All that straightening looks at.
  static constexpr int kAllCorners = 4;
  /// All that a step looks at.
  static constexpr int kStepCorners = 2;

  std::unique_ptr<dtPathCorridor> corridor;
  std::array<Vec2, kAllCorners> corners;
  int cornerCount = 0;
  /// Measured only when the next corner changes.
  float lengthBeyondCorner = 0;
};

}  // namespace Corvane
