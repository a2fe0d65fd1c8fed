/*
 * Builds the mesh of a scene, keeps the obstacles cut out of it and answers position and path
 * queries. An obstacle that switches is noted in the list of cuts, and the next query brings the
 * mesh up to date through GetMesh. Queries call that first and may then use the mesh member
 * directly.
 */
#include "engine/navigation/nav_surface.h"

#include <algorithm>

#include "engine/assets/data_codec.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_block.h"
#include "engine/navigation/plane.h"
#include "engine/navigation/route.h"
#include "engine/render/scenery.h"
#include "engine/scene/scenes.h"

namespace Corvane {

void NavArea::ReadData(const DataNode& node) {
  const std::vector<DataNode> items = node.Items();
  if (items.size() < 3) node.Fail("must be [x0, z0, x1, z1] or at least three corners");
  if (items.front().IsList()) return ReadInto(node, corners);
  Vec4 sides;
  ReadInto(node, sides);
  // The corners go round the rectangle: [1, 2, 5, 6] becomes (1, 2), (5, 2), (5, 6), (1, 6).
  corners = {{sides.x, sides.y}, {sides.z, sides.y}, {sides.z, sides.w}, {sides.x, sides.w}};
}

NavSurface::NavSurface() = default;

NavSurface::~NavSurface() = default;

NavSurface* NavSurface::Current() { return Engine::Current().Get<Crowd>().Surface(); }

std::optional<Vec3> NavSurface::SamplePosition(Vec3 position, float maxDistance) {
  const std::optional<NavPoint> nearest = GetMesh().Nearest(Flat(position), maxDistance);
  return nearest ? std::optional(Raised(nearest->position, Height())) : std::nullopt;
}

std::optional<Vec3> NavSurface::NearestWalkable(Vec3 position) {
  return SamplePosition(position, std::numeric_limits<float>::max());
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) {
  std::vector<Vec3> path;
  if (Route route; route.Plan(GetMesh(), Flat(from), Flat(to))) {
    for (Vec2 corner : route.AllCorners(*mesh)) path.push_back(Raised(corner, Height()));
  }
  return path;
}

bool NavSurface::CanReach(Vec3 from, Vec3 to, float tolerance) {
  const std::optional<NavPoint> start = GetMesh().Nearest(Flat(from));
  return start && glm::distance(mesh->NearestReachable(*start, Flat(to)).position, Flat(to)) <= tolerance;
}

float NavSurface::Height() const { return Owner().Position().y; }

// The order matters: CreateMesh reports the obstacles and so raises the flag, UpdateCuts marks
// tiles stale, and Refresh bakes them last.
NavMesh& NavSurface::GetMesh() {
  if (!mesh) CreateMesh();
  if (std::exchange(obstaclesChanged, false)) UpdateCuts();
  mesh->Refresh();
  return *mesh;
}

void NavSurface::Validate() const {
  CheckField(!areas.empty(), "areas", "must not be empty");
  CheckField(clearance >= 0.2f, "clearance", "must be at least 0.2, or thin blocks would leak");
}

void NavSurface::Start() {
  // Baked while the scene loads, and not in the middle of play.
  obstaclesChanged = true;
  GetMesh();
}

void NavSurface::OnObstacleSwitched(NavObstacle& obstacle) {
  obstaclesChanged = true;
  const auto cut = std::ranges::find(cuts, Ref<NavObstacle>(obstacle), &Cut::obstacle);
  if (cut == cuts.end()) {
    cuts.push_back({obstacle, {}});
  } else if (obstacle.IsRunning() && cut->footprints != obstacle.Footprints()) {
    // It moved while it was off and came back before any query. The old ground is released here,
    // and UpdateCuts fills the emptied cut with the new footprints.
    Heal(*cut);
  }
}

void NavSurface::CreateMesh() {
  GroundPlan plan;
  plan.clearance = clearance;
  for (const NavArea& area : areas) plan.areas.push_back(area.corners);
  const Object& scene = Owner().Root();
  for (const NavBlock* block : scene.FindAllInChildren<NavBlock>(Among::All)) {
    std::ranges::copy(block->Footprints(), std::back_inserter(plan.blocks));
  }
  for (const Scenery* scenery : scene.FindAllInChildren<Scenery>(Among::All)) {
    std::ranges::copy(scenery->Footprints(), std::back_inserter(plan.blocks));
  }
  mesh = std::make_unique<NavMesh>(std::move(plan));
  // During injection they have not started to run, and so have not reported.
  for (NavObstacle* obstacle : scene.FindAllInChildren<NavObstacle>()) OnObstacleSwitched(*obstacle);
}

void NavSurface::UpdateCuts() {
  for (Cut& cut : cuts) {
    // IsRunning would not do here, since obstacles can be cut out before they start to run. The
    // reference is empty once the obstacle is destroyed.
    if (!cut.obstacle || !cut.obstacle->IsEnabled() || !cut.obstacle->Owner().IsActive()) {
      Heal(cut);
    } else if (cut.footprints.empty()) {
      cut.footprints = cut.obstacle->Footprints();
      for (const Footprint& footprint : cut.footprints) mesh->AddBlock(footprint);
    }
  }
  // Drops the cuts just healed, and those of obstacles that have no footprints at all.
  std::erase_if(cuts, [](const Cut& cut) { return cut.footprints.empty(); });
}

// Goes by the stored footprints, not the obstacle's present ones: RemoveBlock looks for an equal
// block, and the obstacle may have moved or be gone. A cut that is already empty changes nothing.
void NavSurface::Heal(Cut& cut) {
  for (const Footprint& footprint : cut.footprints) mesh->RemoveBlock(footprint);
  cut.footprints.clear();
}

}  // namespace Corvane
