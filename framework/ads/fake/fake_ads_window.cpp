/*
 * Fills in the window and turns the tester's choice into the show's result.
 */
#include "framework/ads/fake/fake_ads_window.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace Corvane::Ads::Fake {

void FakeAdsWindow::Start() {
  placementLabel->SetText(placement);
  enableWhenRewarded->SetActive(isRewarded);
}

void FakeAdsWindow::End(AdWatchResult chosen) {
  // Given up first, as whoever waits for the result may open another window at once.
  Owner().Destroy();
  result.Complete(chosen);
}

}  // namespace Corvane::Ads::Fake
