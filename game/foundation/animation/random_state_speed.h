#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/core/math.h"

namespace Corvane::Tarnwick {

/// Plays its state at a random speed, so that a crowd does not move in step.
class RandomStateSpeed : public StateBehaviour {
 public:
  std::unique_ptr<StateBehaviour> Clone() const override { return std::make_unique<RandomStateSpeed>(*this); }
  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& animator) override;

 private:
  Vec2 range{1};
  bool randomEachEnter = false;

  float originSpeed = 1;
  std::optional<float> factor;

  FIELDS(RandomStateSpeed, (StateBehaviour), (range), (randomEachEnter));
};

}  // namespace Corvane::Tarnwick
