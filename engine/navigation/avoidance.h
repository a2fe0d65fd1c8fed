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
    return count < kMostKept ? std::numeric_limits<float>::infinity() : gaps[count - 1];
  }

  /// How far it can walk in `direction`, of unit length, before it runs into anyone who keeps their course.
  float FreeDistance(Vec2 direction, Purpose purpose) const;
  /// The yaw that gets it nearest to where `wanted` leads. It is slow to give up the `previous` choice.
  float ChooseYaw(const NavMesh& mesh, const NavPoint& from, float wanted, float previous) const;

 private:
  static constexpr size_t kMostKept = 10;
  /// `kMostKept` rounded up to whole groups of four, which are weighed at once. Those past `count` are all
  /// zero, and so never in the way.
  static constexpr size_t kLanes = 12;

  /// The neighbours kept, in no order, one array to a field.
  struct Kept {
    void Set(size_t at, const Neighbour& neighbour, float apart);

    std::array<float, kLanes> offsetX{}, offsetY{}, velocityX{}, velocityY{}, contact{}, apart{};
  };

  float speed;
  float horizon;
  Kept kept;
  size_t count = 0;
  /// How far the kept are apart beyond touching, from the nearest, and where each is in `kept`. Of those
  /// as far, the one noticed first comes first.
  std::array<float, kMostKept> gaps{};
  std::array<uint8_t, kMostKept> keptAt{};
};

}  // namespace Corvane
