/*
 * Checks that what the game stores survives failing disks, crashes, damaged files and odd things
 * in its folder. The tests work on a real temporary folder, while FaultyFiles records file
 * operations and makes chosen ones fail, and the log shows what was told. A step ends a frame and
 * saves changed preferences. Restart quits the engine and starts another on the same folder, so a
 * value found afterwards came from disk, and services of the old engine must be fetched anew.
 */
#include <csignal>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/platform.h"
#include "engine/storage/file_operations.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/journal.h"
#include "engine/storage/preferences.h"
#include "engine/storage/worker.h"
#include "tests/support/engine_test.h"
#include "tests/support/faulty_files.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using PreferencesTest = EngineTest;
using WorkerTest = EngineTest;
using FilesTest = EngineTest;

TEST_F(PreferencesTest, AFramesChangesAreWrittenOnceAtItsEndAndTheLastOnQuitting) {
  const FaultyFiles& files = engine->Get<FaultyFiles>();
  // Letters beyond ASCII, quotes and a line break have to come back unchanged through the JSON
  // file.
  Preferences::Current().Set("name", "Ёж \"7\"\n");
  Preferences::Current().Set("mood", "calm");
  Step();
  Preferences::Current().Set("mood", "calm");
  Step();
  // Two changes make one save, and setting calm again makes none. The text is written and flushed
  // under the temporary name before the rename puts it in place, so the real name holds a whole
  // file at any moment. Flushing the folder makes the rename itself last.
  EXPECT_THAT(files.operations, ElementsAre("Read preferences.json", "Remove preferences.json.tmp",
                                            "WriteAndFlush preferences.json.tmp",
                                            "Rename preferences.json.tmp", "FlushFolder"));

  // No step follows, so only the quitting inside Restart can save this.
  Preferences::Current().Set("mood", "brave");
  Restart();
  EXPECT_EQ(Preferences::Current().Find("name"), "Ёж \"7\"\n");
  EXPECT_EQ(Preferences::Current().Find("mood"), "brave");
}

TEST_F(PreferencesTest, ACrashAtAnyStepLeavesThemWhollyOldOrWhollyNew) {
  const auto setBoth = [&](const char* value) {
    for (const char* key : {"gems", "gold"}) Preferences::Current().Set(key, value);
    Step();
  };
  // Counted from the next operation, a save removes the old temporary file (0), writes a new one
  // (1) and renames it (2). Each round fails from one of these on, as if the machine had stopped
  // there, and so does the save on quitting.
  for (size_t step = 0; step < 3; ++step) {
    setBoth("old");
    // Fetched in each round, because Restart has replaced the engine that held the last one.
    engine->Get<FaultyFiles>().FailFrom(step);
    setBoth("new");
    Restart();
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty())) << step;
    EXPECT_THAT(Preferences::Current().Find("gems"), AnyOf("old", "new")) << step;
    // Both keys were set in one frame, so two different values would mean that half a change was
    // saved.
    EXPECT_EQ(Preferences::Current().Find("gold"), Preferences::Current().Find("gems")) << step;
  }
}

TEST_F(PreferencesTest, ARunOfFailedWritesIsToldOnceWithEachCauseAndSoIsTheWriteThatEndsIt) {
  FaultyFiles& files = engine->Get<FaultyFiles>();
  const std::string cannot = "The preferences cannot be saved: ";
  files.failsWith = std::errc::no_space_on_device;
  files.FailEvery("WriteAndFlush");
  // Three failures with one cause make one error and one warning. The new cause at 4 adds a
  // warning but no second error, as the run of failures has not ended.
  for (const char* gems : {"1", "2", "3"}) {
    Preferences::Current().Set("gems", gems);
    Step();
  }
  files.failsWith = std::errc::io_error;
  Preferences::Current().Set("gems", "4");
  Step();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(cannot + "the disk is full.")));
  EXPECT_THAT(log.warnings,
              ElementsAre(HasSubstr(std::make_error_code(std::errc::no_space_on_device).message()),
                          HasSubstr(std::make_error_code(std::errc::io_error).message())));
  const std::string again = "The preferences are saved again, with every change up to now";
  EXPECT_THAT(log.infos, Not(Contains(again)));

  files.Mend();
  Preferences::Current().Set("gems", "5");
  Step();
  EXPECT_THAT(log.infos, ElementsAre(again));

  // Another run of failures is told again.
  files.FailOnly(0);
  Preferences::Current().Set("gems", "6");
  // Ten frames bring no second error, and the 6 stays in memory until a write succeeds, in a later
  // frame or on quitting.
  Step(10);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith(cannot)));
  Restart();
  EXPECT_EQ(Preferences::Current().Find("gems"), "6");
}

