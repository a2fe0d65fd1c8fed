#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// What is under its object is neither seen nor touched outside the object's rectangle.
class Mask : public Component {
  FIELDS(Mask, (Component), (), ());
};

}  // namespace Corvane
