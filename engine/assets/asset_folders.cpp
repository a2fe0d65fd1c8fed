/*
 * Locates asset folders from the running program, not the working directory: /opt/game/bin/game
 * leads to /opt/game/assets.
 */
#include "engine/assets/asset_folders.h"

namespace Corvane {

std::vector<std::filesystem::path> ShippedAssetFolders() {
  const std::filesystem::path home = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
#ifdef TARNWICK_DEBUG_TOOLS
  return {home / "assets", home / "debug-assets", home / "fonts"};
#else
  return {home / "assets", home / "fonts"};
#endif
}

}  // namespace Corvane
