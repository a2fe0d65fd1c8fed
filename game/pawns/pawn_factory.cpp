/*
 * Instantiates pawns from the settings' template and cycles their speed offset through 0, 0.3 and
 * 0.6 before returning to 0.
 */
#include "game/pawns/pawn_factory.h"

#include "game/foundation/settings/pawns_settings.h"
#include "game/pawns/pawn.h"

namespace Corvane::Tarnwick {

Pawn& PawnFactory::Create(Vec3 position, Quat rotation, Object& parent) {
  Pawn& pawn = settings->pawnTemplate.Instantiate(parent, position, rotation).Get<Pawn>();
  pawn.moveSpeedOffset = kSpeedOffsetStep * phase;
  phase = (phase + 1) % kPhaseCount;
  return pawn;
}

}  // namespace Corvane::Tarnwick
