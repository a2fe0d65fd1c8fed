#pragma once

namespace Corvane {

/// Fired once, when the app container is ready. It runs the start-up chain.
struct StartApp {};

/// Fired once the game scene is loaded and active, while the splash still covers it.
struct GameSceneLoaded {};

}  // namespace Corvane
