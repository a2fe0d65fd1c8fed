#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {
class Image;
class Sprite;
class Text;
}  // namespace Corvane

namespace Corvane::Tarnwick {

class Slider;

/// An icon with a quantity, and in some templates a bar.
class ResourceElement : public Component {
 public:
  void Initialize(const Sprite& icon, int quantity);
  /// Free when the quantity is the one on show.
  void UpdateResource(int quantity);
  void UpdateResource(int quantity, Color color);

  Slider* GetSlider() const { return slider.Get(); }

 private:
  Ref<Image> image;
  Ref<Text> quantityTxt;
  Ref<Slider> slider;

  std::optional<int> shownQuantity;

  FIELDS(ResourceElement, (Component), (image, quantityTxt), (slider));
};

}  // namespace Corvane::Tarnwick
