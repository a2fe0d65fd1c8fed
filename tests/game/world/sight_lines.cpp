/*
 * Measures how much of a thing shows on the screen by sampling two small depth maps over the same
 * rectangle, one of its own models and one of everything else. The constructor places the scenery
 * once, while `Of` places the model renderers anew at each call. A cell of the silhouette counts
 * as seen unless the other map has something nearer there. For each seen cell a ray then finds out
 * which object a tap would reach. All depths are in the camera's axes, so they compare directly
 * between the two maps.
 */
#include "tests/game/world/sight_lines.h"

#include <algorithm>
#include <map>

#include "engine/camera/camera.h"
#include "engine/physics/raycast.h"
#include "engine/render/model_renderer.h"
#include "engine/render/models/model.h"
#include "engine/render/scenery.h"
#include "engine/scene/scenes.h"
#include "game/world/objects/world_object.h"

namespace Corvane::Tarnwick {
namespace {

constexpr int kCellsAcross = 24;
constexpr float kRayMetres = 60;

// Twice the signed area of the triangle between the two vectors; the sign tells the direction of
// turning.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::string MostCommon(const std::map<std::string, int>& counts) {
  // On a tie the name that sorts first wins, because the map is ordered and `max_element` keeps
  // the first of equals.
  const auto most = std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; });
  return most == counts.end() ? "" : most->first;
}

}  // namespace

/// The nearest surface in each cell of a grid over a part of the view.
class SightLines::DepthMap {
 public:
  struct Cell {
    Vec3 point;
    const Model* model = nullptr;
  };

  explicit DepthMap(const Bounds& area)
      : corner(area.center - area.size / 2.0f), step(Vec2(area.size) / static_cast<float>(kCellsAcross)) {}

  void Add(const Figure& figure) {
    // Spares the work on triangles when the whole figure misses the cell centres.
    if (!CellsUnder(figure.bounds.center - figure.bounds.size / 2.0f,
                    figure.bounds.center + figure.bounds.size / 2.0f))
      return;
    const Mesh& mesh = figure.model->GetMesh();
    for (const Mesh::Triangle& triangle : mesh.triangles) {
      const auto point = [&](int i) {
        return Vec3(figure.toView * Vec4(mesh.points[triangle.points[i]].position, 1));
      };
      AddTriangle(point(0), point(1), point(2), figure.model);
    }
  }

  std::vector<Cell> cells{kCellsAcross * kCellsAcross};

 private:
  struct CellRange {
    Vec2Int first, last;
  };

  // Gives the cells whose centres lie within the box, cut to the grid. With corner 0 and step 1, a
  // box from 1.2 to 3.7 gives ceil(0.7) = 1 to floor(3.2) = 3, whose centres are 1.5, 2.5 and 3.5.
  // A box that lies between centres or off the grid gives nothing.
  std::optional<CellRange> CellsUnder(Vec2 min, Vec2 max) const {
    const CellRange range{glm::max(Vec2Int(glm::ceil((min - corner) / step - 0.5f)), 0),
                          glm::min(Vec2Int(glm::floor((max - corner) / step - 0.5f)), kCellsAcross - 1)};
    if (range.first.x > range.last.x || range.first.y > range.last.y) return std::nullopt;
    return range;
  }

  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Model* model) {
    const auto range = CellsUnder(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
    const float area = Cross(b - a, c - a);
    // A triangle seen edge-on has no area and would cause a division by zero below.
    if (!range || area == 0) return;
    for (int y = range->first.y; y <= range->last.y; ++y) {
      for (int x = range->first.x; x <= range->last.x; ++x) {
        const Vec2 spot = corner + (Vec2(x, y) + 0.5f) * step;
        // The weights of b and c at this spot. Dividing by the signed area makes them positive
        // inside the triangle whichever way it winds, so back faces count too.
        const float towardsB = Cross(spot - Vec2(a), c - a) / area;
        const float towardsC = Cross(b - a, spot - Vec2(a)) / area;
        if (towardsB < 0 || towardsC < 0 || towardsB + towardsC > 1) continue;
        const Vec3 point = a + (b - a) * towardsB + (c - a) * towardsC;
        Cell& cell = cells[y * kCellsAcross + x];
        // Smaller z is nearer. At equal depth the surface added first stays.
        if (!cell.model || point.z < cell.point.z) cell = {point, model};
      }
    }
  }

  Vec2 corner;
  Vec2 step;
};