TEST_F(PreferencesTest, QuittingWritesThemAgainWhenTheirFileWasRemovedWhileTheGameRan) {
  const std::pair<const char*, std::function<void()>> removals[] = {
      {"the file", [&] { std::filesystem::remove(data.Path() / Preferences::kFileName); }},
      {"the whole folder",
       [&] {
         std::filesystem::remove_all(data.Path());
         std::filesystem::create_directory(data.Path());
       }},
  };
  for (const auto& [name, remove] : removals) {
    SCOPED_TRACE(name);
    Preferences::Current().Set("local:GemsWallet", "4321");
    // Saves the value, so that no change is pending on quitting. The missing file alone has to
    // cause the new write.
    Step();
    remove();
    Restart();
    EXPECT_EQ(Preferences::Current().Find("local:GemsWallet"), "4321");
  }
}

TEST_F(PreferencesTest, EachFileThatIsNoObjectIsKeptAside) {
  // Each case must leave the files kept by earlier ones untouched, hence the growing suffixes. The
  // second is valid JSON and mentions a, but is a list. The fourth is a valid object behind two
  // million spaces.
  const std::pair<std::string, const char*> cases[] = {{R"({"gems": "10)", ".damaged"},
                                                       {R"(["a", "1"])", ".damaged-2"},
                                                       {"null", ".damaged-3"},
                                                       {std::string(2'000'000, ' ') + "{}", ".damaged-4"},
                                                       // No JSON number, if too large for one.
                                                       {R"({"a": 01e400})", ".damaged-5"}};
  for (const auto& [contents, suffix] : cases) {
    // While no game runs, which would write its own over it on quitting.
    engine.reset();
    data.Write(Preferences::kFileName, contents);
    Restart();
    EXPECT_FALSE(Preferences::Current().HasKey("a"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("is set aside")));
    EXPECT_THAT(log.warnings, Contains(EndsWith(Preferences::kFileName + std::string(suffix))));
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print texts of two million characters when
    // it fails.
    EXPECT_TRUE(data.Read(Preferences::kFileName + std::string(suffix)) == contents) << suffix;
  }
}

TEST_F(PreferencesTest, AValueThatIsNoTextIsDroppedAloneAndNamed) {
  // A parser that called itself for each bracket would run out of stack at this depth.
  const std::string deep = std::string(400'000, '[') + std::string(400'000, ']');
  // Too large for a double, which makes the JSON parser give up on the whole text.
  const std::string huge = "1" + std::string(400, '0');
  // A number such as 1e400 is well formed but beyond the range of a double, about 1.8e308. It must
  // cost its own value and not the rest of the file.
  const std::pair<std::string, const char*> cases[] = {{"1234", "a number"},
                                                       {"1e400", "a number"},
                                                       {"-1.5E+400", "a number"},
                                                       {huge, "a number"},
                                                       {"null", "null"},
                                                       {"[\"5\"]", "a list"},
                                                       {"[1e999, -1e999]", "a list"},
                                                       {deep, "a list"},
                                                       {R"({"a": "5"})", "an object"},
                                                       {"false", "true or false"}};
  for (const auto& [value, kind] : cases) {
    // Cut short, as the nested list is 800,000 characters long.
    SCOPED_TRACE(value.substr(0, 20));
    engine.reset();
    // Texts that look like such a number, behind an escaped quote and before an escaped backslash, stay.
    data.Write(Preferences::kFileName, R"({"before": "\"1e400\\", "gems": )" + value + R"(, "after": "2"})");
    Restart();
    EXPECT_FALSE(Preferences::Current().HasKey("gems")) << kind;
    // In the file this is an escaped quote, 1e400 and an escaped backslash, so seven characters
    // come back.
    EXPECT_EQ(Preferences::Current().Find("before"), R"("1e400\)") << kind;
    EXPECT_EQ(Preferences::Current().Find("after"), "2") << kind;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith(fmt::format(
                                      ": the value of \"gems\" is {}, not a text, and is dropped", kind))));
    // The file itself is not set aside here, unlike one that is no object.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "preferences.json.damaged")) << kind;
  }
}

TEST_F(WorkerTest, ResultsArriveOnTheMainThreadInOrderInTheNextFrameHoweverSlowTheTask) {
  const Future<std::thread::id> slow = Worker::Current().Run([] {
    std::this_thread::sleep_for(20ms);
    return std::this_thread::get_id();
  });
  const Future<int> failing = Worker::Current().Run([]() -> int { throw std::range_error("no"); });
  std::vector<std::pair<int, std::thread::id>> arrivals;
  const Connection first = slow.WhenDone([&] { arrivals.emplace_back(1, std::this_thread::get_id()); });
  const Connection second = failing.WhenDone([&] { arrivals.emplace_back(2, std::this_thread::get_id()); });
  // Nothing calls back before the frame, even if a task has already finished.
  EXPECT_THAT(arrivals, IsEmpty());

  // This one step waits for both tasks, the slow one too, and then calls the handlers in the order
  // in which the tasks were given.
  Step();
  const std::thread::id main = std::this_thread::get_id();
  EXPECT_THAT(arrivals, ElementsAre(std::pair(1, main), std::pair(2, main)));
  EXPECT_NE(slow.Result(), main);
  // A task that throws counts as done; its exception is kept and thrown where the result is asked
  // for.
  EXPECT_THROW(failing.Result(), std::range_error);
}

