#pragma once

#include "engine/scene/component.h"

namespace Corvane {

/// Deactivates its object when a scene other than its own becomes the active one.
class TurnOffOnSceneChange : public Component {
 private:
  void OnEnable() override;

  FIELDS(TurnOffOnSceneChange, (Component), (), ());
};

}  // namespace Corvane
