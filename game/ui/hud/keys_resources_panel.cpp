/*
 * Builds one icon for each key resource and one for eggs, then switches them on or off as stocks
 * change. Awake creates the elements, OnEnable listens to the key storage and the stall, and
 * UpdateInfo refreshes them all. Init must come first, since Awake reads the collection.
 */
#include "game/ui/hud/keys_resources_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/base/base.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/storages/keys_storage.h"
#include "game/foundation/settings/resources_collection.h"

namespace Corvane::Tarnwick {

void KeysResourceElement::Initialize(const Resource& resource) {
  Owner().name = resource.ResourceName();
  icon->SetSprite(resource.sprite);
}

void KeysResourcesPanel::Init(Base& playerBase, const ResourcesCollection& collection) {
  base = &playerBase;
  resourcesCollection = &collection;
}

void KeysResourcesPanel::Awake() {
  for (const Resource* key : resourcesCollection->KeysResources()) resources.Insert(key, CreateElement(*key));
  // Eggs are kept out of the map because their quantity comes from the dino stall, not from the
  // key storage.
  eggResource = CreateElement(*resourcesCollection->EggResource());
}

void KeysResourcesPanel::OnEnable() {
  whileEnabled += base->GetKeysStorage().DisplayResourceQuantityChangedEvent.Subscribe(
      this, &KeysResourcesPanel::UpdateInfo);
  whileEnabled +=
      base->GetDinoStall().EggQuantityChangedEvent.Subscribe(this, &KeysResourcesPanel::UpdateInfo);
}

KeysResourceElement& KeysResourcesPanel::CreateElement(const Resource& resource) {
  KeysResourceElement& element = keysResourceTemplate.Instantiate(Owner());
  element.Initialize(resource);
  return element;
}

void KeysResourcesPanel::UpdateInfo() {
  // Whichever stock changed, every icon is checked again. A quantity of 1 or 20 looks the same, as
  // the number itself is not shown.
  for (const auto& [key, element] : resources) {
    element->Owner().SetActive(base->GetKeysStorage().GetDisplayQuantity(key) > 0);
  }
  eggResource->Owner().SetActive(base->GetDinoStall().EggQuantity() > 0);
}

}  // namespace Corvane::Tarnwick