TEST_F(WorkerTest, QuittingFinishesTasksAndThoseTheyLeadTo) {
  Future<int> sequel;
  // The second task does not exist until the first result has been handed over, so quitting has to
  // deliver results and then finish the tasks that these start.
  const Connection chain = Worker::Current().Run([] { return 1; }).WhenDone([&] {
    sequel = Worker::Current().Run([] { return 2; });
  });
  engine->Quit();
  EXPECT_EQ(sequel.Result(), 2);
}

/// What a player, a crash or another program may leave at a name that the game writes.
struct InTheWay {
  const char* name;
  // Needs a path at which nothing exists yet, or making the link or pipe fails.
  std::function<void(const std::filesystem::path&)> make;
};

// Lists things that do harm when simply opened and used: a pipe can block its writer until a
// reader comes, an endless device never stops giving data, and a link leads a write elsewhere. The
// folder outside must already hold notes.txt, or the hard link cannot be made. The functions keep
// their own copy of its path, so they may outlive the argument.
std::vector<InTheWay> ThingsInTheWay(const std::filesystem::path& outside) {
  namespace fs = std::filesystem;
  return {
      {"a folder with a file in it",
       [](const fs::path& at) {
         fs::create_directory(at);
         // The note makes this a folder that a plain remove cannot take away.
         std::ofstream(at / "note") << "kept";
       }},
      {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a link to an endless device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
      {"a file nobody may write",
       [](const fs::path& at) {
         std::ofstream(at) << "old";
         // This denies opening the file, but removing or renaming it depends on the rights of its
         // folder.
         fs::permissions(at, fs::perms::none);
       }},
      {"a link out of the folder",
       [=](const fs::path& at) { fs::create_symlink(outside / "notes.txt", at); }},
      {"a link to nothing outside", [=](const fs::path& at) { fs::create_symlink(outside / "ghost", at); }},
      {"a hard link to a file outside",
       [=](const fs::path& at) { fs::create_hard_link(outside / "notes.txt", at); }},
  };
}

TEST_F(FilesTest, NothingAtTheTemporaryNameBlocksAReplacementOrLeadsItOutOfTheFolder) {
  const TempFolder outside;
  for (const auto& [name, make] : ThingsInTheWay(outside.Path())) {
    SCOPED_TRACE(name);
    outside.Write("notes.txt", "the player's own");
    const std::filesystem::path file = data.Path() / "file";
    // Takes the name that the new contents are written to before the rename.
    make(file.string() + ".tmp");
    ReplaceFile(Platform::Current().Files(), file, "new");
    EXPECT_EQ(data.Read("file"), "new");
    // Looks at the name itself without following links. Otherwise a link would pass for the file
    // it leads to, and a dangling one for nothing at all.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".tmp")));
    // A write through either kind of link would show up here.
    EXPECT_EQ(outside.Read("notes.txt"), "the player's own");
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "ghost"));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
  }
  // The folder is kept, with what it held.
  EXPECT_EQ(data.Read("file.tmp.damaged/note"), "kept");
  EXPECT_THAT(log.warnings, Contains(EndsWith("file.tmp was in the way, and is kept as " +
                                              (data.Path() / "file.tmp.damaged").string())));
}

TEST_F(FilesTest, AJournalThatCannotBeWrittenIsNamedOnceAndNeverHoldsThingsUp) {
  const TempFolder outside;
  // One journal for all, so that each new run of failures must be told again.
  Journal journal("journal");
  for (const auto& [name, make] : ThingsInTheWay(outside.Path())) {
    SCOPED_TRACE(name);
    if (std::string_view(name) == "a file nobody may write") continue;  // one that it may append to
    outside.Write("notes.txt", "the player's own");
    make(data.Path() / "journal");
    log.warnings.clear();
    journal.Append("one\n");
    journal.Append("two\n");
    // Two lost lines make one warning. The hard link is refused too, though it looks like a
    // regular file.
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("journal cannot be written")));
    EXPECT_EQ(outside.Read("notes.txt"), "the player's own");
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "ghost"));

    // Removes a link itself and not what it leads to.
    std::filesystem::remove_all(data.Path() / "journal");
    // This success ends the run of failures, so the next case must warn again. The lines one and
    // two were dropped and do not come back.
    journal.Append("three\n");
    EXPECT_EQ(data.Read("journal"), "three\n");
    std::filesystem::remove(data.Path() / "journal");
  }
}

