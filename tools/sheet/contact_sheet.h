#pragma once

#include "engine/core/bitmap.h"

namespace Corvane {
class Renderer;
}

namespace Corvane::Sheet {

struct Options;

/// A labelled grid of models, their sides or their clips. Files with bad data are logged and left out.
Bitmap DrawContactSheet(const Options& options, Renderer& renderer);

}  // namespace Corvane::Sheet
