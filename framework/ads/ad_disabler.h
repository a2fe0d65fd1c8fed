#pragma once

#include "engine/core/event.h"
#include "framework/core/utils/preference_stored_value.h"

namespace Corvane::Ads {

/// The stored switch that ends interstitials and banners for good. Rewarded ads stay.
class IAdDisabler {
 public:
  virtual ~IAdDisabler() = default;

  virtual bool ShouldDisableAds() const = 0;
  virtual void RemoveAds() = 0;

  Event<> AdsDisabledEvent;
};

class AdDisabler : public IAdDisabler {
 public:
  bool ShouldDisableAds() const override { return shouldDisableAds.Value(); }

  void RemoveAds() override {
    shouldDisableAds.SetValue(true);
    AdsDisabledEvent.Raise();
  }

 private:
  PreferenceStoredValue<bool> shouldDisableAds{"ShouldDisableAds", false};
};

}  // namespace Corvane::Ads
