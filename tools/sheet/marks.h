#pragma once

#include <span>
#include <string_view>

#include "engine/core/bitmap.h"
#include "engine/render/models/footprint.h"
#include "engine/render/models/mesh.h"

/// What the tool adds to the pictures it takes.
namespace Corvane::Sheet {

Bitmap BlankSheet(Vec2Int size);
void Paste(const Bitmap& source, Vec2Int topLeft, Bitmap& target);
/// One line on a dark band, cut off at `width` pixels.
void Label(std::string_view text, Vec2Int topLeft, int width, Bitmap& target);
/// Red frames on the ground.
Mesh FootprintMarks(std::span<const Footprint> footprints);

/// Under everything, to catch the shadows.
Mesh Floor(const std::string& colorName);

}  // namespace Corvane::Sheet
