#pragma once

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

/// Shows exactly one of its three sizes.
class Chicken : public Component {
 public:
  void SetSmallSize() { Show(*smallChicken); }
  void SetNormalSize() { Show(*normalChicken); }
  void SetBigSize() { Show(*bigChicken); }

 private:
  void Show(const Object& size);

  Ref<Object> smallChicken;
  Ref<Object> normalChicken;
  Ref<Object> bigChicken;

  FIELDS(Chicken, (Component), (smallChicken, normalChicken, bigChicken), ());
};

/// Stands on each level's model of the farm, and says where its chickens may be.
class ChickenFarmBounds : public Component {
 public:
  Vec3 GetRandomPosition() const;

 private:
  /// The middle of the run: a child of this object.
  Ref<Object> chickenFarm;
  /// Half the run's width and depth.
  float maxX = 0;
  float maxZ = 0;
  float yPos = 0;

  FIELDS(ChickenFarmBounds, (Component), (chickenFarm, maxX, maxZ), (yPos));
};

}  // namespace Corvane::Tarnwick
