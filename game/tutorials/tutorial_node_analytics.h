#pragma once

#include "engine/inject/signal_bus.h"
#include "engine/scene/component.h"
#include "game/foundation/signals.h"

namespace Corvane::Tarnwick {

/// Reports a node's finish, which also saves the game. The node names it in its `finishedUEvent`.
class TutorialNodeAnalytics : public Component {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

  void OnNodeFinished() { signalBus->Fire(TutorialNodeFinished{finishEventName}); }

 private:
  std::string finishEventName;

  SignalBus* signalBus = nullptr;

  FIELDS(TutorialNodeAnalytics, (Component), (finishEventName), ());
};

}  // namespace Corvane::Tarnwick
