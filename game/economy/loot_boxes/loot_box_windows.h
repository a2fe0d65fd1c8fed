#pragma once

#include "framework/core/windows/window.h"
#include "game/economy/loot_boxes/loot_box_views.h"

namespace Corvane {
class Button;
class L10n;
namespace Ads {
class IAdvertiser;
}
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// Rolls a box and shows it being opened: the model bounces in, the results pop up one by one, the model
/// goes, and only then are there buttons. The results are claimed at most once.
class LootBoxWindow : public Window {
 public:
  void Initialize(const LootBoxes::LootBox& lootBox, LootBoxes::LootBoxView& model);

 protected:
  /// Whether the results appear under their blinds.
  virtual bool StartsCovered() const = 0;
  virtual void OnClaimClicked() = 0;
  virtual void ShowButtons();
  virtual void HideButtons();

  void BeforeClosing() override { HideButtons(); }
  void Uncover();
  void ClaimAndClose();

 private:
  Coroutine OpenSequence();
  Coroutine ShowResults();
  /// Calls the model, and waits for its callback or for another box to take its place.
  Coroutine PlayModel(void (LootBoxes::LootBoxView::*step)(std::function<void()>));

  Ref<Button> claimButton;
  /// Seconds before the first result appears.
  float delay = 0;
  Ref<Text> lootBoxName;
  Ref<Object> lootParent;
  Template<LootView> lootViewTemplate;

  Ref<LootBoxes::LootBoxView> lootBoxView;
  std::vector<LootBoxes::LootResult> results;
  std::vector<Ref<LootView>> lootViews;

  FIELDS(LootBoxWindow, (Window), (claimButton, lootBoxName, lootParent, lootViewTemplate), (delay));
};

class LootBoxForFreeWindow : public LootBoxWindow {
  bool StartsCovered() const override { return false; }
  void OnClaimClicked() override { ClaimAndClose(); }

  FIELDS(LootBoxForFreeWindow, (LootBoxWindow), (), ());
};

/// Keeps the results covered until an ad has been watched to its end; a click on the ad does not count.
class LootBoxForRewardedAdWindow : public LootBoxWindow {
 public:
  static constexpr std::string_view kPlacement = "LootBox";

  void Init(Ads::IAdvertiser& injectedAdvertiser, const L10n& texts);

 private:
  void OnEnable() override;
  bool StartsCovered() const override { return true; }
  void OnClaimClicked() override;
  void ShowButtons() override;
  void HideButtons() override;

  Coroutine ShowRefuseButtonLater();
  Coroutine WatchAd();
  void HideRefuseButton();

  Ref<Text> claimLabel;
  Ref<Button> refuseButton;
  /// In real seconds.
  float delayBeforeRefuseButton = 0;

  Ads::IAdvertiser* advertiser = nullptr;
  const L10n* l10n = nullptr;
  RoutineHandle refuseDelay;
  bool isAdWatched = false;

  FIELDS(LootBoxForRewardedAdWindow, (LootBoxWindow), (claimLabel, refuseButton), (delayBeforeRefuseButton));
};

}  // namespace Corvane::Tarnwick
