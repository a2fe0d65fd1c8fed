/*
 * Tracks each key twice, as held and as displayed, and raises a separate event for each. Init
 * copies the save into both maps, and Start then announces the displayed values. A loan clears the
 * displayed value first and the held one on arrival, so cancelling can restore the display from
 * what is held.
 */
#include "game/base/storages/keys_storage.h"

#include "engine/core/log.h"
#include "game/saves/storages_save.h"

namespace Corvane::Tarnwick {

void KeysStorage::Init(StoragesSave& storagesSave, const ResourcesCollection& collection) {
  save = &storagesSave;
  resourcesCollection = &collection;
  for (const Resource* key : KeysResources()) {
    const int saved = save->GetResourceQuantity(key);
    if (saved > 1) Log::Error("The save holds {} of the key {}; one is kept", saved, key->ResourceName());
    // A saved 3 becomes 1. A saved 0 still makes an entry, which IsResourceKey relies on to
    // recognise keys the player lacks.
    held[key] = std::min(saved, 1);
  }
  displayed = held;
}

const std::vector<const Resource*>& KeysStorage::KeysResources() const {
  return resourcesCollection->KeysResources();
}

void KeysStorage::Add(const Resource* key) {
  Hold(key, 1);
  Display(key, 1);
}

// The display is left alone, as Loan has already set it to 0.
void KeysStorage::ApplyLoan(const Resource* key) { Hold(key, 0); }

void KeysStorage::Save() {
  for (const auto& [key, quantity] : held) save->SetResourceQuantity(key, quantity);
}

void KeysStorage::Start() {
  for (const Resource* key : KeysResources()) Display(key, displayed.Get(key));
}

void KeysStorage::Hold(const Resource* key, int quantity) {
  held[key] = quantity;
  ResourceQuantityChangedEvent.Raise(key, quantity);
}

void KeysStorage::Display(const Resource* key, int quantity) {
  displayed[key] = quantity;
  DisplayResourceQuantityChangedEvent.Raise(key, quantity);
}

}  // namespace Corvane::Tarnwick
