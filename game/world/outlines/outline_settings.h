/*
 * Holds the adjustable colours and blink timing that outlines are drawn with.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "game/world/outlines/outliner_info.h"

namespace Corvane::Tarnwick {

class OutlineSettings : public Asset {
 public:
  Color ToColor(OutlineColor outline) const;
  /// Rises from 0 to 1 in one blink period and falls back in the next.
  float BlinkAlpha(double gameSeconds) const;

  // BlinkAlpha divides by the period, so zero would leave it without a usable result.
  void Validate() const override { CheckField(blinkPeriod > 0, "blinkPeriod", "must be above 0"); }

 private:
  static constexpr Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};

  Color hidden{0, 0, 0, 0};
  Color blocked{1, 0, 0, 1};
  Color available{1, 1, 1, 1};
  // Shares its default with lootAvailable; on screen the two states then differ only by the
  // blinking, which replaces this colour's alpha.
  Color taskIssued = kYellow;
  Color lootAvailable = kYellow;
  // Fallback for a value that matches no enumerator; the magenta default differs from every
  // regular colour here.
  Color undefinedColor{1, 0, 1, 1};
  /// In seconds.
  float blinkPeriod = 1;
  Ease blinkEase = kDefaultEase;

  FIELDS(OutlineSettings, (Asset), (),
         (hidden, blocked, available, taskIssued, lootAvailable, undefinedColor, blinkPeriod, blinkEase));
};

}  // namespace Corvane::Tarnwick
