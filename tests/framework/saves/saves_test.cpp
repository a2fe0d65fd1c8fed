/*
 * Runs the save module as a game would: a test puts bytes at save.dat, starts the game, changes
 * and saves records, then compares files, records and log. Open builds the container without
 * loading, and Launch also runs the commands that load a save and unblock saving. The day in Camp
 * marks which save a file holds, since a successful save moves the one before it to save.dat.bak.
 * Starting again replaces the engine and the container, so references, sections and injected
 * faults taken before it no longer count.
 */
#include <fstream>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/assets/asset_folders.h"
#include "framework/saves/file/bson_codec.h"
#include "framework/saves/file/local_save_worker.h"
#include "framework/saves/file/save_packer.h"
#include "framework/saves/model/save_converter.h"
#include "framework/saves/model/save_parser.h"
#include "framework/saves/save_commands.h"
#include "framework/saves/saves_installer.h"
#include "tests/framework/installed_modules_test.h"
#include "tests/framework/saves/sample_save.h"
#include "tests/support/faulty_files.h"

namespace Corvane::Saves {
namespace {

using namespace Sample;
using namespace std::chrono_literals;
using namespace testing;

// Puts a zero byte after each letter, which is little-endian UTF-16 for ASCII alone: "{}" becomes
// the four bytes 7B 00 7D 00, with no byte order mark.
std::string Utf16(std::string_view ascii) {
  std::string bytes;
  for (const char letter : ascii) bytes += {letter, '\0'};
  return bytes;
}

std::string Fixture(const std::string& name) {
  // canonical resolves links first, so that ".." leaves the real asset folder and not the place of
  // a link to it. The stream is not checked: a fixture that cannot be opened reads as an empty
  // string.
  std::ifstream file(
      std::filesystem::canonical(ShippedAssetFolders().front()) / "../tests/framework/saves" / name,
      std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class SavesTest : public InstalledModulesTest {
 protected:
  SavesTest() { Open(); }

  // Reopen has to come first, because files and the type registry belong to the engine and
  // container that it makes. The record types and both sections must be in place before Initialize
  // builds the container.
  void Open() {
    Reopen();
    files = &engine->Get<FaultyFiles>();
    Install<SavesInstaller>();
    The<SaveTypes>().Add(Sample::Types());
    container->Bind<Section<Camp>>();
    container->Bind<Section<Diary>>();
    Initialize();
  }

  // The comma fold starts the commands from left to right, in the order of the template arguments.
  template <class... Steps>
  void Execute() {
    (Routines().Start(container->Instantiate<Steps>()->Execute()), ...);
  }

  void Launch() {
    Open();
    Execute<StartProcessingSavesCommand, WaitAndApplySaveCommand, TryUnblockSavesCommand>();
  }

  void LaunchWith(std::string_view bytes) {
    // Written while the former engine is still open. Launch then quits that engine, which finishes
    // outstanding saves, so a save begun earlier must have landed by now or it would replace these
    // bytes.
    data.Write("save.dat", bytes);
    Launch();
  }

  // Sets the marker and asks for the save without running a frame, which lets a test ask again or
  // quit while the save is under way.
  void StartSaving(int day) {
    TheCamp().day = day;
    The<ISaveScheduler>().PerformSave();
  }

  void Save(int day) {
    StartSaving(day);
    Step();
  }

  // Meant for packed files that hold a Camp. Without a day there, the conversion from null to int
  // throws and the test fails.
  int DayIn(const std::string& file) { return SavePacker().Unpack(data.Read(file))["Camp"]["day"]; }
  bool Exists(const std::string& file) { return std::filesystem::exists(data.Path() / file); }
  // Throws if no save has been applied yet, so a test calls Launch before it, not just Open.
  Camp& TheCamp() { return The<Section<Camp>>().state.value(); }
  Diary& TheDiary() { return The<Section<Diary>>().state.value(); }

  // Owned by the engine, and fetched again by each Open.
  FaultyFiles* files = nullptr;
};

TEST_F(SavesTest, WritesFieldsInOrderAndReadsThemBack) {
  Launch();
  // With no file to load there is no time away: OnPostLoad has not been called.
  EXPECT_EQ(The<Section<Camp>>().timeAway, std::nullopt);
  TheCamp().weather = Weather::Rain;
  TheCamp().crates = {{"wood", 0.5f}};
  Save(7);

  // The empty quest and lastCrate are left out, not written as null, and hasQuest follows the
  // declared fields. The weight 0.5 is exact in a float, so it prints without a tail of digits.
  EXPECT_EQ(SavePacker().Unpack(data.Read("save.dat")).dump(),
            R"({"header":{"saveDate":"2030-01-01T00:00:00.000Z","serializationVersion":3},)"
            R"("Camp":{"day":7,"isLit":false,"weather":"Rain","crates":[{"id":"wood","weight":0.5}],)"
            R"("hasQuest":false},"Diary":{"day":1,"steps":0.0}})");
  // The first save has no predecessor to keep as a backup, and its temporary file has been renamed
  // to save.dat.
  EXPECT_FALSE(Exists("save.dat.bak") || Exists("save.dat.tmp"));

  Launch();
  EXPECT_EQ(TheCamp().day, 7);
  EXPECT_THAT(TheCamp().crates, ElementsAre(Crate{"wood", 0.5f}));
}

// make_foreign_save.py wrote the two fixtures with no code of ours: the document, and that encrypted.
TEST_F(SavesTest, AgreesWithAnIndependentWriter) {
  LaunchWith(Fixture("foreign_save.dat"));
  EXPECT_THAT(log.warnings, IsEmpty());
  EXPECT_EQ(TheCamp().day, 12);
  EXPECT_EQ(TheCamp().quest, "Вышка");
  EXPECT_THAT(TheCamp().crates, ElementsAre(Crate{"wood", 2.5f}, Crate{"steel", 3}));
  EXPECT_EQ(TheDiary().day, 4);
  // 2 to the power 40 is 1,099,511,627,776: too large for 32 bits, yet exact in a double.
  EXPECT_EQ(TheDiary().steps, 1ll << 40);
  // The clock of the test engine starts at midnight UTC on 2030-01-01, so the save counts as
  // written an hour and a half and 250 milliseconds before that.
  EXPECT_EQ(The<Section<Diary>>().timeAway, 90min + 250ms);

  const Json json = SavePacker().Unpack(Fixture("foreign_save.dat"));
  // Compares the bytes of the document apart from the encryption, so a mismatch here points at the
  // BSON writer.
  EXPECT_EQ(ToBson(json), Fixture("foreign_save.bson"));
  // Packing one document twice gives different bytes. Packed saves therefore have to be compared
  // after Unpack, as DayIn does.
  EXPECT_NE(SavePacker().Pack(json), SavePacker().Pack(json));
}

TEST_F(SavesTest, ReadsPlainTextLeniently) {
  // The later Camp replaces the earlier one whole: a merge would leave day at 2, but the null
  // gives the initial 1. The version may be a string, an enum may be its number, so 1 is Rain, and
  // the unknown section Gone is passed over without a warning.
  LaunchWith(Utf16(R"({"header": {"saveDate": "2030-01-01T02:00:00+01:00", "serializationVersion": "3"},
                       "Camp": {"day": 2}, "Gone": [1], "Camp": {"day": null, "weather": 1, "hasQuest": true}})"));

  EXPECT_THAT(log.warnings, ElementsAre("Can not decrypt save. May be, raw data is a text string"));
  EXPECT_EQ(TheCamp().day, 1);
  EXPECT_EQ(TheCamp().weather, Weather::Rain);
  EXPECT_EQ(TheDiary().day, 1);
  // 02:00 at an offset of +01:00 is 01:00 UTC, one hour after the engine's clock. The time away
  // comes out negative and is not clamped to zero.
  EXPECT_EQ(The<Section<Diary>>().timeAway, -1h);
}

TEST_F(SavesTest, UnreadableSaveIsKeptAndTheBackupLoaded) {
  Launch();
  // Two saves are needed to have a backup: afterwards save.dat holds day 6 and save.dat.bak day 5,
  // which is the day every case below must fall back to.
  Save(5);
  Save(6);
  const std::string good = data.Read("save.dat");
  std::string scrambled = good;
  // Garbles the first block of the document and leaves the padding sound.
  scrambled[16] ^= 1;
  const std::string header = R"("header": {"serializationVersion": 3})";
  Json deep = Json::object();
  // Wraps an empty object 200 times. Pack accepts this depth, so the refusal comes from reading.
  for (int i = 0; i < 200; ++i) deep = Json::object({{"a", deep}});

  const std::pair<std::string, std::string> cases[] = {
      {"", "stops being JSON"},
      {good.substr(0, 15), "stops being JSON"},
      {good.substr(0, good.size() - 16), "stops being JSON"},
      {scrambled, "decrypts, but its BSON is damaged: The data is not a BSON document"},
      {std::string(LocalSaveWorker::kMaxFileBytes + 1, 'x'), "too large"},
      {SavePacker().Pack(deep), "its BSON is damaged: The save is nested too deeply"},
      {Utf16(std::string(100'000, '[')), "nested too deeply"},
      {Utf16("[]"), "not a JSON object"},
      {Utf16("{" + header + "," + header + "}"), "Duplicate header in save file"},
      {Utf16(R"({"header": {}})"), "header has no serializationVersion"},
      {Utf16(R"({"Camp": null})"), "Type Corvane.Saves.Sample.Camp is not ISaveComponent!"},
      {Utf16(R"({"Camp": {"day": 1e10}})"), "Camp.day must be a whole number"},
      {Utf16(R"({"Camp": {"weather": 9}})"), "Camp.weather is none of the known constants: Dry, Rain"},
      {Utf16(R"({"Camp": {"weather": "Snow"}})"),
       "Camp.weather is an unknown name: it must be one of Dry, Rain"},
      {Utf16(R"({"Camp": {"crates": [{}, {"weight": 1e300}]}})"), "Camp.crates[1].weight must be a finite"},
      {Utf16("{" + header + "}"), "save.dat holds none of the game's sections"},
      {Utf16(R"({"a": 1})"), "save.dat holds none of the game's sections"},
  };
  // Each is kept under a name of its own, and none is lost to the next.
  std::vector<std::pair<std::string, std::string>> kept;
  // Each round starts with a good backup of day 5, puts the bad bytes at save.dat and expects one
  // error, a fallback to day 5 and a copy set aside. The first copy is save.dat.corrupt. After it
  // the number is one more than the copies already kept, so the second is save.dat.corrupt-2 and
  // the seventeenth save.dat.corrupt-17.
  for (const auto& [bytes, problem] : cases) {
    SCOPED_TRACE(problem);
    log.warnings.clear();
    LaunchWith(bytes);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(problem)));
    const std::string aside =
        kept.empty() ? "save.dat.corrupt" : fmt::format("save.dat.corrupt-{}", kept.size() + 1);
    EXPECT_THAT(log.warnings, Contains(EndsWith("/" + aside)));
    EXPECT_THAT(log.warnings,
                Contains("save.dat cannot be loaded: loading save.dat.bak, the save before it"));
    EXPECT_EQ(TheCamp().day, 5);

    // The file being replaced is the one that failed to load, so it goes aside and does not become
    // the backup. That is why the backup still holds day 5 below.
    Save(8);
    kept.emplace_back(aside, bytes);
    EXPECT_EQ(DayIn("save.dat.bak"), 5);
  }
  // Compares inside EXPECT_TRUE so that a failure prints the name alone: one of these files is
  // longer than kMaxFileBytes.
  for (const auto& [aside, bytes] : kept) EXPECT_TRUE(data.Read(aside) == bytes) << aside;
  Save(9);
  // Now the file being replaced is the good save of day 8 from the last round, so it does become
  // the backup.
  EXPECT_EQ(DayIn("save.dat.bak"), 8);
}

TEST_F(SavesTest, StartsFreshOnlyWithoutASaveToTake) {
  data.Write("save.dat.bak", Utf16(R"({"Camp": {"day": 5}})"));
  Launch();
  EXPECT_THAT(log.warnings, Contains("save.dat is missing: loading save.dat.bak, the save before it"));
  EXPECT_EQ(TheCamp().day, 5);
  Save(6);
  // There was no save.dat to move, so the backup that was loaded stays. The next save finds day 6
  // in save.dat and moves that.
  EXPECT_EQ(DayIn("save.dat.bak"), 5);
  Save(7);
  EXPECT_EQ(DayIn("save.dat.bak"), 6);

  // Too old a save, and a reset, are empty on purpose.
  for (const char* text : {R"({"header": {"serializationVersion": 0}, "Camp": {"day": 9}})", "{}"}) {
    LaunchWith(Utf16(text));
    // The backup holds day 6 at this point, and the refused text day 9. Getting the initial 1
    // shows that neither was taken: an empty result on purpose does not count as a failure to fall
    // back from.
    EXPECT_EQ(TheCamp().day, 1) << text;
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_FALSE(Exists("save.dat.corrupt"));
  }

  // With both files unreadable the game reports one error for each reader and starts on initial
  // values.
  data.Write("save.dat.bak", "no better");
  LaunchWith("bad");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Error while processing save by LocalSaveWorker"),
                                            StartsWith("Error while processing save by BackupReader")));
  EXPECT_EQ(TheCamp().day, 1);
  Save(2);
  Save(3);
  // Once kept, the failed backup gives way to the first save that this game wrote.
  EXPECT_EQ(data.Read("save.dat.corrupt"), "bad");
  EXPECT_EQ(data.Read("save.dat.bak.corrupt"), "no better");
  EXPECT_EQ(DayIn("save.dat.bak"), 2);
  EXPECT_EQ(DayIn("save.dat"), 3);
}

TEST_F(SavesTest, SaveThatDoesNotApplyGivesWayToABackupThatDoes) {
  // Camp refuses its record while Diary accepts its own, so applying this save succeeds only in
  // part.
  const std::string refused = Utf16(R"({"Camp": {"day": -1}, "Diary": {"day": 4}})");
  const std::string_view errors[] = {"Error during deserializing: There is no such day",
                                     "Critical error occured during save applying",
                                     "runtime_error: Could not insert into Section<Camp>"};
  struct Case {
    std::optional<std::string> backup;
    int camp, diary;
    size_t errorCount;
  };
  // One refused attempt logs the three errors above. A good backup replaces both sections, giving
  // 3 and 2, and adds no errors. Without a backup, the part that did apply stays: Diary has 4 and
  // Camp its initial 1. A backup refused as well ends the same way, with nine errors, three times
  // the set.
  const Case cases[] = {
      {std::nullopt, 1, 4, 3},
      {Utf16(R"({"Camp": {"day": 3}, "Diary": {"day": 2}})"), 3, 2, 3},
      {refused, 1, 4, 9},
  };
  for (const auto& [backup, camp, diary, errorCount] : cases) {
    SCOPED_TRACE(backup.value_or("no backup"));
    // The saves at the end of the previous round left a good backup, which would rescue this one.
    std::filesystem::remove(data.Path() / "save.dat.bak");
    if (backup) data.Write("save.dat.bak", *backup);
    LaunchWith(refused);

    const std::vector<std::string> logged = log.TakeErrors();
    EXPECT_THAT(logged, SizeIs(errorCount));
    EXPECT_THAT(std::vector(logged.begin(), logged.begin() + 3), ElementsAreArray(errors));
    EXPECT_EQ(TheCamp().day, camp);
    EXPECT_EQ(TheDiary().day, diary);
    Save(20);
    Save(21);
    EXPECT_EQ(data.Read("save.dat.corrupt"), refused);
    if (backup == refused) EXPECT_EQ(data.Read("save.dat.bak.corrupt"), refused);
    // Save 20 replaces the refused file, which goes aside, and save 21 then moves day 20 into the
    // backup.
    EXPECT_EQ(DayIn("save.dat.bak"), 20);
  }
}

// Each section is refused alone, as if it could not take its record, and only in a save of this version.
TEST_F(SavesTest, AMemberThatARecordOfThisVersionDoesNotKnowRefusesItsSection) {
  // Gone stands in every text, yet adds no error: an unknown section is tolerated where an unknown
  // member is not.
  const auto save = [](int version, std::string_view camp, std::string_view diary) {
    return Utf16(
        fmt::format(R"({{"header": {{"serializationVersion": {}}}, "Camp": {}, "Diary": {}, "Gone": 1}})",
                    version, camp, diary));
  };
  const std::string_view camp = R"({"weather": "Rain"})";
  const std::string_view diary = R"({"day": 4})";
  const std::string_view campWithTwo = R"({"weather": "Rain", "night": 3, "dusk": null})";
  const std::string_view diaryWithOne = R"({"day": 4, "lastCrate": {"id": "tin", "size": 1}})";
  struct Case {
    int version;
    std::string_view camp, diary;
    /// The section refused, and why; none where both are taken.
    std::string_view section, refusal;
  };
  // Version 3 is the one this game writes, and there an unknown member at any depth refuses the
  // section, even one that is null, as dusk is. The same texts under versions 2 and 4 are taken,
  // and the extra members are ignored.
  const Case cases[] = {
      {3, R"({"weather": "Rain", "night": 3})", diary, "Camp", "Camp.night is no member of Camp"},
      {3, campWithTwo, diary, "Camp", "Camp.night, Camp.dusk are no members of Camp"},
      {3, R"({"weather": "Rain", "crates": [{"id": "a"}, {"id": "b", "colour": "red"}]})", diary, "Camp",
       "Camp.crates[1].colour is no member of Camp"},
      {3, camp, diaryWithOne, "Diary", "Diary.lastCrate.size is no member of Diary"},
      // Written, never read.
      {3, R"({"weather": "Rain", "hasQuest": true})", diary, "", ""},
      {2, campWithTwo, diaryWithOne, "", ""},
      {4, campWithTwo, diaryWithOne, "", ""},
  };
  for (const auto& [version, campText, diaryText, section, refusal] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", version, campText, diaryText));
    LaunchWith(save(version, campText, diaryText));

    if (section.empty()) {
      EXPECT_THAT(log.TakeErrors(), IsEmpty());
    } else {
      EXPECT_THAT(log.TakeErrors(),
                  ElementsAre(fmt::format("Error during deserializing: {}", refusal),
                              "Critical error occured during save applying",
                              fmt::format("runtime_error: Could not insert into Section<{}>", section)));
    }
    // A member that is absent keeps its initial value.
    EXPECT_EQ(TheCamp().day, 1);
    // The refused section is left with its initial values, Dry or day 1, while the other keeps
    // what its record gave it.
    EXPECT_EQ(TheCamp().weather, section == "Camp" ? Weather::Dry : Weather::Rain);
    EXPECT_EQ(TheDiary().day, section == "Diary" ? 1 : 4);
  }

  // One refused section is enough to turn to the backup. The three errors are those of save.dat
  // alone, and day 5 can come only from the backup.
  data.Write("save.dat.bak", save(3, R"({"day": 5})", diary));
  LaunchWith(save(3, campWithTwo, diary));
  EXPECT_THAT(log.TakeErrors(), SizeIs(3));
  EXPECT_THAT(log.warnings,
              Contains("save.dat does not load in full: loading save.dat.bak, the save before it"));
  EXPECT_EQ(TheCamp().day, 5);
}

// As a mount point is: the failed file can be neither linked nor moved. It keeps its name, and the backup
// its bytes, until it is kept, and each streak of failures is told once.
TEST_F(SavesTest, AFailedSaveThatCannotBeKeptAsideIsNotWrittenOver) {
  struct Case {
    std::string file;
    std::string reader;
    /// What the game says while it cannot save, if anything.
    std::string cannotSave;
    std::string keptFile;
  };
  const Case cases[] = {
      {"save.dat", "LocalSaveWorker",
       "The game cannot be saved: save.dat, which could not be loaded, cannot be kept aside, and is not "
       "written over.",
       "save.dat"},
      {"save.dat.bak", "BackupReader", "", "save.dat.bak"},
  };
  for (const auto& [file, reader, cannotSave, keptFile] : cases) {
    SCOPED_TRACE(file);
    // The first round leaves a good save.dat. The second needs it gone, so that the game turns to
    // the damaged backup.
    std::filesystem::remove(data.Path() / "save.dat");
    data.Write(file, "bad");
    Open();
    // Faults go in between Open and the load commands. Launch would not do: it makes a new engine,
    // whose FaultyFiles starts without them, and loads at once.
    files->FailEvery(std::vector<std::string>{"LinkOrCopy " + file, "Rename " + file});
    Execute<StartProcessingSavesCommand, WaitAndApplySaveCommand, TryUnblockSavesCommand>();
    // Two saves per streak show that the messages come once and not with each attempt. A damaged
    // backup does not stop save.dat from being written, so that case expects no word about saving.
    Save(2);
    Save(3);
    std::vector<Matcher<std::string>> told = {StartsWith("Error while processing save by " + reader),
                                              StartsWith(file + " could not be kept aside: ")};
    if (!cannotSave.empty()) told.push_back(StartsWith(cannotSave));
    EXPECT_THAT(log.TakeErrors(), ElementsAreArray(told));
    EXPECT_EQ(data.Read(file), "bad");

    files->Mend();
    // The first save after mending sets the bad file aside and lands, and the second then moves
    // day 4 into the backup.
    Save(4);
    Save(5);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_EQ(data.Read(file + ".corrupt"), "bad");
    EXPECT_EQ(DayIn("save.dat"), 5);
    EXPECT_EQ(DayIn("save.dat.bak"), 4);
    std::filesystem::remove(data.Path() / (file + ".corrupt"));
  }
}

// Something that a player put at save.dat while the game ran: the save before it stays the backup.
TEST_F(SavesTest, WhatHasTheSavesNameWithoutBeingAFileNeverBecomesTheBackup) {
  const std::filesystem::path present = data.Path() / "save.dat";
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a link that leads nowhere", [&] { std::filesystem::create_symlink("nowhere", present); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(present.c_str(), 0600), 0); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    Launch();
    Save(1);
    Save(2);
    // Neither a link nor a pipe can be created under a name that is taken, so the save of day 2 is
    // removed first.
    std::filesystem::remove(present);
    make();
    // Keeping the backup fails and is logged, but the new save is still renamed over the link or
    // pipe. Day 1 therefore stays the backup, day 2 is gone with the removed file, and save.dat
    // holds day 3.
    Save(3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot copy what is no regular file")));
    EXPECT_EQ(DayIn("save.dat.bak"), 1);
    EXPECT_EQ(DayIn("save.dat"), 3);
  }
}

TEST_F(SavesTest, TheDebugDumpReplacesTheLastOne) {
  Launch();
  for (const int day : {2, 3}) {
    TheCamp().day = day;
    The<SavePipeline>().Dump(The<ISaver>().CreateSave().Result().value(), "dump.json");
  }
  // The dump is plain JSON, unlike save.dat. Parsing would fail on a second document after the
  // first, so this also shows that nothing was appended.
  EXPECT_EQ(Json::parse(data.Read("dump.json"))["Camp"]["day"], 3);
  EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(SavesTest, SaveIsWhollyOldOrWhollyNewWhicheverOperationFails) {
  Launch();
  Save(1);
  // The list is taken from a second save, because only that one has a predecessor to keep as the
  // backup.
  files->operations.clear();
  Save(2);
  const std::vector<std::string> operations = files->operations;
  // find gives the size of the list for a missing name, so the two assertions below also fail if
  // either step was not recorded.
  const size_t write = std::ranges::find(operations, "WriteAndFlush save.dat.tmp") - operations.begin();
  const size_t rename = std::ranges::find(operations, "Rename save.dat.tmp") - operations.begin();
  ASSERT_LT(write, rename);
  ASSERT_LT(rename, operations.size());

  // Tries each operation twice: failing alone, then failing with all that follow it. Day 10 is
  // saved before the fault is set, and Launch ends the round with a new engine, which clears the
  // fault for the next.
  for (const bool failsOnlyOne : {true, false}) {
    for (size_t i = 0; i < operations.size(); ++i) {
      SCOPED_TRACE(operations[i]);
      Save(10);
      failsOnlyOne ? files->FailOnly(i) : files->FailFrom(i);
      Save(11);
      // Keeping the backup may fail, and the new save is written all the same.
      const bool keepsTheBackup = i > write && i < rename;
      EXPECT_THAT(log.TakeErrors(), SizeIs(keepsTheBackup && !failsOnlyOne ? 2 : 1));
      Launch();
      // The rename decides. If the write were operation 0 and the rename 3, a lone failure at 1
      // would cost just the backup and give day 11. A failure from 1 onwards also stops the
      // rename, giving two errors and day 10. A failure after 3 comes too late to undo day 11.
      EXPECT_EQ(TheCamp().day, i > rename || (keepsTheBackup && failsOnlyOne) ? 11 : 10);
    }
  }
}

TEST_F(SavesTest, APlayerIsToldOnceWhenSavesBeginToFailAndOnceWhenOneLandsAgain) {
  const std::pair<std::errc, std::string> causes[] = {
      {std::errc::no_space_on_device, "the disk is full"},
      {std::errc::read_only_file_system, "the folder " + data.Path().string() + " may not be written to"},
      {std::errc::io_error, "input/output error"}};
  for (const auto& [cause, words] : causes) {
    SCOPED_TRACE(words);
    Launch();
    Save(1);
    // Set after Launch, since that is what fetches the FaultyFiles in use.
    files->failsWith = cause;
    files->FailEvery("WriteAndFlush");
    Save(2);
    Save(3);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(MatchesRegex("The game cannot be saved: " + words +
                                         "\\. Play since [0-9][0-9]:[0-9][0-9] is not kept\\.")));
    // Save 1 landed with no failure before it, so it must not be announced as a recovery.
    EXPECT_THAT(log.infos, Not(Contains(HasSubstr("saved again"))));

    files->Mend();
    Save(4);
    Save(5);
    EXPECT_THAT(log.infos, Contains("The game is saved again, with all play up to now").Times(1));
    log.infos.clear();
    Launch();
    // Read back from disk by a new start, so the message is checked against what was really kept.
    EXPECT_EQ(TheCamp().day, 5);
  }
}

TEST_F(SavesTest, RequestsOfOneFrameMakeOneSaveAndQuittingWaitsForTheNewest) {
  Launch();
  for (int i = 0; i < 3; ++i) The<ISaveScheduler>().ScheduleSave();
  // The extra frames give a second or third save the chance to appear, if the requests had not
  // been merged.
  Step(3);
  EXPECT_THAT(files->operations, Contains("WriteAndFlush save.dat.tmp").Times(1));

  // The 20,000 crates give the save of day 2 much to write, so that day 3 is likely to be asked
  // for before it has landed. No frame runs before Quit, which has to finish both in order: day 2
  // ends as the backup.
  TheCamp().crates.resize(20'000);
  StartSaving(2);
  TheCamp().crates.clear();
  StartSaving(3);
  engine->Quit();
  EXPECT_EQ(DayIn("save.dat"), 3);
  EXPECT_EQ(DayIn("save.dat.bak"), 2);
}

TEST_F(SavesTest, NothingIsWrittenUntilEveryBlockerIsLifted) {
  // The test does not call Launch, so the Initial blocker is still in force beside the ones added
  // here.
  ISaveContext& context = The<ISaveContext>();
  context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Debug);
  context.ApplyBehaviour(SaveBehaviour::SaveDisabled, SaveBlockingContext::Debug);
  // Blockers of one context are counted: two were added and one removed, so Debug still blocks.
  context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Debug);
  The<ISaveScheduler>().ScheduleSave();
  Step();
  EXPECT_THAT(log.warnings, ElementsAre("Save was not performed - Initial,Debug"));

  context.ApplyBehaviour(SaveBehaviour::SaveEnabled, SaveBlockingContext::Debug);
  // The first command lifts Initial, and the second finds it gone and logs the error.
  Execute<TryUnblockSavesCommand, TryUnblockSavesCommand>();
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("trying to remove Initial blocking context when it wasn't blocking!"));
  Step(2);
  EXPECT_FALSE(context.IsBlocked());
  // The request refused earlier is dropped and not queued, so lifting the blockers writes nothing
  // by itself.
  EXPECT_FALSE(Exists("save.dat"));
}

TEST_F(SavesTest, HolderHandsEachSaveOverOnceWhicheverSideComesFirst) {
  SaveHolder holder;
  const auto waiting = holder.RetrieveAsync();
  holder.SetSave(std::make_shared<InitialSaveData>());
  EXPECT_TRUE(waiting.IsDone());

  // The first save went to the waiting caller, so the holder is free to take this one. Another
  // SetSave before it is retrieved throws.
  holder.SetSave(std::make_shared<InitialSaveData>());
  EXPECT_THROW(holder.SetSave(nullptr), std::logic_error);
  EXPECT_TRUE(holder.RetrieveAsync().IsDone());
  // The second save has been handed over, so this caller has to wait for a new one.
  EXPECT_FALSE(holder.RetrieveAsync().IsDone());
}

class Signing : public IncrementalSaveConverter {
 public:
  Signing(int goal, std::string name) : goal(goal), name(std::move(name)) {}
  int GoalVersion() const override { return goal; }
  bool CanConvertFromVersion(int version) const override { return version < goal; }
  // push_back turns a missing "by" into an array, so the order of names there is the order in
  // which converters ran.
  void ConvertInternal(Json& json) const override { json["by"].push_back(name); }

