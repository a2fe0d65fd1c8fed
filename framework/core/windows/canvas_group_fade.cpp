/*
 * Fades a canvas group's alpha and ties the active state of its object to the fade.
 */
#include "framework/core/windows/canvas_group_fade.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Corvane::CanvasGroupFadeExtensions {

Tween FadeIn(CanvasGroup& group, float seconds) {
  group.Owner().SetActive(true);
  // Set at once, not when the tween starts, so the newly activated object does not show at its old
  // alpha.
  group.SetAlpha(0);
  return Tweens::Fade(group, 1, seconds);
}

Tween FadeOut(CanvasGroup& group, float seconds) {
  return Tweens::Fade(group, 0, seconds).OnStart([&group] { group.SetAlpha(1); }).OnComplete([&group] {
    group.Owner().SetActive(false);
  });
}

}  // namespace Corvane::CanvasGroupFadeExtensions
