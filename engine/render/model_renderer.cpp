/*
 * Turns a model into a `MeshDraw` on each `Draw`, unless it is invisible or out of view: it picks
 * a mesh for the list's coarseness, solves the bones if there is a pose source, and adds the
 * result to the list. Meshes and the pose are made when first needed and then kept.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/models/model.h"
#include "engine/render/outline.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane {

void ModelRenderer::SetModel(const Model* newModel) {
  model = newModel;
  // The kept meshes came from the old model. Resetting `posedFrame` forces a new pose even within
  // this frame, since the skeleton may differ in size.
  mesh = coarseMesh = nullptr;
  posedFrame = -1;
}

Bounds ModelRenderer::WorldBounds() const {
  return (model ? GetMesh().bounds : Bounds{}).Transformed(Owner().WorldMatrix());
}

bool ModelRenderer::IsSeenIn(const DrawList& list) const {
  if (!model) return false;
  Bounds reach = GetMesh().bounds;
  // A pose may swing parts in any direction, so the box becomes a cube twice its diagonal wide: a
  // size of (3, 4, 0) gives 10 each way.
  if (poseSource) reach.size = Vec3(2 * glm::length(reach.size));
  return list.Sees(reach.Transformed(Owner().WorldMatrix()));
}

const Pose& ModelRenderer::CurrentPose() {
  // `exchange` stores this frame and returns the last one posed, so later calls in the same frame
  // reuse `pose`.
  if (model && std::exchange(posedFrame, Time::Frame()) != Time::Frame()) {
    pose.ResetToRest(model->GetSkeleton().Size());
    if (poseSource) poseSource->WritePose(model->GetSkeleton(), pose);
  }
  return pose;
}

void ModelRenderer::Draw(DrawList& list) {
  if (tint.a <= 0 || !IsSeenIn(list)) return;
  MeshDraw draw{.mesh = &GetMesh(list.Coarseness()),
                .toWorld = Owner().WorldMatrix(),
                .tint = tint,
                .glow = glow,
                .castsShadow = castsShadow};
  if (poseSource) {
    model->GetSkeleton().Solve(CurrentPose(), draw.toWorld, boneMatrices);
    draw.bones = boneMatrices;
  }
  if (Outline* outline = outlined ? Owner().FindInParents<Outline>() : nullptr)
    draw.outline = outline->IndexIn(list);
  list.Add(draw);
}

void ModelRenderer::Validate() const {
  for (const auto& [name, color] : colors) {
    CheckField(!model || model->UsesColor(name), "colors", "the model has no colour named \"" + name + "\"");
  }
}

const Mesh& ModelRenderer::GetMesh(float wanted) const {
  // Only one coarse mesh is kept, so a new coarseness drops it. The full mesh, asked for with 0,
  // is unaffected.
  if (wanted > 0 && wanted != coarseness) std::tie(coarseMesh, coarseness) = std::pair(nullptr, wanted);
  const Mesh*& cached = wanted > 0 ? coarseMesh : mesh;
  if (!cached) {
    ColorTable recolor;
    for (const auto& [name, tone] : colors) recolor[name] = tone.Resolve();
    cached = &model->GetMesh(recolor, wanted);
  }
  return *cached;
}

}  // namespace Corvane
