#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Corvane {

/// Shows a sprite, tinted by its colour. Data that gives a colour and no sprite gets a plain rectangle.
class Image : public Graphic {
 public:
  /// How a picture or an icon meets a rectangle of another shape: whole inside it, cropped, or distorted.
  enum class Aspect { Fit, Cover, Stretch };
  NESTED_ENUM_NAMES(Aspect, Fit, Cover, Stretch);

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(const Sprite& value) { sprite = value; }

  Aspect GetAspect() const { return aspect; }

  /// The part of its width that is drawn, from the left.
  float Fill() const { return fill; }
  void SetFill(float value) { fill = Clamp01(value); }

  bool BlocksTouches() const { return blocksTouches; }

  void ReadData(const DataNode& node);

 private:
  Sprite sprite;
  Aspect aspect = Aspect::Fit;
  float fill = 1;
  bool blocksTouches = true;

  FIELDS(Image, (Graphic), (), (sprite, aspect, fill, blocksTouches));
};

}  // namespace Corvane
