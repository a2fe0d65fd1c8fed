#pragma once

#include "engine/render/models/shape.h"

namespace Corvane {

class OptionReader;

/// The form that a shape names, with the options that belong to its kind.
Shape::Solid ReadSolid(OptionReader& options);

}  // namespace Corvane
