/*
 * Builds one row for each storage of the base and lets every row keep itself current through its
 * storage's events. The panel makes its rows once, in Start, so Init must have supplied the base
 * by then.
 */
#include "game/ui/hud/resources_panel.h"

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/base.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/resource.h"

namespace Corvane::Tarnwick {

void ResourceDisplay::Initialize(Storage& shownStorage) {
  storage = shownStorage;
  Owner().name = GetResource()->ResourceName();
  icon->SetSprite(GetResource()->sprite);
  // Bound to the row's lifetime and not to its being enabled: UpdateInfo deactivates the row of an
  // uncrafted storage, and that row must still hear LevelCraftedEvent to appear.
  whileAlive += storage->DisplayQuantityChangeEvent.Subscribe(this, &ResourceDisplay::UpdateInfo);
  whileAlive += storage->LevelCraftedEvent.Subscribe(this, &ResourceDisplay::UpdateInfo);
  UpdateInfo();
}

const Resource* ResourceDisplay::GetResource() const { return storage->GetResource(); }

void ResourceDisplay::UpdateInfo() {
  Owner().SetActive(storage->IsCrafted());
  quantityTxt->SetText(fmt::format("{}/{}", storage->DisplayQuantity(), storage->Capacity()));
}

void ResourcesPanel::Start() {
  for (const Ref<Storage>& storage : base->Storages()) {
    ResourceDisplay& display = resourceDisplayTemplate.Instantiate(Owner());
    display.Initialize(*storage);
    displays.Insert(storage.Get(), display);
  }
}

}  // namespace Corvane::Tarnwick
