#pragma once

#include "engine/core/fields.h"

namespace Corvane::Tarnwick {

enum class OutlineColor { None, Red, White, YellowBlinking, Yellow };
ENUM_NAMES(OutlineColor, None, Red, White, YellowBlinking, Yellow);

class IOutlinerInfo {
 public:
  virtual ~IOutlinerInfo() = default;
  /// Asked every frame, so it allocates nothing.
  virtual OutlineColor GetColor() const = 0;
};

}  // namespace Corvane::Tarnwick
