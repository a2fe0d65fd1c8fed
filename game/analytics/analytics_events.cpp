/*
 * Builds event names from an asset's key, an optional number and the last open zone, and sends
 * them under one fixed tag. `Init` must run first, since both pointers are used unchecked.
 */
#include "game/analytics/analytics_events.h"

#include "engine/scene/scenes.h"
#include "game/foundation/settings/analytics_map.h"
#include "game/world/world.h"

namespace Corvane::Tarnwick {

void AnalyticsEvents::Init(const AnalyticsMap& analyticsMap, Analytics::IAnalytics& injectedAnalytics) {
  events = &analyticsMap;
  analytics = &injectedAnalytics;
}

void AnalyticsEvents::Send(std::string eventName) {
  analytics->TrackGameEventWithTag(kTrackingTag, std::move(eventName));
}

void AnalyticsEvents::Send(std::string eventName, Analytics::Parameters parameters) {
  analytics->TrackGameEventWithTag(kTrackingTag, std::move(eventName), std::move(parameters));
}

void AnalyticsEvents::SendObjectAcquiredWithZoneTracking(const Asset* asset) { SendKey(asset, ZoneSuffix()); }

void AnalyticsEvents::SendObjectAcquiredWithZoneTracking(const Asset* asset, int number) {
  SendKey(asset, std::to_string(number) + ZoneSuffix());
}

void AnalyticsEvents::SendKey(const Asset* asset, const std::string& suffix) {
  if (const auto key = events->KeyOf(asset)) Send(std::string(*key) + suffix);
}

std::string AnalyticsEvents::ZoneSuffix() {
  // The search through the scenes is repeated only while the reference is empty. Without a world
  // the name ends in "_Zone_0", so the event is still sent.
  if (!world) world = FindInScenes<World>();
  return "_Zone_" + std::to_string(world ? world->GetLastOpenZoneIndex() : 0);
}

}  // namespace Corvane::Tarnwick
