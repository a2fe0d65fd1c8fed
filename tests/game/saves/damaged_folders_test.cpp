/*
 * Starts the game on folders damaged in many ways and checks which save it loads, what it reports,
 * and what is on disk after one save and after two. The fixture first plays a short game of its
 * own and derives from its save the two good saves and the faulty ones. One table describes the
 * folders with their expected outcome, and one loop builds each folder, starts the game, makes it
 * save twice and quits it. Two marks among the ids of opened objects travel through loading and
 * saving, and tell which save a file descends from.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/journal.h"
#include "engine/storage/preferences.h"
#include "framework/core/flow/scene_names.h"
#include "framework/core/flow/splash.h"
#include "framework/saves/file/save_packer.h"
#include "game/saves/environment_save.h"
#include "tests/drive/driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Corvane::Tarnwick {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

/// Where a file of the data folder was before the game started, if anywhere.
enum class Was { Present, Backup, Absent };

/// What a file of the data folder holds.
enum class Holds {
  Nothing,
  /// Neither of the two good saves: the new game that began.
  NewGame,
  /// The game of the older save, or of the newer.
  Older,
  Newer,
  /// What the row put there, byte for byte.
  Damage,
  /// A folder, a pipe or a link, as the row made it.
  NoFile,
  /// Preferences that still give consent.
  Consent,
};

// GoogleTest finds this by its name and the argument's namespace, and prints words in failure
// messages instead of numbers. The names are picked by the enumerator's value, so both lists must
// keep the same order.
void PrintTo(Holds holds, std::ostream* out) {
  constexpr const char* kNames[] = {"Nothing", "NewGame", "Older", "Newer", "Damage", "NoFile", "Consent"};
  *out << kNames[static_cast<int>(holds)];
}

// The marks are looked up as plain text too, so neither may contain the other, and neither may be
// an id that the game uses.
constexpr const char* kOlderMark = "the older save";
constexpr const char* kNewerMark = "the newer save";

// The closing brace is left off so that a row can append further entries; whoever writes the text
// has to add it.
constexpr const char* kConsent = R"({"local:GdprUserConsent": "True")";
constexpr const char* kOutsideNote = "the player's own";

class DamagedFolders : public testing::Test {
 protected:
  DamagedFolders() {
    // A game of our own, to take two good saves from.
    EXPECT_TRUE(Start(folder));
    // Losing the focus makes the game save, and that file is the raw material of everything below.
    game->SetFocus(false);
    game->Step(2);
    const Saves::SavePacker packer;
    const Json played = packer.Unpack(folder.Read("save.dat"));
    older = packer.Pack(Marked(played, kOlderMark));
    newer = packer.Pack(Marked(played, kNewerMark));
    Json fromAnotherTime = Marked(played, kNewerMark);
    // Just the version in the header differs. Version 0 is expected to be turned down for a new
    // game, while 99 is still loaded, mark and all.
    fromAnotherTime["header"]["serializationVersion"] = 0;
    outdated = packer.Pack(fromAnotherTime);
    fromAnotherTime["header"]["serializationVersion"] = 99;
    fromTheFuture = packer.Pack(fromAnotherTime);
    fromAnotherTime = Marked(played, kNewerMark);
    // An empty Craft section lacks craftedLevels, so that this section refuses while the mark in
    // Environment still loads.
    fromAnotherTime["Craft"] = Json::object();
    refused = packer.Pack(fromAnotherTime);
    fromAnotherTime = Marked(played, kNewerMark);
    Json& environment = fromAnotherTime["Environment"];
    // The list moves to a misspelt key, copied first and erased after, so the section then has a
    // key that it does not know and lacks the right one.
    environment["openObjectsIDt"] = environment["openObjectsIDs"];
    environment.erase("openObjectsIDs");
    foreign = packer.Pack(fromAnotherTime);
    // A save with content but none of the sections counts as damaged. The empty object of the next
    // line counts as a deliberate reset instead, which wins even over a good backup.
    noSections = packer.Pack(Json::object({{"a", 1}}));
    reset = packer.Pack(Json::object());
    headerAlone = packer.Pack(Json::object({{"header", played["header"]}}));
    scrambled = newer;
    // Flips one bit of a good save. The row for it expects that the save still decrypts and that
    // its BSON is then found damaged.
    scrambled[16] ^= 1;
    game.reset();
  }

  static Json Marked(Json save, std::string mark) {
    save["Environment"]["openObjectsIDs"].push_back(std::move(mark));
    return save;
  }

  /// For a player who has given consent before, unless the folder has preferences already. False when the
  /// game scene is not there within half a minute.
  [[nodiscard]] bool Start(const TempFolder& data) {
    // Asks about the link itself rather than its target, so a link of that name counts as present
    // too and is not written through.
    if (!fs::exists(fs::symlink_status(data.Path() / "preferences.json")))
      data.Write("preferences.json", std::string(kConsent) + "}");
    game.emplace(DriverSetup{.dataFolder = data.Path()});
    return game->RunUntil(
        [&] { return game->SceneName() == SceneNames::kGame && !FindInScenes<SplashView>(); }, 30);
  }

  /// A visit away from the game, which saves it.
  void SaveByLeaving() {
    game->SetFocus(false);
    game->Step(2);
    game->SetFocus(true);
    game->Step(2);
  }

  Holds WhatLoaded() {
    // Asks the running game's own section, not the disk, so it shows what loading really took in.
    const auto& open = game->GetEngine()
                           .Get<Scenes>()
                           .FindScene(SceneNames::kGame)
                           ->NearestContainer()
                           ->Resolve<EnvironmentSave>()
                           .openObjectsIDs;
    if (open.contains(kOlderMark)) return Holds::Older;
    return open.contains(kNewerMark) ? Holds::Newer : Holds::NewGame;
  }

  /// What each file of the folder holds. The journals are written when their buffers fill, or on quitting,
  /// and are left out unless `journals`; the lines that they have put aside as ".jsonl.old" are not.
  std::map<std::string, Holds> WhatIsIn(const TempFolder& data, const std::map<std::string, std::string>& put,
                                        bool journals) {
    std::map<std::string, Holds> files;
    for (const auto& entry : fs::directory_iterator(data.Path())) {
      const std::string name = entry.path().filename();
      if (journals || !name.ends_with(".jsonl")) files[name] = WhatIsIn(data, name, put);
    }
    return files;
  }

  /// What has the name, and its bytes if it is a file.
  static std::optional<std::pair<fs::file_type, std::string>> Snapshot(const TempFolder& data,
                                                                       const std::string& file) {
    // Type first, bytes only for a regular file: reading a pipe would wait for a writer, and a
    // link to an endless device would never finish.
    const fs::file_status status = fs::symlink_status(data.Path() / file);
    if (!fs::exists(status)) return std::nullopt;
    return std::pair(status.type(), fs::is_regular_file(status) ? data.Read(file) : "");
  }

  Holds WhatIsIn(const TempFolder& data, const std::string& file,
                 const std::map<std::string, std::string>& put) {
    const fs::path path = data.Path() / file;
    if (!fs::exists(fs::symlink_status(path))) return Holds::Nothing;
    if (!fs::is_regular_file(fs::symlink_status(path))) return Holds::NoFile;
    const std::string bytes = data.Read(file);
    // Judged by consent, and before the comparison below, since otherwise a preferences file left
    // as the row put it would count as damage.
    if (file == "preferences.json") {
      return nlohmann::json::parse(bytes).value("local:GdprUserConsent", "") == "True" ? Holds::Consent
                                                                                       : Holds::Damage;
    }
    // Compares with all that the row put, under whatever name, so a save moved aside unchanged is
    // recognised. A good save left untouched would count as Damage too; Newer or Older thus means
    // that the game has written the file itself.
    if (std::ranges::any_of(put, [&](const auto& entry) { return entry.second == bytes; }))
      return Holds::Damage;
    const std::string open = Saves::SavePacker().Unpack(bytes)["Environment"]["openObjectsIDs"].dump();
    if (open.find(kOlderMark) != std::string::npos) return Holds::Older;
    return open.find(kNewerMark) != std::string::npos ? Holds::Newer : Holds::NewGame;
  }

  // Members are destroyed in reverse order, so the game quits before its folder goes and while the
  // log is still there.
  LogCapture log;
  TempFolder folder;
  std::optional<Driver> game;
  std::string older, newer, outdated, fromTheFuture, refused, foreign, noSections, reset, headerAlone,
      scrambled;
};

// Each row is a data folder as a player's disk may hold it. The game must start on it, from the best save
// that it holds, and say what was wrong. Its first save must leave the save that loaded as the backup, and
// after two saves no good save may be lost, nor anything written outside the folder.
TEST_F(DamagedFolders, EachStartsFromTheBestSaveThereAndLosesNoGoodOne) {
  // Stands for the rest of the disk. Links in some rows lead here, and at the end of a row it may
  // hold nothing but the untouched note.
  const TempFolder outside;
  const std::string undecryptable(300, '\x5a');
  const std::string earlier = undecryptable + " and an earlier failure";
  const std::string torn = newer.substr(0, newer.size() / 2);
  using Make = std::function<void(const fs::path&)>;
  // Opening a pipe in the usual way blocks until somebody opens its other end, and here nobody
  // does, so the game must not simply open what has the right name.
  const Make pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
  // Reading this to its end never finishes, so a loader that wants the whole file would hang or
  // run out of memory.
  const Make endless = [](const fs::path& file) { fs::create_symlink("/dev/zero", file); };
  const Make nowhere = [](const fs::path& file) { fs::create_symlink("nowhere", file); };
  // The note inside matters: a folder with content can neither be replaced by a rename nor be
  // deleted like an empty one.
  const Make folderWithAFile = [](const fs::path& file) {
    fs::create_directories(file);
    std::ofstream(file / "note") << "not a save";
  };
  // Without permissions the file cannot be opened for writing, yet it can be replaced or deleted,
  // which depends on the rights to the folder.
  const Make unwritable = [](const fs::path& file) {
    std::ofstream(file) << "old";
    fs::permissions(file, fs::perms::none);
  };
  const auto linkOut = [&](const char* name) -> Make {
    return [&, name](const fs::path& file) { fs::create_symlink(outside.Path() / name, file); };
  };
  // To a check of types this is a regular file, but it shares its content with the note outside,
  // so appending to it would change the note.
  const Make hardLinkOut = [&](const fs::path& file) {
    fs::create_hard_link(outside.Path() / "notes.txt", file);
  };
  // Filled until it just passes the journal's limit, so that the game has to put the old lines
  // aside when it writes.
  std::string fullJournal;
  while (fullJournal.size() <= Journal::kFullBytes) fullJournal += "{\"event\": \"earlier\"}\n";

  // The defaults describe a sound folder: the newer save loads, nothing is reported, and the
  // loaded file becomes the backup. A row states where it differs.
  struct Row {
    std::string name;
    std::map<std::string, std::string> put;
    // Makes what is no plain file of its own, after the files above exist. A name used in both
    // would clash, as a link cannot be created over a file.
    std::map<std::string, Make> make;
    Holds loads = Holds::Newer;
    /// A part of each error line, in order.
    std::vector<std::string> errors;
    /// Parts of warnings, in any order.
    std::vector<std::string> warnings;
    /// What save.dat.bak is after the first save: the save that loaded, unless that came from the backup.
    Was backupAfterOneSave = Was::Present;
    /// Every file of the folder after two saves, but the preferences where they still give consent.
    std::map<std::string, Holds> after;
    /// Another copy of the game has the folder already.
    bool isHeld = false;
  };
  const std::string noSave = "save.dat is missing: loading save.dat.bak, the save before it";
  const std::string badSave = "save.dat cannot be loaded: loading save.dat.bak, the save before it";
  const std::string cannotRead = "Error while processing save by LocalSaveWorker: ";
  const std::string inTheWay = "was in the way, and is kept as ";
  const std::string journalFails = "analytics.jsonl cannot be written";
  const std::vector<std::string> refusedErrors = {"Error during deserializing: There are no craftedLevels",
                                                  "Critical error occured during save applying",
                                                  "Could not insert into CraftSave"};
  using enum Holds;
  using enum Was;
  const std::map<std::string, std::string> goodPair = {{"save.dat", newer}, {"save.dat.bak", older}};
  const auto withGoodPair = [&](std::map<std::string, std::string> more) {
    // Inserting skips names that are there already, so a row's own entry wins over the good pair.
    more.insert(goodPair.begin(), goodPair.end());
    return more;
  };
  // What the files hold after two saves in the commonest outcomes.
  const std::map<std::string, Holds> wentOnFromSave = {{"save.dat", Newer}, {"save.dat.bak", Newer}};
  const auto wentOnAnd = [&](std::map<std::string, Holds> more) {
    more.insert(wentOnFromSave.begin(), wentOnFromSave.end());
    return more;
  };
  const std::map<std::string, Holds> tookBackupKeptFile = {
      {"save.dat", Older}, {"save.dat.bak", Older}, {"save.dat.corrupt", Damage}};
  const std::map<std::string, Holds> tookBackupKeptOther = {
      {"save.dat", Older}, {"save.dat.bak", Older}, {"save.dat.corrupt", NoFile}};
  const std::map<std::string, Holds> newGame = {{"save.dat", NewGame}, {"save.dat.bak", NewGame}};
  // save.dat cannot be loaded, and a good backup takes its place.
  const auto unreadable = [&](std::string name, std::string present, std::string error) {
    // The bad save must not take the backup's place: after the first save, save.dat.bak is still
    // byte for byte the file that loaded.
    return Row{.name = std::move(name),
               .put = {{"save.dat", std::move(present)}, {"save.dat.bak", older}},
               .loads = Older,
               .errors = {std::move(error)},
               .warnings = {badSave},
               .backupAfterOneSave = Backup,
               .after = tookBackupKeptFile};
  };
  const auto noRegularFile = [&](std::string name, Make make, std::string error = "no regular file") {
    Row row = unreadable(std::move(name), "", std::move(error));
    // The name has to be free for the entry made below, since making a link or a pipe fails where
    // a file exists.
    row.put.erase("save.dat");
    row.make = {{"save.dat", std::move(make)}};
    row.after = tookBackupKeptOther;
    return row;
  };
  // Fields follow the order of their declaration, as designated initializers require. To read a
  // row, take "no save, a good backup": the older save loads with a warning, the first save writes
  // save.dat and leaves the backup alone, the second makes that save.dat the backup, and both then
  // carry the older mark. A refused save without a backup still loads in part, so there the newer
  // mark goes on, while the file itself is kept aside and does not become the backup.
  const Row rows[] = {
      {.name = "sound", .put = goodPair, .after = wentOnFromSave},
      {.name = "first launch", .loads = NewGame, .backupAfterOneSave = Absent, .after = newGame},
      {.name = "no save, a good backup",
       .put = {{"save.dat.bak", older}},
       .loads = Older,
       .warnings = {noSave},
       .backupAfterOneSave = Backup,
       .after = {{"save.dat", Older}, {"save.dat.bak", Older}}},
      unreadable("undecryptable", undecryptable, cannotRead + "The text stops being JSON"),
      unreadable("zero bytes", "", cannotRead),
      unreadable("bad BSON", scrambled, cannotRead + "The save decrypts, but its BSON is damaged"),
      {.name = "a torn write", .put = withGoodPair({{"save.dat.tmp", torn}}), .after = wentOnFromSave},
      noRegularFile("endless", endless),
      noRegularFile("a pipe", pipe),
      noRegularFile("a folder", folderWithAFile),
      noRegularFile("a link to nowhere", nowhere, "cannot read a link that leads nowhere"),
      unreadable("no sections", noSections, "save.dat holds none of the game's sections"),
      unreadable("a header alone", headerAlone, "save.dat holds none of the game's sections"),
      {.name = "too old to take", .put = {{"save.dat", outdated}}, .loads = NewGame, .after = newGame},
      {.name = "reset on purpose",
       .put = {{"save.dat", reset}, {"save.dat.bak", older}},
       .loads = NewGame,
       .after = newGame},
      {.name = "from a newer build",
       .put = {{"save.dat", fromTheFuture}, {"save.dat.bak", older}},
       .after = wentOnFromSave},
      {.name = "a section refuses, a good backup",
       .put = {{"save.dat", refused}, {"save.dat.bak", older}},
       .loads = Older,
       .errors = refusedErrors,
       .warnings = {"save.dat does not load in full: loading save.dat.bak, the save before it"},
       .backupAfterOneSave = Backup,
       .after = tookBackupKeptFile},
      {.name = "a section refuses, no backup",
       .put = {{"save.dat", refused}},
       .errors = refusedErrors,
       .backupAfterOneSave = Absent,
       .after = {{"save.dat", Newer}, {"save.dat.bak", Newer}, {"save.dat.corrupt", Damage}}},
      {.name = "the backup is a folder",
       .put = {{"save.dat", newer}},
       .make = {{"save.dat.bak", folderWithAFile}},
       .warnings = {"save.dat.bak " + inTheWay},
       .after = wentOnAnd({{"save.dat.bak.damaged", NoFile}})},
      {.name = "both undecryptable",
       .put = {{"save.dat", undecryptable}, {"save.dat.bak", undecryptable + "!"}},
       .loads = NewGame,
       .errors = {cannotRead, "Error while processing save by BackupReader: "},
       .backupAfterOneSave = Backup,
       .after = {{"save.dat", NewGame},
                 {"save.dat.bak", NewGame},
                 {"save.dat.corrupt", Damage},
                 {"save.dat.bak.corrupt", Damage}}},
      {.name = "a preference of the wrong kind",
       .put = withGoodPair(
           {{"preferences.json",
             std::string(kConsent) + R"(, "local:GoldWallet": "777", "local:GemsWallet": 1234})"}}),
       .errors = {R"(the value of "local:GemsWallet" is a number, not a text, and is dropped)"},
       .after = wentOnFromSave},
      {.name = "a key that a section does not know, a good backup",
       .put = {{"save.dat", foreign}, {"save.dat.bak", older}},
       .loads = Older,
       .errors = {"Error during deserializing: Environment.openObjectsIDt is no member of Environment",
                  "Critical error occured during save applying", "Could not insert into EnvironmentSave"},
       .warnings = {"save.dat does not load in full: loading save.dat.bak, the save before it"},
       .backupAfterOneSave = Backup,
       .after = tookBackupKeptFile},
      {.name = "a preference too large for a number",
       .put = withGoodPair(
           {{"preferences.json",
             std::string(kConsent) + R"(, "local:GoldWallet": "777", "local:GemsWallet": 1e400})"}}),
       .errors = {R"(the value of "local:GemsWallet" is a number, not a text, and is dropped)"},
       .after = wentOnFromSave},
      {.name = "a second copy of the game", .put = goodPair, .after = wentOnFromSave, .isHeld = true},
      {.name = "no save, a bad backup",
       .put = {{"save.dat.bak", undecryptable}},
       .loads = NewGame,
       .errors = {"Error while processing save by BackupReader: "},
       .backupAfterOneSave = Backup,
       .after = {{"save.dat", NewGame}, {"save.dat.bak", NewGame}, {"save.dat.bak.corrupt", Damage}}},
      // Something at each name that a save or the preferences are first written to.
      {.name = "a folder at each temporary name",
       .put = goodPair,
       .make = {{"save.dat.tmp", folderWithAFile},
                {"save.dat.bak.tmp", folderWithAFile},
                {"preferences.json.tmp", folderWithAFile}},
       .warnings = {"save.dat.tmp " + inTheWay, "save.dat.bak.tmp " + inTheWay,
                    "preferences.json.tmp " + inTheWay},
       .after = wentOnAnd({{"save.dat.tmp.damaged", NoFile},
                           {"save.dat.bak.tmp.damaged", NoFile},
                           {"preferences.json.tmp.damaged", NoFile}})},
      {.name = "a pipe, an endless link and an unwritable file at the temporary names",
       .put = goodPair,
       .make = {{"save.dat.tmp", pipe}, {"save.dat.bak.tmp", endless}, {"preferences.json.tmp", unwritable}},
       .after = wentOnFromSave},
      {.name = "an endless link, an unwritable file and a pipe at the temporary names",
       .put = goodPair,
       .make = {{"save.dat.tmp", endless}, {"save.dat.bak.tmp", unwritable}, {"preferences.json.tmp", pipe}},
       .after = wentOnFromSave},
      {.name = "an unwritable file, a pipe and an endless link at the temporary names",
       .put = goodPair,
       .make = {{"save.dat.tmp", unwritable}, {"save.dat.bak.tmp", pipe}, {"preferences.json.tmp", endless}},
       .after = wentOnFromSave},
      {.name = "links out of the folder",
       .put = goodPair,
       .make = {{"save.dat.tmp", linkOut("notes.txt")},
                {"save.dat.bak.tmp", linkOut("ghost")},
                {"preferences.json.tmp", linkOut("notes.txt")},
                {"analytics.jsonl", linkOut("notes.txt")},
                {"attribution.jsonl", linkOut("ghost")}},
       .warnings = {journalFails},
       .after = wentOnAnd({{"analytics.jsonl", NoFile}, {"attribution.jsonl", NoFile}})},
      {.name = "pipes for journals",
       .put = goodPair,
       .make = {{"analytics.jsonl", pipe}, {"attribution.jsonl", pipe}},
       .warnings = {journalFails},
       .after = wentOnAnd({{"analytics.jsonl", NoFile}, {"attribution.jsonl", NoFile}})},
      {.name = "a full journal, and a folder where its old lines go",
       .put = withGoodPair({{"analytics.jsonl", fullJournal}}),
       .make = {{"analytics.jsonl.old", folderWithAFile}},
       .warnings = {"analytics.jsonl.old " + inTheWay},
       .after = wentOnAnd({{"analytics.jsonl.old", Damage}, {"analytics.jsonl.old.damaged", NoFile}})},
      {.name = "a hard link out for a journal",
       .put = goodPair,
       .make = {{"analytics.jsonl", hardLinkOut}},
       .warnings = {journalFails},
       .after = wentOnFromSave},
      // What an earlier failure left aside is kept beside the new one.
      {.name = "an earlier failure kept aside",
       .put = {{"save.dat", undecryptable}, {"save.dat.bak", older}, {"save.dat.corrupt", earlier}},
       .loads = Older,
       .errors = {cannotRead},
       .warnings = {badSave, "/save.dat.corrupt-2"},
       .backupAfterOneSave = Backup,
       .after = {{"save.dat", Older},
                 {"save.dat.bak", Older},
                 {"save.dat.corrupt", Damage},
                 {"save.dat.corrupt-2", Damage}}},
      {.name = "a folder where a failure is kept",
       .put = {{"save.dat", undecryptable}, {"save.dat.bak", older}},
       .make = {{"save.dat.corrupt", folderWithAFile}},
       .loads = Older,
       .errors = {cannotRead},
       .warnings = {badSave},
       .backupAfterOneSave = Backup,
       .after = {{"save.dat", Older},
                 {"save.dat.bak", Older},
                 {"save.dat.corrupt", NoFile},
                 {"save.dat.corrupt-2", Damage}}},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TempFolder data;
    outside.Write("notes.txt", kOutsideNote);
    for (const auto& [file, bytes] : row.put) data.Write(file, bytes);
    for (const auto& [file, make] : row.make) make(data.Path() / file);
    const std::array before = {Snapshot(data, "save.dat"), Snapshot(data, "save.dat.bak")};
    log.warnings.clear();
    if (!Start(data)) {
      ADD_FAILURE() << "The game did not start";
      game.reset();
      // The errors of a failed start are taken out, or they would count against the next row.
      log.TakeErrors();
      continue;
    }
    EXPECT_EQ(WhatLoaded(), row.loads);
    // A fresh player has 1000. The rows with preferences of their own put 777 beside a bad value,
    // so this shows that dropping the bad one spares its neighbour.
    EXPECT_EQ(Preferences::Current().Find("local:GoldWallet"),
              row.put.contains("preferences.json") ? "777" : "1000");
    if (row.isHeld) {
      const auto listing = [&] {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
        for (const auto& entry : fs::directory_iterator(data.Path())) {
          // Contents and write times: even rewriting a file with the same bytes would show.
          files[entry.path().filename()] = {data.Read(entry.path().filename()), entry.last_write_time()};
        }
        return files;
      };
      const auto before = listing();
      EXPECT_THROW(Driver(DriverSetup{.dataFolder = data.Path()}), FolderHeld);
      EXPECT_EQ(listing(), before);
    }

    SaveByLeaving();
    const auto backup = Snapshot(data, "save.dat.bak");
    // Present compares with the save.dat from before the start, Backup with the save.dat.bak from
    // then, so either way the backup is an original file and not yet one that this game wrote.
    switch (row.backupAfterOneSave) {
      case Present: EXPECT_EQ(backup, before.at(0)) << "save.dat.bak after one save"; break;
      case Backup: EXPECT_EQ(backup, before.at(1)) << "save.dat.bak after one save"; break;
      case Absent: EXPECT_EQ(backup, std::nullopt) << "save.dat.bak after one save"; break;
    }
    // Only now does a file written by this game reach save.dat.bak, so this is where a good save
    // could be pushed out by a bad one.
    SaveByLeaving();
    std::map<std::string, Holds> expected = row.after;
    expected.try_emplace("preferences.json", Consent);
    // Journals are compared just in rows that expect something at their name; elsewhere the moment
    // when a buffer is written would decide the result.
    EXPECT_EQ(WhatIsIn(data, row.put, expected.contains("analytics.jsonl")), expected);

    // Quitting writes what the journals still hold.
    game.reset();
    const std::vector<std::string> errors = log.TakeErrors();
    std::vector<testing::Matcher<std::string>> wanted;
    for (const std::string& error : row.errors) wanted.push_back(HasSubstr(error));
    // Exact in number and order, so a row without errors demands that none was logged. Warnings
    // are looser: others may stand beside the wanted ones.
    EXPECT_THAT(errors, testing::ElementsAreArray(wanted));
    for (const std::string& warning : row.warnings) EXPECT_THAT(log.warnings, Contains(HasSubstr(warning)));
    const bool keepsAside = std::ranges::any_of(
        expected, [](const auto& file) { return file.first.find(".corrupt") != std::string::npos; });
    // Has to agree both ways: a file kept aside as corrupt must be announced, and nothing may be
    // announced without one. Names that end in .damaged do not count here.
    EXPECT_EQ(std::ranges::any_of(log.warnings,
                                  [](const std::string& line) {
                                    return line.find("could not be loaded is kept as ") != std::string::npos;
                                  }),
              keepsAside);
    EXPECT_EQ(outside.Read("notes.txt"), kOutsideNote);
    // Writing through a link to the missing name would create a second file here.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), {}), 1) << "files outside the folder";
  }
}

}  // namespace
}  // namespace Corvane::Tarnwick
