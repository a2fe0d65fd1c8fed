/*
 * Blends poses, finds bones by name and turns a pose into one matrix for each bone.
 */
#include "engine/render/models/skeleton.h"

namespace Corvane {

void Pose::BlendTowards(const Pose& other, float weight) {
  for (size_t i = 0; i < std::min(bones.size(), other.bones.size()); ++i) {
    bones[i].position = Lerp(bones[i].position, other.bones[i].position, weight);
    bones[i].rotation = glm::slerp(bones[i].rotation, other.bones[i].rotation, weight);
    bones[i].scale = Lerp(bones[i].scale, other.bones[i].scale, weight);
  }
}

std::optional<int> Skeleton::Find(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  if (found == bones.end()) return std::nullopt;
  return static_cast<int>(found - bones.begin());
}

void Skeleton::Solve(const Pose& pose, const Mat4& toWorld, std::vector<Mat4>& matrices) const {
  matrices.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& bone = bones[i];
    // Bones beyond the end of the pose stay at rest.
    const BonePose moved = i < pose.bones.size() ? pose.bones[i] : BonePose{};
    // Keeps the pivot in place under turning and scaling: a pivot at (0, 1, 0) with scale 2 gives
    // the offset (0, -1, 0), and 2 - 1 is 1 again.
    const Vec3 offset = moved.position + bone.pivot - moved.rotation * (moved.scale * bone.pivot);
    // The parent's matrix must be done by now, which holds because parents come before their
    // children.
    const Mat4& parent = bone.parent < 0 ? toWorld : matrices[bone.parent];
    matrices[i] = parent * Compose(offset, moved.rotation, moved.scale);
  }
}

std::string TwinBoneName(std::string name) {
  if (name.ends_with('L')) {
    name.back() = 'R';
  } else if (name.ends_with('R')) {
    name.back() = 'L';
  }
  return name;
}

}  // namespace Corvane
