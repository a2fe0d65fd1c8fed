#pragma once

#include "engine/scene/component.h"

namespace Corvane::Tarnwick {

class GameUI;
class PawnsService;

/// Sweeps a shine over one booster button and then the other, as long as both are on offer for an ad.
class BoostersHighlightController : public Component {
 public:
  void Init(GameUI& mainScreen, PawnsService& service);

 private:
  void OnEnable() override;
  void Start() override;
  void Evaluate();
  Coroutine HighlightRoutine();

  float intervalInSeconds = 0;
  float delay = 0;  ///< Seconds from the first sweep to the second.

  GameUI* gameUI = nullptr;
  PawnsService* pawnsService = nullptr;
  bool speedUpAvailable = false;
  bool reinforcementAvailable = false;

  FIELDS(BoostersHighlightController, (Component), (intervalInSeconds, delay), ());
};

}  // namespace Corvane::Tarnwick
