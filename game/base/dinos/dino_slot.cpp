/*
 * Keeps one dinosaur instance per bay and shows or hides it by its active flag. Load has to run
 * first, as the other methods use the instance it creates.
 */
#include "game/base/dinos/dino_slot.h"

#include "game/base/dinos/tamed_dino.h"
#include "game/foundation/settings/craftable_dinos.h"
#include "game/foundation/tools/flourish.h"

namespace Corvane::Tarnwick {

ATamedDino& TamedDinoFactory::Create(const Template<>& dinoTemplate, Object& parent) const {
  return dinoTemplate.Instantiate(parent, parent.Position(), parent.Rotation()).Get<ATamedDino>();
}

void DinoSlot::Load(const TamedDinoFactory& factory) {
  tamedDino = factory.Create(craftableDino->TamedDinoTemplate(), *stableRoot);
  Hide();
}

void DinoSlot::Show() { tamedDino->Owner().SetActive(true); }

void DinoSlot::Hatch() {
  Show();
  stableRoot->Get<Flourish>().Present(tamedDino->Owner());
}

void DinoSlot::Hide() { tamedDino->Owner().SetActive(false); }

void DinoSlot::Return() {
  MarkReturned();
  tamedDino->PlaceAt(StablePosition());
  // PlaceAt leaves the heading as it was, so the dinosaur is turned to face as its bay does.
  tamedDino->RotateTo(stableRoot->Forward(), 1, nullptr);
}

}  // namespace Corvane::Tarnwick
