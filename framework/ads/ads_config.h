#pragma once

#include "framework/core/modules/config.h"

namespace Corvane::Ads {

class AdsConfig : public Config {
 public:
  bool interstitialEnabled = true;
  int levelToShowAd = 3;
  /// Real seconds from the end of any ad until an interstitial is offered.
  float globalTimeCapping = 30;
  bool showBanner = false;
  int levelToShowBanner = 3;

  FIELDS(AdsConfig, (Config), (),
         (interstitialEnabled, levelToShowAd, globalTimeCapping, showBanner, levelToShowBanner));
};

}  // namespace Corvane::Ads
