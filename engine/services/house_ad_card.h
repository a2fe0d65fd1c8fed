#pragma once

#include "engine/scene/object.h"

namespace Corvane {

class Image;
class Text;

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
  /// Each is inactive until its time has come.
  struct Captions {
    Ref<Object> waiting;
    Ref<Object> done;

    FIELDS(Captions, (), (waiting, done), ());
  };

  void Validate() const override { CheckField(seconds > 0, "seconds", "must be above 0"); }
  Coroutine CountDown(Captions captions);

  int seconds = 0;
  Captions rewarded;
  Captions interstitial;
  Ref<Text> secondsLeft;
  Ref<Image> progress;
  Ref<Object> shownWhenDone;

  FIELDS(HouseAdCard, (Component), (seconds, rewarded, interstitial, secondsLeft, progress, shownWhenDone),
         ());
};

}  // namespace Corvane
