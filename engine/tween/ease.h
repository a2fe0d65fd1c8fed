#pragma once

#include "engine/core/fields.h"

namespace Corvane {

// clang-format off
/// After `Linear` they come in families of three, which `Eased` relies on.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce);

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1; in between it may overshoot.
float Eased(Ease ease, float t);

}  // namespace Corvane
