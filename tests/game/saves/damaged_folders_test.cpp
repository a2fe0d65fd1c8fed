#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folder_lock.h"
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

void PrintTo(Holds holds, std::ostream* out) {
  constexpr const char* kNames[] = {"Nothing", "NewGame", "Older", "Newer", "Damage", "NoFile", "Consent"};
  *out << kNames[static_cast<int>(holds)];
}

constexpr const char* kOlderMark = "the older save";
constexpr const char* kNewerMark = "the newer save";

/// The present save, its backup, and what the game sets aside.
const std::string kFiles[] = {
    "save.dat",     "save.dat.bak",     "save.dat.corrupt",        "save.dat.bak.corrupt",
    "save.dat.tmp", "preferences.json", "preferences.json.damaged"};
constexpr const char* kConsent = R"({"local:GdprUserConsent": "True")";

class DamagedFolders : public testing::Test {
 protected:
  DamagedFolders() {
    // A game of our own, to take two good saves from.
    Start(folder);
    game->SetFocus(false);
    game->Step(2);
    const Saves::SavePacker packer;
    const Json played = packer.Unpack(folder.Read("save.dat"));
    older = packer.Pack(Marked(played, kOlderMark));
    newer = packer.Pack(Marked(played, kNewerMark));
    Json fromAnotherTime = Marked(played, kNewerMark);
    fromAnotherTime["header"]["serializationVersion"] = 0;
    outdated = packer.Pack(fromAnotherTime);
    fromAnotherTime["header"]["serializationVersion"] = 99;
    fromTheFuture = packer.Pack(fromAnotherTime);
    fromAnotherTime = Marked(played, kNewerMark);
    fromAnotherTime["Craft"] = Json::object();
    refused = packer.Pack(fromAnotherTime);
    noSections = packer.Pack(Json::object({{"a", 1}}));
    reset = packer.Pack(Json::object());
    headerAlone = packer.Pack(Json::object({{"header", played["header"]}}));
    scrambled = newer;
    scrambled[16] ^= 1;
    game.reset();
  }

  static Json Marked(Json save, std::string mark) {
    save["Environment"]["openObjectsIDs"].push_back(std::move(mark));
    return save;
  }

  /// For a player who has given consent before, unless the folder has preferences already.
  void Start(const TempFolder& data) {
    if (data.Read("preferences.json").empty()) data.Write("preferences.json", std::string(kConsent) + "}");
    game.emplace(DriverSetup{.dataFolder = data.Path()});
    ASSERT_TRUE(game->RunUntil(
        [&] { return game->SceneName() == SceneNames::kGame && !FindInScenes<SplashView>(); }, 30));
  }

  Holds WhatLoaded() {
    const auto& open = game->GetEngine()
                           .Get<Scenes>()
                           .FindScene(SceneNames::kGame)
                           ->NearestContainer()
                           ->Resolve<EnvironmentSave>()
                           .openObjectsIDs;
    if (open.contains(kOlderMark)) return Holds::Older;
    return open.contains(kNewerMark) ? Holds::Newer : Holds::NewGame;
  }

  Holds WhatIsIn(const TempFolder& data, const std::string& file,
                 const std::map<std::string, std::string>& put) {
    const fs::path path = data.Path() / file;
    if (!fs::exists(fs::symlink_status(path))) return Holds::Nothing;
    if (!fs::is_regular_file(fs::symlink_status(path))) return Holds::NoFile;
    const std::string bytes = data.Read(file);
    if (file == "preferences.json") {
      return nlohmann::json::parse(bytes).value("local:GdprUserConsent", "") == "True" ? Holds::Consent
                                                                                       : Holds::Damage;
    }
    if (std::ranges::any_of(put, [&](const auto& entry) { return entry.second == bytes; }))
      return Holds::Damage;
    const std::string open = Saves::SavePacker().Unpack(bytes)["Environment"]["openObjectsIDs"].dump();
    if (open.find(kOlderMark) != std::string::npos) return Holds::Older;
    return open.find(kNewerMark) != std::string::npos ? Holds::Newer : Holds::NewGame;
  }

  LogCapture log;
  TempFolder folder;
  std::optional<Driver> game;
  std::string older, newer, outdated, fromTheFuture, refused, noSections, reset, headerAlone, scrambled;
};

