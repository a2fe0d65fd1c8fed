/*
 * Adds the render side's types to the type registry, first data such as models and palettes, then
 * components. The abstract `Drawable` has no entry, while `Scenery`, which derives from it, does.
 */
#include "engine/types.h"

#include "engine/assets/collection.h"
#include "engine/assets/type_registry.h"
#include "engine/render/bone_follower.h"
#include "engine/render/lighting.h"
#include "engine/render/model_renderer.h"
#include "engine/render/models/animation_clip.h"
#include "engine/render/models/model.h"
#include "engine/render/outline.h"
#include "engine/render/scenery.h"

namespace Corvane {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<AnimationClip>();
  types.Add<Collection>();
  types.Add<Model>();
  types.Add<Palette>();

  types.Add<BoneFollower>();
  types.Add<Lighting>();
  types.Add<ModelRenderer>();
  types.Add<Outline>();
  types.Add<Scenery>();
}

}  // namespace Corvane
