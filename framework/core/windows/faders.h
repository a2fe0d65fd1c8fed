#pragma once

#include "engine/tween/ease.h"
#include "framework/core/windows/ui_fader.h"

namespace Corvane {

class CanvasGroup;

/// Rises from below and sinks again; with `invert`, comes from above.
class BottomUpFader : public UIFader {
 public:
  void FadeIn(std::function<void()> onFinished) override;
  void FadeOut(std::function<void()> onFinished) override;

 private:
  /// From where it is shown to where it is hidden.
  float Offset() const { return static_cast<float>(invert ? delta : -delta); }

  bool invert = false;
  float duration = 0.2f;  ///< Seconds.
  int delta = 0;          ///< Canvas units.

  FIELDS(BottomUpFader, (UIFader), (delta), (invert, duration));
};

/// Pops up from `scale` while it fades in, and shrinks a little while it fades out.
class BumpFader : public UIFader {
 public:
  void FadeIn(std::function<void()> onFinished) override;
  void FadeOut(std::function<void()> onFinished) override;

 private:
  CanvasGroup& Group();

  float scale = 0.8f;
  float duration = 0.2f;  ///< Seconds.
  Ease ease = Ease::OutBack;

  FIELDS(BumpFader, (UIFader), (), (scale, duration, ease));
};

}  // namespace Corvane