// Each row is a data folder as a player's disk may hold it. The game must start on it, from the best save
// that it holds, say what was wrong, and after two saves have lost no good save.
TEST_F(DamagedFolders, EachStartsFromTheBestSaveThereAndLosesNoGoodOne) {
  const std::string undecryptable(300, '\x5a');
  const std::string torn = newer.substr(0, newer.size() / 2);
  const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); };
  const auto endless = [](const fs::path& file) { fs::create_symlink("/dev/zero", file); };
  const auto folderWithAFile = [](const fs::path& file) {
    fs::create_directories(file);
    std::ofstream(file / "note") << "not a save";
  };

  struct Row {
    std::string name;
    std::map<std::string, std::string> put;
    std::map<std::string, std::function<void(const fs::path&)>> make;
    Holds loads;
    /// A part of each error line, in order.
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    /// The files after two saves; those that are not named hold nothing, but for the preferences.
    std::map<std::string, Holds> after;
    /// Another copy of the game has the folder already.
    bool isHeld = false;
  };
  const std::string noSave = "save.dat is missing: loading save.dat.bak, the save before it";
  const std::string badSave = "save.dat cannot be loaded: loading save.dat.bak, the save before it";
  const std::string cannotRead = "Error while processing save by LocalSaveWorker: ";
  const std::vector<std::string> refusedErrors = {"Error during deserializing: There are no craftedLevels",
                                                  "Critical error occured during save applying",
                                                  "Could not insert into CraftSave"};
  using enum Holds;
  // What the files hold after two saves in the commonest outcomes.
  const std::map<std::string, Holds> wentOnFromSave = {{"save.dat", Newer}, {"save.dat.bak", Newer}};
  const std::map<std::string, Holds> tookBackupKeptFile = {
      {"save.dat", Older}, {"save.dat.bak", Older}, {"save.dat.corrupt", Damage}};
  const std::map<std::string, Holds> tookBackupKeptOther = {
      {"save.dat", Older}, {"save.dat.bak", Older}, {"save.dat.corrupt", NoFile}};
  const Row rows[] = {
      {"sound", {{"save.dat", newer}, {"save.dat.bak", older}}, {}, Newer, {}, {}, wentOnFromSave},
      {"first launch", {}, {}, NewGame, {}, {}, {{"save.dat", NewGame}, {"save.dat.bak", NewGame}}},
      {"no save, a good backup",
       {{"save.dat.bak", older}},
       {},
       Older,
       {},
       {noSave},
       {{"save.dat", Older}, {"save.dat.bak", Older}}},
      {"undecryptable",
       {{"save.dat", undecryptable}, {"save.dat.bak", older}},
       {},
       Older,
       {cannotRead + "The text stops being JSON"},
       {badSave},
       tookBackupKeptFile},
      {"zero bytes",
       {{"save.dat", ""}, {"save.dat.bak", older}},
       {},
       Older,
       {cannotRead},
       {badSave},
       tookBackupKeptFile},
      {"bad BSON",
       {{"save.dat", scrambled}, {"save.dat.bak", older}},
       {},
       Older,
       {cannotRead + "The save decrypts, but its BSON is damaged"},
       {badSave},
       tookBackupKeptFile},
      {"a torn write",
       {{"save.dat", newer}, {"save.dat.bak", older}, {"save.dat.tmp", torn}},
       {},
       Newer,
       {},
       {},
       wentOnFromSave},
      {"endless",
       {{"save.dat.bak", older}},
       {{"save.dat", endless}},
       Older,
       {"no regular file"},
       {badSave},
       tookBackupKeptOther},
      {"a pipe",
       {{"save.dat.bak", older}},
       {{"save.dat", pipe}},
       Older,
       {"no regular file"},
       {badSave},
       tookBackupKeptOther},
      {"a folder",
       {{"save.dat.bak", older}},
       {{"save.dat", folderWithAFile}},
       Older,
       {"no regular file"},
       {badSave},
       tookBackupKeptOther},
      {"no sections",
       {{"save.dat", noSections}, {"save.dat.bak", older}},
       {},
       Older,
       {"save.dat holds none of the game's sections"},
       {badSave},
       tookBackupKeptFile},
      {"a header alone",
       {{"save.dat", headerAlone}, {"save.dat.bak", older}},
       {},
       Older,
       {"save.dat holds none of the game's sections"},
       {badSave},
       tookBackupKeptFile},
      {"too old to take",
       {{"save.dat", outdated}},
       {},
       NewGame,
       {},
       {},
       {{"save.dat", NewGame}, {"save.dat.bak", NewGame}}},
      {"reset on purpose",
       {{"save.dat", reset}, {"save.dat.bak", older}},
       {},
       NewGame,
       {},
       {},
       {{"save.dat", NewGame}, {"save.dat.bak", NewGame}}},
      {"from a newer build",
       {{"save.dat", fromTheFuture}, {"save.dat.bak", older}},
       {},
       Newer,
       {},
       {},
       wentOnFromSave},
      {"a section refuses, a good backup",
       {{"save.dat", refused}, {"save.dat.bak", older}},
       {},
       Older,
       refusedErrors,
       {"save.dat does not load in full: loading save.dat.bak, the save before it"},
       tookBackupKeptFile},
      {"a section refuses, no backup",
       {{"save.dat", refused}},
       {},
       Newer,
       refusedErrors,
       {},
       {{"save.dat", Newer}, {"save.dat.bak", Newer}, {"save.dat.corrupt", Damage}}},
      {"the backup is a folder",
       {{"save.dat", newer}},
       {{"save.dat.bak", folderWithAFile}},
       Newer,
       {"The save before this one cannot be kept as save.dat.bak, so saving goes on without it"},
       {},
       {{"save.dat", Newer}, {"save.dat.bak", NoFile}}},
      {"both undecryptable",
       {{"save.dat", undecryptable}, {"save.dat.bak", undecryptable + "!"}},
       {},
       NewGame,
       {cannotRead, "Error while processing save by BackupReader: "},
       {},
       {{"save.dat", NewGame},
        {"save.dat.bak", Damage},
        {"save.dat.corrupt", Damage},
        {"save.dat.bak.corrupt", Damage}}},
      {"a preference of the wrong kind",
       {{"save.dat", newer},
        {"save.dat.bak", older},
        {"preferences.json",
         std::string(kConsent) + R"(, "local:GoldWallet": "777", "local:GemsWallet": 1234})"}},
       {},
       Newer,
       {R"(the value of "local:GemsWallet" is a number, not a text, and is dropped)"},
       {},
       wentOnFromSave},
      {"a second copy of the game",
       {{"save.dat", newer}, {"save.dat.bak", older}},
       {},
       Newer,
       {},
       {},
       wentOnFromSave,
       true},
      {"no save, a bad backup",
       {{"save.dat.bak", undecryptable}},
       {},
       NewGame,
       {"Error while processing save by BackupReader: "},
       {},
       {{"save.dat", NewGame}, {"save.dat.bak", Damage}, {"save.dat.bak.corrupt", Damage}}},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TempFolder data;
    for (const auto& [file, bytes] : row.put) data.Write(file, bytes);
    for (const auto& [file, make] : row.make) make(data.Path() / file);
    log.warnings.clear();
    Start(data);
    EXPECT_EQ(WhatLoaded(), row.loads);
    EXPECT_EQ(Preferences::Current().Find("local:GoldWallet"),
              row.put.contains("preferences.json") ? "777" : "1000");
    if (row.isHeld) {
      const auto listing = [&] {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
        for (const auto& entry : fs::directory_iterator(data.Path())) {
          files[entry.path().filename()] = {data.Read(entry.path().filename()), entry.last_write_time()};
        }
        return files;
      };
      const auto before = listing();
      EXPECT_THROW(Driver(DriverSetup{.dataFolder = data.Path()}), FolderHeld);
      EXPECT_EQ(listing(), before);
    }

    // Two visits away from the game, each of which saves it.
    for (int i = 0; i < 2; ++i) {
      game->SetFocus(false);
      game->Step(2);
      game->SetFocus(true);
      game->Step(2);
    }
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), row.errors.size()) << testing::PrintToString(errors);
    for (size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(errors[i], HasSubstr(row.errors[i]));
    for (const std::string& warning : row.warnings) EXPECT_THAT(log.warnings, Contains(warning));
    const bool keepsAside =
        row.after.contains("save.dat.corrupt") || row.after.contains("save.dat.bak.corrupt");
    EXPECT_EQ(std::ranges::any_of(
                  log.warnings,
                  [](const std::string& line) { return line.find(" is kept as ") != std::string::npos; }),
              keepsAside);

    for (const std::string& file : kFiles) {
      const auto expected = row.after.find(file);
      const Holds unnamed = file == "preferences.json" ? Consent : Nothing;
      EXPECT_EQ(WhatIsIn(data, file, row.put), expected == row.after.end() ? unnamed : expected->second)
          << file;
    }
    game.reset();
  }
}

}  // namespace
}  // namespace Corvane::Tarnwick
