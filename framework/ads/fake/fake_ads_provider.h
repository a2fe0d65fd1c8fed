#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "framework/ads/fake/fake_ads_window.h"

namespace Corvane::Ads::Fake {

class FakeAdsSettings : public Asset {
 public:
  Template<FakeAdsWindow> fakeAdsWindowTemplate;

  FIELDS(FakeAdsSettings, (Asset), (fakeAdsWindowTemplate), ());
};

/// Becomes ready a few real seconds after it is started, as a real service would.
class FakeAdsStatus : public Tracked {
 public:
  /// The one that was started last, for tools.
  static inline Ref<FakeAdsStatus> editorInstance;

  void Start();

  bool isReady = false;

 private:
  Coroutine BecomeReady();

  Routines routines;
};

/// The provider of an app that has no other: every ad is a `FakeAdsWindow`. It has no banner and raises no
/// events.
class FakeAdsProvider : public IAdProvider {
 public:
  void Init(const FakeAdsSettings& adsSettings, FakeAdsStatus& adsStatus);
  void Start() override { status->Start(); }

  bool HasRewardedVideos() const override { return status->isReady; }
  bool HasInterstitialVideos() const override { return status->isReady; }
  bool HasRewardedVideoAndNotCapped(std::string_view) override { return status->isReady; }
  bool HasInterstitialAndNotCapped(std::string_view) override { return status->isReady; }

  Future<AdWatchResult> ShowInterstitialAd(Placement placement) override { return Show(placement, false); }
  Future<AdWatchResult> ShowRewardedAd(Placement placement) override { return Show(placement, true); }
  void ShowBanner() override {}
  void HideBanner() override {}

 private:
  Future<AdWatchResult> Show(Placement placement, bool isRewarded) const;

  const FakeAdsSettings* settings = nullptr;
  FakeAdsStatus* status = nullptr;
};

}  // namespace Corvane::Ads::Fake
