/*
 * Runs a queue of cards through one popup element. The late update starts a coroutine for the
 * front card when none is running; it shows the card, waits for its ending, plays that and pops
 * it. Closing only marks a card, so the front entry stays valid while the coroutine uses it.
 */
#include "game/tutorials/widgets/tutorial_popup.h"

#include <algorithm>

namespace Corvane::Tarnwick {

void TutorialPopup::Show(const Sprite& icon, std::string infoTxt, std::function<void()> onClick) {
  ShowWithSlider(icon, std::move(infoTxt), nullptr, std::move(onClick));
}

void TutorialPopup::ShowWithSlider(const Sprite& icon, std::string infoTxt,
                                   std::shared_ptr<ISliderProvider> sliderProvider,
                                   std::function<void()> onClick) {
  cards.push_back({{icon, std::move(infoTxt), std::move(sliderProvider), std::move(onClick)}});
}

void TutorialPopup::HideAll() {
  while (Close(Ending::Hide)) continue;
}

bool TutorialPopup::Close(Ending ending) {
  // Cards already marked are passed over: with two open, a first call marks the front and a second
  // the one behind it.
  const auto card = std::ranges::find(cards, Ending::None, &QueuedCard::ending);
  if (card == cards.end()) return false;
  card->ending = ending;

  // Its task is over, so a tap has nowhere left to lead.
  card->request.onClick = nullptr;
  // The element keeps its own copy of the front card's action, so that one is cleared too.
  if (card == cards.begin()) popup->SetTapAction(nullptr);
  return true;
}

void TutorialPopup::LateUpdate() {
  if (!IsShowing() && !cards.empty()) showing = StartRoutine(ShowFirstCard());
}

Coroutine TutorialPopup::ShowFirstCard() {
  co_await popup->Show(cards.front().request);
  hasAppeared = true;
  ShowAnimationFinishedEvent.Raise();

  // Passes at once if the card was closed while still appearing.
  co_await WaitUntil([this] { return !IsAtRest(); });
  if (cards.front().ending == Ending::Complete) co_await popup->Complete();
  co_await popup->Hide();

  // Must fall before the pop, because `IsAtRest` reads `cards.front()` while it is true and the
  // queue may now be empty.
  hasAppeared = false;
  cards.pop_front();
  HideAnimationFinishedEvent.Raise();
}

}  // namespace Corvane::Tarnwick
