/*
 * Keeps a short in-memory list of ad shows and derives from it whether the next ad must wait.
 * Shows go in through `RegisterAdWatch`. The capping holds no times of its own: it asks the list
 * how long ago the newest show was and compares that with the config.
 */
#pragma once

#include <chrono>
#include <deque>

#include "engine/scene/engine.h"
#include "framework/ads/ad_types.h"

namespace Corvane::Ads {

class AdsConfig;

struct AdInfo {
  std::string placement;
  UtcTime watchTime;
  AdWatchResult watchResult;
};

/// The latest ads since the app started.
class IAdsInfoProvider {
 public:
  /// The watch time of an ad that was never shown.
  static constexpr UtcTime kNever = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

  virtual ~IAdsInfoProvider() = default;

  virtual UtcTime LastAdWatchTime() const = 0;
  virtual UtcTime LastAdWatchTime(std::string_view placement) const = 0;
  virtual void RegisterAdWatch(std::string placement, AdWatchResult result) = 0;

  // Before the first ad this counts from `kNever`, some two thousand years, so no ordinary cap
  // applies.
  std::chrono::milliseconds TimeSinceLastAdWatched() const { return Time::UtcNow() - LastAdWatchTime(); }
  std::chrono::milliseconds TimeSinceLastAdWatched(std::string_view placement) const {
    return Time::UtcNow() - LastAdWatchTime(placement);
  }
};

class AdsInfoProvider : public IAdsInfoProvider {
 public:
  // Once 32 newer shows have pushed out a placement's last entry, that placement reads as never
  // watched.
  static constexpr size_t kMaxEntries = 32;

  UtcTime LastAdWatchTime() const override;
  UtcTime LastAdWatchTime(std::string_view placement) const override;
  void RegisterAdWatch(std::string placement, AdWatchResult result) override;

 private:
  std::deque<AdInfo> newestFirst;
};

class IAdCapping {
 public:
  virtual ~IAdCapping() = default;
  virtual bool IsCapped(std::string_view placement) const = 0;
};

/// Caps every placement for a while after any ad, however that ended.
class AdCapping : public IAdCapping {
 public:
  // Both are kept by address, so they must outlive this object, and `IsCapped` needs them set.
  void Init(const IAdsInfoProvider& adsInfo, const AdsConfig& adsConfig);

  bool IsCapped(std::string_view placement) const override;

 private:
  const IAdsInfoProvider* history = nullptr;
  const AdsConfig* config = nullptr;
};

}  // namespace Corvane::Ads
