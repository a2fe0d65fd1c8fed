#pragma once

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

/// Spins the propeller and rocks the wings.
class AirplanePassives : public Component {
 public:
  void Validate() const override;

 private:
  void Start() override;

  Ref<Object> propeller;
  /// Degrees a second.
  float propellerSpeed = 0;
  Ref<Object> body;
  /// Seconds for a swing from one side to the other.
  float bodyBobDuration = 0;
  /// Degrees to either side.
  float bodyBobAmount = 0;

  FIELDS(AirplanePassives, (Component), (propeller, propellerSpeed, body, bodyBobDuration, bodyBobAmount),
         ());
};

}  // namespace Corvane::Tarnwick
