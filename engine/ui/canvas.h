#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

/// The root of an interface tree, never under another. It covers the screen and scales its units so that at
/// least `referenceSize` of them fit, or `wideReferenceSize` where that makes them larger. Under it, world
/// positions are screen pixels.
class Canvas : public Component {
 public:
  /// Screen pixels to a canvas unit.
  float ScaleFactor() const;

  /// A higher one is drawn later and touched first.
  int SortOrder() const { return sortOrder; }

  void Validate() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortOrder = 0;
  Vec2 referenceSize{540, 960};
  Vec2 wideReferenceSize{960, 720};

  FIELDS(Canvas, (Component), (), (sortOrder, referenceSize, wideReferenceSize));
};

}  // namespace Corvane