TEST_F(FilesTest, AFullJournalBeginsAnewInPlaceOfWhateverHadTheOldNameOrDropsTheLines) {
  const TempFolder outside;
  // One byte over the limit, so the next append has to move the journal to its old name first.
  const std::string full(Journal::kFullBytes + 1, 'x');
  Journal journal("journal");
  for (const auto& [name, make] : ThingsInTheWay(outside.Path())) {
    SCOPED_TRACE(name);
    outside.Write("notes.txt", "the player's own");
    data.Write("journal", full);
    // Frees the name, where the round before has left a full journal.
    std::filesystem::remove_all(data.Path() / "journal.old");
    make(data.Path() / "journal.old");
    journal.Append("new\n");
    EXPECT_TRUE(data.Read("journal") == "new\n");
    // Ends the test on failure, because reading a pipe or an endless device in the next check
    // might never return.
    ASSERT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(data.Path() / "journal.old")));
    EXPECT_TRUE(data.Read("journal.old") == full);
    EXPECT_EQ(outside.Read("notes.txt"), "the player's own");
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "ghost"));
  }
  EXPECT_EQ(data.Read("journal.old.damaged/note"), "kept");
  // One warning for all the rounds: the folder with a file in it is kept aside, and the rest are
  // replaced without a word.
  EXPECT_THAT(log.warnings, ElementsAre(EndsWith("journal.old was in the way, and is kept as " +
                                                 (data.Path() / "journal.old.damaged").string())));

  // One that cannot begin anew grows no further.
  data.Write("journal", full);
  // The journal can no longer move to its old name, so the lines are given up instead of making it
  // grow.
  engine->Get<FaultyFiles>().FailEvery("Rename journal");
  journal.Append("lost\n");
  journal.Append("lost\n");
  EXPECT_TRUE(data.Read("journal") == full);
  EXPECT_THAT(log.warnings,
              Contains(HasSubstr("journal cannot be written, and what it would hold is dropped")));
}

TEST_F(FilesTest, AJournalStaysBoundedAndKeepsItsNewestLines) {
  Journal journal("journal");
  const std::string line = std::string(9'999, 'x') + '\n';
  // Each line is 9,999 letters and a line break, so this offers 100 * 10,000 = 1,000,000 bytes.
  // The bound below allows one such line beyond two full files.
  for (int i = 0; i < 100; ++i) journal.Append(line);
  journal.Append("last\n");
  EXPECT_TRUE(data.Read("journal").ends_with("last\n"));
  EXPECT_LE(data.Read("journal").size() + data.Read("journal.old").size(),
            2 * Journal::kFullBytes + line.size());
}

TEST(FolderLockTest, RefusesASecondHolderByNameUntilTheFirstLetsGo) {
  const TempFolder data;
  const std::filesystem::path folder = data.Path() / "new";
  // Held in an optional, so that it can be let go in the middle of the test. The folder does not
  // exist yet and is made by the lock.
  std::optional<FolderLock> first(std::in_place, folder, "Game");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // The second holder is in the same process, so a lock that belongs to the whole process, as
  // those of fcntl do, would not refuse it.
  EXPECT_THAT([&] { FolderLock(folder, "Game"); },
              testing::ThrowsMessage<FolderHeld>(
                  HasSubstr("Game is already running with the data folder " + folder.string())));
  // The lock leaves no file of its own in the folder it guards.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  first.reset();
  EXPECT_NO_THROW(FolderLock(folder, "Game"));
}

TEST(FolderLockTest, DiesWithAProcessThatIsKilled) {
  const TempFolder data;
  int ready[2];
  // Through this pipe the child tells that it holds the lock. Without it the parent might try the
  // folder too early and get the lock itself.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    try {
      const FolderLock lock(data.Path(), "Game");
      // Waits with the lock held until the signal comes.
      if (write(ready[1], "!", 1) == 1) pause();
    } catch (...) {
    }
    // Ends the child here, so that it neither goes on with its copy of the test run nor runs exit
    // handlers.
    _exit(1);
  }
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  EXPECT_THROW(FolderLock(data.Path(), "Game"), FolderHeld);

  // SIGKILL lets no destructor run, so the system alone can release the lock.
  kill(holder, SIGKILL);
  int status = 0;
  // The lock goes when the process has ended, so its end is awaited before the folder is tried
  // again.
  ASSERT_EQ(waitpid(holder, &status, 0), holder);
  // Shows that the child ended by the signal and not by its own _exit, so it held the lock until
  // then.
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_NO_THROW(FolderLock(data.Path(), "Game"));
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace Corvane
