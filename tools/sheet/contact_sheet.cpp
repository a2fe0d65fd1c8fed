/*
 * Plans strips of cells from the options, then gives each strip one camera view and draws its
 * cells one by one into a grid on a single bitmap. Planning comes first because the number of
 * cells decides the columns, and the columns can decide the size of a cell. Cells only point to
 * their models, which must stay loaded until the sheet is done.
 */
#include "tools/sheet/contact_sheet.h"

#include "engine/assets/collection.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/render/framing.h"
#include "engine/render/models/animation_clip.h"
#include "engine/render/models/model.h"
#include "engine/render/renderer.h"
#include "tools/sheet/marks.h"
#include "tools/sheet/options.h"

namespace Corvane::Sheet {
namespace {

constexpr int kSheetPixels = 1600;  // About as wide as a sheet gets unless told otherwise.
constexpr float kYawTowardsViewer = 250;

struct Cell {
  const Model* model;
  std::string label;
  float yaw = 0;
  Vec2 viewAngles = kPlayAngles;
  std::vector<Mat4> bones;

  // `viewAngles` is left out, since it turns the camera and not the model.
  MeshDraw ToDraw() const { return {&model->GetMesh(), glm::mat4_cast(AngleAxis(yaw, kUp)), bones}; }
};

/// Cells that are framed alike: one model, or the frames of one clip.
using Strip = std::vector<Cell>;

// Searches nested collections too. An asset that is reached twice is added twice.
template <class T>
void Gather(const Asset& asset, std::vector<const T*>& found) {
  if (const auto* match = dynamic_cast<const T*>(&asset)) found.push_back(match);
  if (const auto* collection = dynamic_cast<const Collection*>(&asset)) {
    for (const Asset* member : collection->assets) Gather(*member, found);
  }
}

/// The assets of that type in folders, files or at single paths.
template <class T>
std::vector<const T*> FindAll(const std::vector<std::string>& paths) {
  Resources& resources = Resources::Current();
  std::vector<const T*> found;
  for (const std::string& path : paths) {
    std::vector<std::string> files = resources.List(path);
    // A path with nothing listed under it is tried as it stands. Where a file and a folder share
    // the name, the file goes first and the folder's files follow.
    if (files.empty() || resources.Locate(path + ".json")) files.insert(files.begin(), path);
    // The guard sits inside the loop so that a file that throws costs only itself.
    for (const std::string& file : files) Log::Guard([&] { Gather(resources.LoadAny(file), found); });
  }
  return found;
}

Strip ClipStrip(const Model& model, const AnimationClip& clip, const Options& options) {
  Strip strip;
  Pose pose;
  for (int frame = 0; frame < options.frames; ++frame) {
    // A loop ends where it begins, so its end is left out; other clips show theirs. Eight frames
    // of a 2 s clip end at 1.75 s if it loops and at 2 s if not. The parser's minimum of two
    // frames keeps the divisor above zero.
    const float seconds = clip.LengthSeconds() * frame / (clip.Loops() ? options.frames : options.frames - 1);
    Cell cell{&model, frame == 0 ? clip.AssetName() : fmt::format("{:.2f}", seconds),
              options.yaw.value_or(290)};
    clip.Sample(seconds, model.GetSkeleton(), pose);
    model.GetSkeleton().Solve(pose, cell.ToDraw().toWorld, cell.bones);
    strip.push_back(std::move(cell));
  }
  return strip;
}

std::vector<Strip> PlanStrips(const Options& options) {
  const auto clips = FindAll<AnimationClip>(options.clips);
  std::vector<Strip> strips;
  for (const Model* model : FindAll<Model>(options.models)) {
    const Mesh& mesh = model->GetMesh();
    fmt::print("{:<44} {:>5} triangles  {:.2f} x {:.2f} x {:.2f} m\n", model->AssetPath(),
               mesh.triangles.size(), mesh.bounds.size.x, mesh.bounds.size.y, mesh.bounds.size.z);
    const std::string label = fmt::format("{} {}", model->AssetName(), mesh.triangles.size());
    for (const AnimationClip* clip : clips) strips.push_back(ClipStrip(*model, *clip, options));
    // With clips, a model gets one strip for each of them and no still picture.
    if (!clips.empty()) continue;

    if (options.showsSides) {
      // Each side is a strip of its own, so that it is framed by itself.
      strips.push_back({{model, label, kYawTowardsViewer}});
      strips.push_back({{model, "as placed"}});
      strips.push_back({{model, "from -x", 0, {12, 90}}});
      // Turns the model instead of the camera, which stays as in the strip before.
      strips.push_back({{model, "from +z", 270, {12, 90}}});
    } else {
      // What has bones is alive and is best seen from the front.
      strips.push_back(
          {{model, label, options.yaw.value_or(model->GetSkeleton().Size() > 1 ? kYawTowardsViewer : 0)}});
    }
  }
  // The caller reads `strips[0]`, so an empty plan must not get past here.
  if (strips.empty()) throw std::runtime_error("There is no model to draw");
  return strips;
}

RenderView Frame(const Strip& strip, int cellPixels, const Options& options) {
  std::vector<MeshDraw> draws;
  for (const Cell& cell : strip) draws.push_back(cell.ToDraw());
  // The first cell's angles serve the whole strip, so its cells must agree on them.
  RenderView view = FrameMeshes(draws, Euler({strip[0].viewAngles, 0}));
  // A fixed scale sets the view by the cell alone: 199 pixels at 30 per metre give a half size of
  // 3.32 m. Otherwise the meshes get a margin of 12%.
  view.halfSize =
      options.pixelsPerMetre ? Vec2(cellPixels / *options.pixelsPerMetre / 2) : view.halfSize * 1.12f;
  return view;
}

Bitmap DrawCell(const Cell& cell, const RenderView& view, int pixels, const Options& options,
                Renderer& renderer) {
  // The list holds pointers to both meshes, so they must live until DrawWorld is done.
  const Mesh floor = Floor(options.ground);
  const Mesh blocks = FootprintMarks(cell.model->Footprints());
  DrawList list;
  list.Begin(view, Light{}, 0);
  MeshDraw draw = cell.ToDraw();
  if (options.showsOutline) draw.outline = list.AddOutline(Color{});
  list.Add(draw);
  // Lowered for a model that reaches below the ground, such as a tool held at its origin.
  list.Add(MeshDraw{&floor, Compose(kUp * std::min(draw.mesh->bounds.Min().y, 0.f), kNoRotation, Vec3(1))});
  if (options.showsBlocks) list.Add(MeshDraw{&blocks, draw.toWorld});
  renderer.DrawWorld(list, Vec2Int(pixels));
  return renderer.ReadPixels();
}

// Clips get a row each. Sides come in fours, so a row holds one model, or two once there are more
// than 16 cells. Anything else is nearly square: 10 cells make 4 columns.
int ChooseColumns(int cells, const Options& options) {
  if (options.columns > 0) return options.columns;
  if (!options.clips.empty()) return options.frames;
  if (options.showsSides) return cells > 16 ? 8 : 4;
  return static_cast<int>(std::ceil(std::sqrt(cells)));
}

}  // namespace

Bitmap DrawContactSheet(const Options& options, Renderer& renderer) {
  const std::vector<Strip> strips = PlanStrips(options);
  // Clips apply to all models or to none, so the strips are equally long and the first stands for
  // the rest.
  const int cells = static_cast<int>(strips.size() * strips[0].size());
  const int columns = ChooseColumns(cells, options);
  // At a fixed scale a chosen cell spans at most 7 m, which is 210 pixels at 30 per metre. At 1
  // per metre that would be 7, below the clamp's lower bound, hence the inner `max`.
  const int largest = options.pixelsPerMetre ? static_cast<int>(*options.pixelsPerMetre * 7) : 400;
  const int pixels = options.cellPixels > 0 ? options.cellPixels
                                            : std::clamp(kSheetPixels / columns, 32, std::max(largest, 32));

  Bitmap sheet = BlankSheet(Vec2Int(columns, (cells + columns - 1) / columns) * pixels);
  int index = 0;
  for (const Strip& strip : strips) {
    // One pixel less than the cell leaves a white line between neighbours.
    const RenderView view = Frame(strip, pixels - 1, options);
    for (const Cell& cell : strip) {
      const Vec2Int corner = Vec2Int(index % columns, index / columns) * pixels;
      Paste(DrawCell(cell, view, pixels - 1, options, renderer), corner, sheet);
      Label(cell.label, corner, pixels - 4, sheet);
      ++index;
    }
  }
  return sheet;
}

}  // namespace Corvane::Sheet
