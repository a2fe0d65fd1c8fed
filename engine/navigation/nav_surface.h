#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/models/footprint.h"
#include "engine/scene/component.h"

namespace Corvane {

class DataNode;
class NavMesh;
class NavObstacle;

/// An outline on the ground, as (x, z). In data a rectangle `[x0, z0, x1, z1]` or corners `[[x, z], …]`.
struct NavArea {
  void ReadData(const DataNode& node);

  std::vector<Vec2> corners;
};

/// The flat ground of its scene that can be walked on: its areas, less the blocks of scenery, every
/// `NavBlock` and each running `NavObstacle`. It is baked on first use, which may be as early as injection,
/// and every query sees the obstacles as they are at that moment.
class NavSurface : public Component {
 public:
  NavSurface();
  ~NavSurface() override;

  /// That of the loaded scenes, or null.
  static NavSurface* Current();

  /// The nearest walkable point, if there is one within `maxDistance`.
  std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance);
  /// Empty only when nothing at all is walkable.
  std::optional<Vec3> NearestWalkable(Vec3 position);
  /// The corners of the walk that a lone agent would take, from its start to where it would end.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
  /// Whether a walk from `from` can end within `tolerance` of `to`, heights aside.
  bool CanReach(Vec3 from, Vec3 to, float tolerance = 0.5f);

  float Height() const;
  float Clearance() const { return clearance; }
  /// Up to date with the obstacles.
  NavMesh& GetMesh();

 private:
  friend class NavObstacle;

  /// An obstacle, and what the mesh leaves out for it at present.
  struct Cut {
    Ref<NavObstacle> obstacle;
    std::vector<Footprint> footprints;
  };

  void Validate() const override;
  void Start() override;
  void OnObstacleSwitched(NavObstacle& obstacle);
  void CreateMesh();
  void UpdateCuts();
  void Heal(Cut& cut);

  /// In the world's coordinates. The ground is at the height of the object.
  std::vector<NavArea> areas;
  /// How far the middle of a walker keeps from blocks and obstacles, in metres.
  float clearance = 0.4f;

  std::unique_ptr<NavMesh> mesh;
  std::vector<Cut> cuts;
  bool obstaclesChanged = true;

  FIELDS(NavSurface, (Component), (areas), (clearance));
};

}  // namespace Corvane
