#pragma once

namespace Corvane::SceneNames {

/// Holds the app container, and is never unloaded.
inline constexpr char kLoader[] = "Loader";
inline constexpr char kGame[] = "Demo 4";

}  // namespace Corvane::SceneNames
