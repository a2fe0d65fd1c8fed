/*
 * Moves or scales a window's object between its shown and hidden states with tweens. The shown
 * state is not stored in a field: each fade reads it from the object before changing it.
 * `BumpFader` also fades the object's canvas group, adding one if there is none.
 */
#include "framework/core/windows/faders.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/windows/canvas_group_fade.h"

namespace Corvane {
namespace {

constexpr float kBumpFadeInSeconds = 0.1f;
constexpr float kBumpFadeOutSeconds = 0.15f;
constexpr float kBumpClosedScale = 0.9f;

}  // namespace

void BottomUpFader::FadeIn(std::function<void()> onFinished) {
  // A window that was made in this frame has not been laid out yet.
  if (const auto* rect = Owner().Find<RectTransform>()) rect->RebuildLayout();
  const Vec3 shown = Owner().LocalPosition();
  // With `delta` 300 and `invert` off, the offset is -300: a window shown at y 0 jumps to -300 and
  // rises back to 0.
  Owner().SetLocalPosition(shown + kUp * Offset());
  Tweens::LocalMoveY(Owner(), shown.y, duration).OnComplete(std::move(onFinished));
}

void BottomUpFader::FadeOut(std::function<void()> onFinished) {
  const Vec3 shown = Owner().Position();
  Tweens::LocalMoveY(Owner(), Owner().LocalPosition().y + Offset(), duration)
      .OnComplete([this, shown, onFinished = std::move(onFinished)] {
        // Put back before `onFinished` runs, because the next fade-in takes the current position
        // as the shown one.
        Owner().SetPosition(shown);
        if (onFinished) onFinished();
      });
}

void BumpFader::FadeIn(std::function<void()> onFinished) {
  const Vec3 shown = Owner().LocalScale();
  Owner().SetLocalScale(Vec3(scale));
  // `onFinished` waits for the scale and not for the alpha, which by default is done halfway, at
  // 0.1 of 0.2 seconds.
  Tweens::Scale(Owner(), shown, duration).SetEase(ease).OnComplete(std::move(onFinished));
  CanvasGroupFadeExtensions::FadeIn(Group(), kBumpFadeInSeconds);
}

void BumpFader::FadeOut(std::function<void()> onFinished) {
  Tweens::Scale(Owner(), kBumpClosedScale, kBumpFadeOutSeconds);
  CanvasGroupFadeExtensions::FadeOut(Group(), kBumpFadeOutSeconds).OnComplete(std::move(onFinished));
}

CanvasGroup& BumpFader::Group() {
  CanvasGroup* group = Owner().Find<CanvasGroup>();
  return group ? *group : Owner().Add<CanvasGroup>();
}

}  // namespace Corvane
