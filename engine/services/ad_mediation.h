#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Corvane {

struct AdInfo {
  std::string adUnitId;
  std::string placement;
  std::string creativeId;
  std::string networkName;
  std::string networkPlacement;
  double revenue = 0;  ///< US dollars.

  std::string ToString() const;
};

struct AdError {
  std::string adUnitId;
  std::string message;
};

enum class ConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct AdConfiguration {
  std::string countryCode;
  ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

/// What every kind of ad reports.
struct AdEvents {
  Event<const AdInfo&> LoadedEvent;
  Event<const AdError&> LoadFailedEvent;
  Event<const AdInfo&> ClickedEvent;
  Event<const AdInfo&> RevenuePaidEvent;
};

/// A show ends with either `DisplayFailedEvent` or `HiddenEvent`, and uses up the loaded ad.
struct FullScreenAdEvents : AdEvents {
  Event<const AdInfo&> DisplayedEvent;
  Event<const AdInfo&, const AdError&> DisplayFailedEvent;
  /// Only for a rewarded ad that was watched to its end; before `HiddenEvent`.
  Event<const AdInfo&> RewardReceivedEvent;
  Event<const AdInfo&> HiddenEvent;
};

struct BannerAdEvents : AdEvents {
  Event<const AdInfo&> ExpandedEvent;
  Event<const AdInfo&> CollapsedEvent;
};

enum class BannerPosition { TopCenter, BottomCenter };

/// An ad-mediation service. Its events come on the main thread, and never from inside the call that led to
/// them.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void SetSdkKey(std::string key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual const AdConfiguration& Configuration() const = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;

  /// Loads the banner, which stays hidden until it is shown.
  virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  Event<const AdConfiguration&> InitializedEvent;
  FullScreenAdEvents interstitial;
  FullScreenAdEvents rewarded;
  BannerAdEvents banner;
};

}  // namespace Corvane
