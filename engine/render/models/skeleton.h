#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Corvane {

/// How one bone departs from rest: scaled and turned about its pivot, then moved.
struct BonePose {
  Vec3 position;
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

/// One `BonePose` for each bone of a skeleton, in its order.
struct Pose {
  std::vector<BonePose> bones;

  void ResetToRest(size_t boneCount) { bones.assign(boneCount, {}); }
  /// Moves this pose towards another of the same skeleton; a weight of 1 reaches it.
  void BlendTowards(const Pose& other, float weight);
};

struct Bone {
  std::string name;
  int parent = -1;
  Vec3 pivot;  ///< In the model's space. At rest every bone has the model's axes.
};

/// A model's bones. Bone 0 is always "root", at the origin, and parents come before their children.
class Skeleton {
 public:
  const std::vector<Bone>& Bones() const { return bones; }
  size_t Size() const { return bones.size(); }
  std::optional<int> Find(std::string_view name) const;
  void Add(Bone bone) { bones.push_back(std::move(bone)); }

  /// For each bone, the matrix that takes its points from rest into `pose`, and on through `toWorld`.
  void Solve(const Pose& pose, const Mat4& toWorld, std::vector<Mat4>& matrices) const;

 private:
  std::vector<Bone> bones{{"root"}};
};

/// "legL" for "legR" and the reverse; any other name is its own twin.
std::string TwinBoneName(std::string name);

}  // namespace Corvane
