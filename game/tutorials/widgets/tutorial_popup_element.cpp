/*
 * Fills the tutorial card from a request, returns the tweens with which it appears, celebrates and
 * leaves, and passes on its taps. The card is active from `Show` until the tween of `Hide`
 * completes. If the request has a slider provider, the bar follows its change event until the
 * provider is replaced or the card has gone.
 */
#include "game/tutorials/widgets/tutorial_popup_element.h"

#include "engine/inject/signal_bus.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "framework/core/localization/localized_text.h"
#include "game/foundation/signals.h"
#include "game/tutorials/widgets/slider_provider.h"
#include "game/ui/widgets/slider.h"

namespace Corvane::Tarnwick {

void TutorialPopupElement::Awake() {
  root->Owner().SetActive(false);
  whileAlive += button->ClickEvent.Subscribe(this, &TutorialPopupElement::OnClick);
}

Tween TutorialPopupElement::Show(const TutorialPopupRequest& request) {
  Object& card = root->Owner();
  // Zero scale before activation, so the card is not seen at full size ahead of the tween.
  card.SetLocalScale(Vec3(0));
  card.SetActive(true);
  SetCompletedLook(false);
  SetIcon(request.icon);
  SetInfo(request.infoTxt);
  SetTapAction(request.onClick);
  SetSliderProvider(request.sliderProvider);
  return Tweens::Scale(card, 1, showDuration).SetEase(Ease::OutBack);
}

Tween TutorialPopupElement::Complete() {
  // With a bar, its duration is waited out first: a slider duration of 0.5 and a `completeDelay`
  // of 0.2 start the flourish after 0.7 seconds, or after 0.2 without a provider. The choice is
  // made when this is called, not when the interval runs.
  return Sequence(*this)
      .AppendInterval((sliderProvider ? slider->Duration() : 0) + completeDelay)
      .AppendCallback([this] { SetCompletedLook(true); })
      .Append(Tweens::PunchScale(*completedBG, {punchForce, punchForce, 0}, punchDuration)
                  .SetEase(Ease::OutCubic))
      .Append(Tweens::AnchoredMoveX(*highlight, endHighlightPos, highlightDuration))
      .AppendInterval(completeLate);
}

Tween TutorialPopupElement::Hide() {
  return Tweens::Scale(root->Owner(), 0, showDuration)
      .SetEase(Ease::InBack)
      .OwnedBy(*this)
      .OnComplete([this] {
        root->Owner().SetActive(false);
        // Dropped only now, so the bar stays on the card while it shrinks.
        SetSliderProvider(nullptr);
      });
}

void TutorialPopupElement::SetIcon(const Sprite& sprite) { icon->SetSprite(sprite); }

void TutorialPopupElement::SetInfo(std::string_view text) { infoTxt->SetKey(text); }

void TutorialPopupElement::OnClick() {
  // A copy, since the action may replace itself.
  if (const auto action = onClick) action();
  // Fired for a tap without an action as well.
  signalBus->Fire(TooltipPressed{});
}

void TutorialPopupElement::SetSliderProvider(std::shared_ptr<ISliderProvider> provider) {
  // Disconnected before the provider changes, because the old handler reads `sliderProvider`,
  // which may be null from here on.
  counting.Disconnect();
  sliderProvider = std::move(provider);
  slider->Owner().SetActive(sliderProvider != nullptr);
  if (!sliderProvider) return;

  slider->SetInfo(sliderProvider->MaxQuantity(), sliderProvider->CurrentQuantity());
  counting = sliderProvider->OnValueChanged.Subscribe(
      [this] { slider->SetValueWithShake(sliderProvider->CurrentQuantity()); });
}

void TutorialPopupElement::SetCompletedLook(bool isCompleted) {
  questBG->SetActive(!isCompleted);
  completedBG->SetActive(isCompleted);
  // Only x goes back to the start, so each flourish sweeps the full way; y keeps its layout value.
  highlight->SetAnchoredPosition({startHighlightPos, highlight->AnchoredPosition().y});
}

}  // namespace Corvane::Tarnwick
