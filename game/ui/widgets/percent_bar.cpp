/*
 * Drives a slider and its percent label from one fraction, rewriting the label only when the whole
 * percent changes.
 */
#include "game/ui/widgets/percent_bar.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/ui/widgets/slider.h"

namespace Corvane::Tarnwick {

void PercentBar::SetProgress(float fraction) {
  slider->SetValue(fraction);
  // Rounds to the nearest percent, so 0.456 shows as 46%; a fraction of 1.2 is clamped and shows
  // as 100%.
  const int percent = static_cast<int>(std::lround(Clamp01(fraction) * 100));
  if (std::exchange(shownPercent, percent) != percent) percentTxt->SetText(fmt::format("{}%", percent));
}

}  // namespace Corvane::Tarnwick
