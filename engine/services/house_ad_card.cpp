/*
 * Runs the card's countdown as a coroutine: `Play` picks the captions for the kind of ad, and
 * `CountDown` redraws the card until it raises `WatchedEvent`.
 */
#include "engine/services/house_ad_card.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvane {

void HouseAdCard::Play(bool isRewarded) { StartRoutine(CountDown(isRewarded ? rewarded : interstitial)); }

Coroutine HouseAdCard::CountDown(Captions captions) {
  const double start = Time::RealNow();
  captions.waiting->SetActive(true);
  for (int second = 0; second < seconds; ++second) {
    secondsLeft->SetText(std::to_string(seconds - second));
    // Each deadline is measured from `start`, so late frames don't add up. With `seconds` at 5,
    // the text goes from 5 to 1.
    while (Time::RealNow() - start < second + 1) {
      progress->SetFill((Time::RealNow() - start) / seconds);
      co_await WaitFrame();
    }
  }
  secondsLeft->SetText("");
  captions.waiting->SetActive(false);
  captions.done->SetActive(true);
  progress->SetFill(1);
  shownWhenDone->SetActive(true);
  WatchedEvent.Raise();
}

}  // namespace Corvane
