/*
 * Describes the window, the assets and the start callback in a `HostSetup` and hands it to the
 * host, whose result becomes the exit code.
 */
#include "app/app.h"
#include "engine/assets/asset_folders.h"
#include "engine/host/host.h"

#ifdef TARNWICK_DEBUG_TOOLS
#include "debug/debug_tools.h"
#endif

int main([[maybe_unused]] int count, [[maybe_unused]] char** words) {
  using namespace Corvane;
  HostSetup setup{.organization = kOrganization,
                  .title = kGameTitle,
                  .iconFile = "Sprites/WindowIcon.svg",
                  .assetFolders = ShippedAssetFolders(),
                  .start = [](Engine& engine) { StartGame(engine); }};
#ifdef TARNWICK_DEBUG_TOOLS
  // `count` is tested first, so `words[1]` is read only when there is an argument.
  if (count > 1 && std::string_view(words[1]) == "--test-scene") {
    // Another title is another data folder, which keeps the game's save out of it.
    setup.title = "Tarnwick Test";
    setup.start = [](Engine& engine) { StartGame(engine, Tarnwick::kTestScene); };
  }
#endif
  return RunInWindow(setup);
}
