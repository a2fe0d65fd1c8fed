#pragma once

#include "engine/core/bitmap.h"

namespace Corvane {
class Renderer;
}

namespace Corvane::Sheet {

struct Options;

/// A scene, template or model as the game's camera sees it. No component but those that draw is brought to
/// life.
Bitmap DrawSceneShot(const Options& options, Renderer& renderer);

}  // namespace Corvane::Sheet
