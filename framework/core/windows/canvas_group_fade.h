#pragma once

#include "engine/tween/tween.h"

namespace Corvane {

class CanvasGroup;

namespace CanvasGroupFadeExtensions {

/// Activates the group's object and fades it in from nothing.
Tween FadeIn(CanvasGroup& group, float seconds);
/// Fades the group out from fully shown, then deactivates its object.
Tween FadeOut(CanvasGroup& group, float seconds);

}  // namespace CanvasGroupFadeExtensions
}  // namespace Corvane
