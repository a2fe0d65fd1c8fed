#include "framework/core/windows/canvas_group_fade.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace Corvane::CanvasGroupFadeExtensions {
namespace {

Tween Fade(CanvasGroup& group, float from, float to, float seconds) {
  return Tweens::Value(
      group, [from] { return from; }, [&group](float alpha) { group.SetAlpha(alpha); }, to, seconds);
}

}  // namespace

Tween FadeIn(CanvasGroup& group, float seconds) {
  group.Owner().SetActive(true);
  group.SetAlpha(0);
  return Fade(group, 0, 1, seconds);
}

Tween FadeOut(CanvasGroup& group, float seconds) {
  return Fade(group, 1, 0, seconds).OnComplete([&group] { group.Owner().SetActive(false); });
}

}  // namespace Corvane::CanvasGroupFadeExtensions
