/*
 * Starts the whole app, changes the state held by its game scene, restarts and checks that the
 * change is still there.
 */
#include "app/app.h"
#include "engine/inject/container.h"
#include "framework/core/flow/scene_names.h"
#include "framework/core/utils/preference_stored_value.h"
#include "game/foundation/cameras/operator.h"
#include "game/saves/environment_save.h"
#include "tests/support/engine_test.h"

namespace Corvane::Tarnwick {
namespace {

class GameSceneTest : public EngineTest {
 protected:
  /// Starts the whole app, for a player who has given consent before.
  Container* Launch() {
    PreferenceStoredValue<bool>("GdprUserConsent", true);
    Types() = {};
    StartGame(*engine);
    const auto scene = [&] { return engine->Get<Scenes>().FindScene(SceneNames::kGame); };
    // Null tells the caller that the scene did not appear within 30 seconds, so the result has to
    // be asserted before use.
    if (!RunUntil(scene, 30)) return nullptr;
    Step(5);
    return scene()->NearestContainer();
  }
};

TEST_F(GameSceneTest, TheInstallersComposeTheSceneAndQuittingKeepsItsState) {
  Container* game = Launch();
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->Resolve<Operator>().IsRunning());
  game->Resolve<EnvironmentSave>().openObjectsIDs.insert("opened in play");

  // Nothing is saved by hand before this, so the entry survives only if quitting writes it.
  Restart();
  game = Launch();
  ASSERT_TRUE(game);
  EXPECT_TRUE(game->Resolve<EnvironmentSave>().openObjectsIDs.contains("opened in play"));
}

}  // namespace

}  // namespace Corvane::Tarnwick
