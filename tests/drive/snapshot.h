#pragma once

#include <filesystem>

namespace Corvane {

/// Writes the running game's state as a save snapshot asset, for the console's `save.load`.
void WriteSnapshot(const std::filesystem::path& file);

}  // namespace Corvane
