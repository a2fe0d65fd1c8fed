/*
 * Listens on the signal bus and turns ad, tutorial and tooltip signals into tagged analytics
 * events. Rewarded and interstitial ads share one template, which differs only in signal types and
 * format, and `SendAdEvent` gives their events the same four parameters. The handlers capture
 * `this`, so the subscriptions must not outlive the router.
 */
#include "game/analytics/game_analytic_events_router.h"

#include <cctype>

#include "engine/platform/platform.h"
#include "framework/ads/ad_signals.h"
#include "game/analytics/analytics_events.h"
#include "game/foundation/signals.h"

namespace Corvane::Tarnwick {
namespace {

using namespace Ads;

constexpr const char* kTooltipPressedEventName = "Tutorial_Player_Tapped_Quest_Window";

const char* FormatText(AdFormat format) {
  // Without a `default`, compilers can warn when a new format is not handled here. A value outside
  // the listed ones falls through to "unknown".
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
  }
  return "unknown";
}

const char* ResultText(AdWatchResult result) {
  if (result == AdWatchResult::Watched) return "watched";
  return result == AdWatchResult::Clicked ? "clicked" : "canceled";
}

std::string PlacementText(std::string_view placement) {
  std::string text;
  // The letter is unsigned because `std::tolower` is undefined for most negative values, which
  // bytes above 127 become where `char` is signed. "Level-Up" turns into "level_up".
  for (const unsigned char letter : placement)
    text += letter == '-' ? '_' : static_cast<char>(std::tolower(letter));
  return text;
}

}  // namespace

void GameAnalyticEventsRouter::Subscribe() {
  SubscribeToAds<RewardedAdRequested, RewardedAdStarted, RewardedAdWatched>(AdFormat::Rewarded);
  SubscribeToAds<InterstitialAdRequested, InterstitialAdStarted, InterstitialAdWatched>(
      AdFormat::Interstitial);
  // The node's own name becomes the event name, so renaming a tutorial node changes what is
  // reported.
  subscriptions += signalBus->Subscribe<TutorialNodeFinished>(
      [this](const TutorialNodeFinished& node) { Send(node.name); });
  subscriptions += signalBus->Subscribe<TooltipPressed>([this] { Send({kTooltipPressedEventName}); });
}

template <class Requested, class Started, class Watched>
void GameAnalyticEventsRouter::SubscribeToAds(AdFormat format) {
  // The subscription is made for the concrete signal, while the handler takes the general
  // `AdRequested`, so `Requested` must convert to it. `format` is captured by value because the
  // handler outlives this call.
  subscriptions += signalBus->Subscribe<Requested>([this, format](const AdRequested& ad) {
    // Whoever only waits for an ad asks every frame, and names no placement.
    if (ad.placement.empty()) return;
    SendAdEvent("video_ads_available", format, ad.placement, ad.isAdAvailable ? "success" : "not_available");
  });
  subscriptions += signalBus->Subscribe<Started>([this, format](const AdStarted& ad) {
    SendAdEvent("video_ads_started", format, ad.placement, "start");
  });
  subscriptions += signalBus->Subscribe<Watched>([this, format](const AdWatched& ad) {
    SendAdEvent("video_ads_watch", format, ad.placement, ResultText(ad.result));
  });
}

void GameAnalyticEventsRouter::SendAdEvent(const char* name, AdFormat format, std::string_view placement,
                                           const char* result) {
  Analytics::Parameters parameters;
  // The connection is read when the event is sent, so it can differ between the request and the
  // end of one ad.
  parameters.Add("ad_type", FormatText(format))
      .Add("placement", PlacementText(placement))
      .Add("result", result)
      .Add("connection", Platform::Current().Device().HasConnection() ? "true" : "false");
  Send({name, std::move(parameters)});
}

void GameAnalyticEventsRouter::Send(Analytics::GameEvent event) {
  analytics->TrackGameEventWithTag(AnalyticsEvents::kTrackingTag, std::move(event));
}

}  // namespace Corvane::Tarnwick
