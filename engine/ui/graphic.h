#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Something drawn in its object's rectangle, over whatever comes earlier in the hierarchy.
class Graphic : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }

 private:
  Color color;

  FIELDS(Graphic, (Component), (), (color));
};

}  // namespace Corvane
