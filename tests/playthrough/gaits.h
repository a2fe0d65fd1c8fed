#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class Pawn;

/// Watches every pawn on foot in every frame, for what would make it look as if it did not mean to go where
/// it goes. Times are game seconds, and a fault is noted once for each spell.
class Gaits : public Component {
 public:
  /// How each way of moving amiss is told.
  enum class Fault {
    /// It moves over the ground while it does not walk.
    Gliding,
    /// It walks at speed without its running clip.
    Striding,
    /// It runs on the spot.
    Treading,
    /// It goes sideways or backwards.
    Crabbing,
    /// Its heading swings back and forth.
    Shaking,
    /// It stands where the ground cannot be walked: in something.
    Trespassing,
  };
  static constexpr size_t kFaultCount = 6;

  /// It goes with the game scene, which must be running.
  static Gaits& Begin();

  /// A line for each fault: how often it was seen, and its longest spell, however short.
  std::string Report() const;

  /// Each spell that lasted long enough to be a fault: when, what and where.
  std::vector<std::string> faults;

 private:
  struct Worst {
    double seconds = 0;
    std::string where;
  };

  struct Walker {
    Ref<Pawn> pawn;
    Vec3 position;
    float yaw = 0;
    /// Degrees turned since the heading last swung the other way.
    float swing = 0;
    /// When each swing of the last moment ended.
    std::deque<double> swings;
    /// When each fault's spell began, or a negative time.
    std::array<double, kFaultCount> since{-1, -1, -1, -1, -1, -1};
    std::array<bool, kFaultCount> noted{};
  };

  void Update() override;
  void Watch(Walker& walker, float seconds);
  void Note(Walker& walker, Fault fault, bool holds);

  std::vector<Walker> walkers;
  std::array<Worst, kFaultCount> worst;
  std::array<int, kFaultCount> spells{};
  int64_t frame = 0;

  FIELDS(Gaits, (Component), (), ());
};

}  // namespace Corvane::Tarnwick
