#pragma once

#include "engine/render/models/shape.h"

namespace Corvane {

class OptionReader;

/// Every placement of a shape: its own transform, its pattern of copies and their mirror images.
std::vector<Shape::Copy> ReadCopies(OptionReader& options, Seed seed);

}  // namespace Corvane
