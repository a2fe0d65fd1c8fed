/*
 * Holds one in-memory switch for interstitials, which starts from the config and can be flipped
 * while the app runs.
 */
#pragma once

#include "engine/inject/hooks.h"
#include "framework/ads/ads_config.h"

namespace Corvane::Ads {

/// Switches interstitials on and off until the app ends.
class IInterstitialAvailability {
 public:
  virtual ~IInterstitialAvailability() = default;

  virtual bool IsAvailable() const = 0;
  virtual void Toggle(bool available) = 0;
  virtual void ApplyDefault(bool available) = 0;
};

class InterstitialAvailability : public IInterstitialAvailability, public IInitializable {
 public:
  void Init(const AdsConfig& adsConfig) { config = &adsConfig; }
  // Overwrites whatever was toggled before it, and needs `Init` to have set the config.
  void Initialize() override { ApplyDefault(config->interstitialEnabled); }

  bool IsAvailable() const override { return isAvailable; }
  void Toggle(bool available) override { isAvailable = available; }
  void ApplyDefault(bool available) override { isAvailable = available; }

 private:
  const AdsConfig* config = nullptr;
  // Off until `Initialize` has run, so no interstitial is offered before the config is applied.
  bool isAvailable = false;
};

}  // namespace Corvane::Ads
