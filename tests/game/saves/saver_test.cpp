/*
 * Drives NastySaver through frames, signals, loss of focus, pausing and quitting, and checks how
 * many saves it makes and what they hold. SavedCounter's Save copies its count into the
 * RecordingScheduler's section, and PerformSave then appends that value to a list. The count in a
 * save thus tells at which point of which frame it was taken.
 */
#include "framework/ads/ad_signals.h"
#include "framework/saves/save_scheduler.h"
#include "framework/shop/shop_signals.h"
#include "game/foundation/signals.h"
#include "game/saves/nasty_saver.h"
#include "tests/game/foundation/composed_test.h"

namespace Corvane::Tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Keeps, for each save, the count that its one section held.
struct RecordingScheduler : Saves::ISaveScheduler {
  void ScheduleSave() override {
    ADD_FAILURE() << "A scheduled save would take the sections at another moment";
  }
  void PerformSave() override { saves.push_back(section); }

  // Counts start at 0, so a -1 among the saves would mean that PerformSave ran before a section
  // was written.
  int section = -1;
  std::vector<int> saves;
};

/// Its count changes late in every frame.
struct SavedCounter : Component, ISavable {
  void Init(RecordingScheduler& scheduler) { section = &scheduler.section; }
  void LateUpdate() override { ++count; }
  void Save() override { *section = count; }

  int count = 0;
  int* section = nullptr;
  FIELDS(SavedCounter, (Component), (), ());
};

class NastySaverTest : public ComposedTest {
 protected:
  NastySaverTest() {
    Compose([this](Container& container) {
      container.BindInstance<Saves::ISaveScheduler>(scheduler);
      container.Bind<SignalBus>();
      Declare<Shops::ItemBoughtSucceeded, Ads::RewardedAdWatched, CraftCompleted, ZoneUnlocked,
              PawnStatUpgraded, ExpeditionRewardClaimed, TutorialNodeFinished>(
          container.Resolve<SignalBus>());
    });
    Types().Add<SavedCounter>();
    scene = LoadScene(R"({"Context": {}, "NastySaver": {}, "SavedCounter": {}})");
    Step();
  }
  // The component holds a pointer into scheduler, and the members of this class are destroyed
  // before those of its base, so the engine has to go first.
  ~NastySaverTest() override { engine.reset(); }

  template <class... Signals>
  static void Declare(SignalBus& bus) {
    (bus.Declare<Signals>(), ...);
  }

  int Count() const { return scene->Get<SavedCounter>().count; }
  // Empties the list too, so each check sees only the saves made since the one before.
  std::vector<int> TakeSaves() { return std::exchange(scheduler.saves, {}); }

  RecordingScheduler scheduler;
  Ref<Object> scene;
};

TEST_F(NastySaverTest, TriggersInOneFrameMakeOneSaveOfItsLastStateAndRestartTheCooldown) {
  RunFor(20);
  Get<SignalBus>().Fire<Shops::ItemBoughtSucceeded>();
  Get<SignalBus>().Fire<CraftCompleted>();
  Step();
  // Count() already includes this frame's LateUpdate, so a save made while the signals were being
  // fired would hold one less.
  EXPECT_THAT(TakeSaves(), ElementsAre(Count()));

  // No save comes in 24, nor in 5 more with time stopped; one has come by 24 + 2 = 26 of running
  // time.
  RunFor(24);
  Time::SetScale(0);
  RunFor(5);
  EXPECT_THAT(TakeSaves(), IsEmpty());
  Time::SetScale(1);
  RunFor(2);
  EXPECT_THAT(TakeSaves(), SizeIs(1));
}

TEST_F(NastySaverTest, EachVisitAwayMakesOneSave) {
  for (int visit = 0; visit < 2; ++visit) {
    engine->SetFocus(false);
    Step();
    engine->SetPaused(true);
    EXPECT_THAT(TakeSaves(), SizeIs(1));
    engine->SetPaused(false);
    engine->SetFocus(true);
    Step(3);
  }
}

TEST_F(NastySaverTest, QuittingSavesWhatWasPlayedWithoutFocus) {
  engine->SetFocus(false);
  const int atLeaving = Count();
  Step(10);
  engine->Quit();
  // The first save is made on losing focus, before another frame runs. If the count is 7 then, ten
  // steps make it 17 at the quit.
  EXPECT_THAT(TakeSaves(), ElementsAre(atLeaving, atLeaving + 10));
}

TEST_F(NastySaverTest, UnloadingTheSceneSaves) {
  const int count = Count();
  engine->Get<Scenes>().Unload(*scene);
  EXPECT_THAT(TakeSaves(), ElementsAre(count));
}

TEST_F(NastySaverTest, WhileSavingIsPausedOnlyAForcedSaveIsMade) {
  scene->Get<NastySaver>().savingPaused = true;
  Get<SignalBus>().Fire<ZoneUnlocked>();
  // Longer than the 26 that brought a save in the first test, so the cooldown is held back as well
  // as the signal.
  RunFor(30);
  scene->Get<NastySaver>().ForceSave("test");
  engine->Quit();
  EXPECT_THAT(TakeSaves(), SizeIs(1));
}

}  // namespace

}  // namespace Corvane::Tarnwick
