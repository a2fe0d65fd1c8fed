#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

class Walker;

/// Walks its object over the `NavSurface`, facing where it goes and keeping clear of other running agents.
///
/// Every walk ends, and `HasPath` is false from then on: at the destination, beside whoever stands on it, or
/// as near as the way allows. While it stands it never touches its object, which others may then move and
/// turn. Disabling it ends the walk; if it is moved meanwhile, enabling it puts it back on walkable ground.
class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  /// Replaces the walk. Ignored unless the agent is running.
  void SetDestination(Vec3 destination);
  /// Ends the walk on the spot. The next `SetDestination` needs nothing undone.
  void Stop();
  /// Ends the walk and puts the object on the walkable ground nearest to `position`.
  void Warp(Vec3 position);

  /// From `SetDestination` until the way is found, as a rule in the same frame's `Phase::Agents`.
  bool IsPathPending() const;
  bool HasPath() const;
  /// Along the path; 0 without one.
  float RemainingDistance() const;
  Vec3 Velocity() const;

  float speed = 3.5f;        ///< Metres a second.
  float angularSpeed = 720;  ///< Degrees a second.
  float radius = 0.35f;
  float stoppingDistance = 0.05f;

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<Walker> walker;
  std::optional<Vec3> disabledAt;

  FIELDS(NavAgent, (Component), (), (speed, angularSpeed, radius, stoppingDistance));
};

}  // namespace Corvane
