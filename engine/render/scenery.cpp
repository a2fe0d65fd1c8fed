/*
 * Turns authored data into a flat list of props and draws those in view. `ReadData` takes single
 * props first, then rows, then scatters, and this order matters: a scatter keeps clear of the
 * blocks of everything placed before it. All random choices come from seeds, so the same data
 * gives the same scenery. The first `Draw` sorts the props into square chunks, which later draws
 * test before they look at single props.
 */
#include "engine/render/scenery.h"

#include "engine/render/models/model.h"
#include "engine/render/models/option_reader.h"
#include "engine/scene/object.h"

namespace Corvane {
namespace {

constexpr float kChunkMetres = 12;
constexpr float kLeastShownSize = 0.018f;  // 17 pixels of 960: tufts and litter leave a far view.
constexpr float kClearanceMetres = 0.3f;   // Between a scattered prop and a block.
constexpr int kTriesPerProp = 8;

// Spots are on the ground plane, so the second coordinate of `spot` becomes z. `yaw` is in
// degrees.
Mat4 Standing(Vec2 spot, float height, float yaw, float scale) {
  return Compose({spot.x, height, spot.y}, AngleAxis(yaw, kUp), Vec3(scale));
}

/// What rows and scatters share: which model stands at a spot, and how large.
struct Assortment {
  // Takes only the shared options; the caller reads its own from the same reader and then calls
  // `Finish`.
  Assortment(OptionReader& options, Vec2 usualScales)
      : models(Read<std::vector<const Model*>>(options.Require("models"))),
        height(options.Get("y", 0.f)),
        seed(options.Get("seed", 0)) {
    if (models.empty()) options.Node().FailAt("models", "must not be empty");
    const auto scale = options.Take("scale");
    scales = scale ? ReadUniform<Vec2>(*scale) : usualScales;
  }

  // Branches 10 and 11 of the seed belong to model and scale. The callers use 2 and 3 for chance
  // and heading; sharing a branch would tie two choices together.
  Scenery::Prop At(Vec2 spot, float yaw, Seed choice) const {
    return {models[choice[10].Below(models.size())],
            Standing(spot, height, yaw, Lerp(scales.x, scales.y, choice[11].Unit()))};
  }

