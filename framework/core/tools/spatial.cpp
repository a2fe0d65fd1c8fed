/*
 * Helpers for random points, for the renderers and bounds of an object's hierarchy, and for layer
 * masks. `GetBounds` builds on `GetRenderers`, and `RandomVector` on `RandomPointInBounds`.
 */
#include "framework/core/tools/spatial.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/physics/layers.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "framework/core/tools/colored_text.h"

namespace Corvane {

Vec3 BoundsExtensions::RandomPointInBounds(const Bounds& bounds) {
  Vec3 point;
  for (int axis = 0; axis < 3; ++axis) point[axis] = Random().Range(bounds.Min()[axis], bounds.Max()[axis]);
  return point;
}

Vec3 Vector3Extensions::RandomVector(Vec3 center, float offset) {
  // The box takes its full size, hence twice the offset: 3 around 10 covers 7 to 13.
  return BoundsExtensions::RandomPointInBounds({center, Vec3(2 * offset)});
}

std::vector<ModelRenderer*> SceneObjectExtensions::GetRenderers(const Object& object) {
  return object.FindAllInChildren<ModelRenderer>();
}

Bounds SceneObjectExtensions::GetBounds(const Object& object) {
  std::optional<Bounds> all;
  for (const ModelRenderer* renderer : GetRenderers(object)) {
    // The first box starts the union. Starting from an empty box at the origin would stretch the
    // result to include the origin.
    if (renderer->IsEnabled()) all = all ? all->Including(renderer->WorldBounds()) : renderer->WorldBounds();
  }
  return all.value_or(Bounds{Vec3(0), Vec3(0)});
}

void SceneObjectExtensions::SetSceneDirty(const Object& object, bool log) {
  if (!log) return;
  Log::Info("{}",
            StringLogExtensions::ToYellow("The scene of " + object.name + " cannot be marked as changed"));
}

int LayerMaskExtensions::GetIndex(LayerMask mask) {
  if (mask.value == 0) throw std::invalid_argument("An empty mask has no layer");
  // A mask of 8 gives 3. With several bits the logarithm is rounded, so 12 gives 4.
  return static_cast<int>(std::lrint(std::log2(mask.value)));
}

}  // namespace Corvane
