/*
 * Decides when to save and carries it out: every savable copies its state into its section, then
 * the scheduler writes. Signals and the timer only note a reason in requestedSource, which
 * OnEndOfFrame takes, so several requests in one frame make one save. Leaving the game saves at
 * once instead of waiting for a frame end. Init must run before OnEnable, which already uses the
 * bus.
 */
#include "game/saves/nasty_saver.h"

#include "engine/core/log.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scenes.h"
#include "framework/ads/ad_signals.h"
#include "framework/saves/save_scheduler.h"
#include "framework/shop/shop_signals.h"
#include "game/foundation/signals.h"

namespace Corvane::Tarnwick {

void NastySaver::Init(Saves::ISaveScheduler& scheduler, SignalBus& bus) {
  saveScheduler = &scheduler;
  signalBus = &bus;
}

template <class... Signals>
void NastySaver::SaveAfter() {
  ((whileEnabled += signalBus->Subscribe<Signals>(this, &NastySaver::OnTrigger)), ...);
}

void NastySaver::OnEnable() {
  whileEnabled += Engine::Current().During(Phase::EndOfFrame, [this] { OnEndOfFrame(); });
  SaveAfter<Shops::ItemBoughtSucceeded, Ads::RewardedAdWatched, CraftCompleted, ZoneUnlocked,
            PawnStatUpgraded, ExpeditionRewardClaimed, TutorialNodeFinished>();
  RestartCooldown();
}

void NastySaver::Start() {
  for (ISavable* savable : FindAllInScenes<ISavable>()) savables.emplace_back(savable);
}

void NastySaver::CollectState() {
  for (const Ref<ISavable>& savable : savables) {
    // The list is filled once, in Start, so a component may have been destroyed since.
    if (savable) savable->Save();
  }
}

void NastySaver::ForceSave(std::string_view source) {
  CollectState();
  saveScheduler->PerformSave();
  Log::Info("Save - {}", source);
}

void NastySaver::TrySave(std::string_view source) {
  if (!savingPaused) ForceSave(source);
}

void NastySaver::OnTrigger() {
  RestartCooldown();
  requestedSource = "trigger";
}

void NastySaver::RestartCooldown() {
  // The wait begins anew after a trigger: one that comes 20 seconds in moves the next timed save
  // to second 45.
  cooldown.Stop();
  cooldown = StartRoutine(SaveCooldown());
}

Coroutine NastySaver::SaveCooldown() {
  while (true) {
    co_await WaitSeconds(kSaveCooldownSeconds);
    requestedSource = "cooldown";
  }
}

void NastySaver::OnEndOfFrame() {
  hasRunSinceExitSave = true;
  const bool isBack = applicationHasFocus && !applicationPaused;
  // After an exit save in frame 100, frame 103 is the first that can clear this, and only with
  // focus regained and the pause over. Until then further leave events do not save.
  if (exitFrame && isBack && Time::Frame() > *exitFrame + kDirtyFallOffFrames) exitFrame.reset();

  // Taken and cleared before the attempt, so a request made while saving is paused is dropped, not
  // postponed.
  const auto source = std::exchange(requestedSource, std::nullopt);
  if (source) TrySave(*source);
}

void NastySaver::OnApplicationFocus(bool focused) {
  applicationHasFocus = focused;
  if (!focused) LeaveSave();
}

void NastySaver::OnApplicationPause(bool paused) {
  applicationPaused = paused;
  if (paused) LeaveSave();
}

void NastySaver::LeaveSave() {
  if (!exitFrame) ExitSave();
}

// The game runs on without focus, so the save made on leaving may be long out of date.
void NastySaver::FinalSave() {
  // Quitting and disabling may both call this. The first call clears both conditions, so the
  // second does nothing unless a frame has ended or a request has come in between.
  if (hasRunSinceExitSave || requestedSource) ExitSave();
}

void NastySaver::ExitSave() {
  exitFrame = Time::Frame();
  hasRunSinceExitSave = false;
  // The exit save covers a pending request too, which would otherwise save again at the end of the
  // frame.
  requestedSource.reset();
  TrySave("exit");
}

}  // namespace Corvane::Tarnwick
