#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "game/tutorials/widgets/tap_animation.h"

namespace Corvane {
class CanvasGroup;
class LocalizedText;
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// A hand that taps without end.
class TutorialFinger : public Component {
 public:
  void Show();
  void Hide();

 private:
  void Awake() override { Hide(); }

  Ref<Image> fingerImage;
  TapAnimation tap;

  Tween sequence;

  FIELDS(TutorialFinger, (Component), (fingerImage, tap), ());
};

class TutorialTextBox : public Component {
 public:
  void Show(std::string_view title, std::string_view description);
  void Hide();

 private:
  void Awake() override { Hide(); }

  Ref<CanvasGroup> textBox;
  Ref<LocalizedText> titleTxt;
  Ref<LocalizedText> descriptionTxt;
  float showDuration = 0;  ///< Seconds.

  Tween fade;

  FIELDS(TutorialTextBox, (Component), (textBox, titleTxt, descriptionTxt, showDuration), ());
};

/// Keeps a finger and a text box on a point of the world. No node uses it.
class TutorialElement : public Component {
 public:
  void Show(Vec3 position, std::string_view title, std::string_view description);
  void Hide();

 private:
  void LateUpdate() override;

  Ref<TutorialFinger> finger;
  Ref<TutorialTextBox> textBox;

  /// Set while it shows.
  std::optional<Vec3> targetPosition;

  FIELDS(TutorialElement, (Component), (finger, textBox), ());
};

}  // namespace Corvane::Tarnwick
