/*
 * Looks up the parts that containers rely on, shows work progress and answers taps on clickable
 * containers.
 */
#include "game/world/objects/container.h"

#include "game/ui/billboards/dynamic_ui.h"
#include "game/world/parts/hide_master.h"

namespace Corvane::Tarnwick {

void AContainer::Init() { container = Owner().Get<ResourceContainer>(); }

template <class TBase>
void AUnlockable<TBase>::ShowWorkProgress() {
  if (!std::exchange(isProgressShown, true))
    dynamicUI->CreateLootProcess(UnlockWork(), this->Owner().Position() + kUp);
}

// The body of `ShowWorkProgress` is visible only here, so a further base that uses it needs its
// own line.
template class AUnlockable<AWorldObject>;
template class AUnlockable<AContainer>;

void AClickableContainer::Init() { hide = Owner().Find<HideMaster>(); }

// Without a `HideMaster` the container counts as not hidden.
bool AClickableContainer::IsHidden() const { return hide && hide->IsHidden(); }

std::unique_ptr<Interaction> AClickableContainer::GetInteraction() {
  if (IsOpen()) return InteractionService::Ignore();
  return interactions->WithInstrument(Request(isBlockedByBuilding || IsHidden()), instrument);
}

}  // namespace Corvane::Tarnwick
