/*
 * Plays the ad service for an app without one: it reports ready after a delay and opens a window
 * for each show, whose future is the caller's answer.
 */
#include "framework/ads/fake/fake_ads_provider.h"

#include "engine/scene/scenes.h"

namespace Corvane::Ads::Fake {
namespace {

constexpr float kInitDelaySeconds = 4;

}  // namespace

void FakeAdsStatus::Start() {
  routines.Start(BecomeReady());
  editorInstance = this;
}

Coroutine FakeAdsStatus::BecomeReady() {
  co_await WaitRealSeconds(kInitDelaySeconds);
  isReady = true;
}

void FakeAdsProvider::Init(const FakeAdsSettings& adsSettings, FakeAdsStatus& adsStatus) {
  settings = &adsSettings;
  status = &adsStatus;
}

Future<AdWatchResult> FakeAdsProvider::Show(Placement placement, bool isRewarded) const {
  // The first scene is never unloaded, so the window cannot go without a result.
  Object& scene = *Engine::Current().Get<Scenes>().Loaded().front();
  FakeAdsWindow& window = settings->fakeAdsWindowTemplate.Instantiate(scene);
  // The window's `Start` shows these two, so they must be filled in before it runs.
  window.placement = placement.value_or("");
  window.isRewarded = isRewarded;
  return window.result;
}

}  // namespace Corvane::Ads::Fake
