#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Corvane::Sheet {

inline constexpr float kPlayPixelsPerMetre = 30;
inline constexpr Vec2 kPlayAngles{50, 45};  ///< The pitch and yaw of the game's camera.

/// The command line; docs/models.md explains it.
struct Options {
  /// Throws on anything it does not understand.
  static Options Parse(std::span<const std::string> arguments);

  std::string output = "sheet.png";
  std::optional<float> pixelsPerMetre;
  bool showsBlocks = false;

  std::vector<std::string> models;
  std::vector<std::string> clips;
  std::vector<std::string> effects;
  std::optional<float> yaw;
  std::string ground = "pavement";
  int cellPixels = 0;  ///< 0 chooses.
  int columns = 0;     ///< 0 chooses.
  int frames = 8;
  bool showsSides = false;
  bool showsOutline = false;

  std::string scene;
  std::vector<std::string> hidden;
  Vec2 center;
  Vec2Int size{540, 960};
};

}  // namespace Corvane::Sheet
