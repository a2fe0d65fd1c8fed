/*
 * Drives the buttons that sell the two boosters. The base class owns the click, the countdown and
 * the shine, and asks its subclasses which booster they stand for and which look fits its state.
 * Booster events lead to UpdateInfo, which picks one of the Show methods. Init must come before
 * OnEnable, which already reaches the booster through pawnsService.
 */
#include "game/ui/boosters/booster_buttons.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/localization/localized_text.h"
#include "game/pawns/boosters/reinforcement.h"
#include "game/pawns/boosters/speed_up.h"
#include "game/pawns/pawns_service.h"
#include "game/ui/boosters/time_texts.h"

namespace Corvane::Tarnwick {
namespace {

constexpr std::string_view kInviteText = "invite";

}  // namespace

RectTransform& ABoosterButton::GetRectTransform() const { return Owner().Get<RectTransform>(); }

void ABoosterButton::OnEnable() {
  highlight->Owner().SetActive(false);
  whileEnabled += button->ClickEvent.Subscribe([this] { Booster().Buy(); });
  whileEnabled += Booster().AvailableChangeEvent.Subscribe(this, &ABoosterButton::UpdateInfo);
  UpdateInfo();
}

void ABoosterButton::LateUpdate() {
  if (!isCountingDown) return;
  const int seconds = static_cast<int>(Booster().Countdown());
  // The text is set only when the whole second changes: 65.9 and 65.2 both truncate to 65 and
  // leave "1:05" standing.
  if (std::exchange(shownSeconds, seconds) != seconds) infoTxt->SetKey(CountdownText(seconds));
}

void ABoosterButton::ShowUnavailable() {
  isCountingDown = false;
  root->SetActive(false);
}

void ABoosterButton::ShowOffer(std::string_view label) {
  ShowLabel(label, /*isOffer=*/true);
  adsIcon->SetActive(!Booster().AdsFree());
}

void ABoosterButton::ShowCountdown() {
  ShowLabel("", /*isOffer=*/false);
  // Must follow ShowLabel, which switches the countdown off.
  isCountingDown = true;
  // Forgetting the last second makes the next LateUpdate write the text, even if the new run
  // starts on the number where the old one stopped; otherwise the label would stay blank.
  shownSeconds.reset();
}

void ABoosterButton::ShowLabel(std::string_view label, bool isOffer) {
  isCountingDown = false;
  infoTxt->SetKey(label);
  button->SetInteractable(isOffer);
  adsInfo->SetActive(isOffer);
  root->SetActive(true);
}

void ABoosterButton::PlayHighlightAnimation() {
  if (!CanBuy()) return;
  // An earlier sweep may still be running, and two tweens must not move the same highlight.
  sweep.Kill();
  highlight->SetAnchoredPosition({startHighlightPos, highlight->AnchoredPosition().y});
  highlight->Owner().SetActive(true);
  sweep = Tweens::AnchoredMoveX(*highlight, endHighlightPos, highlightDuration).OnComplete([this] {
    highlight->Owner().SetActive(false);
  });
}

ABooster& SpeedUpButton::Booster() const { return pawnsService->GetSpeedUp(); }

bool SpeedUpButton::CanBuy() const { return pawnsService->GetSpeedUp().Available(); }

void SpeedUpButton::OnEnable() {
  // The base version already calls UpdateInfo, which lands in the override below, so the look is
  // right before the two extra events are subscribed.
  ABoosterButton::OnEnable();
  const SpeedUp& speedUp = pawnsService->GetSpeedUp();
  whileEnabled += speedUp.EnabledEvent.Subscribe(this, &SpeedUpButton::UpdateInfo);
  whileEnabled += speedUp.DisabledEvent.Subscribe(this, &SpeedUpButton::UpdateInfo);
}

void SpeedUpButton::UpdateInfo() {
  const SpeedUp& speedUp = pawnsService->GetSpeedUp();
  allottedTimePanel->SetActive(!speedUp.Enabled());
  // A running booster takes precedence over an offer, so the countdown shows even if Available()
  // is true as well.
  if (speedUp.Enabled()) {
    ShowCountdown();
  } else if (speedUp.Available()) {
    // A duration of 90 seconds reads "1.5 min".
    allottedTimeTxt->SetKey("{0} min", {MinutesText(static_cast<int>(speedUp.NextDuration()))});
    ShowOffer("2x speed");
  } else {
    ShowUnavailable();
  }
}

ABooster& ReinforcementButton::Booster() const { return pawnsService->GetReinforcement(); }

bool ReinforcementButton::CanBuy() const {
  return pawnsService->GetReinforcement().State() == Reinforcement::EState::Absent;
}

void ReinforcementButton::OnEnable() {
  ABoosterButton::OnEnable();
  const Reinforcement& reinforcement = pawnsService->GetReinforcement();
  whileEnabled += reinforcement.SummonedEvent.Subscribe(this, &ReinforcementButton::UpdateInfo);
  whileEnabled += reinforcement.StartLeavingEvent.Subscribe(this, &ReinforcementButton::UpdateInfo);
  // Shows the offer outright instead of through UpdateInfo, so the look does not depend on what
  // State() returns while the event is being sent.
  whileEnabled += reinforcement.WithdrawedEvent.Subscribe([this] { ShowOffer(kInviteText); });
}

void ReinforcementButton::UpdateInfo() {
  using enum Reinforcement::EState;
  switch (pawnsService->GetReinforcement().State()) {
    case Unavailable: return ShowUnavailable();
    case Absent: return ShowOffer(kInviteText);
    case Present: return ShowCountdown();
    // The label stays visible but cannot be clicked, and no countdown runs over it.
    case Leaving: return ShowLabel("leaving...", /*isOffer=*/false);
  }
}

}  // namespace Corvane::Tarnwick
