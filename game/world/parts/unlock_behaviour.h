#pragma once

#include "engine/scene/component.h"
#include "game/foundation/identifiers/unique_id.h"
#include "game/saves/id_values.h"
#include "game/world/parts/work_receiver.h"

namespace Corvane::Tarnwick {

class EnvironmentSave;

/// The work that opens an object, and the saved fact that it is open.
class UnlockBehaviour : public Component {
 public:
  void Init(EnvironmentSave& save);

  const UniqueID& ID() const { return id; }
  bool IsOpen() const { return isOpen.Value(); }
  void SetOpen(bool value) { isOpen.Set(value); }
  WorkReceiver& Work() { return unlockWork; }

 private:
  UniqueID id;
  WorkReceiver unlockWork;

  IdBoolCached isOpen;

  FIELDS(UnlockBehaviour, (Component), (), (id, unlockWork));
};

}  // namespace Corvane::Tarnwick
