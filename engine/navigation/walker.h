#pragma once

#include "engine/navigation/route.h"

namespace Corvane {

class Avoidance;
class Crowd;
class NavAgent;

/// The walking behind a `NavAgent`. It only ever moves forwards along its heading, and nothing pushes it.
///
/// One that gets nowhere grows thinner in its own eyes until it can slip past whoever is in the way, so
/// crowds cannot jam. If even that fails it gives up.
class Walker {
 public:
  enum class State { Standing, AwaitingRoute, Walking };

  explicit Walker(const NavAgent& agent) : agent(agent) {}

  void Begin(Vec2 newDestination);
  void Halt();
  /// Takes the object's place for its own, if someone else has moved it.
  void FollowObject();
  void Step(Crowd& crowd, float seconds);

  State GetState() const { return state; }
  Vec2 Position() const { return position; }
  float Radius() const;
  Vec2 Velocity() const;
  /// The velocity it is turning towards, which is what others should reckon with.
  Vec2 Intent() const { return intent; }
  /// Where it stands, or is about to.
  std::optional<Vec2> ClaimedSpot() const;
  float RemainingDistance() const;

 private:
  bool KeepRouteCurrent(Crowd& crowd);
  bool Plan(const NavMesh& mesh, Vec2 to);
  void ClaimSpot(const Crowd& crowd);
  void Walk(const Crowd& crowd, float seconds);
  float WantedYaw(const Crowd& crowd) const;
  void Turn(float distanceLeft, float seconds);
  void SetPace(const Avoidance& avoidance, float distanceLeft, float seconds);
  void TrackProgress(float seconds);
  bool IsDone() const;
  /// Whether it has yet to step out of blocked ground onto its route.
  bool IsOffRoute() const { return position != route.Start().position; }

  const NavAgent& agent;
  State state = State::Standing;
  Vec2 position;

  Vec2 destination;
  Route route;
  int meshVersion = 0;
  float secondsSinceStraightened = 0;
  /// How often it has chosen where exactly to stop, which it does on coming near.
  int spotsClaimed = 0;
  /// Whether that is beside the destination, because another has it.
  bool isDisplaced = false;

  // Yaws, in radians.
  float heading = 0;
  float course = 0;
  float pace = 0;  ///< Metres a second.
  Vec2 intent;

  float leastRemaining = 0;
  float stalledSeconds = 0;
  /// From 0 to 1, at which it ignores the others.
  float squeeze = 0;
};

}  // namespace Corvane
