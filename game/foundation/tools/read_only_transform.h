#pragma once

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

/// How a world object hands out its anchor: others may read where it is, but not move it.
using ReadOnlyTransform = Ref<const Object>;

}  // namespace Corvane::Tarnwick
