#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Corvane {
class RectTransform;
class Text;
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// A progress bar that glides to each new value. Gliding allocates nothing, so it may be fed every frame.
class Slider : public Component {
 public:
  /// From 0 to 1.
  void SetValue(float value);
  /// Also writes "current/max", if it has a text.
  void SetValueWithText(int max, int current);
  /// The same without the glide.
  void SetInfo(int max, int current);
  /// Out of the last `max` given. Does nothing without a text.
  void SetValueWithShake(int current);

  /// Of a glide, in seconds.
  float Duration() const { return duration; }

 private:
  void Awake() override { Draw(shown); }
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(float value);

  Ref<RectTransform> slider;  ///< The fill, whose right anchor moves.
  Ref<Text> text;
  float duration = 0.2f;
  float startPos = 0;  ///< That anchor at a value of 0.
  float shakeForce = 0.15f;
  float shakeDuration = 0.3f;

  int maxValue = 0;
  float shown = 0;
  float from = 0;
  float target = 0;
  float elapsedSeconds = 0;
  Tween shake;

  FIELDS(Slider, (Component), (slider), (text, duration, startPos, shakeForce, shakeDuration));
};

}  // namespace Corvane::Tarnwick
