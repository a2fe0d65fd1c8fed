#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

class DrawList;

/// While it is enabled, draws one even line around all the models on and under its object, but for those
/// under an `Outline` of their own. Whatever stands in front of them hides that stretch of it.
class Outline : public Component {
 public:
  /// Its entry in `list`, made on first use; -1 while there is nothing to draw.
  int IndexIn(DrawList& list);

  Color color;

 private:
  int64_t listedIn = -1;
  int index = -1;

  FIELDS(Outline, (Component), (), (color));
};

}  // namespace Corvane
