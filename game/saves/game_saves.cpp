/*
 * Registers the game's save records with the save system and binds the sections that use them. A
 * new section needs an entry in both functions, and its place among the bindings matters.
 */
#include "game/saves/game_saves.h"

#include "engine/inject/container.h"
#include "framework/saves/save_types.h"
#include "game/saves/airdrop_container_save.h"
#include "game/saves/comics_save.h"
#include "game/saves/craft_save.h"
#include "game/saves/environment_save.h"
#include "game/saves/pawn_stats_save.h"
#include "game/saves/pawns_save.h"
#include "game/saves/resource_containers_save.h"
#include "game/saves/storages_save.h"
#include "game/saves/tutorials_save.h"

namespace Corvane::Tarnwick {

Saves::SaveTypes SaveRecordTypes() {
  // Ten records stand against nine bindings, as the airdrop container's record and AirdropSaveData
  // are listed separately. Do not expect the lists to pair up.
  return Saves::SaveTypes::Of<CraftSaveData, PawnsSaveData, PawnStatsSaveData, ResourceContainersSaveData,
                              EnvironmentSaveData, StoragesSaveData, ComicsSaveData, TutorialsSaveData,
                              AirdropContainerSaveData, AirdropSaveData>();
}

void BindSaveSections(Container& container) {
  // Resolved rather than created here, so SaveTypes has to be available from the container before
  // this call.
  container.Resolve<Saves::SaveTypes>().Add(SaveRecordTypes());

  container.Bind<CraftSave>();
  container.Bind<PawnsSave>();
  container.Bind<PawnStatsSave>();
  container.Bind<ResourceContainersSave>();
  container.Bind<EnvironmentSave>();
  container.Bind<StoragesSave>();
  container.Bind<ComicsSave>();
  container.Bind<TutorialsSave, ITutorialSave>();
  container.Bind<AirdropContainerSave>();
}

}  // namespace Corvane::Tarnwick
