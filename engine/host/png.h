#pragma once

#include <filesystem>

namespace Corvane {

struct Bitmap;

/// Throws when the file cannot be written.
void WritePng(const Bitmap& image, const std::filesystem::path& file);

}  // namespace Corvane
