#include "engine/services/house_ad_card.h"

namespace Corvane {

void HouseAdCard::Play(bool isRewarded) { StartRoutine(CountDown(isRewarded)); }

Coroutine HouseAdCard::CountDown(bool) {
  co_await WaitRealSeconds(seconds);
  WatchedEvent.Raise();
}

}  // namespace Corvane
