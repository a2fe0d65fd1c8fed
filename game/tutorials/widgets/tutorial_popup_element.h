#pragma once

#include <functional>
#include <memory>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"

namespace Corvane {
class Button;
class Image;
class LocalizedText;
class RectTransform;
class SignalBus;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class ISliderProvider;
class Slider;

struct TutorialPopupRequest {
  Sprite icon;
  std::string infoTxt;
  /// Without one the card has no bar.
  std::shared_ptr<ISliderProvider> sliderProvider;
  std::function<void()> onClick;
};

/// The card that says what to do next. Its animations are returned, and must not overlap.
class TutorialPopupElement : public Component {
 public:
  void Init(SignalBus& bus) { signalBus = &bus; }

  RectTransform& GetRectTransform() const { return *root; }

  Tween Show(const TutorialPopupRequest& request);
  /// The flourish of a task that is done; it leaves the card on screen.
  Tween Complete();
  Tween Hide();

  void SetIcon(const Sprite& sprite);
  void SetInfo(std::string_view text);
  void SetTapAction(std::function<void()> action) { onClick = std::move(action); }

 private:
  void Awake() override;
  void OnClick();
  void SetSliderProvider(std::shared_ptr<ISliderProvider> provider);
  void SetCompletedLook(bool isCompleted);

  Ref<RectTransform> root;
  Ref<Object> questBG;
  Ref<Object> completedBG;
  Ref<RectTransform> highlight;
  Ref<Image> icon;
  Ref<LocalizedText> infoTxt;
  Ref<Slider> slider;
  Ref<Button> button;
  float startHighlightPos = 0;
  float endHighlightPos = 0;
  float punchForce = 0;
  // Seconds.
  float showDuration = 0;
  float punchDuration = 0;
  float highlightDuration = 0;
  float completeDelay = 0;
  float completeLate = 0;

  SignalBus* signalBus = nullptr;
  std::function<void()> onClick;
  std::shared_ptr<ISliderProvider> sliderProvider;
  Connection counting;

  FIELDS(TutorialPopupElement, (Component),
         (root, questBG, completedBG, highlight, icon, infoTxt, slider, button, startHighlightPos,
          endHighlightPos, punchForce, showDuration, punchDuration, highlightDuration, completeDelay,
          completeLate),
         ());
};

}  // namespace Corvane::Tarnwick
