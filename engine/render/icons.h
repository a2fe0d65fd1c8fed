#pragma once

#include "engine/core/bitmap.h"

namespace Corvane {

class Renderer;
struct ModelIcon;

/// A square portrait of a model on a clear background. The frame that is being drawn is left alone.
Bitmap DrawIcon(Renderer& renderer, const ModelIcon& icon, int pixels);

}  // namespace Corvane
