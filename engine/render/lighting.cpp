/*
 * Keeps the stage's list of enabled lightings in the order they were enabled, by adding each at
 * the end and erasing it when disabled.
 */
#include "engine/render/lighting.h"

#include "engine/render/stage.h"
#include "engine/scene/engine.h"

namespace Corvane {

void Lighting::OnEnable() { Engine::Current().Get<Stage>().lightings.push_back(this); }

void Lighting::OnDisable() { std::erase(Engine::Current().Get<Stage>().lightings, this); }

void Lighting::Validate() const {
  CheckField(sunAngles.x >= 10 && sunAngles.x <= 90, "sunAngles", "the pitch must be from 10 to 90");
}

}  // namespace Corvane
