#pragma once

#include "engine/tween/tweens.h"

namespace Corvane {

class CanvasGroup;
class Graphic;
class RectTransform;

}  // namespace Corvane

namespace Corvane::Tweens {

Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fade(Graphic& target, float alpha, float seconds);
Tween Tint(Graphic& target, Color to, float seconds);

/// Leaves the other axis alone.
Tween AnchoredMoveX(RectTransform& target, float to, float seconds);

}  // namespace Corvane::Tweens
