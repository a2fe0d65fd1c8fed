/*
 * Passes a hit on a `TamedParasaurolophus` on to that dino's own `ReceiveRaycast`.
 */
#pragma once

#include "game/base/dinos/tamed_dinos.h"
#include "game/foundation/cameras/raycaster.h"

namespace Corvane::Tarnwick {

class ExpeditionRaycaster : public ARaycaster<TamedParasaurolophus> {
  void ProcessHit(TamedParasaurolophus& dino) override { dino.ReceiveRaycast(); }

  FIELDS(ExpeditionRaycaster, (ARaycaster), (), ());
};

}  // namespace Corvane::Tarnwick
