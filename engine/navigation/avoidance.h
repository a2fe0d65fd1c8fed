#pragma once

#include <array>
#include <limits>

#include "engine/navigation/nav_mesh.h"

namespace Corvane {

/// Another agent, as a walker sees it.
struct Neighbour {
  Vec2 offset;
  Vec2 velocity;
  /// How far apart their middles are when they touch.
  float contact = 0;
};

/// A walker's view, for one frame, of the agents nearest to it and the ways between them.
class Avoidance {
 public:
  enum class Purpose { Steering, Braking };

  /// It would walk at `speed`, and cares about the next `horizon` metres.
  Avoidance(float speed, float horizon) : speed(speed), horizon(horizon) {}

  /// Keeps only the nearest few.
  void Notice(const Neighbour& neighbour);
  /// Whoever is farther than this from touching it would not be kept.
  float WidestGap() const {
    return count < neighbours.size() ? std::numeric_limits<float>::infinity() : neighbours.back().Gap();
  }

  /// How far it can walk that way before it runs into anyone who keeps their course.
  float FreeDistance(float yaw, Purpose purpose) const;
  /// The yaw that gets it nearest to where `wanted` leads. It is slow to give up the `previous` choice.
  float ChooseYaw(const NavMesh& mesh, const NavPoint& from, float wanted, float previous) const;

 private:
  struct Noticed {
    float Gap() const { return apart - neighbour.contact; }

    Neighbour neighbour;
    float apart = 0;
  };

  float speed;
  float horizon;
  /// From the nearest.
  std::array<Noticed, 10> neighbours;
  size_t count = 0;
};

}  // namespace Corvane
