#pragma once

#include <filesystem>
#include <vector>

namespace Corvane {

/// The folders that the build lays beside the running program's own: the assets first, then the fonts.
std::vector<std::filesystem::path> ShippedAssetFolders();

}  // namespace Corvane
