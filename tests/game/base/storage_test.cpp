#include "game/saves/storages_save.h"
#include "tests/game/base/camp_test.h"

namespace Corvane::Tarnwick {
namespace {

using Storages = CampTest;

TEST_F(Storages, OneSavedBeforeItsStartLeavesTheSavedCountAlone) {
  StorageOf("Wood").Add(7);
  Get<NastySaver>().CollectState();
  ASSERT_EQ(Get<StoragesSave>().GetResourceQuantity(Named("Wood")), 7);

  // Injected and awake, it starts only with the next frame; being disabled saves it.
  Storage& early = Resources::Current().LoadTemplate<Storage>("Base/WoodStorage").Instantiate(Camp().Owner());
  early.Owner().SetActive(false);
  EXPECT_EQ(Get<StoragesSave>().GetResourceQuantity(Named("Wood")), 7);
  early.Owner().Destroy();
}

}  // namespace
}  // namespace Corvane::Tarnwick
