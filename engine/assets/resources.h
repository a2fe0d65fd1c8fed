#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/template.h"
#include "engine/core/json.h"
#include "engine/scene/engine.h"

namespace Corvane {

class TypeRegistry;

/// Loads what is under the asset folders, by path and once. The path of a JSON file has no extension; an
/// asset inside another is "path#name". Bad data throws `DataError`.
class Resources {
 public:
  explicit Resources(Engine& engine);
  ~Resources();

  static Resources& Current() { return Engine::Current().Get<Resources>(); }

  TypeRegistry& Types() { return *types; }

  /// Throws when there is none, or it is no `T`.
  template <class T>
  T& Load(std::string_view path) {
    if (T* asset = dynamic_cast<T*>(&LoadAny(path))) return *asset;
    ThrowWrongType(path, typeid(T));
  }

  /// Every file under `folder` whose asset is a `T`, in the order of their paths.
  template <class T>
  std::vector<T*> LoadAll(std::string_view folder) {
    std::vector<T*> assets;
    for (const std::string& path : List(folder)) {
      if (T* asset = IsAsset(path) ? dynamic_cast<T*>(&LoadAny(path)) : nullptr) assets.push_back(asset);
    }
    return assets;
  }

  /// Empty when there is no such file. The template is checked in full, and its root must carry a `T`.
  template <class T = Object>
  Template<T> FindTemplate(std::string_view path) {
    const TemplateData* data = FindTemplateData(path);
    if (!data) return {};
    const Template<T> found(*data);
    CheckTemplate(found, [found] { found.Prototype(); });
    return found;
  }

  template <class T = Object>
  Template<T> LoadTemplate(std::string_view path) {
    if (const Template<T> found = FindTemplate<T>(path)) return found;
    throw std::runtime_error("There is no template " + std::string(path));
  }

  /// Where a file of any kind is, given its path with the extension.
  std::optional<std::filesystem::path> Locate(std::string_view file) const;
  /// Throws when there is no such file.
  std::string ReadFile(std::string_view file) const;
  /// The paths of the JSON files under `folder`, sorted.
  std::vector<std::string> List(std::string_view folder) const;
  /// Whether the JSON file holds an asset, as opposed to a scene or a template.
  bool IsAsset(std::string_view path);

  /// In the order of their paths.
  std::vector<Asset*> LoadedAssets() const;
  /// Whether anything has asked for this JSON file yet.
  bool WasRead(std::string_view path) const { return files.contains(path); }

  // For the readers of data.

  Asset& LoadAny(std::string_view path);
  Asset& InlineAsset(const std::string& path, const Json& json);
  const TemplateData* FindTemplateData(std::string_view path);

 private:
  struct File;

  File* Open(std::string_view path);
  void ReadAssets(File& file);
  void CreateAssets(File& file, const Json& json);
  void CheckTemplate(const AnyTemplate& checked, std::function<void()> check);
  /// Runs the checks that had to wait until no asset was half read.
  void Settle();
  [[noreturn]] static void ThrowWrongType(std::string_view path, const std::type_info& wanted);

  std::vector<std::filesystem::path> folders;
  std::unique_ptr<TypeRegistry> types;
  std::map<std::string, std::unique_ptr<File>, std::less<>> files;
  int readsUnderWay = 0;
  std::vector<std::function<void()>> pendingDerivations;
  std::vector<std::function<void()>> pendingChecks;
  std::vector<std::string_view> templatesBeingChecked;
};

}  // namespace Corvane
