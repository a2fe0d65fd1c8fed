/*
 * Places footprints in the world and tells the surface when an obstacle comes or goes.
 */
#include "engine/navigation/nav_block.h"

#include "engine/navigation/nav_surface.h"
#include "engine/render/model_renderer.h"
#include "engine/render/models/model.h"
#include "engine/scene/object.h"

namespace Corvane {

std::vector<Footprint> NavShape::Footprints() const {
  std::vector<Footprint> placed;
  for (const Footprint& block : blocks) placed.push_back(block.Transformed(Owner().WorldMatrix()));
  if (!placed.empty()) return placed;

  for (const ModelRenderer* renderer : Owner().FindAllInChildren<ModelRenderer>(Among::All)) {
    if (!renderer->GetModel()) continue;
    for (const Footprint& block : renderer->GetModel()->Footprints()) {
      // Goes by the renderer's own matrix, since a model under the object can be shifted or turned
      // against it.
      placed.push_back(block.Transformed(renderer->Owner().WorldMatrix()));
    }
  }
  return placed;
}

void NavObstacle::OnEnable() {
  // Kept so that disabling reports to the surface that heard of the enabling, not to whichever is
  // current by then.
  surface = NavSurface::Current();
  if (surface) surface->OnObstacleSwitched(*this);
}

void NavObstacle::OnDisable() {
  if (surface) surface->OnObstacleSwitched(*this);
}

}  // namespace Corvane
