#pragma once

#include "engine/scene/component.h"

namespace Corvane {
class SignalBus;
namespace Shops {
class IShop;
}
}  // namespace Corvane

namespace Corvane::Tarnwick {

class PawnsSettings;

/// Help for a few minutes of game time, paid for with an ad unless it is offered free. It is never saved.
class ABooster : public Component {
 public:
  void Init(const PawnsSettings& pawnsSettings, SignalBus& bus, Shops::IShop& gameShop);

  virtual void SetAvailable(bool available, bool free) = 0;
  /// Starts a free use at once; any other starts when the shop grants it.
  virtual void Buy() = 0;

  /// Whether the next use, or the one that is running, is free.
  bool AdsFree() const { return adsFree; }
  /// Seconds of the current or last use.
  float Duration() const { return duration; }
  /// Seconds left, or 0.
  float Countdown() const;

  Event<bool> AvailableChangeEvent;

 protected:
  /// Calls `OnTimeUp` after `seconds`, in place of any countdown that is running.
  void StartCountdown(float seconds);
  void StopCountdown();
  virtual void OnTimeUp() = 0;

  const PawnsSettings* settings = nullptr;
  SignalBus* signalBus = nullptr;
  Shops::IShop* shop = nullptr;
  bool adsFree = false;

 private:
  Coroutine CountdownRoutine();

  float duration = 0;
  double finishSeconds = 0;
  RoutineHandle countdown;

  FIELDS(ABooster, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
