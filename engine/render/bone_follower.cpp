/*
 * Keeps an object on a bone of a model above it. Enabling places it at the bone's rest position
 * and lists it with the stage. Follow saves that local place and moves the object to the posed
 * bone, and Rest puts the saved place back. Rest has to come before the next Follow, or the posed
 * place would be saved as the resting one.
 */
#include "engine/render/bone_follower.h"

#include "engine/render/model_renderer.h"
#include "engine/render/models/model.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane {

void BoneFollower::OnEnable() {
  Engine::Current().Get<Stage>().followers.push_back(this);
  // The search starts at the parent, so a renderer on the object itself is passed over.
  renderer = Owner().Parent() ? Owner().Parent()->FindInParents<ModelRenderer>() : nullptr;
  if (!renderer)
    throw std::runtime_error(Owner().Path() + " has no model above it whose bone it could follow");
  if (renderer->GetModel() && !renderer->GetModel()->GetSkeleton().Find(bone)) {
    throw std::runtime_error(fmt::format("The model above {} has no bone \"{}\"", Owner().Path(), bone));
  }
  PlaceOnBone(/*posed=*/false);
}

void BoneFollower::OnDisable() { std::erase(Engine::Current().Get<Stage>().followers, this); }

void BoneFollower::Follow(const DrawList& list) {
  if (!renderer || !renderer->IsSeenIn(list)) return;
  restPosition = Owner().LocalPosition();
  restRotation = Owner().LocalRotation();
  isPosed = true;
  PlaceOnBone(/*posed=*/true);
}

void BoneFollower::Rest() {
  // Clears the flag as it reads it, so a follower that was not moved, or is already back, keeps
  // its place.
  if (!std::exchange(isPosed, false)) return;
  Owner().SetLocalPosition(restPosition);
  Owner().SetLocalRotation(restRotation);
}

void BoneFollower::PlaceOnBone(bool posed) {
  if (!renderer->GetModel()) return;
  const Skeleton& skeleton = renderer->GetModel()->GetSkeleton();
  const std::optional<int> index = skeleton.Find(bone);
  if (!index) return;

  // The bone's place in the model's space at rest; the solved matrix below carries it from there
  // to the pose.
  Mat4 placement = Compose(skeleton.Bones()[*index].pivot + offset, Euler(angles), Vec3(1));
  if (posed) {
    skeleton.Solve(renderer->CurrentPose(), Mat4(1), boneMatrices);
    placement = boneMatrices[*index] * placement;
  }
  // Through the objects in between and not through the world, where the model may be scaled to nothing.
  Mat4 parentToModel(1);
  // Each step up multiplies on the left, so the matrix ends up leading from the parent's space to
  // the model's.
  for (Object* link = Owner().Parent(); link && link != &renderer->Owner(); link = link->Parent()) {
    parentToModel = Compose(link->LocalPosition(), link->LocalRotation(), link->LocalScale()) * parentToModel;
  }
  if (glm::determinant(parentToModel) == 0) return;
  placement = glm::inverse(parentToModel) * placement;
  // Only position and rotation are written; the object keeps its own scale.
  Owner().SetLocalPosition(placement[3]);
  Owner().SetLocalRotation(LookRotation(placement[2], placement[1]));
}

}  // namespace Corvane
