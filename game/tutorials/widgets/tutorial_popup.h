#pragma once

#include <deque>

#include "game/tutorials/widgets/tutorial_popup_element.h"

namespace Corvane::Tarnwick {

/// Shows the cards that are asked for one at a time, in order. A card is *open* from its request until
/// `Complete` or `Hide` closes it. One that is closed before its turn still shows in full, and then goes.
class TutorialPopup : public Component {
 public:
  void Show(const Sprite& icon, std::string infoTxt, std::function<void()> onClick = {});
  void ShowWithSlider(const Sprite& icon, std::string infoTxt,
                      std::shared_ptr<ISliderProvider> sliderProvider, std::function<void()> onClick = {});

  // Each closes the oldest open card, if there is one, with or without the flourish.
  void Complete() { Close(Ending::Complete); }
  void Hide() { Close(Ending::Hide); }
  void HideAll();

  // These change the card on screen.
  void SetIcon(const Sprite& sprite) { popup->SetIcon(sprite); }
  void SetInfo(std::string_view text) { popup->SetInfo(text); }
  void SetTapAction(std::function<void()> action) { popup->SetTapAction(std::move(action)); }

  RectTransform& GetRectTransform() const { return popup->GetRectTransform(); }
  bool IsShowing() const { return showing.IsRunning(); }
  /// Whether the card on screen has finished appearing, and is still open.
  bool IsAtRest() const { return hasAppeared && cards.front().ending == Ending::None; }

  Event<> ShowAnimationFinishedEvent;
  Event<> HideAnimationFinishedEvent;

 private:
  enum class Ending { None, Hide, Complete };

  struct QueuedCard {
    TutorialPopupRequest request;
    Ending ending = Ending::None;
  };

  void LateUpdate() override;
  Coroutine ShowFirstCard();
  /// False when none was open.
  bool Close(Ending ending);

  Ref<TutorialPopupElement> popup;

  /// The first stays here for as long as it is on screen.
  std::deque<QueuedCard> cards;
  RoutineHandle showing;
  bool hasAppeared = false;

  FIELDS(TutorialPopup, (Component), (popup), ());
};

}  // namespace Corvane::Tarnwick