 private:
  int goal;
  std::string name;
};

TEST_F(SavesTest, ConvertersRunByGoalOnWhatTheEarlierOnesLeft) {
  ISaveConverter& chain = The<ISaveConverter>();
  // Added out of order on purpose. From version 1, "two" runs first and brings the save to 2. "too
  // late" has the same goal and cannot convert from 2, so it is skipped, and "three" finishes.
  chain.AddConverter(std::make_unique<Signing>(3, "three"));
  chain.AddConverter(std::make_unique<Signing>(2, "two"));
  chain.AddConverter(std::make_unique<Signing>(2, "too late"));
  chain.AddConverter(std::make_unique<SaveFromNewVersionConverter>());
  const auto converted = [&](std::string_view text) {
    Json json = Json::parse(text);
    chain.ConvertToLatest(json);
    return json.dump();
  };

  EXPECT_EQ(converted(R"({"header": {"serializationVersion": 1}})"),
            R"({"header":{"serializationVersion":"3"},"by":["two","three"]})");
  // Version 0 is emptied altogether, version 9 loses its sections and gets version 4, and a
  // document without a header passes unchanged.
  EXPECT_EQ(converted(R"({"header": {"serializationVersion": 0}, "a": 1})"), "{}");
  EXPECT_EQ(converted(R"({"header": {"serializationVersion": 9}, "a": 1})"),
            R"({"header":{"serializationVersion":"4"}})");
  EXPECT_EQ(converted(R"({"a": 1})"), R"({"a":1})");
}

}  // namespace
}  // namespace Corvane::Saves
