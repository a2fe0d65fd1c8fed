#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Corvane {
class Text;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class Slider;

/// A progress bar with its value written in whole percent.
class PercentBar : public Component {
 public:
  void SetProgress(float fraction);

 private:
  Ref<Slider> slider;
  Ref<Text> percentTxt;

  std::optional<int> shownPercent;

  FIELDS(PercentBar, (Component), (slider, percentTxt), ());
};

}  // namespace Corvane::Tarnwick
