/*
 * Ends the game's commands by quitting, then searches the base, the equipment and the city for
 * claims that remain. For stocks a claim shows as the difference between two counts of the same
 * thing, for single objects as not being free. Whatever is not zero becomes one line of text, so
 * an empty list means that nothing was left over.
 */
#include "tests/drive/checks/claims.h"

#include "game/base/airdrops/airdrop_container.h"
#include "game/base/base.h"
#include "game/base/crafting/craft_process.h"
#include "game/base/crafting/crafts_service.h"
#include "game/base/dinos/dino_stall.h"
#include "game/base/expedition/expedition.h"
#include "game/base/farm/chicken_farm.h"
#include "game/base/parts/workbench.h"
#include "game/base/storages/keys_storage.h"
#include "game/base/storages/storage.h"
#include "game/base/tower/radio_tower.h"
#include "game/foundation/settings/craft_settings.h"
#include "game/foundation/settings/resources_collection.h"
#include "game/pawns/body/equipment.h"
#include "game/pawns/pawn.h"
#include "game/pawns/pawns_service.h"
#include "game/world/dinos/dino_flock.h"
#include "game/world/dinos/raptor.h"
#include "game/world/objects/key_resource_container.h"
#include "game/world/objects/obstacle.h"
#include "game/world/world.h"
#include "tests/drive/checks/game_services.h"

namespace Corvane {
namespace {

using namespace Tarnwick;

struct Claims {
  void Note(std::string_view what, std::string_view where, int quantity) {
    // Callers may pass a bool, which counts as 1 or 0: true for "claim" gives "No owner for 1
    // claim of ...". A negative difference is listed too.
    if (quantity != 0) lines.push_back(fmt::format("No owner for {} {} of {}", quantity, what, where));
  }

  void Note(const KeyedSource& source, const Resource* resource, std::string_view where) {
    // With 10 held, 7 of them unclaimed and 8 on display, this notes 3 claimed and 2 loaned units.
    const int held = source.Count(resource, /*includeClaimed=*/true);
    Note("claimed units", where, held - source.Count(resource, /*includeClaimed=*/false));
    Note("loaned units", where, held - source.DisplayCount(resource));
  }

  std::vector<std::string> lines;
};

void NoteStocks(const Base& base, Claims& claims) {
  for (const Ref<Storage>& storage : base.Storages()) {
    const Resource* resource = storage->GetResource();
    claims.Note("claimed units", storage->Owner().name, storage->Quantity() - storage->UnclaimedQuantity());
    claims.Note("loaned units", storage->Owner().name, storage->Quantity() - storage->DisplayQuantity());
    claims.Note("promised places", storage->Owner().name, storage->DeliveringQuantity());
    // These shared stocks are asked about each resource that has a storage in the base.
    claims.Note(GameService<AirdropContainer>().GetContainer(), resource, "the airdrop");
    claims.Note(base.GetExpedition().GetStorage(), resource, "the expedition");
    claims.Note(base.GetChickenFarm().GetStorage(), resource, "the farm");
  }
  for (const Resource* part : GameService<ResourcesCollection>().RadioTowerResources())
    claims.Note(base.GetRadioTower().GetStorage(), part, "the tower");
  const KeysStorage& keys = base.GetKeysStorage();
  // Here the loan is measured from the unclaimed keys, not from the full quantity.
  for (const Resource* key : keys.KeysResources())
    claims.Note("loan", key->ResourceName(), keys.GetUnclaimedQuantity(key) - keys.GetDisplayQuantity(key));
  // Null when nothing is being crafted, and then there is nothing to note.
  if (const CraftProcess* process = GameService<CraftsService>().GetCraftProcess().get()) {
    for (const auto& entry : process->Repository())
      claims.Note("promised units", "the craft", entry.claimQuantity);
  }
}

// A tool or a mount stays with its pawn between commands.
void NoteEquipment(const Base& base, Claims& claims) {
  const CraftsService& crafts = GameService<CraftsService>();
  for (const CraftList* craftList : {&crafts.GetCraftList(), &crafts.DinoCraftList()}) {
    for (const ACraftable* craftable : craftList->list) {
      const EquipmentSlot* slot = base.GetWorkbench().GetInstrumentSlot(craftable);
      // A craftable is looked for at the workbench first, then in the dino stall. One with a slot
      // in neither place adds no line.
      if (!slot) slot = base.GetDinoStall().GetDinoSlot(craftable);
      const bool isInUse =
          std::ranges::any_of(GameService<PawnsService>().AllPawns(), [&](const Ref<Pawn>& pawn) {
            // Being carried or ridden by one pawn is enough to explain a taken slot.
            return pawn->GetEquipment().IsEquippedBy(craftable) || pawn->IsMountWithDino(craftable);
          });
      claims.Note("claim", craftable->Name(), slot && !slot->IsFree() && !isInUse);
    }
  }
}

// One object may have several of these components, so each is looked for in turn and a missing one
// is passed over.
void NoteCity(const Object& object, Claims& claims) {
  if (const auto* container = object.Find<ResourceContainer>()) {
    // An entry with 5 units of which 3 are available has 2 claimed.
    for (const auto& entry : container->AllResources())
      claims.Note("claimed units", object.name, entry.RawCount() - entry.AvailableCount());
  }
  if (auto* unlock = object.Find<UnlockBehaviour>())
    claims.Note("workers", object.name, unlock->Work().CurrentWorkers());
  if (auto* raptor = object.Find<Raptor>())
    claims.Note("workers", object.name, raptor->HarvestWork().CurrentWorkers());
  if (const auto* flock = object.Find<DinoFlock>()) claims.Note("hunt", object.name, flock->IsBeingHunted());
  if (const auto* item = object.Find<Pickable>()) claims.Note("claim", object.name, !item->IsFree());
  if (const auto* obstacle = object.Find<Obstacle>()) claims.Note("claim", object.name, !obstacle->IsFree());
  // Once open it may stay taken; only an unopened one that is not free counts as a leftover.
  if (const auto* find = object.Find<KeyResourceContainer>())
    claims.Note("claim", object.name, !find->IsFree() && !find->IsOpen());
}

}  // namespace

std::vector<std::string> QuitAndListClaims(Engine& engine) {
  // Quitting has to come first: claims of commands still running would otherwise be listed as
  // having no owner.
  engine.Quit();
  Claims claims;
  NoteStocks(GameService<Base>(), claims);
  NoteEquipment(GameService<Base>(), claims);
  // Among::All takes in inactive objects, whose claims count as well.
  GameService<World>().Owner().Visit(Among::All, [&](const Object& object) { NoteCity(object, claims); });
  return claims.lines;
}

}  // namespace Corvane
