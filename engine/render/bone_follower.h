#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Corvane {

class DrawList;
class ModelRenderer;

/// Puts its object on a bone of the nearest `ModelRenderer` above it: a tool in a hand, a saddle on a back.
/// The object moves with the bone only while a frame is being drawn. The simulation always finds it where the
/// bone is at rest, so a game runs the same whether it is drawn or not.
class BoneFollower : public Component {
 private:
  friend class Stage;

  void OnEnable() override;
  void OnDisable() override;

  void Follow(const DrawList& list);
  void Rest();
  /// Does nothing while the model has no such bone.
  void PlaceOnBone(bool posed);

  std::string bone;
  Vec3 offset;  ///< From the bone's pivot, along the model's axes.
  Vec3 angles;

  Ref<ModelRenderer> renderer;
  std::vector<Mat4> boneMatrices;
  bool isPosed = false;
  Vec3 restPosition;
  Quat restRotation = kNoRotation;

  FIELDS(BoneFollower, (Component), (bone), (offset, angles));
};

}  // namespace Corvane
