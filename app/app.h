#pragma once

#include <string>

#include "framework/core/flow/scene_names.h"

namespace Corvane {

class Engine;
class TypeRegistry;

/// The game's name in its window and its messages. With the organisation's, it names the data folder, so it
/// never changes.
inline constexpr const char* kGameTitle = "Tarnwick";
inline constexpr const char* kOrganization = "Corvane";

/// The scene that the game starts in.
inline constexpr const char* kFirstScene = SceneNames::kLoader;

/// Every class that the game's data may name.
void RegisterAppTypes(TypeRegistry& types);

/// Makes a new engine the game: registers its types and loads its first scene. Throws on bad data.
void StartGame(Engine& engine, std::string scene = kFirstScene);

}  // namespace Corvane
