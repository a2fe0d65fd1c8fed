#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/environment_save.h"

namespace Corvane {
class ParticleEffect;
}

namespace Corvane::Tarnwick {

/// Shows one of an object's three looks and saves which. A look carries its own navigation obstacles and tap
/// colliders, so they come and go with it.
class VisualsController : public Component {
 public:
  using State = VisualsState;

  void Init(EnvironmentSave& save);

  State SavedState() const { return state; }
  /// Saves and shows.
  void Set(State value);
  /// Only saves: for when an animation is about to change the look.
  void SetRaw(State value);
  /// Only shows: a restart brings the saved look back.
  void SetSoft(State value);

  /// Null for a look that the object lacks.
  Object* GetStateObject(State value) const;
  Object* GetStateObject() const { return GetStateObject(state); }
  void TryDestroy();

 private:
  void Start() override { SetSoft(state); }

  UniqueID id;
  Ref<Object> initial;
  Ref<Object> open;
  Ref<Object> final;
  bool destroyRootOnFinal = false;
  /// Played whenever the saved look changes.
  Ref<ParticleEffect> changeEffect;

  IdEnum<State> state;

  FIELDS(VisualsController, (Component), (initial), (id, open, final, destroyRootOnFinal, changeEffect));
};

}  // namespace Corvane::Tarnwick
