#pragma once

namespace Corvane {
class Engine;
class TypeRegistry;
}  // namespace Corvane

namespace Corvane::Tarnwick {

/// Holds the test components. Like the game scene, it is reached through the loader.
inline constexpr char kTestScene[] = "Test";

void RegisterDebugTypes(TypeRegistry& types);

/// Gives the engine the console's commands and the overlay.
void StartDebugTools(Engine& engine);

}  // namespace Corvane::Tarnwick
