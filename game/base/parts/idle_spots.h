#pragma once

#include <deque>
#include <functional>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

/// A ring of places where pawns wait, facing its centre. It is laid out at the first claim and gains a spot
/// whenever all are claimed, which spaces the others anew. Spots live as long as the ring.
class IdleSpots : public Component {
 public:
  class Spot {
   public:
    Vec3 Position() const { return position; }
    /// To the centre; not of unit length.
    Vec3 Forward() const { return center - position; }
    Quat Rotation() const { return LookRotation(Forward()); }
    bool IsClaimed() const { return isClaimed; }
    void Unclaim() { isClaimed = false; }

   private:
    friend class IdleSpots;

    Vec3 center{0};
    Vec3 position{0};
    float radius = 0;
    bool isClaimed = false;
    /// Its radius has been chosen, for good.
    bool isAligned = false;
  };

  void Validate() const override;

  Vec3 Center() const { return center->Position(); }
  Spot& ClaimIdleSpot();
  Spot& ClaimClosestIdleSpot(Vec3 origin);
  /// Does not claim it.
  Spot& GetOrGenerateSpotAtIndex(int index);

 private:
  Spot& Claim(const std::function<Spot*()>& pick);
  /// Null when all are claimed.
  Spot* RandomFreeSpot();
  Spot* ClosestFreeSpot(Vec3 origin);
  void GenerateLazy();
  void AddSpots(int count);
  void LayOut();

  Ref<Object> center;
  int startGenerationQuantity = 0;
  float innerRadius = 0;
  /// How far beyond `innerRadius` a spot may lie.
  float outerRadius = 0;
  /// 0 spreads the spots evenly over the ring's width, 1 over its area.
  float uniformly = 0;
  /// From 0, equal angles, to 1.
  float angleRandomness = 0;

  std::deque<Spot> spots;
  bool isGenerated = false;
  /// As a share of a turn.
  float startTheta = 0;

  FIELDS(IdleSpots, (Component), (center, startGenerationQuantity, innerRadius, outerRadius),
         (uniformly, angleRandomness));
};

}  // namespace Corvane::Tarnwick
