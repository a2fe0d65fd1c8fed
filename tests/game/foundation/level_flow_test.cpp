/*
 * Runs the level flow in a container put together from the base installer and two
 * signal-to-command chains, with five authored levels of which two are tutorials. Launch has to
 * come first in a test, since it authors the assets and builds the container that the scenes
 * loaded later resolve from. The tests then fire signals or call the services, let frames pass,
 * and look at the level chosen, the active camera, the noise gain and the time counters.
 */
#include "engine/camera/rig_noise.h"
#include "engine/services/remote_services.h"
#include "framework/core/commands/signal_commands.h"
#include "framework/core/commands/signal_wrapper.h"
#include "framework/core/flow/app_signals.h"
#include "game/foundation/cameras/switch_camera.h"
#include "game/foundation/installers/game_base_installer.h"
#include "game/foundation/levels/level_commands.h"
#include "game/foundation/levels/time_counters.h"
#include "tests/game/foundation/composed_test.h"

namespace Corvane::Tarnwick {
namespace {

class LevelFlowTest : public ComposedTest {
 protected:
  // The options go into the JSON as they are, so a non-empty string has to end in a comma.
  void Launch(std::string_view options = "") {
    Author("Order", fmt::format(R"({{"$type": "LevelsOrder", {} "tutorialLevels": ["L1", "L2"],
      "mainLevels": ["L3", "L4", "L5"]}})",
                                options));
    for (const char* level : {"L1", "L2", "L3", "L4", "L5"}) {
      Author(level, R"({"$type": "LevelConfig", "levelArea": "Game/LevelArea"})");
    }
    Compose([](Container& container) {
      container.Bind<SignalBus>();
      container.Resolve<SignalBus>().Declare<GameSceneLoaded>();
      // Loaded in here because Compose has by now registered the types that the asset names.
      container.BindInstance(Resources::Current().Load<LevelsOrder>("Order"));
      container.Bind<TimeCounter, ITimeCounter>().Transient();
      container.Bind<TimeCounterService>();
      // The camera service is a component of scenes loaded after Launch, so there is no instance
      // to bind yet.
      BindProvider<GameCamerasService>(container);
      GameBaseInstaller().InstallBindings(container);
      BindSignalToCommand<SwitchingToHome>(container)
          .To<PrepareCurrentLevelCommand>()
          .To<SwitchToGameCamera>()
          .To<SignalWrapper<LevelStarted>>();
      BindSignalToCommand<PrepareLevel>(container).To<WaitFrameCommand>().To<LoadLevelCommand>();
    });
  }

  std::string ConfigOf(int levelNumber) {
    return Get<ILevelBuilder>().BuildLevel(levelNumber).levelConfig->AssetName();
  }
};

TEST_F(LevelFlowTest, TheStoredNumberPicksTutorialsThenMainLevelsThenCyclesOrRepeats) {
  Launch();
  EXPECT_EQ(Get<ILevelProvider>().CurrentLevelNumber(), 1);
  // Numbers below 1 give the first tutorial, 3 is the first main level, and beyond number 5 the
  // last level repeats, so 7 gives L5.
  EXPECT_EQ(ConfigOf(-4) + ConfigOf(2) + ConfigOf(3) + ConfigOf(7), "L1L2L3L5");
  Get<ILevelProvider>().MoveTo(6);
  Get<ILevelProvider>().MoveToNext();

  Restart();
  Launch(R"("cyclingEnabled": true,)");
  // The stored 7 is the fifth number after the two tutorials. Cycling through three main levels,
  // (5 - 1) % 3 = 1 picks the second, L4.
  EXPECT_EQ(Get<ILevelProvider>().CurrentLevel().levelConfig->AssetName(), "L4");
}

TEST_F(LevelFlowTest, TheChainsLoadAnAreaSwitchTheCameraAndTimeTheLevel) {
  Launch();
  Object& scene =
      LoadScene(R"({"Context": {}, "GameCamerasService": {"cameras": ["Home", "Game"]}, "children": [
    {"name": "Home", "RigCamera": {}, "VirtualCamera": {"type": "Home"}},
    {"name": "Game", "active": false, "RigCamera": {}, "VirtualCamera": {"type": "Game"}},
    {"name": "Levels", "LevelInstanceParent": {}}]})");
  for (int level = 0; level < 2; ++level) {
    RunFor(1);
    Get<SignalBus>().Fire<GameSceneLoaded>();
    Step(2);
  }
  // The signal was fired twice, so a single area shows that the second load replaced the first
  // one's.
  EXPECT_EQ(scene.FindAllInChildren<LevelArea>().size(), 1u);
  EXPECT_FALSE(scene.FindChild("Home")->IsActive());
  EXPECT_TRUE(scene.FindChild("Game")->IsActive());

  Time::SetScale(0);
  RunFor(2);
  Get<SignalBus>().Fire<LevelFailing>();
  RunFor(1);
  // The second level ran for 2 seconds before it failed, and the last second no longer counts for
  // it. The total goes on through both rounds and the failure: 1 + 1 + 2 + 1 = 5. Both advance
  // although the time scale is 0.
  EXPECT_NEAR(Get<TimeCounterService>().LevelTimeCounter().Seconds(), 2, 0.1);
  EXPECT_NEAR(Get<TimeCounterService>().TotalTimeCounter().Seconds(), 5, 0.2);
}

TEST_F(LevelFlowTest, AShakeSwellsAndDiesAwayUndisturbedByASecond) {
  Launch();
  Object& scene =
      LoadScene(R"({"Context": {}, "RigCamera": {}, "RigNoise": {}, "VirtualCamera": {"type": "Game"},
    "GameCamerasService": {"cameras": ["."], "shakes": [
      {"$type": "CameraShake", "type": "Light", "transitionTime": 1, "noise": {"$type": "CameraNoise",
       "amplitudeGain": 3, "frequencyGain": 1, "shakeNoise": {"$type": "NoiseProfile"}}}]}})");
  // The gain peaks at 3 halfway through the 1 second transition and is back at 0 at its end. A
  // second call that restarted the shake at 0.5 would show 3 again in the second round.
  for (const float gain : {3.0f, 0.0f}) {
    scene.Get<GameCamerasService>().ShakeCamera(GameCameras::CameraShakeType::Light);
    RunFor(0.5f);
    EXPECT_NEAR(scene.Get<RigNoise>().amplitudeGain, gain, 0.25f);
  }
  RunFor(0.6f);
  EXPECT_FALSE(scene.Get<VirtualCamera>().IsShaking());
}

TEST_F(LevelFlowTest, RemoteServicesThatFailAreOnlyLogged) {
  // Set before Launch, because the services are started during it.
  engine->Get<LocalRemoteServices>().failure = "No network";
  Launch();
  EXPECT_EQ(engine->Get<LocalRemoteServices>().environment, "production");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("No network"));
}

}  // namespace

}  // namespace Corvane::Tarnwick
