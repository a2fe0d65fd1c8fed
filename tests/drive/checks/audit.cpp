/*
 * Compares the game's stocks at intervals and collects what does not add up. Each look reads a
 * fresh ledger, checks it for negative counts and overflow, then compares totals with the ledger
 * of the look before. The fresh one then takes its place, so a change is measured once.
 */
#include "tests/drive/checks/audit.h"

#include "game/base/base.h"
#include "game/base/storages/storage.h"
#include "game/foundation/settings/resources_collection.h"
#include "tests/drive/checks/game_services.h"

namespace Corvane {
namespace {

using namespace Tarnwick;

/// A prime, so as not to fall in step with anything in the game.
constexpr int kFramesBetweenLooks = 61;

int Total(const Ledger::mapped_type& places) {
  int total = 0;
  for (const auto& [place, quantity] : places) total += quantity;
  return total;
}

}  // namespace

Audit::Audit() {
  looking = Engine::Current().During(Phase::EndOfFrame, [this] {
    // At 60 frames a second this is about once a second.
    if (Time::Frame() % kFramesBetweenLooks == 0) Look();
  });
}

void Audit::Look() {
  Ledger ledger = bookkeeper.Read();
  CheckCounts(ledger);
  const ResourcesCollection& resources = GameService<ResourcesCollection>();
  for (const Resource* resource :
       {resources.WoodResource(), resources.SteelResource(), resources.EggResource()})
    CheckTotal(*resource, ledger);
  for (const Resource* key : resources.KeysResources()) CheckTotal(*key, ledger);
  for (const Resource* part : resources.RadioTowerResources()) CheckTotal(*part, ledger);
  last = std::move(ledger);
}

void Audit::CheckCounts(const Ledger& ledger) {
  for (const auto& [item, places] : ledger) {
    for (const auto& [place, quantity] : places) {
      if (quantity < 0) Report(fmt::format("{} is negative in {}", item, place));
    }
  }
  for (const Ref<Storage>& storage : GameService<Base>().Storages()) {
    const std::string& name = storage->Owner().name;
    if (std::min({storage->UnclaimedQuantity(), storage->DisplayQuantity(), storage->DeliveringQuantity()}) <
        0)
      Report(name + " has a negative count");
    // A deficit below zero means more is stored than fits.
    if (storage->Deficit() < 0) Report(name + " overflows");
  }
}

void Audit::CheckTotal(const Resource& resource, Ledger& ledger) {
  auto& before = last[resource.ResourceName()];
  auto& now = ledger[resource.ResourceName()];
  const int gain = Total(now) - Total(before);
  // Moving units between places leaves the total alone. A rise from 40 to 43 passes if the airdrop
  // or the expedition holds more than before and is otherwise reported as +3. A loss is reported
  // in either case.
  const bool hasCargoArrived = now["airdrop"] > before["airdrop"] || now["expedition"] > before["expedition"];
  if (gain < 0 || (gain > 0 && !hasCargoArrived))
    Report(fmt::format("{} changed by {:+} at {:.0f} s", resource.ResourceName(), gain, Time::Now()));
}

void Audit::Report(std::string fault) {
  // Changes carry their time in the text, so the same loss at another second is listed again,
  // while a lasting negative count appears once.
  if (std::ranges::count(faults, fault) == 0) faults.push_back(std::move(fault));
}

}  // namespace Corvane
