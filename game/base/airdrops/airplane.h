#pragma once

#include "engine/scene/object.h"
#include "engine/tween/curve.h"

namespace Corvane::Tarnwick {

/// Flies along a line over the base. A flight is a plain pass, during which the collider beside it can be
/// tapped, and then a drop run for as long as a drop is wanted that no run has served.
class Airplane : public Component {
 public:
  void Validate() const override;

  bool InFlight() const { return isInFlight; }
  /// Does nothing during a flight.
  void Launch();
  /// `AboveDropPointEvent` is sure to follow, once for all the calls made before it.
  void SkipToDrop();

  Vec3 From() const { return from->Position(); }
  Vec3 To() const { return to->Position(); }
  /// Shares of the line: where the drop falls, and where a drop run begins.
  float DropFraction() const;
  float SkipFraction() const { return DropFraction() - dropOffSpawnDistance / Length(); }

  Event<> AboveDropPointEvent;
  Event<> FlightCompleteEvent;

 private:
  void Start() override;
  float Length() const { return glm::distance(From(), To()); }
  Coroutine Fly();
  /// Between two shares of the flight's time. `shouldExit` is told each share of the line before the airplane
  /// goes there.
  Coroutine Move(float fromTime, float toTime, std::function<bool(float)> shouldExit);
  Coroutine DropRun();

  Ref<Object> from;
  Ref<Object> to;
  Ref<Object> dropPoint;
  float dropOffSpawnDistance = 10;
  /// Metres a second, where the curve is linear.
  float baseSpeed = 5;
  /// From the share of the flight's time to the share of the line.
  Curve speedCurve;

  bool isInFlight = false;
  bool isDropWanted = false;

  FIELDS(Airplane, (Component), (from, to, dropPoint), (dropOffSpawnDistance, baseSpeed, speedCurve));
};

}  // namespace Corvane::Tarnwick
