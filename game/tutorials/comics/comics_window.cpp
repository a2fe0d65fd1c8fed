/*
 * Shows a comic from the service's start event until it ends. Each turn is a round trip: the comic
 * announces a transition, `TurnPage` plays it, then either reports it finished or, with no page
 * left, ends the comic. The skip button, the service's skip event and the last turn all meet in
 * `EndComic`.
 */
#include "game/tutorials/comics/comics_window.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "game/tutorials/comics/comics_service.h"
#include "game/tutorials/comics/transitions.h"

namespace Corvane::Tarnwick {
namespace {

constexpr float kHintScale = 1.2f;
constexpr float kHintGrowSeconds = 0.5f;
constexpr float kHintShrinkSeconds = 0.3f;

}  // namespace

void ComicsWindow::OnEnable() {
  root->SetActive(false);
  whileEnabled += comicsService->StartComicEvent.Subscribe(this, &ComicsWindow::StartComic);
}

void ComicsWindow::StartComic(Comic& started) {
  comic = &started;
  transitionAnimation = &transitionSwitcher->GetAnimation(comic->GetComicSetup());
  root->SetActive(true);
  StartTapHint();

  whileShowing += comic->TransitionStartedEvent.Subscribe(
      [this](Comic::Transition transition) { StartRoutine(TurnPage(transition)); });
  whileShowing += comic->SkipTransitionEvent.Subscribe([this] { transitionAnimation->Skip(); });
  whileShowing += comicsService->SkipComicEvent.Subscribe(this, &ComicsWindow::EndComic);
  whileShowing += skip->ClickEvent.Subscribe(this, &ComicsWindow::EndComic);
  whileShowing += button->ClickEvent.Subscribe(this, &ComicsWindow::OnTap);
  // Comes last, since it raises the first transition at once and the subscriptions above must
  // already be there to play it.
  comic->GoToNextPage();
}

void ComicsWindow::EndComic() {
  // Dropping the subscriptions first keeps a further tap or skip from ending the comic a second
  // time.
  whileShowing.Clear();
  // `TurnPage` has to stop before the animation is skipped, or the completed fade could let it go
  // on and finish the turn.
  StopAllRoutines();
  transitionAnimation->Skip();
  StopTapHint();
  root->SetActive(false);
  // The service destroys the comic during this call, so the pointer is cleared beforehand.
  std::exchange(comic, nullptr)->EndComic();
}

void ComicsWindow::OnTap() {
  if (comic->HasTransition()) {
    comic->SkipTransition();
  } else {
    comic->GoToNextPage();
  }
}

Coroutine ComicsWindow::TurnPage(Comic::Transition transition) {
  fromElement->SetPage(transition.fromPage);
  // The upper image is made opaque with the old page before the lower one takes the new picture,
  // which therefore stays covered until the fade.
  transitionAnimation->SetStartPosition(*fromElement);
  toElement->SetPage(transition.toPage);
  if (!transition.toPage) StopTapHint();

  co_await transitionAnimation->PlayRoutine(fromElement, toElement);
  if (transition.toPage) {
    comic->FinishTransition();
  } else {
    EndComic();
  }
}

void ComicsWindow::StartTapHint() {
  tapTxt->SetLocalScale(Vec3(1));
  tapTxt->SetActive(true);
  // One loop grows the hint to 1.2 in 0.5 seconds and shrinks it back in 0.3, so it lasts 0.8. It
  // needs real time because the game clock is stopped during a comic.
  tapHint = Sequence(*this)
                .Append(Tweens::Scale(*tapTxt, kHintScale, kHintGrowSeconds).SetEase(Ease::OutCubic))
                .Append(Tweens::Scale(*tapTxt, 1, kHintShrinkSeconds).SetEase(Ease::InQuart))
                .SetLoops(Tween::kForever)
                .SetRealTime();
}

void ComicsWindow::StopTapHint() {
  tapHint.Kill();
  tapTxt->SetActive(false);
}

}  // namespace Corvane::Tarnwick
