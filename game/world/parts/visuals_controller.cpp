/*
 * Splits a change of look into saving and showing, so that an animation can save first and show
 * later. `Set` saves before it shows, because `SetSoft` ends in `TryDestroy`, which goes by the
 * saved state and not by the look just shown.
 */
#include "game/world/parts/visuals_controller.h"

#include "engine/particles/particle_effect.h"
#include "engine/scene/object.h"

namespace Corvane::Tarnwick {

void VisualsController::Init(EnvironmentSave& save) { state = save.VisualsStateIdEnum(id); }

void VisualsController::Set(State value) {
  SetRaw(value);
  SetSoft(value);
}

void VisualsController::SetRaw(State value) {
  // The comparison has to come before `state.Set`; after it the two values would match and the
  // effect would not play.
  if (changeEffect && value != SavedState()) changeEffect->Play();
  state.Set(value);
}

// Every other look is hidden, since after `SetRaw` the saved state does not tell which one is showing.
void VisualsController::SetSoft(State value) {
  Object* shown = GetStateObject(value);
  for (Object* look : {initial.Get(), open.Get(), final.Get()}) {
    if (look && look != shown) look->SetActive(false);
  }
  if (shown) shown->SetActive(true);
  TryDestroy();
}

Object* VisualsController::GetStateObject(State value) const {
  switch (value) {
    case State::Initial: return initial.Get();
    case State::Open: return open.Get();
    case State::Final: return final.Get();
  }
  throw std::out_of_range("There is no look " + EnumName(value));
}

void VisualsController::TryDestroy() {
  if (destroyRootOnFinal && SavedState() == State::Final) Owner().Destroy();
}

}  // namespace Corvane::Tarnwick
