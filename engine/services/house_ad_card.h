#pragma once

#include "engine/scene/object.h"

namespace Corvane {

/// The full-screen ad of `LocalAdMediation`. It counts down in real time, since the game's clock may stand
/// still behind it, and can be closed at any moment, which destroys it.
class HouseAdCard : public Component {
 public:
  void Play(bool isRewarded);
  void Click() { ClickedEvent.Raise(); }
  void Close() { Owner().Destroy(); }

  Event<> ClickedEvent;
  /// The countdown has run out with the card still open.
  Event<> WatchedEvent;

 private:
  Coroutine CountDown(bool isRewarded);

  int seconds = 0;

  FIELDS(HouseAdCard, (Component), (seconds), ());
};

}  // namespace Corvane
