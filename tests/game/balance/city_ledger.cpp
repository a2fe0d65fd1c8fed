/*
 * Lists the world's things with what each waits for and what it holds, then plays the opening of
 * them through without running the game. The constructor reads the world once; HaulWith works on a
 * copy of that list, so it can be asked about many sets of levels. The entries point at live scene
 * objects, which must therefore outlive the ledger.
 */
#include "tests/game/balance/city_ledger.h"

#include <algorithm>

#include "game/foundation/settings/craftable.h"
#include "game/foundation/settings/resource.h"
#include "game/world/objects/building.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/obstacle.h"
#include "game/world/objects/pile.h"
#include "game/world/parts/block.h"
#include "game/world/parts/hide_master.h"
#include "game/world/pickables/resource_dropper.h"
#include "game/world/world.h"
#include "game/world/zone.h"

namespace Corvane::Tarnwick {
namespace {

// Null means that the thing has none of these parts, and ReadNeeds then records no tool for it.
const Instrument* InstrumentOf(const Object& thing) {
  if (const auto* container = thing.Find<AClickableContainer>()) return &container->GetInstrument();
  if (const auto* unlockable = thing.Find<AUnlockable<>>()) return &unlockable->GetInstrument();
  if (const auto* find = thing.Find<KeyResourceContainer>()) return &find->GetInstrument();
  return nullptr;
}

// True when nothing is wanted, so an entry without needs is open to any set of levels.
bool HasAll(const auto& had, const auto& wanted) {
  return std::ranges::all_of(wanted, [&](const auto* one) { return std::ranges::count(had, one) > 0; });
}

}  // namespace

CityLedger::CityLedger(const World& world) {
  // Inactive objects are included, so that things which are still hidden count as well.
  const std::vector<ZoneBlocker*> gates = world.Owner().FindAllInChildren<ZoneBlocker>(Among::All);
  for (const AWorldObject* thing : world.Owner().FindAllInChildren<AWorldObject>(Among::All)) {
    Entry& entry = entries.emplace_back(Entry{.thing = &thing->Owner()});
    for (const ZoneBlocker* gate : gates) {
      // Whatever goes into `after` must itself be the object of some entry, because HaulWith
      // compares it by address with the things already opened.
      if (entry.thing->IsAtOrUnder(gate->Target()->Owner())) entry.after.push_back(&gate->Owner());
    }
    ReadNeeds(entry);
    ReadLoot(entry);
  }
}

void CityLedger::ReadNeeds(Entry& entry) {
  const Object& thing = *entry.thing;
  // Instruments count their levels from 1 and GetLevel from 0, so an instrument of level 2 needs
  // GetLevel(1).
  if (const Instrument* tool = InstrumentOf(thing); tool && tool->UsesInstrument())
    entry.needs.push_back(tool->Craftable()->GetLevel(tool->Level() - 1));
  if (const auto* obstacle = thing.Find<Obstacle>()) entry.key = obstacle->Key()->ResourceName();
  // The search starts at the parent, so that a building does not wait for itself.
  if (const auto* building = thing.Parent()->FindInParents<Building>())
    entry.after.push_back(&building->Owner());
  if (const auto* guarded = thing.Find<BlockSlave>()) entry.after.push_back(&guarded->Master()->Owner());
  if (const auto* hidden = thing.Find<HideMaster>()) {
    if (hidden->Craftable()) entry.needs.push_back(hidden->Craftable());
    for (const Ref<Pile>& pile : hidden->Piles()) entry.after.push_back(&pile->Owner());
  }
}

void CityLedger::ReadLoot(Entry& entry) {
  const Object& thing = *entry.thing;
  if (const auto* find = thing.Find<KeyResourceContainer>())
    ++entry.loot[find->GetResource()->ResourceName()];
  // The sources add up: a thing with both a container and a dropper yields the goods of both.
  if (const auto* container = thing.Find<ResourceContainer>()) {
    for (const auto& held : container->AllResources())
      entry.loot[held.GetResource()->ResourceName()] += held.EditorQuantity();
  }
  if (const auto* dropper = thing.Find<ResourceDropper>()) {
    for (const auto& [resource, quantity] : dropper->Entries())
      entry.loot[resource->ResourceName()] += quantity;
  }
}

bool CityLedger::IsAskedFor(const CraftableLevel* level) const {
  return std::ranges::any_of(entries,
                             [&](const Entry& entry) { return std::ranges::count(entry.needs, level) > 0; });
}

CityLedger::Haul CityLedger::HaulWith(const Levels& crafted) const {
  Haul haul;
  std::vector<const Object*> opened;
  std::vector<Entry> shut = entries;
  const auto canOpen = [&](const Entry& entry) {
    return HasAll(crafted, entry.needs) && HasAll(opened, entry.after) &&
           (entry.key.empty() || haul.goods[entry.key] > 0);
  };
  // Each opening may free things anywhere in the list, so the search starts again from the front,
  // which also replaces the iterator that erase invalidates. It ends when nothing shut can be
  // opened.
  for (auto next = std::ranges::find_if(shut, canOpen); next != shut.end();
       next = std::ranges::find_if(shut, canOpen)) {
    // One key opens one thing. With 1 key and two obstacles, the first in the list takes it, and
    // the second stays shut until another key turns up.
    if (!next->key.empty()) --haul.goods[next->key];
    for (const auto& [resource, quantity] : next->loot) haul.goods[resource] += quantity;
    opened.push_back(next->thing);
    shut.erase(next);
  }
  for (const Entry& entry : shut) haul.left.push_back(entry.thing->name);
  return haul;
}

}  // namespace Corvane::Tarnwick
