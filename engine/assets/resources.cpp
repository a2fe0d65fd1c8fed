/*
 * Finds resource files in the asset folders, parses each on first use and keeps it, to serve
 * either as assets or as the data of a template. LoadAny and InlineAsset go through ReadAssets,
 * which creates all assets of a file and then reads their fields; that may load further files in
 * the same way. What needs finished assets, OnLoaded and validation, is queued, and Settle runs it
 * when the outermost read is over. Each File owns its JSON, and assets, layers and template data
 * point into it.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/template_data.h"
#include "engine/assets/type_registry.h"

namespace Corvane {
namespace {

class AssetScope : public DataScope {
 public:
  explicit AssetScope(const Asset& asset) : asset(asset) {}

  std::string Subject() const override {
    return fmt::format("{} {}", asset.AuthoredType()->name, asset.AssetName());
  }

 private:
  const Asset& asset;
};

/// The library would keep one of two equal keys without a word.
Json ParseStrictly(const std::string& path, const std::string& text) {
  // One list for each object that is still open, so {"a": {"a": 1}} passes while {"a": 1, "a": 2}
  // fails.
  std::vector<std::vector<std::string>> keysByDepth;
  const auto refuseRepeats = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) keysByDepth.emplace_back();
    if (event == Json::parse_event_t::object_end) keysByDepth.pop_back();
    if (event != Json::parse_event_t::key) return true;
    const auto& key = parsed.get_ref<const std::string&>();
    if (std::ranges::count(keysByDepth.back(), key) > 0) throw DataError(path, "", key, "is given twice");
    keysByDepth.back().push_back(key);
    return true;
  };
  try {
    return Json::parse(text, refuseRepeats);
  } catch (const Json::exception& error) {
    throw DataError(path, "", "", error.what());
  }
}

}  // namespace

struct Resources::File {
  struct Held {
    // Points into the JSON of the file and serves as the asset's identity in lookups, so that JSON
    // must not change or move once assets exist.
    const Json* json;
    std::unique_ptr<Asset> asset;
  };

  std::string path;
  Json json;
  std::vector<Held> assets;
  bool assetsCreated = false;
  /// Others may point at a file's assets already when it turns out bad, so it is kept, with its error.
  std::exception_ptr failure;
  std::unique_ptr<TemplateData> templateData;
};

Resources::Resources(Engine& engine)
    : folders(engine.Setup().assetFolders), types(std::make_unique<TypeRegistry>()) {}

Resources::~Resources() = default;

std::optional<std::filesystem::path> Resources::Locate(std::string_view file) const {
  // The first folder that has the file wins. A path that cannot be examined counts as missing.
  for (const std::filesystem::path& folder : folders) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / file, ignored)) return folder / file;
  }
  return std::nullopt;
}

std::string Resources::ReadFile(std::string_view file) const {
  std::ifstream stream(Locate(file).value_or(""), std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("Cannot read the resource {}", file));
  std::ostringstream contents;
  contents << stream.rdbuf();
  return std::move(contents).str();
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  // A path that several folders have is listed once, and the result is sorted.
  std::set<std::string> paths;
  for (const std::filesystem::path& root : folders) {
    std::error_code missing;
    // With the error code, a folder that one root lacks gives an empty walk instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
      if (entry.path().extension() != ".json") continue;
      // Gives the form that Open takes: "props/crate.json" under a root becomes "props/crate".
      paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
  }
  return {paths.begin(), paths.end()};
}

Resources::File* Resources::Open(std::string_view path) {
  if (const auto known = files.find(path); known != files.end()) return known->second.get();
  const std::string name = std::string(path) + ".json";
  // A missing file is not remembered, so a later call looks again.
  if (!Locate(name)) return nullptr;

  auto file = std::make_unique<File>();
  file->path = path;
  file->json = ParseStrictly(file->path, ReadFile(name));
  // The file sits behind its own pointer, so the address stays good when more files are added.
  return files.emplace(path, std::move(file)).first->second.get();
}

bool Resources::IsAsset(std::string_view path) {
  const File* file = Open(path);
  return file && file->json.contains("$type");
}

std::vector<Asset*> Resources::LoadedAssets() const {
  std::vector<Asset*> assets;
  for (const auto& [path, file] : files) {
    for (const File::Held& held : file->assets) assets.push_back(held.asset.get());
  }
  return assets;
}

Asset& Resources::LoadAny(std::string_view path) {
  if (File* file = Open(path.substr(0, path.find('#')))) {
    ReadAssets(*file);
    const bool wantsRoot = path.find('#') == path.npos;
    for (const File::Held& held : file->assets) {
      // The root is matched by its JSON, because unnamed inner assets have the path of the file as
      // well.
      if (wantsRoot ? held.json == &file->json : held.asset->assetPath == path) return *held.asset;
    }
  }
  throw std::runtime_error(fmt::format("there is no asset {}", path));
}

Asset& Resources::InlineAsset(const std::string& path, const Json& json) {
  // The path comes from a node of a file that is open already. If that file is a template, its
  // inline assets are first created by the next call.
  File& file = *Open(path);
  ReadAssets(file);
  const auto held = std::ranges::find(file.assets, &json, &File::Held::json);
  if (held == file.assets.end())
    throw std::runtime_error("must be the path of an asset, or have a \"$type\"");
  return *held->asset;
}

void Resources::ReadAssets(File& file) {
  if (file.failure) std::rethrow_exception(file.failure);
  // Set before any work, so a file that is reached again during its own read returns here. The
  // caller then gets an asset that exists but may not be filled yet.
  if (std::exchange(file.assetsCreated, true)) return;

  const int outerReads = readsUnderWay++;
  try {
    // All of them exist before any is read, so assets may refer to each other in cycles.
    CreateAssets(file, file.json);
    for (const File::Held& held : file.assets) {
      Asset* asset = held.asset.get();
      const DataLayer layer{held.json, &file.path};
      asset->AuthoredType()->read(*asset, DataNode({layer}, AssetScope(*asset)));
      // Waits in the queue because the assets it refers to may still be unread, in this file or in
      // another.
      pendingDerivations.push_back([asset] { asset->OnLoaded(); });
      pendingChecks.push_back([asset, layer] { ValidateAt(*asset, DataNode({layer}, AssetScope(*asset))); });
    }
    // The count must drop before Settle, which does nothing while a read is under way.
    readsUnderWay = outerReads;
    Settle();
  } catch (...) {
    readsUnderWay = outerReads;
    pendingDerivations.clear();
    pendingChecks.clear();
    // Later calls get the same error again. It is also thrown on, so an outer file that was
    // waiting for this one records it too.
    file.failure = std::current_exception();
    throw;
  }
}

void Resources::CreateAssets(File& file, const Json& json) {
  if (!json.is_structured()) return;
  // In a list, find gives end, so only objects become assets, but the search goes on below both.
  if (const auto typeName = json.find("$type"); typeName != json.end()) {
    const auto name = json.find("$name");
    const bool isNamed = name != json.end();
    if (isNamed && !name->is_string()) throw DataError(file.path, "", "$name", "must be a text");
    const TypeInfo* type = typeName->is_string() ? types->Find(typeName->get<std::string>()) : nullptr;
    if (!type || type->isComponent) {
      throw DataError(file.path, "", "$type", "unknown asset type " + typeName->dump());
    }

    std::unique_ptr<Asset> asset(static_cast<Asset*>(type->Create().release()));
    // Without a "$name" the last part of the path serves: "props/crate" gives "crate", and a path
    // without a slash is taken whole.
    asset->assetName = isNamed ? name->get<std::string>() : file.path.substr(file.path.rfind('/') + 1);
    // A named inner asset Lid of "props/crate" gets "props/crate#Lid"; the root keeps the plain
    // path even when it has a name.
    asset->assetPath = isNamed && &json != &file.json ? file.path + "#" + asset->assetName : file.path;
    const auto isNamesake = [&](const File::Held& held) { return held.asset->assetPath == asset->assetPath; };
    // Unnamed assets share the path of the file, so only named ones can be held to be unique.
    if (isNamed && std::ranges::any_of(file.assets, isNamesake)) {
      throw DataError(file.path, asset->assetName, "$name", "is given to two assets");
    }
    file.assets.push_back({&json, std::move(asset)});
  }
  for (const Json& inner : json) CreateAssets(file, inner);
}

void Resources::Settle() {
  if (readsUnderWay > 0) return;
  // Each queue is emptied before its work runs, so a step that loads more starts a fresh queue
  // instead of growing the one being walked.
  for (const auto& derive : std::exchange(pendingDerivations, {})) derive();
  for (const auto& check : std::exchange(pendingChecks, {})) check();
}

const TemplateData* Resources::FindTemplateData(std::string_view path) {
  File* file = Open(path);
  // A file whose root is an asset is no template, and the caller gets null as for a missing file.
  if (!file || file->json.contains("$type")) return nullptr;
  if (!file->templateData)
    file->templateData = std::make_unique<TemplateData>(DataLayer{&file->json, &file->path});
  return file->templateData.get();
}

void Resources::CheckTemplate(const AnyTemplate& checked, std::function<void()> check) {
  pendingChecks.push_back([this, path = checked.Path(), check = std::move(check)] {
    // A template may name itself, directly or not; the outer check covers it.
    if (std::ranges::count(templatesBeingChecked, path) > 0) return;
    templatesBeingChecked.push_back(path);
    // A shared_ptr runs its deleter even for null, so the path is taken off again also when the
    // check throws.
    const std::shared_ptr<void> leave(nullptr, [this](void*) { templatesBeingChecked.pop_back(); });
    try {
      check();
    } catch (const DataError&) {
      // This error names its place already; a bare one gets the path of the template below.
      throw;
    } catch (const std::runtime_error& error) {
      throw DataError(path, "", "", error.what());
    }
  });
  // Runs the check at once, unless assets are being read; then it waits for the outermost read to
  // end.
  Settle();
}

void Resources::ThrowWrongType(std::string_view path, const std::type_info& wanted) {
  throw DataError(path, "", "$type", "must be " + ShortTypeName(wanted));
}

}  // namespace Corvane