  std::vector<const Model*> models;
  Vec2 scales;
  float height;
  Seed seed;
};

// The two corners may come in any order: [4, 0, 1, 6] gives a minimum of (1, 0) and a maximum of
// (4, 6).
Rect ReadRect(const DataNode& node) {
  const Vec4 corners = Read<Vec4>(node);
  const Vec2 a(corners[0], corners[1]), b(corners[2], corners[3]);
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

void Scenery::ReadData(const DataNode& node) {
  OptionReader options(node);
  for (const DataNode& prop : options.Items("props")) ReadProp(prop);
  for (const DataNode& row : options.Items("rows")) ReadRow(row);
  for (const DataNode& scatter : options.Items("scatter")) ReadScatter(scatter);
  options.Finish();
}

void Scenery::ReadProp(const DataNode& node) {
  const std::vector<DataNode> row = node.Items();
  if (row.size() < 3 || row.size() > 6 || row[0].IsNull()) node.Fail("must be [model, x, z, yaw, scale, y]");
  // Left-out trailing values fall back to yaw 0, scale 1 and height 0, so [model, 3, 5, 90] stands
  // at (3, 0, 5), turned by 90 degrees at its usual size.
  const auto number = [&](size_t i, float fallback) { return i < row.size() ? row[i].AsFloat() : fallback; };
  props.push_back({Read<const Model*>(row[0]),
                   Standing({number(1, 0), number(2, 0)}, number(5, 0), number(3, 0), number(4, 1))});
}

void Scenery::ReadRow(const DataNode& node) {
  OptionReader options(node);
  const Assortment assortment(options, Vec2(1));
  const auto path = Read<std::vector<Vec2>>(options.Require("path"));
  const float spacing = options.Require("spacing").AsFloat();
  const float yaw = options.Get("yaw", 0.f);
  const float jitter = options.Get("jitter", 0.f);
  const float chance = options.Get("chance", 1.f);
  const bool spin = options.Get("spin", false);
  options.Finish();
  if (path.size() < 2) node.FailAt("path", "must have at least 2 points");
  if (spacing < 0.05f) node.FailAt("spacing", "must be at least 0.05");

  for (size_t end = 1; end < path.size(); ++end) {
    const Vec2 stretch = path[end] - path[end - 1];
    // Spacing is stretched or squeezed to fit whole props: 5 metres at a spacing of 2 round to 3
    // props. They stand in the middle of equal parts, at 0.83, 2.5 and 4.17 metres, so two
    // stretches never both put one on their shared corner. Even the shortest stretch gets one.
    const int count = std::max<int>(std::lround(glm::length(stretch) / spacing), 1);
    for (int i = 0; i < count; ++i) {
      const Vec2 spot = path[end - 1] + stretch * ((i + 0.5f) / count);
      // Seeded by the place in hundredths, before jitter, and not by a running number, so that
      // editing one stretch leaves the props of the others as they were.
      const Seed seed = assortment.seed[std::lround(spot.x * 100)][std::lround(spot.y * 100)];
      if (seed[2].Unit() >= chance) continue;
      // Turns the model's x axis along the stretch: one that runs towards positive z, (0, 1),
      // gives -90 degrees.
      const float heading = spin ? seed[3].Unit() * 360 : glm::degrees(std::atan2(-stretch.y, stretch.x));
      props.push_back(assortment.At(spot + seed.InDisc() * jitter, heading + yaw, seed));
    }
  }
}

void Scenery::ReadScatter(const DataNode& node) {
  OptionReader options(node);
  const Assortment assortment(options, {0.8f, 1.2f});
  const size_t count = options.Require("count").AsInteger(0, 20000);
  const float spacing = options.Get("spacing", 0.f);
  const auto circle = options.Get("circle", std::optional<Vec3>());
  // A circle is x, z and radius, and becomes the square around it: [10, 4, 3] spans (7, 1) to (13,
  // 7).
  const Rect area =
      circle ? Rect{Vec2(*circle) - circle->z, Vec2(*circle) + circle->z} : ReadRect(options.Require("area"));
  std::vector<Rect> avoided;
  for (const DataNode& rect : options.Items("avoid")) avoided.push_back(ReadRect(rect));
  options.Finish();

  // Gathered once, before the loop, and in the scenery's own space, where the spots are too. Props
  // of this same scatter are therefore not among the blocks; only `spacing` holds them apart.
  const std::vector<Footprint> blocks = FootprintsIn(Mat4(1));
  std::vector<Vec2> taken;
  const auto isFree = [&](Vec2 spot) {
    return std::ranges::none_of(avoided, [&](const Rect& rect) { return rect.Contains(spot); }) &&
           std::ranges::none_of(
               blocks, [&](const Footprint& block) { return block.Covers(spot, kClearanceMetres); }) &&
           (spacing <= 0 ||
            std::ranges::none_of(taken, [&](Vec2 other) { return glm::distance(spot, other) < spacing; }));
  };

  // Two scatters over one area must not choose the same spots.
  const Seed areaSeed = assortment.seed[count][std::lround(area.min.x)][std::lround(area.min.y)]
                                       [StableHash(assortment.models[0]->AssetPath())];
  // The tries are bounded, since a crowded area may have no room left: a count of 100 stops after
  // 800 tries, with fewer props if need be.
  for (size_t attempt = 0; attempt < count * kTriesPerProp && taken.size() < count; ++attempt) {
    const Seed seed = areaSeed[attempt];
    // Half the area's size scales the offset; for a circle that is its radius, so the spot stays
    // inside it and not merely inside the square.
    const Vec2 spot = area.Center() + (circle ? seed.InDisc() : Vec2(seed.Signed3())) * area.Size() / 2.f;
    if (!isFree(spot)) continue;
    taken.push_back(spot);
    props.push_back(assortment.At(spot, seed[3].Unit() * 360, seed));
  }
}

std::vector<Footprint> Scenery::Footprints() const { return FootprintsIn(Owner().WorldMatrix()); }

// `space` is applied after each prop's own matrix: the identity leaves the blocks in the scenery's
// space, the owner's matrix takes them to the world.
std::vector<Footprint> Scenery::FootprintsIn(const Mat4& space) const {
  std::vector<Footprint> footprints;
  for (const Prop& prop : props) {
    for (const Footprint& block : prop.model->Footprints())
      footprints.push_back(block.Transformed(space * prop.matrix));
  }
  return footprints;
}

void Scenery::Draw(DrawList& list) {
  // Built once and then kept, so a prop added after the first draw would not be shown.
  if (chunks.empty()) BuildChunks();
  const Mat4& toWorld = Owner().WorldMatrix();
  for (const Chunk& chunk : chunks) {
    if (!list.Sees(chunk.bounds.Transformed(toWorld))) continue;
    for (const size_t index : chunk.props) {
      const MeshDraw draw{&props[index].model->GetMesh({}, list.Coarseness()), toWorld * props[index].matrix};
      if (list.ApparentSize(draw) < kLeastShownSize) continue;
      if (list.Sees(draw.mesh->bounds.Transformed(draw.toWorld))) list.Add(draw);
    }
  }
}

void Scenery::BuildChunks() {
  std::map<std::pair<int, int>, Chunk> byCell;
  for (size_t index = 0; index < props.size(); ++index) {
    const Bounds bounds = props[index].model->GetMesh().bounds.Transformed(props[index].matrix);
    // Rounds down, not towards zero, or the cells on both sides of an axis would merge: a centre
    // at x = -1 belongs to cell -1, one at 13 to cell 1.
    const glm::ivec3 cell(glm::floor(bounds.center / kChunkMetres));
    Chunk& chunk = byCell.try_emplace({cell.x, cell.z}, Chunk{bounds}).first->second;
    // A prop is filed by its centre and may reach beyond the cell, so the chunk's bounds grow to
    // hold it whole.
    chunk.bounds = chunk.bounds.Including(bounds);
    chunk.props.push_back(index);
  }
  for (auto& [cell, chunk] : byCell) chunks.push_back(std::move(chunk));
}

}  // namespace Corvane
