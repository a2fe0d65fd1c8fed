/*
 * Compares the members that the code stores in a save with a record of them by version, and fails
 * when a recorded save would no longer be read in full. Both sides are trees of shapes: the name
 * of a kind, a list of one shape, an $enum with its names, or a record of named shapes.
 * RecordedVersions reads and checks one side, PresentMembers asks the code for the other, and
 * CompareSections walks the two together. Sample saves built from the record, and the debug
 * snapshots, are also sent through the game's own converters and parser.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_folders.h"
#include "engine/inject/container.h"
#include "engine/scene/scenes.h"
#include "framework/core/tools/parse_integer.h"
#include "framework/saves/model/save_converter.h"
#include "framework/saves/model/save_parser.h"
#include "framework/saves/model/serialization.h"
#include "framework/saves/save_types.h"
#include "framework/saves/saver.h"
#include "tests/drive/driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace Corvane::Saves {
namespace {

using testing::Each;
using testing::IsEmpty;

/// What every player's save of a version holds, by version: kept as data, so that renaming a member in the
/// code does not rename it here too. docs/adding_things.md tells how to change a saved field.
constexpr const char* kStoredMembersFile = "tests/game/saves/stored_members.json";

// The folder that holds the first shipped asset folder. Links are resolved before the parent is
// taken, and canonical throws if the asset folder does not exist.
std::filesystem::path SourceFolder() {
  return std::filesystem::canonical(ShippedAssetFolders().front()).parent_path();
}

Json ReadJsonFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  // Without this check an unreadable file would show up as a syntax error at its start, with no
  // path in the message.
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  return Json::parse(file);
}

/// Throws where the file does not describe a shape as `ShapeWriter` does.
void CheckShape(const Json& shape, const std::string& path) {
  // Throws and so does not return, which the branches below count on: shape.front() is reached
  // only for a list of exactly one item.
  const auto fail = [&](std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {} {}", kStoredMembersFile, path, problem));
  };
  if (shape.is_string()) {
    static const std::set<std::string> kinds = {"bool", "int", "float", "double", "string", "any"};
    if (!kinds.contains(shape.get<std::string>())) fail("is no kind of value");
  } else if (shape.is_array()) {
    if (shape.size() != 1) fail("must be a list of one item");
    // The path grows on the way down, so an error names its place, such as "3:
    // Craft.craftedLevels[].id".
    CheckShape(shape.front(), path + "[]");
  } else if (shape.is_object() && shape.contains("$enum")) {
    // An $enum must be the only member of its object and have at least one name. This branch has
    // to come before the one for records, which would take "$enum" for the name of a member.
    const Json& names = shape["$enum"];
    if (shape.size() != 1 || !names.is_array() || names.empty() ||
        !std::ranges::all_of(names, [](const Json& name) { return name.is_string(); }))
      fail("must be {\"$enum\": [a name, …]}");
  } else if (shape.is_object()) {
    for (const auto& [name, member] : shape.items()) CheckShape(member, path + "." + name);
  } else {
    fail("is no shape");
  }
}

/// The versions in the file, each with its sections.
std::map<int, Json> RecordedVersions() {
  // Ordered by number and not by text, so rbegin() gives the highest version: 10 comes after 9.
  std::map<int, Json> versions;
  // Held in a variable because items() only refers to the JSON, which has to outlive the loop.
  const Json file = ReadJsonFile(SourceFolder() / kStoredMembersFile);
  for (const auto& [key, sections] : file.items()) {
    // JSON has no comments, so this key is left free for a note to the reader.
    if (key == "//") continue;
    const std::optional<int> version = ParseInteger(key);
    if (!version)
      throw std::runtime_error(fmt::format("{} has \"{}\", which is no version", kStoredMembersFile, key));
    if (!sections.is_object())
      throw std::runtime_error(fmt::format("{}: \"{}\" must be an object", kStoredMembersFile, key));
    for (const auto& [section, members] : sections.items()) CheckShape(members, key + ": " + section);
    versions[*version] = sections;
  }
  return versions;
}

/// What the code stores now, by section key: every record type that has its key.
Json PresentMembers(const SaveTypes& types) {
  Json sections = Json::object();
  for (const auto& type : types.All()) {
    // Where several types share a key, only the one that Find returns is described, so that they
    // do not write into the same entry.
    if (types.Find(type->Key()) == type.get()) type->DescribeStored(sections[std::string(type->Key())]);
  }
  return sections;
}

// Simple kinds keep their own name, so a change from int to float counts as a change of kind just
// as one from a list to a record does.
std::string KindOf(const Json& shape) {
  if (shape.is_string()) return shape.get<std::string>();
  if (shape.is_array()) return "a list";
  return shape.contains("$enum") ? "an enumeration" : "a record";
}

struct Differences {
  /// What a save of the recorded version holds and the code does not read as it was.
  std::vector<std::string> breaks;
  /// What the code stores and the file does not list: free, since an older save lacks it and the default
  /// applies.
  std::vector<std::string> unlisted;
};

// The two sides are not alike: what only the recorded side has is a break, and what only the
// present side has is merely unlisted. Swapping the arguments would turn one into the other.
void Compare(const Json& recorded, const Json& present, const std::string& path, Differences& found) {
  if (KindOf(recorded) != KindOf(present)) {
    found.breaks.push_back(fmt::format("{} was {}, and is now {}", path, KindOf(recorded), KindOf(present)));
  } else if (recorded.is_array()) {
    // The kinds are equal from here on, so the present shape can be taken apart in the same way as
    // the recorded one.
    Compare(recorded.front(), present.front(), path + "[]", found);
  } else if (recorded.is_object() && recorded.contains("$enum")) {
    const Json& names = present["$enum"];
    // Constants are looked up by name, so their order does not matter, and one that the code has
    // added is not reported at all.
    for (const Json& name : recorded["$enum"]) {
      if (std::ranges::find(names, name) == names.end())
        found.breaks.push_back(fmt::format("{} has no constant {} any more", path, name.get<std::string>()));
    }
  } else if (recorded.is_object()) {
    for (const auto& [name, member] : recorded.items()) {
      // Has to be asked first, because operator[] on a const object requires that the key exists.
      if (present.contains(name)) {
        Compare(member, present[name], path + "." + name, found);
      } else {
        found.breaks.push_back(fmt::format("{}.{} is gone", path, name));
      }
    }
    for (const auto& [name, member] : present.items()) {
      // A new record is listed once by its own path, without the members inside it.
      if (!recorded.contains(name)) found.unlisted.push_back(path + "." + name);
    }
  }
}

Differences CompareSections(const Json& recorded, const Json& present) {
  Differences found;
  for (const auto& [key, members] : recorded.items()) {
    if (present.contains(key)) {
      Compare(members, present[key], key, found);
    } else {
      found.breaks.push_back(fmt::format("the section \"{}\" is gone: no record type has that key", key));
    }
  }
  for (const auto& [key, members] : present.items()) {
    if (!recorded.contains(key)) found.unlisted.push_back(fmt::format("the section \"{}\"", key));
  }
  return found;
}

/// On one line, with a space after each comma and colon.
std::string Flat(const Json& json) {
  // Simple values and the empty "[]" and "{}" are printed as they are; the rest is put together
  // from its parts.
  if (!json.is_structured() || json.empty()) return json.dump();
  std::vector<std::string> parts;
  // The key goes through dump() to be quoted and escaped. It is asked for only in an object, since
  // key() throws for an array.
  for (auto member = json.begin(); member != json.end(); ++member)
    parts.push_back((json.is_object() ? Json(member.key()).dump() + ": " : "") + Flat(*member));
  const std::string items = fmt::format("{}", fmt::join(parts, ", "));
  return json.is_array() ? "[" + items + "]" : "{" + items + "}";
}

/// As the file has it: what fits in a line of 110 is on one line, and the rest indented by two.
std::string Layout(const Json& json, size_t indent, size_t lead) {
  std::string text = Flat(json);
  if (indent + lead + text.size() <= 110) return text;
  std::vector<std::string> parts;
  for (auto member = json.begin(); member != json.end(); ++member) {
    const std::string name = json.is_object() ? Json(member.key()).dump() + ": " : "";
    // Each part is laid out on its own, so a long record can be spread over lines while the short
    // ones in it stay on one.
    parts.push_back(std::string(indent + 2, ' ') + name + Layout(*member, indent + 2, name.size()));
  }
  const std::string items = fmt::format("\n{}\n{}", fmt::join(parts, ",\n"), std::string(indent, ' '));
  return json.is_array() ? "[" + items + "]" : "{" + items + "}";
}

/// As it stands in the file.
std::string VersionEntry(int version, const Json& members) {
  const std::string name = fmt::format("\"{}\": ", version);
  // The two spaces are the indent of a member of the file's outermost object, so the entry can be
  // pasted in as it is.
  return "  " + name + Layout(members, 2, name.size());
}

// The entry at the end shows the present members under the next version, since that is where they
// belong once the version has been raised.
std::string HowToChange(int current, const Json& present) {
  return fmt::format(
      "Every player's save of version {0} holds these members. Where the code no longer reads one as it "
      "was written, the section that holds it is refused at load and starts anew, and so does the backup. "
      "A member may be added freely, but to rename, remove or retype one:\n"
      "  1. raise currentVersion in assets/Settings/SerializationVersion.json to {1};\n"
      "  2. add an IncrementalSaveConverter whose GoalVersion is {1} and that carries a save of version {0} "
      "over to the new members (framework/saves/model/save_converter.h; game/saves/tutorial_save_dropper.h "
      "is one, added by TarnwickInstaller);\n"
      "  3. record the members of version {1} in {2}, beside those of {0}:\n{3}\n"
      "If the change was not meant, undo it in the code instead.",
      current, current + 1, kStoredMembersFile, VersionEntry(current + 1, present));
}

/// A save of that shape, with one value in each place: each enumeration's constant `pick`, wrapping round.
Json Sample(const Json& shape, size_t pick) {
  // A list gets one item, enough for the members of its shape to appear in the save.
  if (shape.is_array()) return Json::array({Sample(shape.front(), pick)});
  if (shape.is_object() && shape.contains("$enum")) {
    const Json& names = shape["$enum"];
    // With three names, pick 4 gives 4 % 3 = 1, the second name.
    return names.empty() ? Json() : names[pick % names.size()];
  }
  if (shape.is_object()) {
    Json record = Json::object();
    for (const auto& [name, member] : shape.items()) {
      // A place with no sample value is left out of the record instead of being written as null.
      if (Json value = Sample(member, pick); !value.is_null()) record[name] = std::move(value);
    }
    return record;
  }
  const std::string kind = shape.get<std::string>();
  if (kind == "bool") return true;
  if (kind == "int") return 1;
  // A half is exact in binary, so it is the same number as a float and as a double.
  if (kind == "float" || kind == "double") return 0.5;
  if (kind == "string") return "text";
  // Reached for "any", which has no value of its own: the null makes the record above drop the
  // member.
  return {};
}

/// Enough samples to hold each constant of every enumeration once.
size_t PicksFor(const Json& shape) {
  // The largest enumeration decides, and not the product of them all, because one pick moves every
  // enumeration on. With two and three names, three picks give 0, 1, 0 and 0, 1, 2.
  size_t picks = 1;
  if (shape.is_object() && shape.contains("$enum")) return std::max<size_t>(shape["$enum"].size(), 1);
  if (shape.is_structured()) {
    for (const Json& member : shape) picks = std::max(picks, PicksFor(member));
  }
  return picks;
}

/// The app as the game installs it, on an empty data folder, before the player has agreed to anything.
class StoredMembers : public testing::Test {
 protected:
  // Resolves from the container nearest to the Loader object, so the tests use the game's own
  // bindings and not ones made for them.
  template <class T>
  T& App() {
    return game.GetEngine().Get<Scenes>().FindScene("Loader")->NearestContainer()->Resolve<T>();
  }

  // The order of these three matters. The driver is given the path of the folder, so the folder
  // must exist first; and as members are destroyed in reverse, the game ends before its folder and
  // the log go.
  LogCapture log;
  TempFolder data;
  Driver game{DriverSetup{.dataFolder = data.Path()}};
};

TEST_F(StoredMembers, OfTheCurrentVersionAreStillReadAsRecorded) {
  const int current = Serialization::CurrentVersion();
  const std::map<int, Json> recorded = RecordedVersions();
  const Json present = PresentMembers(App<SaveTypes>());
  // The checks build on each other: rbegin() needs a map that is not empty, and at() below needs
  // the current version to be in it.
  ASSERT_FALSE(recorded.empty()) << kStoredMembersFile << " lists no version";
  ASSERT_LE(recorded.rbegin()->first, current)
      << kStoredMembersFile << " lists version " << recorded.rbegin()->first << ", but currentVersion in "
      << "assets/Settings/SerializationVersion.json is " << current;
  // If this fails, the highest recorded version is below the current one, because the check above
  // has ruled out a higher one. That makes it the version from which the converter has to start.
  ASSERT_TRUE(recorded.contains(current)) << fmt::format(
      "currentVersion is {0}, and {1} does not list its members. Record them there, beside those of the "
      "versions before it, once a converter carries the saves of version {2} over to them:\n{3}",
      current, kStoredMembersFile, recorded.rbegin()->first, VersionEntry(current, present));

  const Differences found = CompareSections(recorded.at(current), present);
  // Only printed, so adding a member does not fail the test.
  for (const std::string& path : found.unlisted) {
    std::cout << fmt::format(
        "Note: {} is stored, and {} does not list it for version {}. List it there, so that a later "
        "rename of it is caught.\n",
        path, kStoredMembersFile, current);
  }
  EXPECT_THAT(found.breaks, IsEmpty()) << fmt::format(
      "The stored members of save version {} have changed since {} recorded them:\n  {}\n{}", current,
      kStoredMembersFile, fmt::join(found.breaks, "\n  "), HowToChange(current, present));
}

// A save of each recorded version, through the converters that the game has, must read with no member
// unknown: this fails when the version was raised and the converter forgotten.
TEST_F(StoredMembers, OfEachRecordedVersionReachTheCurrentThroughTheConverters) {
  const int current = Serialization::CurrentVersion();
  const Json present = PresentMembers(App<SaveTypes>());
  for (const auto& [version, sections] : RecordedVersions()) {
    if (version > current) continue;  // The test above says what is wrong.
    SCOPED_TRACE(fmt::format("A save of version {}", version));
    // Sets, so that a problem that comes back with every pick is reported once.
    std::set<int> reached;
    std::set<std::string> unknown, unread;
    for (size_t pick = 0; pick < PicksFor(sections); ++pick) {
      Json save = Json::object();
      // The header gives the version from which the converters have to start.
      save["header"] = {{"saveDate", "2030-01-01T00:00:00.000Z"}, {"serializationVersion", version}};
      for (const auto& [key, members] : sections.items()) save[key] = Sample(members, pick);
      App<ISaveConverter>().ConvertToLatest(save);
      // A conversion may drop the header, as TutorialSaveDropper does. No version is noted then,
      // and Each accepts an empty set, so the reading below is what judges such a save.
      if (save.contains("header"))
        reached.insert(RecordReader(save["header"]["serializationVersion"], "version").As<int>());
      // Caught so that the remaining picks are still tried and the failure is reported together
      // with its remedy.
      try {
        // The loop refers to a member of the parsed result, which keeps the whole temporary alive
        // until the loop ends.
        for (const auto& record : App<ISaveParser>().FromJson(save, UnknownMembers::Refused).components)
          unknown.insert(record->unknownMembers.begin(), record->unknownMembers.end());
      } catch (const std::exception& exception) {
        unread.insert(exception.what());
      }
    }

    // At the current version no converter takes part, so a failure means that the members
    // themselves have changed. At an older one, the way up to the current version is what lacks a
    // step.
    const std::string remedy =
        version == current
            ? HowToChange(current, present)
            : fmt::format(
                  "A converter whose GoalVersion is {0} must carry a save of version {1} over to the members "
                  "of {0}: add an IncrementalSaveConverter (framework/saves/model/save_converter.h; "
                  "game/saves/tutorial_save_dropper.h is one, added by TarnwickInstaller). {2} must record "
                  "the members of {0}.",
                  current, version, kStoredMembersFile);
    EXPECT_THAT(reached, Each(current))
        << fmt::format("No converter takes it up to version {}. ", current) << remedy;
    EXPECT_THAT(unread, IsEmpty()) << "It does not read once converted. " << remedy;
    const std::string lost = fmt::format(
        "Once converted, it holds members that version {} does not know, so their sections would be "
        "refused or lose them. ",
        current);
    EXPECT_THAT(unknown, IsEmpty()) << lost << remedy;
  }
}

// A second guard, on saves that a person made: each debug snapshot is of the current version, and so is read
// as strictly as a player's save.
TEST_F(StoredMembers, ShippedSnapshotsLoadWithoutAnError) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SourceFolder() / "debug/assets/Snapshots"))
    files.push_back(entry.path());
  // A directory is listed in no fixed order; sorting makes the files load in the same order on
  // each run.
  std::ranges::sort(files);
  int loaded = 0;
  for (const std::filesystem::path& file : files) {
    const Json snapshot = ReadJsonFile(file);
    // Other JSON files in the folder, with another $type or none, are passed over.
    if (snapshot.value("$type", "") != "DeviceSaveSnapshot") continue;
    SCOPED_TRACE(file.filename().string());
    // The save is itself JSON text inside a string of the snapshot, so it has to be parsed a
    // second time.
    Json save = Json::parse(snapshot.at("data").get<std::string>());
    App<ISaveConverter>().ConvertToLatest(save);
    std::string thrown;
    try {
      App<ISaver>().LoadFromSaves(LocalSaveData(App<ISaveParser>().FromJson(save, UnknownMembers::Refused)));
    } catch (const std::exception& exception) {
      thrown = exception.what();
    }
    // Taking the errors also clears them, so a file does not answer for those of the file before.
    // An exception is added to them, so one check covers both ways of failing.
    std::vector<std::string> errors = log.TakeErrors();
    if (!thrown.empty()) errors.push_back(thrown);
    EXPECT_THAT(errors, IsEmpty()) << "Snapshots are saves too. If a stored member was renamed, removed or "
                                      "retyped, docs/adding_things.md tells what that needs.";
    ++loaded;
  }
  // Without this the test would pass having loaded nothing, for example if no file carried the
  // expected $type.
  EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace Corvane::Saves
