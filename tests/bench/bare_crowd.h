#pragma once

#include <functional>

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/nav_mesh.h"

namespace Corvane {

/// The yardstick for walking: agents left to DetourCrowd alone, each sent on as soon as it arrives.
class BareCrowd {
 public:
  /// `nextGoal` is given how many walks the agent has begun; its first answer is where the agent starts.
  BareCrowd(const NavMesh& mesh, int64_t agentCount, std::function<Vec3(int walks)> nextGoal);

  void SendOnThoseWhoArrived();
  void Update(float seconds) { crowd.update(seconds, nullptr); }

 private:
  NavPoint NextGoal(int agent);

  const NavMesh& mesh;
  std::function<Vec3(int)> nextGoal;
  std::vector<int> walks;
  dtCrowd crowd;
};

}  // namespace Corvane
