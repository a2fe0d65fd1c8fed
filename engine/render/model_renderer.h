#pragma once

#include <vector>

#include "engine/render/models/palette.h"
#include "engine/render/models/skeleton.h"
#include "engine/render/stage.h"

namespace Corvane {

class Model;
struct Mesh;

/// Poses a model. It is asked at most once a frame, and only for a model that is about to be drawn.
class PoseSource {
 public:
  /// `pose` arrives at rest.
  virtual void WritePose(const Skeleton& skeleton, Pose& pose) = 0;

 protected:
  ~PoseSource() = default;
};

/// Shows a model at its object.
class ModelRenderer : public Drawable {
 public:
  const Model* GetModel() const { return model; }
  void SetModel(const Model* newModel);
  void SetPoseSource(Ref<PoseSource> source) { poseSource = std::move(source); }

  /// Around the model at rest. This builds its mesh.
  Bounds WorldBounds() const;
  /// Whether the model or its shadow may reach the picture, in any pose.
  bool IsSeenIn(const DrawList& list) const;
  const Pose& CurrentPose();

  void Draw(DrawList& list) override;

  /// Multiplies the model's colours; an alpha below 1 makes it translucent.
  Color tint;
  /// The share of its colours that ignores the light. A little keeps a figure bright in the shade.
  float glow = 0;
  bool castsShadow = true;
  /// Whether an `Outline` above it takes it in.
  bool outlined = true;

 private:
  void Validate() const override;
  const Mesh& GetMesh(float coarseness = 0) const;

  const Model* model = nullptr;
  std::map<std::string, Tone> colors;  ///< Replace the model's colours of these names.
  mutable const Mesh* mesh = nullptr;
  mutable const Mesh* coarseMesh = nullptr;
  mutable float coarseness = 0;  ///< That `coarseMesh` was built for.

  Ref<PoseSource> poseSource;
  Pose pose;
  int64_t posedFrame = -1;
  std::vector<Mat4> boneMatrices;

  FIELDS(ModelRenderer, (Drawable), (), (model, colors, tint, glow, castsShadow, outlined));
};

}  // namespace Corvane
