#pragma once

#include "engine/core/bitmap.h"

namespace Corvane {
class Renderer;
}

namespace Corvane::Sheet {

struct Options;

/// A strip of frames for each particle effect in `options.effects`.
Bitmap DrawEffectSheet(const Options& options, Renderer& renderer);

}  // namespace Corvane::Sheet
