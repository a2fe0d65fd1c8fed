/*
 * Keeps the enabled drawables and, for each frame, has them fill one reused draw list. `Collect`
 * begins the list, lets the followers follow, draws, and then puts the followers to rest. Each
 * follower and drawable is guarded separately, so one that throws does not keep the others from
 * the frame.
 */
#include "engine/render/stage.h"

#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/render/bone_follower.h"
#include "engine/render/lighting.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace Corvane {

void Drawable::OnEnable() { Engine::Current().Get<Stage>().Add(*this); }

void Drawable::OnDisable() { Engine::Current().Get<Stage>().Remove(*this); }

const DrawList& Stage::Collect(const RenderView& view) {
  Begin(view);
  for (BoneFollower* follower : followers) Log::Guard([&] { follower->Follow(list); });
  for (Drawable* drawable : drawables) Log::Guard([&] { drawable->Draw(list); });
  for (BoneFollower* follower : followers) follower->Rest();
  return list;
}

const DrawList& Stage::Collect() {
  if (const Camera* camera = Camera::Main()) {
    return Collect({camera->Owner().Position(), camera->Owner().Rotation(), camera->HalfSize()});
  }
  Begin({});
  return list;
}

void Stage::Begin(const RenderView& view) {
  // The lighting added last wins.
  list.Begin(view, lightings.empty() ? Light{} : lightings.back()->GetLight(),
             static_cast<float>(engine.clock.gameSeconds));
}

void Stage::Add(Drawable& drawable) {
  drawable.stageIndex = drawables.size();
  drawables.push_back(&drawable);
}

void Stage::Remove(Drawable& drawable) {
  // Fills the gap with the last drawable, which avoids a search but changes the order. It also
  // holds when `drawable` is itself the last.
  drawables[drawable.stageIndex] = drawables.back();
  drawables.back()->stageIndex = drawable.stageIndex;
  drawables.pop_back();
}

}  // namespace Corvane
