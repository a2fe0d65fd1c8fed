#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/ads/ad_types.h"

namespace Corvane {
class Text;
}

namespace Corvane::Ads::Fake {

/// Takes the place of an ad, and lets the tester choose how it ends.
class FakeAdsWindow : public Component {
 public:
  void Watch() { End(AdWatchResult::Watched); }
  void Cancel() { End(AdWatchResult::Closed); }

  std::string placement;
  bool isRewarded = false;
  Future<AdWatchResult> result;

 private:
  void Start() override;
  void End(AdWatchResult chosen);

  Ref<Text> placementLabel;
  Ref<Object> enableWhenRewarded;

  FIELDS(FakeAdsWindow, (Component), (placementLabel, enableWhenRewarded), ());
};

}  // namespace Corvane::Ads::Fake
