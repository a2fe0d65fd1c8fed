#pragma once

#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

class Raptor;

/// The fight against a flock, one raptor after another.
class Hunt {
 public:
  Hunt(std::vector<Ref<Raptor>> raptors, std::function<void()> onFinish);

  void AggroRaptors(Object& target);
  /// The first raptor alive, or null. The first null finishes the hunt.
  Raptor* TryGetNextTarget();
  bool IsOver() const { return isOver; }

 private:
  std::vector<Ref<Raptor>> raptors;
  std::function<void()> onFinish;
  bool isOver = false;
};

/// The butchering of a flock. It finishes when the last corpse has decayed.
class DinoHarvest {
 public:
  DinoHarvest(std::vector<Ref<Raptor>> raptors, std::function<void()> onFinish);
  DinoHarvest(const DinoHarvest&) = delete;

  /// The first raptor with work left and room for a worker, or null.
  Raptor* TryGetNextTarget() const;
  bool Complete() const { return corpsesLeft == 0; }

 private:
  void OnCorpseRemoved();

  std::vector<Ref<Raptor>> raptors;
  std::function<void()> onFinish;
  size_t corpsesLeft;
  Connections connections;
};

}  // namespace Corvane::Tarnwick
