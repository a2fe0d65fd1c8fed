#pragma once

#include "engine/assets/resources.h"
#include "engine/core/type_name.h"
#include "engine/inject/container.h"

namespace Corvane {

inline constexpr std::string_view kDefaultSettingsFolder = "Settings";

/// The path of the one asset of type `T`: the folder, then the name of the class.
template <class T>
std::string SettingsPath(std::string_view folder = {}) {
  return std::string(folder.empty() ? kDefaultSettingsFolder : folder) + "/" + ShortTypeName(typeid(T));
}

/// Binds the asset at `SettingsPath<T>(folder)` as `T` and as each of `Interfaces`. It is loaded when the
/// container is built, so a missing one stops the start.
template <std::derived_from<Asset> T, class... Interfaces>
void FromResourceSettings(Container& container, std::string_view folder = {}) {
  container
      .BindFrom<T, Interfaces...>(
          [path = SettingsPath<T>(folder)]() -> T& { return Resources::Current().Load<T>(path); })
      .NonLazy();
}

}  // namespace Corvane
