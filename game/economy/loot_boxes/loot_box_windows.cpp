/*
 * Drives a loot box window from the roll to the claim. `Initialize` rolls the results up front and
 * starts the routine that reveals them; a claim hands over those same stored results. In the
 * rewarded window the claim button has two roles: it plays an ad until one has been watched, and
 * claims after that.
 */
#include "game/economy/loot_boxes/loot_box_windows.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ads/advertiser.h"
#include "framework/core/localization/l10n.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kResultPopSeconds = 0.5f;

}  // namespace

using LootBoxes::LootBox;
using LootBoxes::LootBoxView;

void LootBoxWindow::Initialize(const LootBox& lootBox, LootBoxView& model) {
  lootBoxView = model;
  lootBoxName->SetText(lootBox.AssetName());
  results = lootBox.Open();
  whileAlive += claimButton->ClickEvent.Subscribe(this, &LootBoxWindow::OnClaimClicked);
  // Virtual, so the rewarded window hides its refuse button here too.
  HideButtons();
  StartRoutine(OpenSequence());
}

Coroutine LootBoxWindow::OpenSequence() {
  co_await PlayModel(&LootBoxView::Open);
  co_await ShowResults();
  co_await PlayModel(&LootBoxView::Hide);
  ShowButtons();
}

Coroutine LootBoxWindow::PlayModel(void (LootBoxView::*step)(std::function<void()>)) {
  // The callback holds its own copy, so it does not depend on the frame of this coroutine.
  const Future<> played;
  if (lootBoxView) (*lootBoxView.*step)([played] { played.Complete(); });
  // A model destroyed halfway may never call back; without the second condition the buttons would
  // then never appear.
  co_await WaitUntil([&] { return played.IsDone() || !lootBoxView; });
}

Coroutine LootBoxWindow::ShowResults() {
  const Sequence popping = Sequence(*this).AppendInterval(delay);
  for (const LootBoxes::LootResult& result : results) {
    LootView& view = lootViewTemplate.Instantiate(*lootParent);
    view.Initialize(result);
    view.SetCovered(StartsCovered());
    // All views are created at once, and scale 0 keeps each unseen until its turn. With three
    // results the last is fully shown 1.5 s after `delay`.
    view.Owner().SetLocalScale(Vec3(0));
    popping.Append(Tweens::Scale(view.Owner(), 1, kResultPopSeconds).SetEase(Ease::OutBack));
    lootViews.push_back(view);
  }
  co_await popping;
}

void LootBoxWindow::ShowButtons() { claimButton->Owner().SetActive(true); }

void LootBoxWindow::HideButtons() { claimButton->Owner().SetActive(false); }

void LootBoxWindow::Uncover() {
  for (const Ref<LootView>& view : lootViews) view->SetCovered(false);
}

void LootBoxWindow::ClaimAndClose() {
  LootBox::Claim(results);
  Close();
}

void LootBoxForRewardedAdWindow::Init(Ads::IAdvertiser& injectedAdvertiser, const L10n& texts) {
  advertiser = &injectedAdvertiser;
  l10n = &texts;
}

void LootBoxForRewardedAdWindow::OnEnable() {
  claimLabel->SetText(l10n->Localize("lootBox.watch"));
  whileEnabled += refuseButton->ClickEvent.Subscribe(this, &Window::Close);
}

void LootBoxForRewardedAdWindow::OnClaimClicked() {
  if (isAdWatched) return ClaimAndClose();
  // Without an ad the click does nothing, and the buttons stay for another try.
  if (advertiser->HasRewardedVideoAndNotCapped(kPlacement)) StartRoutine(WatchAd());
}

Coroutine LootBoxForRewardedAdWindow::WatchAd() {
  // Any other result leaves the window as it was, so the player can start another ad.
  if (co_await advertiser->ShowRewardedAd(kPlacement) != Ads::AdWatchResult::Watched) co_return;
  isAdWatched = true;
  Uncover();
  claimLabel->SetText(l10n->Localize("lootBox.claim"));
  HideRefuseButton();
}

void LootBoxForRewardedAdWindow::ShowButtons() {
  LootBoxWindow::ShowButtons();
  refuseDelay = StartRoutine(ShowRefuseButtonLater());
}

Coroutine LootBoxForRewardedAdWindow::ShowRefuseButtonLater() {
  co_await WaitRealSeconds(delayBeforeRefuseButton);
  refuseButton->Owner().SetActive(true);
}

void LootBoxForRewardedAdWindow::HideButtons() {
  LootBoxWindow::HideButtons();
  HideRefuseButton();
}

void LootBoxForRewardedAdWindow::HideRefuseButton() {
  // A delay still pending would bring the button back after it was hidden, for example when the ad
  // is watched first.
  refuseDelay.Stop();
  refuseButton->Owner().SetActive(false);
}

}  // namespace Corvane::Tarnwick
