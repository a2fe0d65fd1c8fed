/*
 * Fills a skin's instrument slots, runs their effects and creates skins from their templates.
 */
#include "game/pawns/body/pawn_skin.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_effect.h"
#include "game/foundation/settings/craftable_instruments.h"
#include "game/foundation/settings/pawn_skins.h"

namespace Corvane::Tarnwick {
namespace Pawns {

// Each call adds another model under `root`, so it should run once per slot, as
// `Equipment::FindInstruments` does for a new skin.
void InstrumentSlot::SpawnModel() { craftableInstrument->ModelTemplate().Instantiate(*root); }

void InstrumentSlot::ShowVFX() { instrumentVFX->Play(); }

// Does nothing when there is no effect.
void InstrumentSlot::HideVFX() {
  if (instrumentVFX) instrumentVFX->Stop();
}

Animator& PawnSkin::GetAnimator() const { return *animator; }

}  // namespace Pawns

Pawns::PawnSkin& PawnSkinsFactory::Create(const Settings::PawnSkin& skin, Object& parent) const {
  return skin.skinTemplate.Instantiate(parent).Get<Pawns::PawnSkin>();
}

}  // namespace Corvane::Tarnwick
