#include "engine/assets/asset_folders.h"

namespace Corvane {

std::vector<std::filesystem::path> ShippedAssetFolders() {
  const std::filesystem::path home = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
  return {home / "assets", home / "fonts"};
}

}  // namespace Corvane
