// tarnwick-sheet: pictures of models, clips and scenes, drawn by the game's renderer. See docs/models.md.

#include "engine/assets/asset_folders.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/host/gl_context.h"
#include "engine/host/png.h"
#include "engine/render/renderer.h"
#include "engine/types.h"
#include "tools/sheet/contact_sheet.h"
#include "tools/sheet/effect_sheet.h"
#include "tools/sheet/options.h"
#include "tools/sheet/scene_shot.h"

int main(int argc, char** argv) {
  using namespace Corvane;
  bool failed = false;
  // An error that is logged and survived inside the drawing code must still fail the run, so the
  // exit status follows the log. Listening starts before the options are parsed and outlives the
  // engine.
  const Connection watching = Log::LineEvent().Subscribe(
      [&](Log::Level level, std::string_view) { failed |= level == Log::Level::Error; });

  Log::Guard([&] {
    const auto options = Sheet::Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
    Engine engine({.assetFolders = ShippedAssetFolders()});
    RegisterRenderTypes(Resources::Current().Types());
    RegisterParticleTypes(Resources::Current().Types());
    // Locals are destroyed in reverse order, so the context outlives the renderer that draws with
    // it.
    const GlContext context;
    Renderer renderer;
    const auto draw = !options.effects.empty() ? Sheet::DrawEffectSheet
                      : !options.scene.empty() ? Sheet::DrawSceneShot
                                               : Sheet::DrawContactSheet;
    WritePng(draw(options, renderer), options.output);
  });
  // Converts to 0 when no error line was logged and to 1 otherwise.
  return failed;
}
