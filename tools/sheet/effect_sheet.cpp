/*
 * Plays each effect twice: once to measure how long it lasts, then again while frames are taken
 * along that length. Each effect fills one row of the sheet. Its object joins the engine's scenes
 * and is unloaded at the end of the row, because the pictures are collected from the one Stage
 * that all rows share.
 */
#include "tools/sheet/effect_sheet.h"

#include "engine/assets/resources.h"
#include "engine/assets/template_data.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "tools/sheet/marks.h"
#include "tools/sheet/options.h"

namespace Corvane::Sheet {
namespace {

constexpr float kStepSeconds = 1.0f / 60;
constexpr float kLongestSeconds = 3;

std::vector<std::string> FindEffects(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    const std::vector<std::string> inFolder = Resources::Current().List(path);
    // A path with nothing listed under it counts as an effect itself; if it is misspelt, SetUp
    // throws.
    if (inFolder.empty()) files.push_back(path);
    files.insert(files.end(), inFolder.begin(), inFolder.end());
  }
  return files;
}

Object& SetUp(const std::string& path) {
  const TemplateData* data = Resources::Current().FindTemplateData(path);
  if (!data) throw std::runtime_error("There is no template " + path);
  Object& root = Engine::Current().Get<Scenes>().Add(data->Build(TemplateData::Use::Copy));
  root.SetPosition(kUp * 0.3f);
  root.Wake();
  return root;
}

/// Plays it through, and leaves it cleared.
float MeasureSeconds(ParticleEffect& effect) {
  float seconds = 0;
  // The limit ends the measuring of an effect that never stops by itself, which then counts as
  // about 3 s long.
  for (effect.Play(); effect.IsPlaying() && seconds < kLongestSeconds; seconds += kStepSeconds) {
    Engine::Current().Step(kStepSeconds);
  }
  effect.SetEnabled(false);
  effect.SetEnabled(true);
  return seconds;
}

}  // namespace

Bitmap DrawEffectSheet(const Options& options, Renderer& renderer) {
  const std::vector<std::string> paths = FindEffects(options.effects);
  const int pixels = options.cellPixels > 0 ? options.cellPixels : 200;
  // What a cell spans: 200 pixels at 30 per metre are 6.67 m. The view aims a sixth of that above
  // the ground.
  const float metres = pixels / options.pixelsPerMetre.value_or(kPlayPixelsPerMetre);
  const RenderView view{kUp * metres / 6.f, Euler({kPlayAngles, 0}), Vec2(metres / 2)};
  const Mesh floor = Floor(options.ground);

  Bitmap sheet = BlankSheet(Vec2Int(options.frames, paths.size()) * pixels);
  for (size_t row = 0; row < paths.size(); ++row) {
    Object& root = SetUp(paths[row]);
    auto& effect = root.Get<ParticleEffect>();
    const float length = MeasureSeconds(effect);
    effect.Play();
    float seconds = 0;
    for (int frame = 0; frame < options.frames; ++frame) {
      // Most happens at the start, so the frames are closest there.
      const float due = length * std::pow((frame + 1.5f) / (options.frames + 1), 2.f);
      // `seconds` runs on from frame to frame, so the effect only moves forward. It stops at the
      // first whole step that reaches `due`, and the label shows that time.
      for (; seconds < due; seconds += kStepSeconds) Engine::Current().Step(kStepSeconds);

      DrawList list = Engine::Current().Get<Stage>().Collect(view);
      list.Add(MeshDraw{&floor});
      renderer.DrawWorld(list, Vec2Int(pixels - 1));
      const Vec2Int corner = Vec2Int(frame, row) * pixels;
      Paste(renderer.ReadPixels(), corner, sheet);
      Label(frame == 0 ? paths[row] : fmt::format("{:.2f}", seconds), corner, pixels - 4, sheet);
    }
    Engine::Current().Get<Scenes>().Unload(root);
  }
  return sheet;
}

}  // namespace Corvane::Sheet
