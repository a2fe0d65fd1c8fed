/*
 * Runs the console's save.ls, save.load and save.reset against a small collection written for the
 * test, then against the shipped one. Most checks go through Restart, so they see what was stored
 * and not just what was in memory. Wood serves as the marker: 7 means the snapshot, 8 the running
 * game, 9 a game that played on and saved.
 */
#include "tests/drive/snapshot.h"

#include "debug/console/save_snapshots.h"
#include "tests/debug/debug_test.h"
#include "tests/drive/game_state.h"
#include "tests/support/faulty_files.h"

namespace Corvane::Tarnwick {
namespace {

using namespace testing;

/// Snapshot 0 has 7 wood and the game has 8; snapshots 1 and 2 are no saves.
class SnapshotTest : public DebugTest {
 protected:
  void SetUp() override {
    assets.Write("Snapshots/Collection.json",
                 R"({"$type": "DeviceSaveSnapshotCollection", "list": ["Snapshots/Seven",
      {"$type": "DeviceSaveSnapshot", "$name": "Torn", "data": "{"},
      {"$type": "DeviceSaveSnapshot", "$name": "List", "data": "[]"}]})");
    DebugTest::SetUp();
    // The collection names Seven before its file exists; the file is written here, from the
    // running game brought to exactly 7 wood.
    StorageOf("Wood").Add(7 - Wood());
    WriteSnapshot(assets.Path() / "Snapshots/Seven.json");
    StorageOf("Wood").Add(1);
  }

  static int Wood() { return StorageOf("Wood").Quantity(); }

  void ExpectToPlayOnAndSave() {
    game->Run(6);
    EXPECT_FALSE(game->GetEngine().IsQuitRequested());
    EXPECT_EQ(Time::Scale(), 1);
    StorageOf("Wood").Add(1);
    Restart();
    EXPECT_EQ(Wood(), 9);
  }
};

TEST_F(SnapshotTest, LoadingOutlastsEveryOtherSaveAndQuits) {
  EXPECT_EQ(Type("save.ls"), "All snapshots:\n0 - Seven\n1 - Torn\n2 - List\n");

  Get<NastySaver>().ForceSave("still being packed");
  Type("save.load 0");
  // Neither this save nor the one before the load may win: either would bring back 8 wood after
  // the restart.
  Get<NastySaver>().ForceSave("too late");
  EXPECT_EQ(Time::Scale(), 0);
  // The quit is due between 4.9 and 5.1 seconds, and it comes although the time scale is 0.
  game->Run(4.9);
  EXPECT_FALSE(game->GetEngine().IsQuitRequested());
  game->Run(0.2);
  EXPECT_TRUE(game->GetEngine().IsQuitRequested());

  Restart();
  EXPECT_EQ(Wood(), 7);
}

TEST_F(SnapshotTest, ResetStartsAfresh) {
  Grant({"SteelStorage#1"});
  game->Step();
  Type("save.reset");
  Restart();
  EXPECT_EQ(Wood(), 0);
  EXPECT_FALSE(StorageOf("Steel").IsCrafted());
}

TEST_F(SnapshotTest, MissingOrUnreadableSnapshotChangesNothing) {
  EXPECT_EQ(Type("save.load 3"), "Can't find save snapshot at that index");
  for (const char* line : {"save.load -1", "save.load 1", "save.load 2"}) Type(line);
  // One error for each of the indices 3, -1, 1 and 2.
  EXPECT_THAT(log.TakeErrors(), SizeIs(4));
  ExpectToPlayOnAndSave();
}

TEST_F(SnapshotTest, FailedWriteIsToldAndTheGamePlaysOn) {
  FaultyFiles& files = game->GetEngine().Get<FaultyFiles>();
  files.FailEvery("Rename save.dat");
  EXPECT_THAT(Type("save.load 0"), HasSubstr("The snapshot could not be written"));
  log.TakeErrors();
  // Renaming must work again first, as the next check restarts and reads the save.
  files.Mend();
  ExpectToPlayOnAndSave();
}

class ShippedSnapshots : public DebugTest {
 protected:
  // The constructor runs before SetUp, so the file is gone by then.
  ShippedSnapshots() { std::filesystem::remove(assets.Path() / kStoryFile); }
};

TEST_F(ShippedSnapshots, EachLoadsAndRuns) {
  const size_t count = Resources::Current()
                           .Load<DeviceSaveSnapshotCollection>(DeviceSaveSnapshotCollection::kPath)
                           .list.size();
  ASSERT_GT(count, 0);
  int zonesOpen = ReadGameState()->zonesOpen;
  for (size_t index = 0; index < count; ++index) {
    Type(fmt::format("save.load {}", index));
    Restart();
    game->Run(2);
    const GameState state = *ReadGameState();
    EXPECT_GT(state.zonesOpen, 1) << index;
    // Later snapshots may not have fewer open zones than earlier ones.
    EXPECT_GE(state.zonesOpen, zonesOpen) << index;
    zonesOpen = state.zonesOpen;
    EXPECT_FALSE(state.ended) << index;
  }
  // At most 30 waits of 10, so a missing ending fails instead of hanging.
  for (int wait = 0; wait < 30 && !ReadGameState()->ended; ++wait) game->Run(10);
  EXPECT_TRUE(ReadGameState()->ended) << "The last leads to the ending";
}

}  // namespace
}  // namespace Corvane::Tarnwick
