#pragma once

#include "framework/core/utils/preference_stored_value.h"

namespace Corvane::Tarnwick {

/// The stored flag that grants whatever costs an ad without one, and ends the interstitials.
class PremiumAdsDisabler {
 public:
  bool ShouldDisable() const { return shouldDisable.Value(); }
  /// Once set it stays set: false changes nothing.
  void SetShouldDisable(bool value) {
    if (value) shouldDisable.SetValue(true);
  }

 private:
  PreferenceStoredValue<bool> shouldDisable{"ads.premium.disabled", false};
};

}  // namespace Corvane::Tarnwick