SightLines::SightLines() : viewRotation(Camera::Main()->Owner().Rotation()) {
  for (const Scenery* each : FindAllInScenes<Scenery>()) {
    for (const Scenery::Prop& prop : each->Props()) {
      if (each->IsRunning()) scenery.push_back(Place(*prop.model, each->Owner().WorldMatrix() * prop.matrix));
    }
  }
}

SightLines::Figure SightLines::Place(const Model& model, const Mat4& toWorld) const {
  // Only the camera's rotation is undone, not its position. All figures are shifted alike, so
  // their order in depth holds.
  const Mat4 toView = glm::mat4_cast(glm::inverse(viewRotation)) * toWorld;
  return {&model, toView, model.GetMesh().bounds.Transformed(toView)};
}

Sight SightLines::Of(const AWorldObject& thing) const {
  std::vector<Figure> own, others;
  for (const ModelRenderer* renderer : FindAllInScenes<ModelRenderer>()) {
    if (!renderer->IsRunning() || !renderer->GetModel()) continue;
    const bool isOwn = renderer->Owner().FindInParents<AWorldObject>() == &thing;
    (isOwn ? own : others).push_back(Place(*renderer->GetModel(), renderer->Owner().WorldMatrix()));
  }
  if (own.empty()) return {};

  // Starts from a real box, as an empty one at the origin could stretch the area. Both maps must
  // get the same area, or cell i would not be the same spot in each.
  Bounds area = own.front().bounds;
  for (const Figure& figure : own) area = area.Including(figure.bounds);
  DepthMap silhouette(area), surroundings(area);
  for (const Figure& figure : own) silhouette.Add(figure);
  for (const Figure& figure : others) surroundings.Add(figure);
  for (const Figure& figure : scenery) surroundings.Add(figure);

  const Vec3 view = viewRotation * Vec3(0, 0, 1);
  float covered = 0, seen = 0, tapped = 0, stolen = 0;
  std::map<std::string, int> screens, thieves;
  for (size_t i = 0; i < silhouette.cells.size(); ++i) {
    const DepthMap::Cell &cell = silhouette.cells[i], &other = surroundings.cells[i];
    const Vec3 point = viewRotation * cell.point;
    // Skips cells that the silhouette misses and points below the ground plane y = 0.
    if (!cell.model || point.y < 0) continue;
    ++covered;
    if (other.model && other.point.z < cell.point.z) {
      ++screens[other.model->AssetPath()];
      continue;
    }
    ++seen;
    // The ray starts 60 metres in front of the point, so clickable colliders between there and the
    // point are met first.
    const auto hit = Raycast({point - view * kRayMetres, view}, {Layer::Clickable});
    // The cell stays counted as seen, so the tapped and stolen shares may add up to less than one.
    if (!hit) continue;
    const Object& receiver = hit->collider->AttachedBody()->Owner();
    if (&receiver == &thing.Owner()) {
      ++tapped;
    } else {
      ++stolen;
      ++thieves[receiver.name];
    }
  }
  // Keeps both divisions below from dividing by zero, since `covered` is at least `seen`. With 200
  // covered, 150 seen, 120 tapped and 15 stolen, the shares are 0.75, 0.8 and 0.1.
  if (seen == 0) return {.worstScreen = MostCommon(screens)};
  return {seen / covered, MostCommon(screens), tapped / seen, stolen / seen, MostCommon(thieves)};
}

}  // namespace Corvane::Tarnwick
