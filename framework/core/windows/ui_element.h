#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// Base of what the window factory creates.
class UIElement : public Component {
  FIELDS(UIElement, (Component), (), ());
};

}  // namespace Corvane
